/*
 * Computes a 1-D convolution by broadcasting each weight against a run of input columns and
 * summing into registers. PackConvWeights lays the weights out in the exact order in which Tile
 * consumes them, so the two must change together. ConvTaps then hands the work to the form for the
 * active instruction set. The AVX2 form cuts the output into tiles, loads each with bias and
 * residual, accumulates every input channel and tap, and stores the result.
 */
#include "engine/infer/ops/ConvTaps.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/infer/Cpu.h"

namespace engine::infer::detail {

bool ConvTapsSupported() { return ActiveIsa() != Isa::Portable; }

// Rounds rows up to whole groups: 10 rows, 2 input channels and 3 taps give 2 groups, so 2 * 2 * 3
// * 8 = 96 floats.
std::int64_t PackedConvWeightsSize(std::int64_t rows, std::int64_t cin, std::int64_t taps) {
    return (rows + kTapRows - 1) / kTapRows * cin * taps * kTapRows;
}

void PackConvWeights(const float* w, std::int64_t rows, std::int64_t cin, std::int64_t taps, float* out) {
    const std::int64_t groups = (rows + kTapRows - 1) / kTapRows;
    for (std::int64_t g = 0; g < groups; ++g)
        for (std::int64_t c = 0; c < cin; ++c)
            for (std::int64_t k = 0; k < taps; ++k)
                for (std::int64_t r = 0; r < kTapRows; ++r) {
                    // Row is the innermost index, so the weights that share one input column sit
                    // side by side. With 10 rows, the second group holds rows 8 and 9 followed by
                    // six zeros for each channel and tap.
                    const std::int64_t m = g * kTapRows + r;
                    *out++ = m < rows ? w[(m * cin + c) * taps + k] : 0.f;
                }
}

void ConvTaps(const float* packed, std::int64_t cin, std::int64_t taps, std::int64_t dilation, const float* x,
              std::int64_t xStride, float* y, std::int64_t yStride, const float* bias, const float* residual,
              std::int64_t r0, std::int64_t r1, std::int64_t cols) {
    // Everything other than AVX-512 takes the AVX2 branch, Portable included, so callers must
    // check ConvTapsSupported first.
    if (ActiveIsa() == Isa::Avx512)
        ConvTapsAvx512(packed, cin, taps, dilation, x, xStride, y, yStride, bias, residual, r0, r1, cols);
    else
        ConvTapsAvx2(packed, cin, taps, dilation, x, xStride, y, yStride, bias, residual, r0, r1, cols);
}

namespace {

// AVX2 has 16 registers: a group of 8 rows runs as two 4 x 24 tiles (12 accumulators),
// each reading every kTapRows-th weight from its half of the group.
constexpr int kHalfRows = 4;
// Three vectors of 8 floats. The 12 accumulators, 3 input vectors and 1 broadcast weight use
// exactly the 16 registers, so a larger tile would spill.
constexpr std::int64_t kAvx2Cols = 24;

// One 4 x 24 tile: acc holds y on entry and on exit.
__attribute__((target("avx2,fma"))) inline void Tile(const float* wp, std::int64_t cin, std::int64_t taps,
                                                     std::int64_t dilation, const float* x, std::int64_t xStride,
                                                     __m256 acc[kHalfRows][3]) {
    for (std::int64_t c = 0; c < cin; ++c) {
        const float* xr = x + c * xStride;
        // wp steps over all 8 packed rows although only 4 are used here; the other half of the
        // group belongs to the neighbouring tile.
        for (std::int64_t k = 0; k < taps; ++k, wp += kTapRows) {
            const float* xs = xr + k * dilation;
            // All 24 columns are loaded even when the caller keeps fewer, which is why rows of x
            // need slack past their last used column.
            const __m256 x0 = _mm256_loadu_ps(xs), x1 = _mm256_loadu_ps(xs + 8), x2 = _mm256_loadu_ps(xs + 16);
            for (int r = 0; r < kHalfRows; ++r) {
                const __m256 wv = _mm256_broadcast_ss(wp + r);
                acc[r][0] = _mm256_fmadd_ps(wv, x0, acc[r][0]);
                acc[r][1] = _mm256_fmadd_ps(wv, x1, acc[r][1]);
                acc[r][2] = _mm256_fmadd_ps(wv, x2, acc[r][2]);
            }
        }
    }
}

}  // namespace

__attribute__((target("avx2,fma"))) void ConvTapsAvx2(const float* packed, std::int64_t cin, std::int64_t taps,
                                                      std::int64_t dilation, const float* x, std::int64_t xStride,
                                                      float* y, std::int64_t yStride, const float* bias,
                                                      const float* residual, std::int64_t r0, std::int64_t r1,
                                                      std::int64_t cols) {
    const std::int64_t groupSize = cin * taps * kTapRows;
    // Columns outside, rows inside: a tile's inputs (channels x 24 columns) stay in L1 while
    // every row group reads them.
    for (std::int64_t t = 0; t < cols; t += kAvx2Cols) {
        const std::int64_t n = std::min(kAvx2Cols, cols - t);
        for (std::int64_t m = r0; m < r1; m += kHalfRows) {
            // Picks the group, then the half within it: m = 12 gives group 1 and offset 4. As r0
            // is a multiple of 8 and m moves by 4, the offset is either 0 or 4.
            const float* wp = packed + (m / kTapRows) * groupSize + m % kTapRows;
            const std::int64_t rows = std::min<std::int64_t>(kHalfRows, r1 - m);
            __m256 acc[kHalfRows][3];
            // Only a tile with all 4 rows and 24 columns may load and store y's layout directly; a
            // smaller one would run past the row range or the last column.
            if (rows == kHalfRows && n == kAvx2Cols) {
                for (int r = 0; r < kHalfRows; ++r) {
                    const __m256 b = _mm256_set1_ps(bias ? bias[m + r] : 0.f);
                    for (int v = 0; v < 3; ++v)
                        acc[r][v] = residual ? _mm256_add_ps(b, _mm256_loadu_ps(residual + (m + r) * yStride + t + v * 8)) : b;
                }
                Tile(wp, cin, taps, dilation, x + t, xStride, acc);
                for (int r = 0; r < kHalfRows; ++r)
                    for (int v = 0; v < 3; ++v) _mm256_storeu_ps(y + (m + r) * yStride + t + v * 8, acc[r][v]);
            } else {
                // Edge tile: through a scratch tile so that nothing outside y is touched.
                alignas(32) float tile[kHalfRows][kAvx2Cols] = {};
                // With cols = 30 the second pass has t = 24 and n = 6, so just 6 columns per row
                // get bias and residual. The remaining lanes keep their zero start.
                for (std::int64_t r = 0; r < rows; ++r)
                    for (std::int64_t i = 0; i < n; ++i)
                        tile[r][i] = (bias ? bias[m + r] : 0.f) + (residual ? residual[(m + r) * yStride + t + i] : 0.f);
                for (int r = 0; r < kHalfRows; ++r)
                    for (int v = 0; v < 3; ++v) acc[r][v] = _mm256_load_ps(tile[r] + v * 8);
                // Tile still computes the full 4 x 24 block; lanes outside rows x n produce values
                // that are never copied out.
                Tile(wp, cin, taps, dilation, x + t, xStride, acc);
                for (int r = 0; r < kHalfRows; ++r)
                    for (int v = 0; v < 3; ++v) _mm256_store_ps(tile[r] + v * 8, acc[r][v]);
                // Copies back just the n wanted floats of each wanted row, leaving neighbouring
                // columns and rows at or beyond r1 unchanged.
                for (std::int64_t r = 0; r < rows; ++r)
                    std::memcpy(y + (m + r) * yStride + t, tile[r], sizeof(float) * n);
            }
        }
    }
}

}  // namespace engine::infer::detail
