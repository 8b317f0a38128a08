/*
 * Builds the ONNX operator tables and answers lookups in them by name. A table is filled once, on
 * first use, as each operator family adds its own entries, and is only read after that.
 */
#include "engine/infer/Kernels.h"

namespace engine::infer::detail {

const KernelTable& AllKernels() {
    static const KernelTable table = [] {
        KernelTable t;
        AddElementwiseKernels(t);
        AddActivationKernels(t);
        AddConvKernels(t);
        AddConvTransposeKernels(t);
        AddMatMulKernels(t);
        AddIndexingKernels(t);
        AddReduceKernels(t);
        AddShapeKernels(t);
        AddLayoutKernels(t);
        AddGeneratorKernels(t);
        return t;
    }();
    return table;
}

KernelFn FindKernel(std::string_view op) {
    const KernelTable& t = AllKernels();
    auto it = t.find(op);
    return it == t.end() ? nullptr : it->second;
}

KernelFn FindPacker(std::string_view op) {
    // Only two families register packers, so null is a normal answer here, not an error.
    static const PackerTable table = [] {
        PackerTable t;
        AddConvPackers(t);
        AddConvTransposePackers(t);
        return t;
    }();
    auto it = table.find(op);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace engine::infer::detail
