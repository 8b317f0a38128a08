#pragma once
// The operator table: ONNX op type -> kernel. Each ops/ file adds one family of operators.
#include <map>
#include <string>
#include <string_view>

#include "engine/infer/Graph.h"

namespace engine::infer::detail {

using KernelTable = std::map<std::string, KernelFn, std::less<>>;

// Op type -> the step that packs a node's constant weights into its cache (OpContext::Cache)
// before the first run, for the operators whose kernels repack weights. It runs with only
// the constant inputs present and leaves nodes it cannot judge to the kernel.
using PackerTable = std::map<std::string, KernelFn, std::less<>>;

// Null when the runtime has no kernel for the operator.
KernelFn FindKernel(std::string_view op);
const KernelTable& AllKernels();
// Null when the operator's kernel packs nothing.
KernelFn FindPacker(std::string_view op);

void AddElementwiseKernels(KernelTable& table);
void AddActivationKernels(KernelTable& table);
void AddConvKernels(KernelTable& table);
void AddConvTransposeKernels(KernelTable& table);
void AddMatMulKernels(KernelTable& table);
void AddIndexingKernels(KernelTable& table);
void AddReduceKernels(KernelTable& table);
void AddShapeKernels(KernelTable& table);
void AddLayoutKernels(KernelTable& table);
void AddGeneratorKernels(KernelTable& table);
void AddConvPackers(PackerTable& table);
void AddConvTransposePackers(PackerTable& table);

}  // namespace engine::infer::detail
