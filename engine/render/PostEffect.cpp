#include "engine/render/PostEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace engine {
namespace {

// One 3x3 colour matrix in 16.16 fixed point, applied to every pixel: the hue turn, the
// saturation and the brightness folded together, then blended with the identity by weight.
struct Matrix {
    float m[9];
};

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r.m[i * 3 + j] += a.m[i * 3 + k] * b.m[k * 3 + j];
    return r;
}

Matrix Identity() { return {{1, 0, 0, 0, 1, 0, 0, 0, 1}}; }

// Rotation about the grey axis by `turns`.
Matrix HueTurn(float turns) {
    const float a = turns * 6.2831853f, c = std::cos(a), s = std::sin(a);
    const float k = 1.f / 3.f, q = std::sqrt(k);
    return {{c + (1 - c) * k, k * (1 - c) - q * s, k * (1 - c) + q * s,  //
             k * (1 - c) + q * s, c + k * (1 - c), k * (1 - c) - q * s,  //
             k * (1 - c) - q * s, k * (1 - c) + q * s, c + k * (1 - c)}};
}

// Saturation about luminance, then a gain.
Matrix Saturate(float s, float gain) {
    const float lr = 0.2126f, lg = 0.7152f, lb = 0.0722f;
    Matrix m{{lr * (1 - s) + s, lg * (1 - s), lb * (1 - s),  //
              lr * (1 - s), lg * (1 - s) + s, lb * (1 - s),  //
              lr * (1 - s), lg * (1 - s), lb * (1 - s) + s}};
    for (float& v : m.m) v *= gain;
    return m;
}

Matrix Blend(const Matrix& a, const Matrix& b, float t) {
    Matrix r;
    for (int i = 0; i < 9; ++i) r.m[i] = a.m[i] + (b.m[i] - a.m[i]) * t;
    return r;
}

// Plain byte arithmetic with min/max so that the compiler can vectorise the row.
void ApplyMatrix(Color8* row, int width, const int (&m)[9], int lift) {
    auto* p = reinterpret_cast<std::uint8_t*>(row);
    const int m0 = m[0], m1 = m[1], m2 = m[2], m3 = m[3], m4 = m[4], m5 = m[5], m6 = m[6], m7 = m[7], m8 = m[8];
    for (int x = 0; x < width; ++x, p += 4) {
        const int r = p[0], g = p[1], b = p[2];
        const int nr = (m0 * r + m1 * g + m2 * b + lift) >> 16;
        const int ng = (m3 * r + m4 * g + m5 * b + lift) >> 16;
        const int nb = (m6 * r + m7 * g + m8 * b + lift) >> 16;
        p[0] = std::uint8_t(std::min(std::max(nr, 0), 255));
        p[1] = std::uint8_t(std::min(std::max(ng, 0), 255));
        p[2] = std::uint8_t(std::min(std::max(nb, 0), 255));
    }
}

// Shifts a row by `shift` pixels in place, repeating its edge pixel into the gap.
void Sway(Color8* row, int width, int shift) {
    if (shift == 0 || width <= 1) return;
    shift = std::clamp(shift, -(width - 1), width - 1);
    if (shift > 0) {
        const Color8 edge = row[0];
        std::memmove(row + shift, row, size_t(width - shift) * sizeof(Color8));
        std::fill(row, row + shift, edge);
    } else {
        const Color8 edge = row[width - 1];
        std::memmove(row, row - shift, size_t(width + shift) * sizeof(Color8));
        std::fill(row + width + shift, row + width, edge);
    }
}

}  // namespace

void ApplyPostEffect(Color8* pixels, int width, int height, int pitch, const PostEffectSettings& s, bool bgra) {
    if (!pixels || width <= 0 || height <= 0 || !s.Active()) return;
    const float drug = std::clamp(s.drug, 0.f, 1.f), neon = std::clamp(s.neon, 0.f, 1.f);
    Matrix m = Identity();
    if (drug > 0) m = Blend(m, Multiply(HueTurn(s.time * 0.25f), Saturate(1.35f, 1.05f)), drug);
    if (neon > 0) m = Multiply(Blend(Identity(), Saturate(1.9f, 1.18f), neon), m);
    // Stored blue first: the same matrix with red and blue swapped on both sides.
    if (bgra) {
        const int order[3] = {2, 1, 0};
        Matrix swapped;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) swapped.m[i * 3 + j] = m.m[order[i] * 3 + order[j]];
        m = swapped;
    }
    int fixed[9];
    for (int i = 0; i < 9; ++i) fixed[i] = int(std::lround(m.m[i] * 65536.f));
    // The glow lifts the darks a little, so outlines shine rather than stay black.
    const int lift = int(neon * 10.f * 65536.f) + (1 << 15);
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto* row = reinterpret_cast<Color8*>(bytes + std::ptrdiff_t(y) * pitch);
            ApplyMatrix(row, width, fixed, lift);
            if (drug > 0) {
                const float phase = float(y) / float(height) * 12.566f + s.time * 3.f;
                Sway(row, width, int(std::lround(std::sin(phase) * s.wobblePixels * drug)));
            }
        }
    };
    // A full frame is split in bands over a few threads; small images stay on this one.
    const int bands = height * width >= 256 * 256 ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) : 1;
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) helpers.emplace_back(rows, height * i / bands, height * (i + 1) / bands);
    rows(0, height / bands);
    for (auto& t : helpers) t.join();
}

}  // namespace engine
