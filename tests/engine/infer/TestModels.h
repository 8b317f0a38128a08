#pragma once
// Builds small ONNX models in memory for the runtime's tests and runs them. The protobuf
// types stay in TestModels.cpp so that test files compile quickly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/infer/Cpu.h"
#include "engine/infer/Runtime.h"

namespace infer_test {

using engine::infer::DType;
using engine::infer::Result;
using engine::infer::Shape;
using engine::infer::Tensor;

// Runs the kernels on one instruction set for its lifetime; unsupported() when the machine
// lacks it (the test then skips).
struct UseIsa {
    explicit UseIsa(engine::infer::Isa isa) : previous(engine::infer::ActiveIsa()), wanted(isa) {
        engine::infer::SetIsa(isa);
    }
    ~UseIsa() { engine::infer::SetIsa(previous); }
    bool unsupported() const { return engine::infer::ActiveIsa() != wanted; }
    engine::infer::Isa previous, wanted;
};
inline const auto kAllIsas = ::testing::Values(engine::infer::Isa::Portable, engine::infer::Isa::Avx2,
                                               engine::infer::Isa::Avx512);

struct Attr {
    std::string name;
    std::variant<std::int64_t, float, std::string, std::vector<std::int64_t>, std::vector<float>, Tensor> value;
};

class ModelBuilder {
public:
    explicit ModelBuilder(std::int64_t opset = 15);
    ~ModelBuilder();

    // dims: -1 for a named (dynamic) dim. Without shape, no shape is declared at all.
    ModelBuilder& Input(const std::string& name, DType type, const std::vector<std::int64_t>& dims,
                        bool withShape = true);
    ModelBuilder& Output(const std::string& name);
    // Raw bytes by default; typed proto fields (float_data, int64_data, ...) when raw is false.
    ModelBuilder& Initializer(const std::string& name, const Tensor& value, bool raw = true);
    ModelBuilder& Node(const std::string& op, const std::vector<std::string>& inputs,
                       const std::vector<std::string>& outputs, const std::vector<Attr>& attrs = {},
                       const std::string& domain = "");
    std::string Bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

Result<std::vector<Tensor>> RunModel(const std::string& bytes, const std::vector<Tensor>& inputs,
                                     engine::infer::WorkerOptions options = {});

// One node of `op` fed by graph inputs in0.. (or initializers when `constants`); an invalid
// Tensor leaves that optional input out.
Result<std::vector<Tensor>> RunOp(const std::string& op, const std::vector<Tensor>& inputs,
                                  const std::vector<Attr>& attrs = {}, int outputs = 1, std::int64_t opset = 15,
                                  bool constants = false);

Tensor F(const Shape& shape, const std::vector<float>& v);
Tensor I(const Shape& shape, const std::vector<std::int64_t>& v);
Tensor I32(const Shape& shape, const std::vector<std::int32_t>& v);
Tensor B(const Shape& shape, const std::vector<int>& v);

// Same type, same shape and every element within `tolerance`.
::testing::AssertionResult TensorNear(const Tensor& actual, const Tensor& expected, float tolerance = 1e-5f);

std::string ReadFile(const std::string& path);
std::string DataDir();

}  // namespace infer_test
