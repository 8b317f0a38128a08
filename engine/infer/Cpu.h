#pragma once
// Which vector instructions the kernels use, chosen once at run time: the best that both the
// CPU (cpuid) and the operating system (the register state it saves, xgetbv) support, lowered
// by POFO_INFER_ISA=avx2|portable when set (to time or test a path on a newer CPU).
#include <string>

namespace engine::infer {

enum class Isa { Portable, Avx2, Avx512 };

const char* IsaName(Isa isa);
// What this machine supports (AVX2 means AVX2 + FMA; AVX-512 means F, with its 512-bit state
// enabled by the OS).
Isa SupportedIsa();
// What the kernels use now.
Isa ActiveIsa();
// Switches the kernels (tests, benchmarks); never above SupportedIsa(). Returns the one set.
Isa SetIsa(Isa isa);
// The CPU's vector extensions as a short list, e.g. "sse4.2 avx avx2 fma avx512f avx512bw".
std::string CpuVectorExtensions();

}  // namespace engine::infer
