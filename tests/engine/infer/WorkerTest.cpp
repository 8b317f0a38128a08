// The worker as the game uses it: schedule, poll without blocking, peek, read back into
// floats, and release; input checks and failed runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestModels.h"

namespace infer_test {
namespace {

using namespace engine::infer;
using ::testing::HasSubstr;

std::shared_ptr<const Model> Load(const std::string& bytes) {
    auto m = Model::Load(bytes.data(), bytes.size());
    EXPECT_TRUE(m.ok()) << m.error();
    return m.ok() ? *m : nullptr;
}

// y = x * 2 with a declared input [1, n] of int64 converted to float.
std::string DoubleModel() {
    ModelBuilder b;
    b.Input("ids", DType::Int64, {1, -1})
        .Initializer("two", F({}, {2}))
        .Node("Cast", {"ids"}, {"f"}, {{"to", std::int64_t{1}}})
        .Node("Mul", {"f", "two"}, {"y"})
        .Output("y");
    return b.Bytes();
}

bool PollUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(Worker, ScheduleThenPollPeekAndReadBack) {
    auto model = Load(DoubleModel());
    ASSERT_TRUE(model);
    auto worker = Worker::Create(model);
    ASSERT_TRUE(worker.ok());
    Worker& w = **worker;
    EXPECT_TRUE(w.IsCompleted());  // nothing scheduled yet
    for (std::int64_t n : {3, 1}) {
        std::vector<std::int64_t> ids(static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) ids[i] = i + 1;
        ASSERT_TRUE(w.Schedule({Tensor::FromInt64({1, n}, ids)}).ok());
        // Queued before the run is done; completes after it.
        auto readback = w.ReadOutputAsync(0);
        ASSERT_TRUE(PollUntil([&] { return readback->IsDone(); }));
        EXPECT_TRUE(w.IsCompleted());
        ASSERT_TRUE(readback->ok()) << readback->error();
        EXPECT_EQ(readback->shape(), (Shape{1, n}));
        std::vector<float> copy(static_cast<std::size_t>(n + 2), -1.f);
        EXPECT_EQ(readback->CopyTo(copy), static_cast<std::size_t>(n));
        for (std::int64_t i = 0; i < n; ++i) EXPECT_EQ(copy[i], 2.f * (i + 1));
        EXPECT_EQ(copy[n], -1.f);
        EXPECT_TRUE(TensorNear(w.PeekOutput(0), Tensor::FromFloats({1, n}, readback->values())));
        EXPECT_TRUE(TensorNear(w.PeekOutput("y"), w.PeekOutput(0)));
    }
    EXPECT_FALSE(w.PeekOutput(1).valid());
    EXPECT_FALSE(w.PeekOutput("nope").valid());
    auto bad = w.ReadOutputAsync(5);
    ASSERT_TRUE(PollUntil([&] { return bad->IsDone(); }));
    EXPECT_FALSE(bad->ok());
    EXPECT_THAT(bad->error(), HasSubstr("out of range"));
}

TEST(Worker, RejectsInputsThatDoNotMatchTheModel) {
    auto model = Load(DoubleModel());
    ASSERT_TRUE(model);
    auto worker = Worker::Create(model);
    ASSERT_TRUE(worker.ok());
    struct Case {
        std::vector<Tensor> inputs;
        std::string fragment;
    };
    const Case cases[] = {
        {{}, "takes 1 inputs, got 0"},
        {{I({1, 2}, {1, 2}), I({1}, {1})}, "takes 1 inputs, got 2"},
        {{F({1, 2}, {1, 2})}, "must be int64, got float32"},
        {{I({2, 2}, {1, 2, 3, 4})}, "must have shape [1, -1], got [2, 2]"},
        {{I({2}, {1, 2})}, "must have shape"},
        {{Tensor()}, "is empty"},
    };
    for (const Case& c : cases) {
        Status s = (*worker)->Schedule(c.inputs);
        ASSERT_FALSE(s.ok()) << c.fragment;
        EXPECT_THAT(s.message(), HasSubstr(c.fragment));
    }
    EXPECT_TRUE((*worker)->IsCompleted());
}

// A run that fails reports the node and leaves no outputs; read-backs fail with its message;
// the worker then runs good inputs again.
TEST(Worker, FailedRunReportsAndRecovers) {
    ModelBuilder b;
    b.Input("shape", DType::Int64, {-1}).Node("ConstantOfShape", {"shape"}, {"y"}).Output("y");
    auto model = Load(b.Bytes());
    ASSERT_TRUE(model);
    auto worker = Worker::Create(model);
    ASSERT_TRUE(worker.ok());
    Worker& w = **worker;
    ASSERT_TRUE(w.Schedule({I({3}, {1 << 20, 1 << 20, 1 << 20})}).ok());
    auto readback = w.ReadOutputAsync();
    ASSERT_TRUE(PollUntil([&] { return readback->IsDone(); }));
    EXPECT_FALSE(w.LastStatus().ok());
    EXPECT_THAT(w.LastStatus().message(), HasSubstr("(ConstantOfShape): shape [1048576, 1048576, 1048576] exceeds"));
    EXPECT_FALSE(w.PeekOutput(0).valid());
    EXPECT_FALSE(readback->ok());
    EXPECT_EQ(readback->error(), w.LastStatus().message());

    ASSERT_TRUE(w.Schedule({I({1}, {2})}).ok());
    w.WaitForCompletion();
    EXPECT_TRUE(w.LastStatus().ok());
    EXPECT_TRUE(TensorNear(w.PeekOutput(0), F({2}, {0, 0})));
}

// Releasing a worker mid-run stops it at a node boundary; a pending read-back then completes
// (with the output or with an error) instead of waiting forever.
TEST(Worker, ReleaseDuringRunIsSafe) {
    ModelBuilder b;
    b.Input("a", DType::Float32, {-1, -1});
    std::string prev = "a";
    for (int i = 0; i < 40; ++i) {
        std::string next = "m" + std::to_string(i);
        b.Node("MatMul", {prev, "a"}, {next});
        prev = next;
    }
    b.Output(prev);
    auto model = Load(b.Bytes());
    ASSERT_TRUE(model);
    std::shared_ptr<Readback> readback;
    {
        auto worker = Worker::Create(model);
        ASSERT_TRUE(worker.ok());
        ASSERT_TRUE((*worker)->Schedule({F({256, 256}, std::vector<float>(256 * 256, 0.001f))}).ok());
        readback = (*worker)->ReadOutputAsync();
    }
    EXPECT_TRUE(readback->IsDone());
}

// Many tensors below the per-tensor limit can still add up: the run stops at the live limit.
TEST(Worker, LiveBytesAreBounded) {
    ModelBuilder b;
    b.Input("shape", DType::Int64, {-1});
    std::vector<std::string> parts;
    for (int i = 0; i < 8; ++i) {
        parts.push_back("c" + std::to_string(i));
        b.Node("ConstantOfShape", {"shape"}, {parts.back()});
    }
    b.Node("Concat", parts, {"y"}, {{"axis", std::int64_t{0}}}).Output("y");
    WorkerOptions options;
    options.maxLiveBytes = 5 << 20;  // the parts and their concatenation: 4 MiB
    auto fits = RunModel(b.Bytes(), {I({1}, {1 << 16})}, options);
    ASSERT_TRUE(fits.ok()) << fits.error();
    EXPECT_EQ((*fits)[0].size(), 8 << 16);
    auto tooMuch = RunModel(b.Bytes(), {I({1}, {1 << 18})}, options);
    ASSERT_FALSE(tooMuch.ok());
    EXPECT_THAT(tooMuch.error(), HasSubstr("holds more than 5242880 bytes"));
}

TEST(Worker, CreateNeedsAModel) {
    auto w = Worker::Create(nullptr);
    ASSERT_FALSE(w.ok());
    EXPECT_THAT(w.error(), HasSubstr("needs a loaded model"));
}

}  // namespace
}  // namespace infer_test
