// The tiny random VITS voice (see data/README.md) against PyTorch's outputs, with noise off
// so that the output is exact, for 1, 2, 7 and 23 phonemes; and with noise on, where only
// determinism and shape can be checked.
#include <gtest/gtest.h>

#include <cmath>

#include "TestModels.h"
#include "engine/infer/Npy.h"

namespace infer_test {
namespace {

using namespace engine::infer;

std::shared_ptr<const Model> TinyVoice() {
    static auto model = Model::LoadFile(DataDir() + "/tiny.onnx");
    EXPECT_TRUE(model.ok()) << model.error();
    return model.ok() ? *model : nullptr;
}

Tensor LoadNpy(const std::string& path) {
    auto t = ReadNpyFile(path);
    EXPECT_TRUE(t.ok()) << t.error();
    return t.ok() ? *t : Tensor();
}

class TinyVoiceCase : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TinyVoiceCase, MatchesPyTorch) {
    const auto [phonemes, threads] = GetParam();
    auto model = TinyVoice();
    ASSERT_TRUE(model);
    const std::string dir = DataDir() + "/tiny_ref/len_" + std::to_string(phonemes);
    std::vector<Tensor> inputs = {LoadNpy(dir + "/input.npy"), LoadNpy(dir + "/input_lengths.npy"), LoadNpy(dir + "/scales.npy")};
    Tensor expected = LoadNpy(dir + "/output.npy");
    ASSERT_EQ(inputs[0].shape(), (Shape{1, phonemes}));
    WorkerOptions options;
    options.threads = threads;
    options.seed = 1;
    auto worker = Worker::Create(model, options);
    ASSERT_TRUE(worker.ok());
    // Twice on one worker: the second run reuses cached weights and recycled buffers.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE((*worker)->Schedule(inputs).ok());
        (*worker)->WaitForCompletion();
        ASSERT_TRUE((*worker)->LastStatus().ok()) << (*worker)->LastStatus().message();
        EXPECT_TRUE(TensorNear((*worker)->PeekOutput(0), expected, 1e-4f)) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, TinyVoiceCase,
                         ::testing::Combine(::testing::Values(1, 2, 7, 23), ::testing::Values(1, 3)),
                         [](const auto& info) {
                             return "Phonemes" + std::to_string(std::get<0>(info.param)) + "Threads" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The same voice on each instruction set the kernels have a form for (portable: BLAS).
class TinyVoiceIsa : public ::testing::TestWithParam<Isa> {};

TEST_P(TinyVoiceIsa, MatchesPyTorch) {
    UseIsa path(GetParam());
    if (path.unsupported()) GTEST_SKIP() << "this CPU lacks " << IsaName(GetParam());
    const std::string dir = DataDir() + "/tiny_ref/len_23";
    std::vector<Tensor> inputs = {LoadNpy(dir + "/input.npy"), LoadNpy(dir + "/input_lengths.npy"), LoadNpy(dir + "/scales.npy")};
    auto out = RunModel(ReadFile(DataDir() + "/tiny.onnx"), inputs, {.threads = 2, .seed = std::nullopt});
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_TRUE(TensorNear((*out)[0], LoadNpy(dir + "/output.npy"), 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Kernels, TinyVoiceIsa, kAllIsas,
                         [](const auto& info) { return std::string(IsaName(info.param)); });

TEST(TinyVoice, DeclaresPiperInputs) {
    auto model = TinyVoice();
    ASSERT_TRUE(model);
    const auto& in = model->inputs();
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in[0].name, "input");
    EXPECT_EQ(in[0].dtype, DType::Int64);
    EXPECT_EQ(in[0].dims, (std::vector<std::int64_t>{1, -1}));
    EXPECT_EQ(in[2].name, "scales");
    EXPECT_EQ(in[2].dims, (std::vector<std::int64_t>{3}));
}

// Noise on (Piper's standard scales): the same seed gives the same audio on fresh workers,
// another seed other audio; samples are finite, in [-1, 1] (the generator ends in tanh) and a
// whole number of hops long.
TEST(TinyVoice, NoisySynthesisIsDeterministicPerSeed) {
    auto model = TinyVoice();
    ASSERT_TRUE(model);
    std::vector<std::int64_t> ids = {1, 5, 9, 13, 2, 40, 33, 7, 0};
    std::vector<Tensor> inputs = {Tensor::FromInt64({1, 9}, ids), Tensor::FromInt64({1}, std::vector<std::int64_t>{9}),
                                  Tensor::FromFloats({3}, std::vector<float>{0.667f, 1.f, 0.8f})};
    auto run = [&](std::uint64_t seed) {
        WorkerOptions options;
        options.seed = seed;
        auto out = RunModel(ReadFile(DataDir() + "/tiny.onnx"), inputs, options);
        EXPECT_TRUE(out.ok()) << out.error();
        return out.ok() ? (*out)[0] : Tensor();
    };
    Tensor a = run(11), b = run(11), c = run(12);
    ASSERT_TRUE(a.valid() && b.valid() && c.valid());
    EXPECT_TRUE(TensorNear(a, b, 0));
    EXPECT_FALSE(a.shape() == c.shape() && TensorNear(a, c, 1e-4f));
    ASSERT_EQ(a.rank(), 4u);
    EXPECT_EQ(a.dim(3) % 16, 0);
    EXPECT_GT(a.dim(3), 0);
    for (float v : a.values<float>()) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LE(std::fabs(v), 1.f);
    }
}

}  // namespace
}  // namespace infer_test
