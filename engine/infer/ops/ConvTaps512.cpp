// The AVX-512 form of the convolution kernel (ConvTaps.h): 8 rows x 48 columns, 24 of the 32
// registers as accumulators. Masked loads and stores handle the last columns, so edge tiles
// need no scratch copy; rows past the end compute on zero-padded weights and are not stored.
#include <immintrin.h>

#include <algorithm>

#include "engine/infer/ops/ConvTaps.h"

namespace engine::infer::detail {
namespace {

constexpr int kRows = static_cast<int>(kTapRows);
constexpr int kVecs = 3;

// Adds to whatever acc already holds, so the caller seeds it first. Weights are read strictly in
// order: channel outermost, then tap, then eight adjacent row values, which is why wp just
// advances by kRows.
__attribute__((target("avx512f"))) inline void Tile(const float* wp, std::int64_t cin, std::int64_t taps,
                                                    std::int64_t dilation, const float* x, std::int64_t xStride,
                                                    __m512 acc[kRows][kVecs]) {
    for (std::int64_t c = 0; c < cin; ++c) {
        const float* xr = x + c * xStride;
        for (std::int64_t k = 0; k < taps; ++k, wp += kRows) {
            const float* xs = xr + k * dilation;
            // These loads are unmasked: even a tile with 2 wanted columns reads 48 floats from
            // each tap position, so every input row needs readable slack past its last column.
            const __m512 x0 = _mm512_loadu_ps(xs), x1 = _mm512_loadu_ps(xs + 16), x2 = _mm512_loadu_ps(xs + 32);
#pragma GCC unroll 8
            for (int r = 0; r < kRows; ++r) {
                const __m512 wv = _mm512_set1_ps(wp[r]);
                acc[r][0] = _mm512_fmadd_ps(wv, x0, acc[r][0]);
                acc[r][1] = _mm512_fmadd_ps(wv, x1, acc[r][1]);
                acc[r][2] = _mm512_fmadd_ps(wv, x2, acc[r][2]);
            }
        }
    }
}

}  // namespace

// r0 must be a multiple of kTapRows, because each step starts at the first row of a packed group.
// bias and residual may be null; residual shares y's row stride.
__attribute__((target("avx512f"))) void ConvTapsAvx512(const float* packed, std::int64_t cin, std::int64_t taps,
                                                       std::int64_t dilation, const float* x, std::int64_t xStride,
                                                       float* y, std::int64_t yStride, const float* bias,
                                                       const float* residual, std::int64_t r0, std::int64_t r1,
                                                       std::int64_t cols) {
    // Floats per packed group of rows: cin = 2 and taps = 3 give 48, so row 8 starts at packed +
    // 48.
    const std::int64_t groupSize = cin * taps * kTapRows;
    for (std::int64_t m = r0; m < r1; m += kTapRows) {
        const float* wp = packed + (m / kTapRows) * groupSize;
        const int rows = static_cast<int>(std::min(kTapRows, r1 - m));
        for (std::int64_t t = 0; t < cols; t += kTapCols) {
            const std::int64_t n = std::min(kTapCols, cols - t);
            __mmask16 mask[kVecs];
            for (int v = 0; v < kVecs; ++v) {
                // For n = 20 the lanes are 16, 4 and 0, giving masks 0xFFFF, 0x000F and 0. The
                // shift is done in 32 bits, so 16 lanes still yield a full mask.
                const std::int64_t lanes = std::clamp<std::int64_t>(n - 16 * v, 0, 16);
                mask[v] = static_cast<__mmask16>((1u << lanes) - 1);
            }
            __m512 acc[kRows][kVecs];
            for (int r = 0; r < kRows; ++r) {
                // The r < rows test keeps padded rows from reading bias, and below residual,
                // beyond the last real row.
                const __m512 b = _mm512_set1_ps(bias && r < rows ? bias[m + r] : 0.f);
                for (int v = 0; v < kVecs; ++v)
                    acc[r][v] = residual && r < rows
                                    ? _mm512_add_ps(b, _mm512_maskz_loadu_ps(mask[v], residual + (m + r) * yStride + t + 16 * v))
                                    : b;
            }
            Tile(wp, cin, taps, dilation, x + t, xStride, acc);
            // Masked-off lanes leave memory untouched, so a short tile never spills into the next
            // row of y.
            for (int r = 0; r < rows; ++r)
                for (int v = 0; v < kVecs; ++v) _mm512_mask_storeu_ps(y + (m + r) * yStride + t + 16 * v, mask[v], acc[r][v]);
        }
    }
}

}  // namespace engine::infer::detail
