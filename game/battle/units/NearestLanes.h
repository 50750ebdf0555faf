#pragma once
// The nearest of runs of points to one point, for the side grid: the smallest straight-line
// distance wins, on equal distances the smallest index, and nothing at the bound or beyond it.
// The distance of each point is worked out exactly as glm::distance(from, point) works it out
// (the three differences, their squares summed x, y then z, one rounded square root), so it is
// the same number, bit for bit; four points go at a time where the processor has SSE2.
//
// The points are given as separate arrays of x, y, z and index, which must be readable three
// items past the end of any run (the grid pads them).
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Math.h"

namespace Vexlore {

class NearestLanes {
public:
    struct Points {
        const float* x;
        const float* y;
        const float* z;
        const uint32_t* index;
    };

    NearestLanes(Engine::Vec3 from, float bound) : from_(from), bound_(bound), best_(bound) {
#if defined(__SSE2__)
        fx_ = _mm_set1_ps(from.x);
        fy_ = _mm_set1_ps(from.y);
        fz_ = _mm_set1_ps(from.z);
        laneBest_ = _mm_set1_ps(bound);
        laneIndex_ = _mm_setzero_si128();  // no point wins a tie with the bound
#endif
    }

    // Points [k, end) of `p`.
    void Visit(const Points& p, uint32_t k, uint32_t end) {
#if defined(__SSE2__)
        if (k >= end) return;
        const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
        for (; k < end; k += 4) {
            const __m128 dx = _mm_sub_ps(_mm_loadu_ps(p.x + k), fx_);
            const __m128 dy = _mm_sub_ps(_mm_loadu_ps(p.y + k), fy_);
            const __m128 dz = _mm_sub_ps(_mm_loadu_ps(p.z + k), fz_);
            const __m128 sum =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
            const __m128 d = _mm_sqrt_ps(sum);
            const __m128i index = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.index + k));
            // Lanes past the run's end take no part. Indices are below 2^31, so signed
            // comparisons order them.
            const __m128i inRun = _mm_cmplt_epi32(_mm_add_epi32(lanes, _mm_set1_epi32(static_cast<int>(k))),
                                                  _mm_set1_epi32(static_cast<int>(end)));
            const __m128 nearer = _mm_cmplt_ps(d, laneBest_);
            const __m128 tie =
                _mm_and_ps(_mm_cmpeq_ps(d, laneBest_), _mm_castsi128_ps(_mm_cmplt_epi32(index, laneIndex_)));
            const __m128 take = _mm_and_ps(_mm_or_ps(nearer, tie), _mm_castsi128_ps(inRun));
            laneBest_ = _mm_or_ps(_mm_and_ps(take, d), _mm_andnot_ps(take, laneBest_));
            const __m128i takeI = _mm_castps_si128(take);
            laneIndex_ = _mm_or_si128(_mm_and_si128(takeI, index), _mm_andnot_si128(takeI, laneIndex_));
        }
        __m128 m = _mm_min_ps(laneBest_, _mm_shuffle_ps(laneBest_, laneBest_, _MM_SHUFFLE(1, 0, 3, 2)));
        m = _mm_min_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 3, 0, 1)));
        best_ = _mm_cvtss_f32(m);
#else
        for (; k < end; ++k) {
            const float d = glm::distance(from_, Engine::Vec3(p.x[k], p.y[k], p.z[k]));
            if (d < best_ || (d == best_ && p.index[k] < index_)) {
                best_ = d;
                index_ = p.index[k];
            }
        }
#endif
    }

    // The distance of the best so far (the bound while there is none).
    float best() const {
        return best_;
    }

    // The index of the best, false when no point lay nearer than the bound.
    bool Result(uint32_t& index) const {
#if defined(__SSE2__)
        alignas(16) float d[4];
        alignas(16) uint32_t i[4];
        _mm_store_ps(d, laneBest_);
        _mm_store_si128(reinterpret_cast<__m128i*>(i), laneIndex_);
        float best = bound_;
        uint32_t at = 0;
        for (int lane = 0; lane < 4; ++lane)
            if (d[lane] < best || (d[lane] == best && i[lane] < at)) {
                best = d[lane];
                at = i[lane];
            }
        index = at;
        return best < bound_;
#else
        index = index_;
        return best_ < bound_;
#endif
    }

private:
    Engine::Vec3 from_;
    float bound_;
    float best_;
#if defined(__SSE2__)
    __m128 fx_, fy_, fz_;
    __m128 laneBest_;
    __m128i laneIndex_;
#else
    uint32_t index_ = 0;
#endif
};

}  // namespace Vexlore
