/*
 * Keeps two terrain segments rolling ahead of a vehicle and stocks them with pooled pickups. Build
 * fills the pool, lays both segments and clears the counters, so it comes before StartMoving,
 * whose routine calls Check once a second. Check calls Move for each mark the vehicle has passed,
 * and Move reshapes the rear segment, returns old pickups and spawns new ones. timesMoved places
 * the next mark while terrainToMove names the rear segment, so the two have to change together.
 */
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/blocks/Collectables.h"
#include "game/minigames/games/car/DriveArt.h"

namespace pofo {

void InfiniteTerrainAccomodator::Awake() { instance = this; }

void InfiniteTerrainAccomodator::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (CoinCollectable::fallbackPool == &itemPool) CoinCollectable::fallbackPool = nullptr;  // no dangling pool
}

int InfiniteTerrainAccomodator::Spacing(int n, bool more) {
    // For n = 10 the plain spacing is 10; with more coins it is 10 / 1.75 = 5.71, rounded to 6.
    return int(std::nearbyint(double(n) / (more ? 1.75 : 1.0)));  // the default rounding mode: halves to even
}

int InfiniteTerrainAccomodator::Variation(float first, float second) {
    // The second draw counts only when the first is 0.665 or more, so 0 comes up in 66.5% of
    // cases, 2 in about 18.4% and 1 in about 15.1%.
    if (first < 0.665f) return 0;
    return second < 0.55f ? 2 : 1;
}

float InfiniteTerrainAccomodator::segmentStart(int segment) const {
    return terrainInstances[segment] ? terrainInstances[segment]->transform().position().x : 0.f;
}

void InfiniteTerrainAccomodator::Shape(int segment, float start) {
    engine::GameObject* go = terrainInstances[segment];
    if (!go) return;
    // The object sits at y 0, so outline heights can be world heights while their x is measured
    // from the segment's start.
    go->transform().SetPosition({start, 0.f, 0.f});
    const DriveHills& hills = DriveHills::Current();
    // The extra point closes the far end: 60 units at spacing 1 give 61 points, and the last one
    // meets the first point of the next segment.
    const int points = std::max(2, int(std::lround(terrainLength / pointSpacing)) + 1);
    std::vector<engine::Vec2> outline;
    outline.reserve(std::size_t(points));
    for (int i = 0; i < points; ++i) {
        const float x = float(i) * pointSpacing;
        outline.push_back({x, hills.Height(start + x)});
    }
    if (terrainColliders[segment]) terrainColliders[segment]->SetPoints(std::move(outline));
    // The ground drawing, in chunks a screen part wide.
    const int count = int(std::ceil(terrainLength / kChunkWidth));
    // Chunks are created on the first call only; later calls find enough of them and just move and
    // resize them. A length of 60 needs 60 / 7.5 = 8.
    while (int(chunks_[segment].size()) < count) {
        auto& chunk = engine::GameObject::Create("Ground", &go->transform());
        auto& sprite = chunk.AddComponent<engine::SpriteRenderer>();
        sprite.drawing = ArtDrawing(art::DriveGround());
        sprite.sortingLayer = 2;
        chunks_[segment].push_back(&sprite);
    }
    for (int k = 0; k < count; ++k) {
        const float x0 = start + float(k) * kChunkWidth;
        // The last chunk is cut to what remains when the length is no multiple of the chunk width.
        const float w = std::min(kChunkWidth, start + terrainLength - x0);
        float top = -1e9f, bottom = 1e9f;
        // Sampling inside the chunk catches a crest or dip between its ends; the extra 0.01 keeps
        // float rounding from dropping the right edge.
        for (float x = x0; x <= x0 + w + 0.01f; x += 0.25f) {
            top = std::max(top, hills.Height(x));
            bottom = std::min(bottom, hills.Height(x));
        }
        // Both limits round outwards so the picture covers the whole surface: a crest at 2.3 gives
        // a top of 3, a dip at 1.2 a bottom of -15.
        top = std::ceil(top + 0.6f);
        bottom = std::floor(bottom - 16.f);
        engine::SpriteRenderer& s = *chunks_[segment][std::size_t(k)];
        s.material.SetFloat(art::kGroundX0, x0);
        // Each chunk is 0.04 wider than its share, so neighbours overlap and no seam shows. The
        // sprite size and centre below use the same width.
        s.material.SetFloat(art::kGroundWidth, w + 0.04f);
        s.material.SetFloat(art::kGroundTop, top);
        s.material.SetFloat(art::kGroundBottom, bottom);
        // The remainder stays below 100000, which a float holds exactly; a large seed would lose
        // its low digits.
        s.material.SetFloat(art::kGroundSeed, float(seed % 100000));
        s.size = {w + 0.04f, top - bottom};
        s.transform().SetPosition({x0 + (w + 0.04f) * 0.5f, (top + bottom) * 0.5f, 0.f});
    }
}

void InfiniteTerrainAccomodator::Build(float start) {
    // The pool is made once; a rebuild keeps it and only calls its items back before the segments
    // are stocked again.
    if (itemPool.pooledItems.empty() && !collectables.empty()) itemPool = ItemPool(collectables, "Collectables");
    itemPool.ReturnAllItemsToPool();
    timesMoved = 0;
    terrainToMove = 0;
    Shape(0, start);
    Shape(1, start + terrainLength);
    SpawnCoins(0);
    SpawnCoins(1);
}

void InfiniteTerrainAccomodator::StartMoving() {
    canmove = true;
    engine::StopRoutine(checking_);
    checking_ = engine::StartRoutine(this, Checking());
}

void InfiniteTerrainAccomodator::StopMoving() {
    // Ends the checks and also the rise in difficulty; the segments and pickups stay where they
    // are.
    canmove = false;
    engine::StopRoutine(checking_);
    checking_ = {};
    DificultyIncreasing::StopIncreasing();
}

engine::Routine InfiniteTerrainAccomodator::Checking() {
    for (;;) {
        co_await engine::Wait::Seconds(1.f);
        Check();
    }
}

int InfiniteTerrainAccomodator::Check() {
    if (!vehicle) return 0;
    // By default the marks lie at 50, 110 and 170, so a vehicle at 175 with none moved yet gets
    // three moves in one check. The limit of 64 bounds the loop if the position runs away.
    int moved = 0;
    // A vehicle on nitro may pass more than a segment between checks: catch up at once.
    while (moved < 64 && vehicle->position().x > lenghtInterval + terrainLength * float(timesMoved)) {
        Move();
        ++moved;
    }
    return moved;
}

void InfiniteTerrainAccomodator::Move() {
    const int segment = terrainToMove;
    // Two lengths on puts the rear segment right behind the front one: with segments at 0 and 60,
    // the one at 0 goes to 120.
    Shape(segment, segmentStart(segment) + 2.f * terrainLength);
    // Old pickups go back first, so the spawn that follows can use them again.
    CheckIfNeedsToDespawn();
    SpawnCoins(segment);
    ++timesMoved;
    terrainToMove = 1 - terrainToMove;
}

void InfiniteTerrainAccomodator::CheckIfNeedsToDespawn() {
    if (!vehicle) return;
    const float limit = vehicle->position().x - kDespawnBehind;
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item) && item->transform().position().x < limit) item->Despawn();
}

PoolableObject* InfiniteTerrainAccomodator::SpawnProcess(engine::Vec3 position, int variation) {
    PoolableObject* item = itemPool.GetItem(variation);
    if (!item) {
        engine::Log::Error("Error, no items in pool");
        return nullptr;
    }
    item->transform().SetPosition(position);
    return item;
}

void InfiniteTerrainAccomodator::SpawnCoins(int segment) {
    if (!terrainInstances[segment]) return;
    const int n = Spacing(numberOfItemsToSpawn, moreCoins);
    // A whole step in n - 4 .. n + 3, never below one (a step of 0 or less would place nothing
    // or divide by zero).
    const int step = std::max(1, engine::Random::Range(n - 4, n + 4));
    const float start = segmentStart(segment);
    const DriveHills& hills = DriveHills::Current();
    const int points = std::max(2, int(std::lround(terrainLength / pointSpacing)) + 1);
    const float z = vehicle ? vehicle->position().z : 0.f;
    // Starting past the first multiple leaves the opening stretch empty: a step of 10 over 61
    // points places pickups at points 20, 30, 40, 50 and 60.
    for (int i = step + 1; i < points; ++i) {
        if (i % step != 0) continue;
        const float x = start + float(i) * pointSpacing;
        const float y = hills.Height(x) + engine::Random::Range(3.25f, 4.5f);
        // Declarators run left to right, so the draws keep a fixed order; as call arguments they
        // would have none.
        const float a = engine::Random::value(), b = engine::Random::value();
        SpawnProcess({x, y, z}, Variation(a, b));
    }
}

}  // namespace pofo
