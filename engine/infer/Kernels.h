#pragma once
// The operator table: ONNX op type -> kernel. Each ops/ file adds one family of operators.
#include <map>
#include <string>
#include <string_view>

#include "engine/infer/Graph.h"

namespace engine::infer::detail {

using KernelTable = std::map<std::string, KernelFn, std::less<>>;

// Null when the runtime has no kernel for the operator.
KernelFn FindKernel(std::string_view op);
const KernelTable& AllKernels();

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

}  // namespace engine::infer::detail
