#pragma once
// Shared scene pieces for the physics tests: a fresh scene (and so a fresh world) per test,
// one fixed step per frame, and a component that records the contact hooks it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

struct Recorder : Component {
    std::vector<std::string> log;  // "enter Floor", "trigger-exit Zone", ...
    std::vector<Collision2D> enters;
    int stays = 0, triggerStays = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        log.push_back("enter " + c.gameObject->name());
        enters.push_back(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& c) override { log.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter2D(Collider2D& o) override { log.push_back("trigger-enter " + o.gameObject().name()); }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D& o) override { log.push_back("trigger-exit " + o.gameObject().name()); }
};

struct PhysicsTest : ::testing::Test {
    void SetUp() override {
        Log::SetStderr(false);
        World::Clear();
        Time::Reset();
        Physics2D::ResetLayerCollisionMatrix();
    }
    void TearDown() override {
        World::Clear();
        Physics2D::ResetLayerCollisionMatrix();
    }

    // One frame of one fixed step (0.02 s).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::RunFrame(Time::fixedDeltaTime());
    }
    static GameObject& Object(const std::string& name, Vec2 pos, Transform* parent = nullptr) {
        auto& g = GameObject::Create(name, parent);
        g.transform().SetPosition({pos.x, pos.y, 0});
        return g;
    }
    // Static box (no body): floors and walls.
    static BoxCollider2D& StaticBox(const std::string& name, Vec2 pos, Vec2 size) {
        auto& box = Object(name, pos).AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    static Rigidbody2D& Ball(const std::string& name, Vec2 pos, float radius = 0.5f) {
        auto& g = Object(name, pos);
        auto& rb = g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>().SetRadius(radius);
        return rb;
    }
    static Rigidbody2D& Crate(const std::string& name, Vec2 pos, Vec2 size) {
        auto& g = Object(name, pos);
        auto& rb = g.AddComponent<Rigidbody2D>();
        g.AddComponent<BoxCollider2D>().SetSize(size);
        return rb;
    }
};

}  // namespace physics_test
