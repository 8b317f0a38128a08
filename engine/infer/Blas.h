#pragma once
// Matrix products through OpenBLAS, loaded on first use with its own threads off. Our pool
// already runs one product per thread; OpenBLAS's threads start when the library loads and
// spin whether or not they get work, and only its environment variable, read as it loads,
// stops them. So the library is not linked but opened here, after that variable is set.
#include <cblas.h>

namespace engine::infer::detail {

// Opens OpenBLAS now (once per process) rather than on the first product; false when it
// cannot be opened, which the first product then reports.
bool LoadBlas();

// Row-major C = alpha * op(A) * op(B) + beta * C, as cblas_sgemm. Fails (the operator's
// error) when OpenBLAS cannot be loaded.
void Sgemm(CBLAS_TRANSPOSE transA, CBLAS_TRANSPOSE transB, int m, int n, int k, float alpha, const float* a,
           int lda, const float* b, int ldb, float beta, float* c, int ldc);

}  // namespace engine::infer::detail
