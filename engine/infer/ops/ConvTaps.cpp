#include "engine/infer/ops/ConvTaps.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine::infer::detail {

namespace {
std::atomic<bool> allowedFlag{true};
}

bool ConvTapsSupported() {
    static const bool supported = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return supported && allowedFlag.load(std::memory_order_relaxed);
}

void AllowConvTaps(bool allowed) { allowedFlag.store(allowed, std::memory_order_relaxed); }

std::int64_t PackedConvWeightsSize(std::int64_t rows, std::int64_t cin, std::int64_t taps) {
    return (rows + kTapRows - 1) / kTapRows * cin * taps * kTapRows;
}

void PackConvWeights(const float* w, std::int64_t rows, std::int64_t cin, std::int64_t taps, float* out) {
    const std::int64_t groups = (rows + kTapRows - 1) / kTapRows;
    for (std::int64_t g = 0; g < groups; ++g)
        for (std::int64_t c = 0; c < cin; ++c)
            for (std::int64_t k = 0; k < taps; ++k)
                for (std::int64_t r = 0; r < kTapRows; ++r) {
                    const std::int64_t m = g * kTapRows + r;
                    *out++ = m < rows ? w[(m * cin + c) * taps + k] : 0.f;
                }
}

namespace {

// One kTapRows x kTapCols tile: acc holds y on entry and on exit.
__attribute__((target("avx2,fma"))) inline void Tile(const float* wp, std::int64_t cin, std::int64_t taps,
                                                     std::int64_t dilation, const float* x, std::int64_t xStride,
                                                     __m256 acc[kTapRows][3]) {
    for (std::int64_t c = 0; c < cin; ++c) {
        const float* xr = x + c * xStride;
        for (std::int64_t k = 0; k < taps; ++k, wp += kTapRows) {
            const float* xs = xr + k * dilation;
            const __m256 x0 = _mm256_loadu_ps(xs), x1 = _mm256_loadu_ps(xs + 8), x2 = _mm256_loadu_ps(xs + 16);
            for (int r = 0; r < kTapRows; ++r) {
                const __m256 wv = _mm256_broadcast_ss(wp + r);
                acc[r][0] = _mm256_fmadd_ps(wv, x0, acc[r][0]);
                acc[r][1] = _mm256_fmadd_ps(wv, x1, acc[r][1]);
                acc[r][2] = _mm256_fmadd_ps(wv, x2, acc[r][2]);
            }
        }
    }
}

}  // namespace

__attribute__((target("avx2,fma"))) void ConvTaps(const float* packed, std::int64_t cin, std::int64_t taps,
                                                  std::int64_t dilation, const float* x, std::int64_t xStride,
                                                  float* y, std::int64_t yStride, const float* bias,
                                                  const float* residual, std::int64_t r0, std::int64_t r1,
                                                  std::int64_t cols) {
    const std::int64_t groupSize = cin * taps * kTapRows;
    for (std::int64_t m = r0; m < r1; m += kTapRows) {
        const float* wp = packed + (m / kTapRows) * groupSize;
        const std::int64_t rows = std::min(kTapRows, r1 - m);
        for (std::int64_t t = 0; t < cols; t += kTapCols) {
            const std::int64_t n = std::min(kTapCols, cols - t);
            __m256 acc[kTapRows][3];
            if (rows == kTapRows && n == kTapCols) {
                for (int r = 0; r < kTapRows; ++r) {
                    const __m256 b = _mm256_set1_ps(bias ? bias[m + r] : 0.f);
                    for (int v = 0; v < 3; ++v)
                        acc[r][v] = residual ? _mm256_add_ps(b, _mm256_loadu_ps(residual + (m + r) * yStride + t + v * 8)) : b;
                }
                Tile(wp, cin, taps, dilation, x + t, xStride, acc);
                for (int r = 0; r < kTapRows; ++r)
                    for (int v = 0; v < 3; ++v) _mm256_storeu_ps(y + (m + r) * yStride + t + v * 8, acc[r][v]);
            } else {
                // Edge tile: through a scratch tile so that nothing outside y is touched.
                alignas(32) float tile[kTapRows][kTapCols] = {};
                for (std::int64_t r = 0; r < rows; ++r)
                    for (std::int64_t i = 0; i < n; ++i)
                        tile[r][i] = (bias ? bias[m + r] : 0.f) + (residual ? residual[(m + r) * yStride + t + i] : 0.f);
                for (int r = 0; r < kTapRows; ++r)
                    for (int v = 0; v < 3; ++v) acc[r][v] = _mm256_load_ps(tile[r] + v * 8);
                Tile(wp, cin, taps, dilation, x + t, xStride, acc);
                for (int r = 0; r < kTapRows; ++r)
                    for (int v = 0; v < 3; ++v) _mm256_store_ps(tile[r] + v * 8, acc[r][v]);
                for (std::int64_t r = 0; r < rows; ++r)
                    std::memcpy(y + (m + r) * yStride + t, tile[r], sizeof(float) * n);
            }
        }
    }
}

}  // namespace engine::infer::detail
