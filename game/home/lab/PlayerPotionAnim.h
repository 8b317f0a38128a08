#pragma once
// The show after a deadly potion (its effect is already stored): Pofo explodes with a shake,
// its eyes glow, a vignette closes in and the body rises; then ashes and dirt on the room,
// and a final notice naming the potion whose button reloads the house (which builds Pofo in
// its new look). The expired potion instead ends in expired mode with no notice.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/home/lab/PotionEffects.h"

namespace engine {
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

struct PotionAshes {
    PotionType type;
    engine::GameObject* ashes = nullptr;
    engine::Color dirtColor;
};

struct FinalPopup {
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Text* text = nullptr;
    engine::GameObject* button = nullptr;
};

class PlayerPotionAnim : public engine::Component {
public:
    enum class Stage { None, Start, Explosion, Aftermath, Death, Notice, Done };

    // Scene data.
    FinalPopup finalPopup;
    std::vector<engine::GameObject*> pupils;
    engine::GameObject* pofoBody = nullptr;
    engine::GameObject* skibidiBody = nullptr;
    std::vector<PotionAshes> potionAshes;
    engine::ui::CanvasGroup* mainInterface = nullptr;  // hidden during the show
    engine::ui::Graphic* dramaticVignette = nullptr;
    engine::ui::Graphic* shockEffect = nullptr;
    engine::SpriteRenderer* blackBg = nullptr;  // between the room and Pofo
    engine::ui::Graphic* eyesGlowBig = nullptr;
    engine::SpriteRenderer* eyesGlow = nullptr;  // on Pofo, rising with it
    engine::GameObject* dirt = nullptr;  // soot over the room
    std::vector<engine::Material*> roomMeshes;
    engine::Color blackBgColor{0.05f, 0.02f, 0.08f, 0.8f};
    float riseToY = 0.85f;

    static PlayerPotionAnim* instance() { return instance_.get(); }
    // "none", "start", "explosion", "aftermath", "death", "notice" or "done", with the type.
    static std::string Phase();

    void StartPotionEffect(PotionType type);
    Stage stage() const { return stage_; }
    PotionType type() const { return type_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Enter(Stage stage);
    void SetGlow(float alpha);
    static inline engine::Ref<PlayerPotionAnim> instance_;
    Stage stage_ = Stage::None;
    PotionType type_ = PotionType::Toxic;
    float t_ = 0;  // seconds in the show
    float bodyStartY_ = 0;
};

}  // namespace pofo
