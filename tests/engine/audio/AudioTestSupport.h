/*
 * Gives the audio tests a world, a mixer and short helpers. Tests make a Source, play Flat clips
 * on it, then either Step the game or Mix samples and look at the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// A fresh world with its own mixer, so no test hears another's voices.
class AudioTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so sums of frames compare exactly. It is also one
    // sample at the default 8 Hz.
    static constexpr float kFrame = 0.125f;

    AudioTest() : mixer(std::make_shared<Engine::SoftwareMixer>()) {
        Engine::AudioSystem::Current().SetMixer(mixer);
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(dt);
    }
    static Engine::AudioSystem& Audio() { return Engine::AudioSystem::Current(); }
    static Engine::AudioSource* Source(const std::string& name = "Player") {
        return Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    }
    // `seconds` of one constant value at `rate`.
    static Engine::AudioClipPtr Flat(const std::string& name, float value, float seconds, int rate = 8) {
        // The sample count is cut to a whole number: 0.1 s at 8 Hz gives none.
        return std::make_shared<Engine::AudioClip>(
            name, std::vector<float>(static_cast<size_t>(seconds * rate), value), rate);
    }
    std::vector<float> Mix(int frames, int rate = 8) {
        // -9 lies outside the sample range, so a sample the mixer failed to write stands out.
        std::vector<float> out(static_cast<size_t>(frames), -9.0f);
        mixer->Mix(out.data(), frames, rate);
        return out;
    }

    // Declared before the mixer and so built first; the constructor's body needs the world in
    // place for AudioSystem::Current().
    Engine::WorldScope scope;
    std::shared_ptr<Engine::SoftwareMixer> mixer;
};
