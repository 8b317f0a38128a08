#include "engine/infer/ops/ConvWinograd.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/infer/Cpu.h"
#include "engine/infer/ThreadPool.h"
#include "engine/infer/ops/ConvTaps.h"

namespace engine::infer::detail {
namespace {

constexpr int kT = kWinoTile, kP = kWinoPoints;

struct Transforms {
    double out[kT][kP];     // points -> 4 outputs
    double weight[kP][kT];  // 4 taps -> points
    double in[kP][kP];      // 7 inputs -> points
};

constexpr double Power(double x, int k) {
    double r = 1;
    for (int i = 0; i < k; ++i) r *= x;
    return r;
}

constexpr double Abs(double x) { return x < 0 ? -x : x; }

// Toom-Cook from the points 0, 1, -1, 2, -2, 1/2 and infinity: with V the 7 x 7 evaluation
// matrix of polynomials of degree 6 (infinity takes the leading coefficient) and V4 the same
// for cubics, correlation over 4 taps is y = V4^T [(V4 w) . (V^-T x)]. Built at compile time,
// so that the transforms' zero terms drop out of the unrolled loops below.
constexpr Transforms Build() {
    const double points[kP - 1] = {0, 1, -1, 2, -2, 0.5};
    Transforms t{};
    double a[kP][2 * kP] = {};
    for (int i = 0; i < kP; ++i) {
        for (int k = 0; k < kP; ++k) a[i][k] = i == kP - 1 ? (k == kP - 1 ? 1 : 0) : Power(points[i], k);
        a[i][kP + i] = 1;
        for (int k = 0; k < kT; ++k) {
            const double v = i == kP - 1 ? (k == kT - 1 ? 1 : 0) : Power(points[i], k);
            t.out[k][i] = v;
            t.weight[i][k] = v;
        }
    }
    // Gauss-Jordan with partial pivoting.
    for (int col = 0; col < kP; ++col) {
        int pivot = col;
        for (int r = col + 1; r < kP; ++r)
            if (Abs(a[r][col]) > Abs(a[pivot][col])) pivot = r;
        for (int k = 0; k < 2 * kP; ++k) {
            const double s = a[col][k];
            a[col][k] = a[pivot][k];
            a[pivot][k] = s;
        }
        const double d = a[col][col];
        for (int k = 0; k < 2 * kP; ++k) a[col][k] /= d;
        for (int r = 0; r < kP; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            for (int k = 0; k < 2 * kP; ++k) a[r][k] -= f * a[col][k];
        }
    }
    // (V^-1)^T, with rounding residue set to exact zeros.
    for (int p = 0; p < kP; ++p)
        for (int l = 0; l < kP; ++l) t.in[p][l] = Abs(a[l][kP + p]) < 1e-12 ? 0 : a[l][kP + p];
    return t;
}

constexpr Transforms kWino = Build();

std::int64_t RoundUp(std::int64_t v, std::int64_t to) { return (v + to - 1) / to * to; }

// Sizes of one task's buffers. A task computes runs [0, nu) of its block: nu is a multiple
// of the dilation, so the block is whole groups of 4d outputs.
struct Layout {
    std::int64_t nu, nv, nx;  // runs computed; point columns the products read; input columns
    std::int64_t xs, vs, ms;  // row strides of inputs, points, products
    std::int64_t line;        // one row of x or y in positions, whole groups of 8 runs
    std::int64_t Floats(std::int64_t cin, std::int64_t cout) const {
        return kT * xs + kP * cin * vs + kP * cout * ms + kT * ms + line + 16;
    }
};

Layout MakeLayout(std::int64_t nu, std::int64_t chunks, std::int64_t d) {
    Layout l;
    l.nu = nu;
    l.nv = nu + (chunks - 1) * d;
    l.nx = l.nv + d;                      // a run's inputs 4..6 come from the run d further on
    // Rows start on cache lines, so that the kernel's aligned tiles never load across two.
    l.xs = RoundUp(RoundUp(l.nx, 8) + 8, 16);  // the transform reads whole vectors
    l.vs = RoundUp(l.nv + kTapCols, 16);       // the register kernel reads past its last column
    l.ms = RoundUp(nu, 16);
    l.line = RoundUp(l.nx, 8 * d) * kT;
    return l;
}

// Four rows of 8 floats, transposed within each 128-bit half.
__attribute__((target("avx2,fma"))) inline void Transpose4(__m256& r0, __m256& r1, __m256& r2, __m256& r3) {
    const __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpackhi_ps(r0, r1);
    const __m256 t2 = _mm256_unpacklo_ps(r2, r3), t3 = _mm256_unpackhi_ps(r2, r3);
    r0 = _mm256_shuffle_ps(t0, t2, 0x44);
    r1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    r2 = _mm256_shuffle_ps(t1, t3, 0x44);
    r3 = _mm256_shuffle_ps(t1, t3, 0xEE);
}

// planes[b][u] = line[(u / d) * 4d + b * d + u % d] for u < n (n a multiple of d); line
// holds whole groups of 8 runs. Dilation 1 is a 4-way deinterleave.
__attribute__((target("avx2,fma"))) void Deinterleave(const float* line, std::int64_t d, std::int64_t n,
                                                      float* planes, std::int64_t stride) {
    if (d == 1) {
        for (std::int64_t u = 0; u < n; u += 8) {
            const float* s = line + 4 * u;
            const __m256 a0 = _mm256_loadu_ps(s), a1 = _mm256_loadu_ps(s + 8);
            const __m256 a2 = _mm256_loadu_ps(s + 16), a3 = _mm256_loadu_ps(s + 24);
            __m256 b0 = _mm256_permute2f128_ps(a0, a2, 0x20), b1 = _mm256_permute2f128_ps(a0, a2, 0x31);
            __m256 b2 = _mm256_permute2f128_ps(a1, a3, 0x20), b3 = _mm256_permute2f128_ps(a1, a3, 0x31);
            Transpose4(b0, b1, b2, b3);
            _mm256_storeu_ps(planes + u, b0);
            _mm256_storeu_ps(planes + stride + u, b1);
            _mm256_storeu_ps(planes + 2 * stride + u, b2);
            _mm256_storeu_ps(planes + 3 * stride + u, b3);
        }
        return;
    }
    for (int b = 0; b < kT; ++b) {
        float* row = planes + b * stride;
        const float* s = line + b * d;
        for (std::int64_t u = 0; u < n; u += d, s += kT * d)
            for (std::int64_t r = 0; r < d; ++r) row[u + r] = s[r];
    }
}

// dst = LeakyRelu(src) (or a copy), while the same columns of the next channel, `ahead`
// floats on, are fetched: the rows are short runs of long tensors, too short for the
// hardware prefetcher to get going on its own.
__attribute__((target("avx2,fma"))) void LeakyCopy(const float* __restrict src, float* __restrict dst, std::int64_t n,
                                                   bool leaky, float alpha, std::int64_t ahead) {
    const __m256 a = _mm256_set1_ps(leaky ? alpha : 1.f), zero = _mm256_setzero_ps();
    std::int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        if (ahead) _mm_prefetch(reinterpret_cast<const char*>(src + i + ahead), _MM_HINT_T0);
        const __m256 v0 = _mm256_loadu_ps(src + i), v1 = _mm256_loadu_ps(src + i + 8);
        _mm256_storeu_ps(dst + i, _mm256_blendv_ps(_mm256_mul_ps(v0, a), v0, _mm256_cmp_ps(v0, zero, _CMP_GE_OQ)));
        _mm256_storeu_ps(dst + i + 8, _mm256_blendv_ps(_mm256_mul_ps(v1, a), v1, _mm256_cmp_ps(v1, zero, _CMP_GE_OQ)));
    }
    for (; i < n; ++i) dst[i] = !leaky || src[i] >= 0 ? src[i] : src[i] * alpha;
}

// The 7 points of runs [0, n) of one channel: v[p][u] = sum over l of in[p][l] * x_l[u],
// where input l of run u is plane l % 4, shifted by a run group for l >= 4.
__attribute__((target("avx2,fma"))) void InputTransform(const float* planes, std::int64_t xs, std::int64_t d,
                                                        std::int64_t n, float* v, std::int64_t pointStride) {
    for (std::int64_t u = 0; u < n; u += 8) {
        __m256 x[kP];
#pragma GCC unroll 7
        for (int l = 0; l < kP; ++l) x[l] = _mm256_loadu_ps(planes + (l % kT) * xs + (l / kT) * d + u);
#pragma GCC unroll 7
        for (int p = 0; p < kP; ++p) {
            __m256 acc = _mm256_setzero_ps();
#pragma GCC unroll 7
            for (int l = 0; l < kP; ++l)
                if (kWino.in[p][l] != 0) acc = _mm256_fmadd_ps(_mm256_set1_ps(float(kWino.in[p][l])), x[l], acc);
            _mm256_storeu_ps(v + p * pointStride + u, acc);
        }
    }
}

// The 4 outputs of runs [0, n) of one output channel from its 7 point rows.
__attribute__((target("avx2,fma"))) void OutputTransform(const float* m, std::int64_t pointStride, std::int64_t n,
                                                         __m256 (&y)[kT], std::int64_t u) {
    __m256 pts[kP];
#pragma GCC unroll 7
    for (int p = 0; p < kP; ++p) pts[p] = _mm256_loadu_ps(m + p * pointStride + u);
#pragma GCC unroll 4
    for (int e = 0; e < kT; ++e) {
        __m256 acc = _mm256_setzero_ps();
#pragma GCC unroll 7
        for (int p = 0; p < kP; ++p)
            if (kWino.out[e][p] != 0) acc = _mm256_fmadd_ps(_mm256_set1_ps(float(kWino.out[e][p])), pts[p], acc);
        y[e] = acc;
    }
    (void)n;
}

// line[(u / d) * 4d + e * d + u % d] = output e of run u, for runs [0, n).
__attribute__((target("avx2,fma"))) void OutputLine(const float* m, std::int64_t pointStride, std::int64_t d,
                                                    std::int64_t n, float* rows, std::int64_t ms, float* line) {
    for (std::int64_t u = 0; u < n; u += 8) {
        __m256 y[kT];
        OutputTransform(m, pointStride, n, y, u);
        if (d == 1) {
            Transpose4(y[0], y[1], y[2], y[3]);
            float* s = line + 4 * u;
            _mm256_storeu_ps(s, _mm256_permute2f128_ps(y[0], y[1], 0x20));
            _mm256_storeu_ps(s + 8, _mm256_permute2f128_ps(y[2], y[3], 0x20));
            _mm256_storeu_ps(s + 16, _mm256_permute2f128_ps(y[0], y[1], 0x31));
            _mm256_storeu_ps(s + 24, _mm256_permute2f128_ps(y[2], y[3], 0x31));
        } else {
            for (int e = 0; e < kT; ++e) _mm256_storeu_ps(rows + e * ms + u, y[e]);
        }
    }
    if (d == 1) return;
    for (int e = 0; e < kT; ++e) {
        const float* row = rows + e * ms;
        float* s = line + e * d;
        for (std::int64_t u = 0; u < n; u += d, s += kT * d)
            for (std::int64_t r = 0; r < d; ++r) s[r] = row[u + r];
    }
}

// y = line + bias + residual, fetching the next channel's residual and output rows `ahead`
// floats on.
__attribute__((target("avx2,fma"))) void Store(const float* __restrict line, float bias, const float* __restrict residual,
                                               float* __restrict y, std::int64_t n, std::int64_t ahead) {
    const __m256 b = _mm256_set1_ps(bias);
    std::int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m256 v0 = _mm256_add_ps(_mm256_loadu_ps(line + i), b), v1 = _mm256_add_ps(_mm256_loadu_ps(line + i + 8), b);
        if (residual) {
            if (ahead) _mm_prefetch(reinterpret_cast<const char*>(residual + i + ahead), _MM_HINT_T0);
            v0 = _mm256_add_ps(v0, _mm256_loadu_ps(residual + i));
            v1 = _mm256_add_ps(v1, _mm256_loadu_ps(residual + i + 8));
        }
        if (ahead) _mm_prefetch(reinterpret_cast<const char*>(y + i + ahead), _MM_HINT_ET0);
        _mm256_storeu_ps(y + i, v0);
        _mm256_storeu_ps(y + i + 8, v1);
    }
    for (; i < n; ++i) y[i] = line[i] + bias + (residual ? residual[i] : 0.f);
}

struct Task {
    const float* packed;  // kP blocks of packed point weights
    std::int64_t packedSize, cin, cout, chunks, d;
    const float* x;       // [cin][l]
    std::int64_t l, padBegin;
    bool leaky;
    float alpha;
    float* y;             // [cout][lout]
    const float* bias;
    const float* residual;
    std::int64_t lout;
};

// Outputs [t0, t0 + n) of one task; t0 is a multiple of 4d.
void RunBlock(const Task& k, const Layout& lay, std::int64_t t0, std::int64_t n, float* buf) {
    const std::int64_t d = k.d;
    float* xb = buf;                          // [4][xs], one channel at a time
    float* vb = xb + kT * lay.xs;             // [7][cin][vs]
    float* mb = vb + kP * k.cin * lay.vs;     // [7][cout][ms]
    float* rows = mb + kP * k.cout * lay.ms;  // [4][ms]
    float* line = rows + kT * lay.ms;         // [line]
    // Inputs, in padded coordinates: run column u of plane b holds position
    // t0 + (u / d) * 4d + b * d + u % d.
    const std::int64_t first = t0 - k.padBegin;
    const std::int64_t lo = std::clamp<std::int64_t>(-first, 0, lay.line);
    const std::int64_t hi = std::clamp<std::int64_t>(k.l - first, lo, lay.line);
    for (std::int64_t c = 0; c < k.cin; ++c) {
        std::fill(line, line + lo, 0.f);
        LeakyCopy(k.x + c * k.l + first + lo, line + lo, hi - lo, k.leaky, k.alpha, c + 1 < k.cin ? k.l : 0);
        std::fill(line + hi, line + lay.line, 0.f);
        Deinterleave(line, d, lay.nx, xb, lay.xs);
        InputTransform(xb, lay.xs, d, lay.nv, vb + c * lay.vs, k.cin * lay.vs);
    }
    for (int p = 0; p < kP; ++p)
        ConvTaps(k.packed + p * k.packedSize, k.cin, k.chunks, d, vb + p * k.cin * lay.vs, lay.vs,
                 mb + p * k.cout * lay.ms, lay.ms, nullptr, nullptr, 0, k.cout, lay.nu);
    // Back to positions, with bias and residual.
    for (std::int64_t o = 0; o < k.cout; ++o) {
        OutputLine(mb + o * lay.ms, k.cout * lay.ms, d, lay.nu, rows, lay.ms, line);
        Store(line, k.bias ? k.bias[o] : 0.f, k.residual ? k.residual + o * k.lout + t0 : nullptr,
              k.y + o * k.lout + t0, n, o + 1 < k.cout ? k.lout : 0);
    }
}

// The kernel's point weights for the register kernel: kP blocks of PackConvWeights(cout, cin,
// chunks), block p holding sum over i of weight[p][i] * w[o, c, 4j + i] as tap j.
void PackPoints(const float* w, std::int64_t cout, std::int64_t cin, std::int64_t taps, std::int64_t chunks,
                std::int64_t packedSize, float* dst) {
    std::vector<float> point(static_cast<std::size_t>(cout * cin * chunks));
    for (int p = 0; p < kP; ++p) {
        float g[kT];
        for (int i = 0; i < kT; ++i) g[i] = static_cast<float>(kWino.weight[p][i]);
        for (std::int64_t row = 0; row < cout * cin; ++row)
            for (std::int64_t j = 0; j < chunks; ++j) {
                float sum = 0;
                for (std::int64_t i = 0; i < kT && j * kT + i < taps; ++i) sum += g[i] * w[row * taps + j * kT + i];
                point[static_cast<std::size_t>(row * chunks + j)] = sum;
            }
        PackConvWeights(point.data(), cout, cin, chunks, dst + p * packedSize);
    }
}

}  // namespace

bool WinogradFits(std::int64_t cin, std::int64_t cout, std::int64_t taps, std::int64_t dilation) {
    // Kernel 2 would save an eighth at most; few channels leave the transforms' cost uncovered.
    // Point weights take 7/4 the room of the kernel per chunk: wide layers (a text encoder's,
    // run over short sequences) would grow by megabytes for little gain, so they stay direct.
    // A task covers whole groups of 4 * dilation outputs, so large dilations stay direct too.
    return taps >= 3 && cin >= 8 && cout >= 16 && cin * cout <= 128 * 256 && dilation <= 32;
}

Tensor WinogradWeights(OpContext& ctx, const Tensor& w) {
    const std::int64_t cout = w.dim(0), cin = w.dim(1), taps = w.dim(2);
    const std::int64_t chunks = (taps + kT - 1) / kT;
    const std::int64_t packedSize = PackedConvWeightsSize(cout, cin, chunks);
    return PackedWeights(ctx, kP * packedSize, [&](float* dst) {
        PackPoints(w.data<float>(), cout, cin, taps, chunks, packedSize, dst);
    });
}

void WinogradConv(OpContext& ctx, const Conv1dParams& p, const Operands& o, std::int64_t cout, std::int64_t lout,
                  float* yd, bool leaky, float alpha, const float* residual) {
    const std::int64_t cin = o.c, taps = o.k, d = p.dilation;
    const std::int64_t chunks = (taps + kT - 1) / kT;
    const std::int64_t packedSize = PackedConvWeightsSize(cout, cin, chunks);
    const Tensor packed = WinogradWeights(ctx, *o.w);

    ThreadPool& pool = ctx.pool();
    const std::int64_t period = kT * d;
    const std::int64_t runsAll = (lout + period - 1) / period * d;
    // A task's buffers (about 7 floats per channel and run) stay within L2; short sequences
    // are cut finer so that every thread gets work.
    std::int64_t nu = 96 * 1024 / (kP * (cin + cout));
    const std::int64_t want = 2 * pool.size();
    if ((runsAll + nu - 1) / nu < want) nu = (runsAll + want - 1) / want;
    // Whole groups of runs, and whole column tiles of the register kernel (a part-filled last
    // tile costs as much as a full one).
    const std::int64_t unit = std::lcm<std::int64_t>(ActiveIsa() == Isa::Avx512 ? kTapCols : kTapCols / 2, d);
    nu = std::max(unit, nu / unit * unit);
    const Layout lay = MakeLayout(nu, chunks, d);
    const std::int64_t block = nu * kT;  // outputs per task
    const std::int64_t blocks = (lout + block - 1) / block;
    ctx.CheckShape({lay.Floats(cin, cout)}, DType::Float32);
    for (std::int64_t b = 0; b < o.n; ++b) {
        const Task task{packed.data<float>(), packedSize, cin, cout, chunks, d, o.x->data<float>() + b * cin * o.l,
                        o.l, p.padBegin, leaky, alpha, yd + b * cout * lout, o.bias,
                        residual ? residual + b * cout * lout : nullptr, lout};
        pool.ParallelFor(blocks, 1, [&](std::int64_t j0, std::int64_t j1) {
            thread_local std::vector<float> buf;
            const auto need = static_cast<std::size_t>(lay.Floats(cin, cout));
            if (buf.size() < need) buf.resize(need);
            float* aligned = buf.data() + (64 - reinterpret_cast<std::uintptr_t>(buf.data()) % 64) % 64 / sizeof(float);
            for (std::int64_t j = j0; j < j1; ++j) {
                const std::int64_t t0 = j * block;
                RunBlock(task, lay, t0, std::min(block, lout - t0), aligned);
            }
        });
    }
}

}  // namespace engine::infer::detail
