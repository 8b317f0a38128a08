#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/input/Inject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiKit.h"

namespace shelltest {
namespace {

// A food handle resting low on the screen and the mouth's target rectangle above it. On the
// reference screen, screen pixels are canvas units.
struct Drag : ShellFixture {
    DragObject* handle = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    SoundSource* sound = nullptr;
    std::vector<std::string> events;
    const Vec2 rest{0, 300};

    void SetUp() override {
        ShellFixture::SetUp();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>().rectTransform();
        GameObject& shelf = pofo::ui::Fill(canvas, "Shelf").gameObject();
        rect = &pofo::ui::Place(shelf, "Food", {0.5f, 0}, {0.5f, 0.5f}, rest, {150, 150});
        rect->gameObject().AddComponent<engine::ui::Image>();
        handle = &rect->gameObject().AddComponent<DragObject>();
        handle->ogPos = rest;
        handle->canvasGroup = &rect->gameObject().AddComponent<engine::ui::CanvasGroup>();
        handle->downLeft = &pofo::ui::Place(canvas, "DownLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 300}, {0, 0});
        handle->upRight = &pofo::ui::Place(canvas, "UpRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 600}, {0, 0});
        sound = &rect->gameObject().AddComponent<SoundSource>();
        sound->clip = Tone("Nom", 3.f);
        sound->loop = true;
        handle->sound = sound;
        for (auto [ev, name] : {std::pair{&handle->onInside, "inside"}, {&handle->onOutside, "outside"},
                                {&handle->onDragBegin, "begin"}, {&handle->onDragEnd, "end"},
                                {&handle->whenDisabled, "disabled"}})
            ev->AddListener([this, n = std::string(name)] {
                if (events.empty() || events.back() != n) events.push_back(n);  // repeats per frame fold
            });
        Frame();  // Start: at rest, outside
        events.clear();
    }
    // A finger from the handle to `to` in ten steps, held there, optionally lifted.
    void DragTo(Vec2 to, bool lift = true) {
        Vec2 from{540, 300};
        InputInjector::TouchDown(1, from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            InputInjector::TouchMove(1, from + (to - from) * (i / 10.f));
            Frame();
        }
        Frames(30);
        if (lift) {
            InputInjector::TouchUp(1, to);
            Frame();
        }
    }
    // The check reads where the handle is, which trails the finger by a frame: a finger that
    // stops somewhere has moved a little more by then.
    void MoveAndSettle(Vec2 to) {
        InputInjector::TouchMove(1, to);
        Frame();
        InputInjector::TouchMove(1, to + Vec2{1, 1});
        Frames(5);
    }
    float DistanceFromRest() const { return (rect->anchoredPosition() - rest).Length(); }
};

TEST_F(Drag, FollowsTheFingerIntoTheTargetAndPlaysItsSoundThere) {
    DragTo({540, 700}, false);  // below the target
    EXPECT_TRUE(handle->isDragged);
    EXPECT_FALSE(handle->IsInside());
    EXPECT_FALSE(sound->IsPlaying());  // needsToBeDragged: the sound waits for the target
    EXPECT_LT((rect->anchoredPosition() - Vec2{0, 700}).Length(), 1.f);  // under the finger

    MoveAndSettle({600, 1400});
    EXPECT_TRUE(handle->IsInside());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "outside", "inside"}));

    MoveAndSettle({600, 800});  // out again: the looping sound stops
    EXPECT_FALSE(sound->IsPlaying());
    InputInjector::TouchUp(1, {600, 800});
    Frame();
}

TEST_F(Drag, ReleasedOutsideItRaisesOutsideThenEndAndGlidesBack) {
    DragTo({540, 800}, false);
    events.clear();
    InputInjector::TouchUp(1, {540, 800});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"outside", "end"}));
    EXPECT_FALSE(handle->isDragged);
    float justAfter = DistanceFromRest();
    EXPECT_GT(justAfter, 100.f);  // glides, does not jump
    Frames(120);
    EXPECT_LT(DistanceFromRest(), 0.5f);
}

TEST_F(Drag, WhileSwitchedOffATouchDoesNothing) {
    DragObject::EnableAll(false);
    DragTo({540, 1400});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(handle->isDragged);
    EXPECT_EQ(rect->anchoredPosition(), rest);
    EXPECT_FALSE(sound->IsPlaying());

    // Switched off during a drag (Pofo starts talking), the handle is let go.
    DragObject::EnableAll(true);
    DragTo({540, 1400}, false);
    ASSERT_TRUE(handle->isDragged);
    DragObject::EnableAll(false);
    Frame();
    EXPECT_FALSE(handle->isDragged);
    Frames(120);
    EXPECT_LT(DistanceFromRest(), 0.5f);
    InputInjector::TouchUp(1, {540, 1400});
    Frame();
}

TEST_F(Drag, WithoutNeedsToBeDraggedTheSoundPlaysAsTheDragBegins) {
    handle->needsToBeDragged = false;
    sound->loop = false;
    DragTo({540, 500}, false);  // nowhere near the target
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FALSE(handle->IsInside());
    InputInjector::TouchUp(1, {540, 500});
    Frame();
}

TEST_F(Drag, DeactivatedItJumpsHomeAndRaisesItsEventsAndDestroyedItSwitchesAllOn) {
    DragTo({540, 1400}, false);
    events.clear();
    rect->gameObject().SetActive(false);
    EXPECT_EQ(rect->anchoredPosition(), rest);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"outside", "end", "disabled"}));
    InputInjector::TouchUp(1, {540, 1400});
    Frame();

    DragObject::EnableAll(false);
    GameObject::Destroy(&rect->gameObject());
    Frame();
    EXPECT_TRUE(DragObject::allDragObjectsEnabled);
}

}  // namespace
}  // namespace shelltest
