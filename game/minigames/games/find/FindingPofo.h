#pragma once
// The hidden-picture game: a small, faint, randomly tinted Pofo hides on a busy background;
// a tap on it takes a photo (a white flash), scores and hides it elsewhere. Places are drawn
// in the units of the picture's parent, so it stays on screen at any window size.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace pofo {

class BackgroundRotator;

class FindingPofo : public engine::Component {
public:
    static inline FindingPofo* instance = nullptr;
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kPictureDesign = 512.f;  // the picture's size at scale 1

    engine::ui::RectTransform* upLimit = nullptr;  // its bottom edge bounds the search area
    engine::ui::CanvasGroup* flash = nullptr;
    engine::ui::Image* img = nullptr;              // bottom-left anchored in its parent
    BackgroundRotator* background = nullptr;
    engine::Event<> onPointEarned;
    engine::Vec2 screenRes{};
    float scale = 0.2f;
    int found = 0;

    // The picture's tap.
    void EarnPoint();
    void MoveToRandPoint();
    // The searchable height in the parent's units: up to the bottom of `upLimit`.
    float SearchTop() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <class F>
    void Flash(F atWhite);
    engine::TweenHandle flashTween_;
};

// Sits on the picture: a press on it is a find.
class FindTapTarget : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData&) override;
};

}  // namespace pofo
