// Feeds arbitrary bytes to Model::Load. Whatever loads is then run once on small inputs of
// its declared shapes, under a tight tensor limit, so the kernels meet hostile graphs too.
// Any crash, sanitizer report or hang is a bug; error results are expected.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/infer/Runtime.h"

using namespace engine::infer;

namespace {

Tensor SmallInput(const ValueInfo& info) {
    Shape shape;
    if (info.shapeKnown)
        for (std::int64_t d : info.dims) shape.push_back(d < 0 || d > 8 ? 2 : d);
    std::int64_t n = 1;
    for (std::int64_t d : shape) n *= d;
    if (n > 4096) shape.assign(1, 4);
    Tensor t = Tensor::Zeros(info.typeKnown ? info.dtype : DType::Float32, shape);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadLimits limits;
    limits.maxFileBytes = 1 << 22;
    limits.maxTensorElements = 1 << 20;
    auto model = Model::Load(data, size, limits);
    if (!model.ok()) return 0;
    if ((*model)->nodeCount() > 64) return 0;
    WorkerOptions options;
    options.seed = 1;
    options.maxTensorBytes = 1 << 22;
    options.maxLiveBytes = 1 << 26;
    auto worker = Worker::Create(*model, options);
    if (!worker.ok()) return 0;
    std::vector<Tensor> inputs;
    for (const ValueInfo& info : (*model)->inputs()) inputs.push_back(SmallInput(info));
    if ((*worker)->Schedule(inputs).ok()) (*worker)->WaitForCompletion();
    return 0;
}
