#pragma once
// A register-blocked kernel for stride-1 1-D convolution over a padded input:
//   y[m, t] += sum over c, k of w[m, c, k] * x[c, t + k * dilation]
// It reads the input in place, with no im2col copy and no packing of the input, which is
// where a general matrix product loses most of its time on vocoder-shaped convolutions
// (few channels, long sequences). It comes in AVX-512 (8 rows x 48 columns in 24 registers)
// and AVX2 + FMA (the same 8 rows as two tiles of 4 x 24) forms, picked by ActiveIsa();
// without either, callers fall back to BLAS.
#include <cstdint>

namespace engine::infer::detail {

// Rows of output channels computed together; weights are packed in groups of this many, the
// same for every form, so switching forms never invalidates packed weights.
inline constexpr std::int64_t kTapRows = 8;
// Columns computed together at most (three 16-float vectors); also the slack rows of x need.
inline constexpr std::int64_t kTapCols = 48;

// True when the active instruction set has a form of the kernel.
bool ConvTapsSupported();

// Packs w [rows, cin, taps] as [ceil(rows / kTapRows)][cin][taps][kTapRows], zero-padding
// the last group of rows. `out` holds PackedConvWeightsSize floats.
std::int64_t PackedConvWeightsSize(std::int64_t rows, std::int64_t cin, std::int64_t taps);
void PackConvWeights(const float* w, std::int64_t rows, std::int64_t cin, std::int64_t taps, float* out);

// Writes columns [0, cols) of rows [r0, r1) of y (row stride yStride) as
//   bias[m] + residual[m, t] + the convolution of x (row stride xStride),
// where bias and residual (same layout as y) may be null. r0 must be a multiple of
// kTapRows. Reads x up to column cols - 1 + (taps - 1) * dilation + kTapCols, so rows of x
// need that much slack.
void ConvTaps(const float* packed, std::int64_t cin, std::int64_t taps, std::int64_t dilation, const float* x,
              std::int64_t xStride, float* y, std::int64_t yStride, const float* bias, const float* residual,
              std::int64_t r0, std::int64_t r1, std::int64_t cols);

// The two forms, for ConvTaps to pick from.
void ConvTapsAvx2(const float* packed, std::int64_t cin, std::int64_t taps, std::int64_t dilation, const float* x,
                  std::int64_t xStride, float* y, std::int64_t yStride, const float* bias, const float* residual,
                  std::int64_t r0, std::int64_t r1, std::int64_t cols);
void ConvTapsAvx512(const float* packed, std::int64_t cin, std::int64_t taps, std::int64_t dilation, const float* x,
                    std::int64_t xStride, float* y, std::int64_t yStride, const float* bias, const float* residual,
                    std::int64_t r0, std::int64_t r1, std::int64_t cols);

}  // namespace engine::infer::detail
