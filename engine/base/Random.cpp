/*
 * Serves random numbers from one process-wide source, which Seed and Inject replace. Both Range
 * forms take one draw from it through Value, except that an empty int range returns min without
 * drawing.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace Engine {
namespace {
std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(20261222u);
    return source;
}
}  // namespace

float SeededRandomSource::Value() {
    // 24 bits of the draw over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(gen_() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float ScriptedRandomSource::Value() {
    // Once the scripted values run out, draws come from the fallback.
    if (values_.empty()) return fallback_.Value();
    float v = values_.front();
    values_.pop_front();
    return v;
}

float Random::Value() {
    return Source().Value();
}

float Random::Range(float min, float max) {
    return min + Value() * (max - min);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    int span = maxExclusive - min;
    // Range(2, 5) with a draw of 0.5 gives floor(1.5) = 1, so 3. A draw of exactly 1 gives 3,
    // which the next line lowers to 2, so 4.
    int k = static_cast<int>(std::floor(Value() * static_cast<float>(span)));
    if (k >= span) k = span - 1;
    if (k < 0) k = 0;
    return min + k;
}

void Random::Seed(uint32_t seed) {
    Current() = std::make_shared<SeededRandomSource>(seed);
}

void Random::Inject(std::shared_ptr<RandomSource> source) {
    Current() = std::move(source);
}

RandomSource& Random::Source() {
    return *Current();
}

}  // namespace Engine
