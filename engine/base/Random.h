#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace Engine {

// Where random numbers come from. The default is a seeded generator; tests inject a
// scripted source to force any draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1], both ends included.
    virtual float Value() = 0;
};

class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(uint32_t seed) : gen_(seed) {}
    float Value() override;

private:
    std::mt19937 gen_;
};

// Hands out the queued values in order, then falls back to a seeded source.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::deque<float> values, uint32_t seed = 1)
        : values_(std::move(values)), fallback_(seed) {}
    void Push(float v) { values_.push_back(v); }
    float Value() override;

private:
    std::deque<float> values_;
    SeededRandomSource fallback_;
};

// The one random source of the game.
class Random {
public:
    static float Value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Whole number in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);

    static void Seed(uint32_t seed);
    static void Inject(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();
};

}  // namespace Engine
