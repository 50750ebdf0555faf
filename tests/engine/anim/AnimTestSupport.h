#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// Writes down every named event it hears, with the frame it came in.
class EventLog : public Engine::Behaviour {
public:
    struct Heard {
        std::string name;
        int frame;
    };
    void OnAnimationEvent(const std::string& name) override {
        heard.push_back({name, Engine::Time::frameCount()});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.name);
        return out;
    }
    std::vector<int> Frames(const std::string& name) const {
        std::vector<int> out;
        for (const auto& h : heard)
            if (h.name == name) out.push_back(h.frame);
        return out;
    }
    std::vector<Heard> heard;
};

// A fresh world per test, stepped in frames of exactly representable length.
class AnimatorTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(dt);
    }
    // An object with an animator on `controller` and an event log beside it.
    Engine::Animator* Make(std::shared_ptr<const Engine::AnimatorController> controller,
                           EventLog** log = nullptr) {
        auto* go = Engine::GameObject::Create("Unit");
        auto* animator = go->AddComponent<Engine::Animator>(std::move(controller));
        auto* l = go->AddComponent<EventLog>();
        if (log) *log = l;
        return animator;
    }

    Engine::WorldScope scope;
};
