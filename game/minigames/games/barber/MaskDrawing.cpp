/*
 * Keeps three pixel buffers of one face in step: the mask, the working guide and the hair picture.
 * Enabling the component rebuilds them from the guide and starts the check loop. UpdateMask turns
 * a canvas point into a guide pixel and DrawOnMask edits the buffers there; LateUpdate then hands
 * a changed picture to the UI once per frame. The loop counts the guide's remaining hair and
 * reports to FenkoTurns, which seats the next customer.
 */
#include "game/minigames/games/barber/MaskDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/games/barber/FenkoTurns.h"

namespace pofo {

namespace {
constexpr engine::Color8 kShaved{255, 255, 255, 255};
// Red 0 fails IsHair, so a shaved pixel drops out of the count and is not handled as hair twice.
constexpr engine::Color8 kNoHair{0, 255, 255, 255};
bool IsHair(engine::Color8 c) { return c.r > 127; }
}  // namespace

int MaskDrawing::HairPixels(const engine::Image& guide) {
    int n = 0;
    const engine::Color8* p = guide.Data();
    for (size_t i = 0, e = size_t(guide.Width()) * size_t(guide.Height()); i < e; ++i) n += IsHair(p[i]) ? 1 : 0;
    return n;
}

bool MaskDrawing::AcceptGuide(std::shared_ptr<const engine::Image> guide) {
    if (!guide || guide->Empty()) return false;
    const int hairs = HairPixels(*guide);
    // Matches the strict test in CheckIfGuideIsCorrect: with a threshold of 20, a guide of 20
    // hairs is accepted and is done once one is shaved.
    if (hairs < threshold) {
        engine::Log::Error("Barber: a hair guide with " + std::to_string(hairs) + " red pixels is under the threshold of " +
                           std::to_string(threshold) + "; face left out");
        return false;
    }
    guideTexture = std::move(guide);
    return true;
}

void MaskDrawing::ClearMask() {
    if (!guideTexture) return;
    width = guideTexture->Width();
    height = guideTexture->Height();
    cols.assign(size_t(width) * size_t(height), engine::Color8{255, 255, 255, 0});
    guideCols.assign(guideTexture->Data(), guideTexture->Data() + cols.size());
    // The hair as drawn: a brown stubble where the guide is red.
    look_ = engine::Image(width, height);
    for (size_t i = 0; i < cols.size(); ++i) {
        const engine::Color8 g = guideCols[i];
        // Hashing the index gives the same grain on every reset. Pixel 1 hashes to 9, so shade is
        // 27 and the colour is 97, 57, 30.
        const int shade = int((std::uint32_t(i) * 2654435761u) >> 28) * 3;  // a little grain, 0..45
        look_.Data()[i] = IsHair(g) ? engine::Color8{std::uint8_t(70 + shade), std::uint8_t(44 + shade / 2), std::uint8_t(30), 255}
                                    : engine::Color8{0, 0, 0, 0};
    }
    dirty_ = true;
}

void MaskDrawing::DrawOnMask(int column, int row, int r) {
    if (cols.empty()) return;
    for (int i = 0; i <= r; ++i) {
        // Half-height of the disc at i columns from the centre, rounded up: for r 8 and i 5,
        // sqrt(39) gives 7. One quarter is walked and mirrored by the signs; a radius of 0 still
        // paints one pixel.
        const int reach = int(std::ceil(std::sqrt(double(r * r - i * i))));
        for (int j = 0; j <= reach; ++j)
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) {
                    const int x = column + sx * i, y = row + sy * j;
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    const size_t at = size_t(y) * size_t(width) + size_t(x);
                    cols[at] = kShaved;
                    // Only a pixel that was still hair marks the picture dirty, so passing over
                    // bare skin causes no new upload.
                    if (IsHair(guideCols[at])) {
                        guideCols[at] = kNoHair;
                        look_.Data()[at].a = 0;
                        dirty_ = true;
                    }
                }
    }
}

void MaskDrawing::UpdateMask(engine::Vec2 p, float scale) {
    if (!area || cols.empty() || !gameObject().activeInHierarchy()) return;
    const engine::Vec2 c = area->worldCenter(), size = area->size();
    // Canvas y grows upward but rows count from the top, so v is flipped.
    const float u = (p.x - c.x) / size.x + 0.5f, v = 0.5f - (p.y - c.y) / size.y;
    if (u < 0 || u > 1 || v < 0 || v > 1) return;  // the razor is off this face
    // The right edge, u = 1, would give column width, one past the end; the clamp brings it back
    // to width - 1.
    const int column = std::clamp(int(u * float(width)), 0, width - 1);
    const int row = std::clamp(int(v * float(height)), 0, height - 1);
    DrawOnMask(column, row, int(std::nearbyint(float(radius) * scale)));
}

MaskCheck MaskDrawing::CheckIfGuideIsCorrect(int limit) const {
    MaskCheck c;
    for (const engine::Color8& g : guideCols) c.count += IsHair(g) ? 1 : 0;
    c.done = c.count < limit;
    return c;
}

void MaskDrawing::LateUpdate() {
    if (!dirty_ || !hair) return;
    dirty_ = false;
    // Hands over a copy, so later strokes can edit look_ without touching the picture on show.
    hair->SetPicture(std::make_shared<const engine::Image>(look_));
}

void MaskDrawing::OnEnable() {
    ClearMask();
    // Stops an earlier loop first, so enabling again does not leave two checks running on one
    // face.
    engine::StopRoutine(loop_);
    loop_ = engine::StartRoutine(this, CheckLoop());
}

void MaskDrawing::DisableMaskInstance() {
    engine::StopRoutine(loop_);
    loop_ = {};
}

engine::Routine MaskDrawing::CheckLoop() {
    for (;;) {
        co_await engine::Wait::Seconds(1.f);
        const MaskCheck c = CheckIfGuideIsCorrect(threshold);
        if (c.done && FenkoTurns::instance && FenkoTurns::instance->IsInGameplay()) {
            engine::Log::Info("Correct with " + std::to_string(c.count) + " red pixels");
            FenkoTurns::instance->CustomerDone(character);
            // Ends the loop after one report; the next OnEnable starts a new one.
            co_return;
        }
        engine::Log::Info("Incorrect with " + std::to_string(c.count) + " red pixels");
    }
}

}  // namespace pofo
