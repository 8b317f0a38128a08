/*
 * Detects the CPU's vector features once and keeps the instruction set for the kernels in one
 * process-wide atomic. Detect gathers the raw flags, SupportedIsa turns them into a ceiling, and
 * Active starts from that ceiling or a lower level named in the environment. SetIsa can move the
 * level later, up or down, within the same ceiling.
 */
#include "engine/infer/Cpu.h"

#include <cpuid.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::infer {
namespace {

struct Features {
    bool sse42 = false, avx = false, avx2 = false, fma = false, osAvx = false, osAvx512 = false;
    bool avx512f = false, avx512bw = false, avx512dq = false, avx512vl = false, avx512vnni = false, avx512bf16 = false;
};

// Executing xgetbv faults unless the OS has enabled it, so the caller must check the osxsave bit
// first.
std::uint64_t Xgetbv0() {
    std::uint32_t lo, hi;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (std::uint64_t{hi} << 32) | lo;
}

const Features& Detect() {
    static const Features f = [] {
        Features r;
        unsigned a, b, c, d;
        // Without leaf 1 every flag stays false, which SupportedIsa reports as Portable.
        if (!__get_cpuid(1, &a, &b, &c, &d)) return r;
        r.sse42 = c & (1u << 20);
        r.fma = c & (1u << 12);
        r.avx = c & (1u << 28);
        const bool osxsave = c & (1u << 27);
        if (osxsave) {
            const std::uint64_t xcr0 = Xgetbv0();
            r.osAvx = (xcr0 & 0x6) == 0x6;               // SSE and AVX state
            // The 512-bit state builds on the AVX state, so both masks must be fully set: an xcr0
            // of 0xe7 passes, 0x07 gives AVX only.
            r.osAvx512 = r.osAvx && (xcr0 & 0xe0) == 0xe0;  // opmask, upper ZMM0-15, ZMM16-31
        }
        if (__get_cpuid_count(7, 0, &a, &b, &c, &d)) {
            r.avx2 = b & (1u << 5);
            r.avx512f = b & (1u << 16);
            r.avx512dq = b & (1u << 17);
            r.avx512bw = b & (1u << 30);
            r.avx512vl = b & (1u << 31);
            r.avx512vnni = c & (1u << 11);
        }
        if (__get_cpuid_count(7, 1, &a, &b, &c, &d)) r.avx512bf16 = a & (1u << 5);
        return r;
    }();
    return f;
}

Isa FromEnvironment(Isa supported) {
    const char* v = std::getenv("POFO_INFER_ISA");
    if (!v || !*v) return supported;
    Isa wanted = supported;
    if (std::strcmp(v, "portable") == 0) wanted = Isa::Portable;
    else if (std::strcmp(v, "avx2") == 0) wanted = Isa::Avx2;
    else if (std::strcmp(v, "avx512") == 0) wanted = Isa::Avx512;
    // Relies on Isa being declared from weakest to strongest. "avx512" on an AVX2 machine gives
    // Avx2, and an unrecognized word leaves the supported level.
    return std::min(wanted, supported);
}

// The environment is read once, on first use; changing the variable afterwards has no effect.
std::atomic<Isa>& Active() {
    static std::atomic<Isa> active{FromEnvironment(SupportedIsa())};
    return active;
}

}  // namespace

const char* IsaName(Isa isa) {
    switch (isa) {
        case Isa::Avx512: return "avx512";
        case Isa::Avx2: return "avx2";
        case Isa::Portable: break;
    }
    return "portable";
}

Isa SupportedIsa() {
    const Features& f = Detect();
    if (!(f.osAvx && f.avx && f.avx2 && f.fma)) return Isa::Portable;
    return f.osAvx512 && f.avx512f ? Isa::Avx512 : Isa::Avx2;
}

// Relaxed order is enough because no other data is published through this value.
Isa ActiveIsa() { return Active().load(std::memory_order_relaxed); }

Isa SetIsa(Isa isa) {
    const Isa set = std::min(isa, SupportedIsa());
    Active().store(set, std::memory_order_relaxed);
    return set;
}

std::string CpuVectorExtensions() {
    const Features& f = Detect();
    const std::pair<bool, const char*> all[] = {
        {f.sse42, "sse4.2"},       {f.avx && f.osAvx, "avx"}, {f.avx2, "avx2"},         {f.fma, "fma"},
        {f.avx512f, "avx512f"},    {f.avx512dq, "avx512dq"},  {f.avx512bw, "avx512bw"}, {f.avx512vl, "avx512vl"},
        {f.avx512vnni, "avx512vnni"}, {f.avx512bf16, "avx512bf16"}};
    std::string out;
    for (const auto& [has, name] : all)
        if (has) {
            if (!out.empty()) out += ' ';
            out += name;
        }
    // The AVX-512 names above come from cpuid alone, so this note explains why SupportedIsa can be
    // lower than the list suggests.
    if (f.avx512f && !f.osAvx512) out += " (AVX-512 state not enabled by the OS)";
    return out;
}

}  // namespace engine::infer
