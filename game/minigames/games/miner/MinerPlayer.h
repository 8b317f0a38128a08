#pragma once
// Pofo Miner's digger: Pofo stands on a column of blocks and digs one away per tap, sinking
// with the column. Ores pay more; an explosive on top must be defused first, or it blows up
// (a shield takes one blast).
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/minigames/games/miner/MinableCube.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class MineDifuseButton;

class MinerPlayer : public engine::Component {
public:
    static inline MinerPlayer* instance = nullptr;

    // Scene data.
    engine::GameObject* mine = nullptr;  // the world that scrolls up as Pofo sinks
    engine::GameObject* strata = nullptr;  // the repeating rock behind the column
    float strataTile = 480.f;
    engine::GameObject* pofo = nullptr;
    engine::GameObject* pickaxe = nullptr;
    engine::GameObject* shield = nullptr;
    engine::GameObject* explosion = nullptr;  // a flash shown at the blast
    engine::ParticleSystem* explosionParticles = nullptr;
    engine::ParticleSystem* dust = nullptr;
    MineDifuseButton* mineDifuseButton = nullptr;
    engine::ui::Text* oreText = nullptr;
    engine::ui::Text* depthText = nullptr;
    std::vector<MinableCube*> disabledCubes;
    std::vector<engine::ui::Image*> fracturedCubes;
    float unitSize = 240.f;      // canvas units per block
    float swingSeconds = 0.25f;  // one dig; digging waits for it
    float fractureSeconds = 0.5f;
    float fractureFallSpeed = 4.f;  // units per second
    std::function<float()> random;  // uniform in [0, 1); the engine's by default

    std::deque<MinableCube*> activeCubes;  // the column, top first
    float cubeSpawnPoint = -0.5f;          // the next block's middle, units
    float pofoY = 0.f;                     // Pofo's feet, units
    bool shieldActive = false;
    bool isMining = false;
    int digs = 0;

    void MineCube() { MineCube(false); }
    void MineCube(bool defused);
    void DifuseBomb();
    void SpawnCube(MinableCubeType type);
    void SpawnCube();
    void GivePoints(MinableCubeType type, bool defused);
    void OreTextAnim(const char* text, engine::Color color);
    void ActivateShield();
    void DeactivateShield();
    // Back to play after a revive: digging allowed, and a fresh defuse button for the
    // explosive on top.
    void Reset();
    MinableCubeType TopType() const {
        return activeCubes.empty() ? MinableCubeType::Stone : activeCubes.front()->currentType;
    }
    bool Lost() const { return lost_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Falling {
        engine::ui::Image* piece;
        float y;
        float left;
    };
    float Draw();
    void CheckForBomb();
    void Place();
    std::vector<Falling> falling_;
    float digLeft_ = 0.f;
    float digFromY_ = 0.f;
    bool goOn_ = false;
    bool lost_ = false;
    float mineRest_ = 0.f, strataRest_ = 0.f;
};

}  // namespace pofo
