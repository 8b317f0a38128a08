#pragma once
// Stride-1 convolution by Winograd's minimal filtering F(4, 4), for the channel-mixing
// convolutions of a vocoder (kernels 3 to 11, dilations 1 to 5, tens to hundreds of channels).
//
// The kernel is cut into chunks of 4 taps (the last one zero-padded). Every run of 7 inputs
// x[s], x[s + d], ..., x[s + 6d] is transformed once into 7 points; a chunk j of the kernel,
// transformed the same way, multiplies the points of the run that starts 4jd later, and the
// 7 sums over channels and chunks give 4 outputs y[s], ..., y[s + 3d]. Per output that is
// 7 * chunks / 4 multiply-adds per channel pair instead of the kernel size: 1.7x fewer for
// kernel 3, 2x for 7, 2.1x for 11. The products over channels and chunks run on the
// register kernel (ConvTaps.h): in the point domain they are a convolution again, with one
// tap per chunk.
//
// Runs are laid out so that those of 4 consecutive outputs sit side by side: run u starts at
//   s(u) = (u / d) * 4d + u % d,
// so runs u .. u + d - 1 cover outputs 4d * (u / d) onwards without gaps, and run u + jd is
// the one that starts 4jd later.
#include <cstdint>

#include "engine/infer/ops/ConvCommon.h"

namespace engine::infer::detail {

inline constexpr int kWinoTile = 4;                     // outputs per run, taps per chunk
inline constexpr int kWinoPoints = 2 * kWinoTile - 1;  // 7: points 0, 1, -1, 2, -2, 1/2, infinity

// Whether a dense stride-1 convolution of these sizes gains from the transform.
bool WinogradFits(std::int64_t cin, std::int64_t cout, std::int64_t taps, std::int64_t dilation);

// The point weights of a [cout, cin, taps] weight, packed once per node (PackedWeights).
Tensor WinogradWeights(OpContext& ctx, const Tensor& w);

// y = conv(x) + bias + residual for group 1 and stride 1, x activated by LeakyRelu(alpha)
// when leaky is set. Needs the register kernel (ConvTapsSupported()).
void WinogradConv(OpContext& ctx, const Conv1dParams& p, const Operands& o, std::int64_t cout, std::int64_t lout,
                  float* yd, bool leaky, float alpha, const float* residual);

}  // namespace engine::infer::detail
