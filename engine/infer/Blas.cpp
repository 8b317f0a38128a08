/*
 * Opens OpenBLAS at run time and forwards matrix products to it. The thread setting goes into the
 * environment during static initialization, Load then opens the library once, and LoadBlas and
 * Sgemm both go through that one result.
 */
#include "engine/infer/Blas.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "engine/infer/OpContext.h"

namespace engine::infer::detail {
namespace {

using SgemmFn = decltype(&cblas_sgemm);

// Before main, while the process has one thread: setenv is not safe beside other threads.
const bool kPinned = [] {
    ::setenv("OPENBLAS_NUM_THREADS", "1", 1);
    return true;
}();

struct Library {
    SgemmFn sgemm = nullptr;
    std::string error;
};

// The static makes the first caller open the library while concurrent callers wait. A failure is
// kept as well: later calls see the same error and do not try again.
const Library& Load() {
    static const Library lib = [] {
        Library l;
        (void)kPinned;
        void* handle = ::dlopen("libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* e = ::dlerror();
            // dlerror may return null, which std::string must not be built from.
            l.error = std::string("OpenBLAS could not be loaded: ") + (e ? e : "unknown error");
            return l;
        }
        // The handle is never closed, so this pointer stays valid until the process ends.
        l.sgemm = reinterpret_cast<SgemmFn>(::dlsym(handle, "cblas_sgemm"));
        if (!l.sgemm) l.error = "OpenBLAS has no cblas_sgemm";
        return l;
    }();
    return lib;
}

}  // namespace

bool LoadBlas() { return Load().sgemm != nullptr; }

void Sgemm(CBLAS_TRANSPOSE transA, CBLAS_TRANSPOSE transB, int m, int n, int k, float alpha, const float* a,
           int lda, const float* b, int ldb, float beta, float* c, int ldc) {
    const Library& lib = Load();
    if (!lib.sgemm) Fail(lib.error);
    lib.sgemm(CblasRowMajor, transA, transB, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}

}  // namespace engine::infer::detail
