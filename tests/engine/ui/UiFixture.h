#pragma once
// A clean world with a portrait screen at reference size (screen pixels = canvas units) and
// helpers to build interface objects and to touch them through the input path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;
// The interface's names win over the render layer's pictures and canvases.
using engine::ui::Canvas;

struct UiFixture : ::testing::Test {
    void SetUp() override {
        World::Clear();
        Time::Reset();
        Input::Reset();
        Screen::Reset();
        EventSystem::Reset();
        UiAutomation::Cancel();
        Input::Reset();
    }
    void TearDown() override {
        UiAutomation::Cancel();
        World::Clear();
        Input::Reset();
        EventSystem::Reset();
        Screen::Reset();
    }

    static void Frame() { World::RunFrame(1.0 / 60); }
    static void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }

    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& go = GameObject::Create(name);
        Canvas& c = go.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }
    // A child rectangle: its bottom-left corner at `min`, `size` big, in the parent's rect
    // (anchored to the parent's bottom-left).
    static RectTransform& Box(GameObject& parent, const std::string& name, Vec2 min, Vec2 size) {
        RectTransform& rt = CreateUiObject(name, parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(min);
        return rt;
    }
    // A tap through the input path: press and release between two frames.
    static void TapAt(Vec2 p, int finger = 1) {
        InputInjector::TouchDown(finger, p);
        InputInjector::TouchUp(finger, p);
        Frame();
    }
};

}  // namespace uitest
