#pragma once
// Base of the widgets a player presses (button, toggle, slider, text field): whether it can be
// used, and how it looks normal, pressed and disabled. The look is either a colour tint on the
// target graphic, faded over a tenth of a second, or a scale punch of the object: it shrinks
// while pressed and springs back past its size on release. Disabled always tints. Besides,
// a target image drawn by a procedural drawing can switch material keywords for its pressed
// and disabled looks (the game's button art reads such keywords).
// Interface timing runs on the unscaled clock, so widgets keep working at time scale 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normal = colors::White;
    Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.9f;   // Scale: size while held
    float releaseSeconds = 0.25f;  // Scale: the spring back
    // Keywords turned on in the target image's material while pressed / disabled; empty: none.
    std::string pressedKeyword;
    std::string disabledKeyword;

    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && inside_; }
    State currentState() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Jumps the look to the current state (no fade), e.g. after switching interactable.
    void SnapLook();

private:
    Color TintFor(State s) const;
    void ApplyLook(float dt, bool instant);

    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    Color tintFrom_ = colors::White;
    Color tintNow_ = colors::White;
    State lookState_ = State::Normal;
    float fadeTime_ = 0;
    // Scale look.
    bool scaling_ = false;
    Vec3 baseScale_{1, 1, 1};
    float scaleNow_ = 1.f;
    float releaseTime_ = -1;  // < 0: not springing back
};

}  // namespace engine::ui
