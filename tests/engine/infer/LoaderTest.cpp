// Loading: what a valid file yields, and how malformed or hostile files fail. Bad models are
// built here with the protobuf API; each must fail with a clear message and no crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <onnx/onnx_pb.h>

#include <chrono>
#include <functional>
#include <thread>

#include "TestModels.h"

namespace infer_test {
namespace {

using engine::infer::Model;
using ::testing::HasSubstr;

// A valid one-node model (y = x + w) that each case then damages.
onnx::ModelProto BaseModel() {
    // Later cases reach into this model by position, so its layout matters: node 0 is the Add with
    // inputs x and w, initializer 0 is w, input 0 is x and output 0 is y. Anything inserted ahead
    // of these would make the cases damage the wrong part.
    ModelBuilder b;
    b.Input("x", DType::Float32, {-1, 2})
        .Initializer("w", F({2}, {1, 2}))
        .Node("Add", {"x", "w"}, {"y"})
        .Output("y");
    onnx::ModelProto m;
    EXPECT_TRUE(m.ParseFromString(b.Bytes()));
    return m;
}

// Turns a load into one string to match against. A load that succeeds gives "<loaded>", which
// contains none of the expected fragments, so a case whose damage goes unnoticed fails readably.
std::string LoadError(const std::string& bytes) {
    auto model = Model::Load(bytes.data(), bytes.size());
    return model.ok() ? std::string("<loaded>") : model.error();
}

TEST(Loader, DescribesInputsOutputsAndOperators) {
    onnx::ModelProto m = BaseModel();
    // The serialized string is a temporary that dies at the end of this statement, so what is read
    // from the model below has to live in the model itself.
    auto model = Model::Load(m.SerializeAsString().data(), m.ByteSizeLong());
    ASSERT_TRUE(model.ok()) << model.error();
    const auto& in = (*model)->inputs();
    ASSERT_EQ(in.size(), 1u);  // the initializer is not an input
    EXPECT_EQ(in[0].name, "x");
    EXPECT_EQ(in[0].dtype, DType::Float32);
    EXPECT_EQ(in[0].dims, (std::vector<std::int64_t>{-1, 2}));
    EXPECT_EQ((*model)->outputs()[0].name, "y");
    EXPECT_EQ((*model)->opsetVersion(), 15);
    EXPECT_EQ((*model)->OperatorTypes(), std::vector<std::string>{"Add"});
}

// Weights stored in typed fields load the same as raw bytes; Constant nodes in each form
// become values.
TEST(Loader, TypedFieldsAndConstantForms) {
    ModelBuilder b;
    // A trailing false stores the weight in typed fields. Each weight feeds an operator so that
    // its values reach an output; wb and w32 do so through casts to float (1) and int64 (7).
    b.Input("x", DType::Float32, {2})
        .Initializer("wf", F({2}, {1.5f, -2}), false)
        .Initializer("wi", I({2}, {3, 4}), false)
        .Initializer("wb", B({2}, {1, 0}), false)
        .Initializer("w32", I32({2}, {5, 6}), false)
        .Node("Constant", {}, {"cf"}, {{"value_float", 0.5f}})
        .Node("Constant", {}, {"ci"}, {{"value_ints", std::vector<std::int64_t>{7, 8}}})
        .Node("Constant", {}, {"ct"}, {{"value", F({2}, {10, 20})}})
        .Node("Add", {"x", "wf"}, {"a"})
        .Node("Mul", {"a", "cf"}, {"m"})
        .Node("Add", {"m", "ct"}, {"y"})
        .Node("Cast", {"wb"}, {"wbf"}, {{"to", std::int64_t{1}}})
        .Node("Cast", {"w32"}, {"w64"}, {{"to", std::int64_t{7}}})
        .Node("Add", {"wi", "ci"}, {"iy"})
        .Output("y").Output("wbf").Output("w64").Output("iy");
    // With x = {0.5, 4}, adding wf {1.5, -2} gives {2, 2}, multiplying by cf 0.5 gives {1, 1}, and
    // adding ct {10, 20} gives {11, 21}. Outputs are checked in the order they were declared, so
    // iy = {3, 4} + {7, 8} comes last.
    auto outs = RunModel(b.Bytes(), {F({2}, {0.5f, 4})});
    ASSERT_TRUE(outs.ok()) << outs.error();
    EXPECT_TRUE(TensorNear((*outs)[0], F({2}, {11, 21})));
    EXPECT_TRUE(TensorNear((*outs)[1], F({2}, {1, 0})));
    EXPECT_TRUE(TensorNear((*outs)[2], I({2}, {5, 6})));
    EXPECT_TRUE(TensorNear((*outs)[3], I({2}, {10, 12})));
}

TEST(Loader, UnsupportedOperatorsAreNamedTogether) {
    onnx::ModelProto m = BaseModel();
    auto* n = m.mutable_graph()->add_node();
    n->set_op_type("FancyOp");
    n->add_input("y");
    n->add_output("z");
    auto* loop = m.mutable_graph()->add_node();
    loop->set_op_type("Loop");
    loop->add_output("l");
    auto* custom = m.mutable_graph()->add_node();
    custom->set_op_type("FusedMatMul");
    custom->set_domain("com.microsoft");
    custom->add_output("q");
    // Full equality rather than a substring: the three names must appear in node order, with a
    // domain prefix only for the node that sets one, and the supported Add must not be listed.
    EXPECT_EQ(LoadError(m.SerializeAsString()), "invalid model: unsupported operators: FancyOp, Loop, com.microsoft.FusedMatMul");
}

TEST(Loader, TruncatedFilesFail) {
    const std::string bytes = ReadFile(DataDir() + "/tiny.onnx");
    ASSERT_GT(bytes.size(), 100000u) << "fixture tiny.onnx is missing";
    // The fixture has more than 100000 bytes, so even 0.0001 keeps at least 10 of them and no cut
    // runs into the separate empty-file message checked below.
    for (double fraction : {0.0001, 0.1, 0.5, 0.9, 0.999}) {
        std::string cut = bytes.substr(0, static_cast<std::size_t>(bytes.size() * fraction));
        std::string error = LoadError(cut);
        EXPECT_THAT(error, HasSubstr("invalid")) << "cut at " << fraction << ": " << error;
    }
    EXPECT_EQ(LoadError(""), "model file is empty");
    EXPECT_THAT(LoadError("this is not a model at all"), HasSubstr("truncated or corrupt"));
}

// One row of the Malformed table: apply edits the model in place and fragment must then appear in
// the load error. The label becomes part of the test name, so it must be unique and made of
// letters and digits.
struct Damage {
    std::string label;
    std::function<void(onnx::ModelProto&)> apply;
    std::string fragment;
};

std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.label; }

class Malformed : public ::testing::TestWithParam<Damage> {};

// Each case damages its own BaseModel, so nothing carries over. The fragment shows that the
// intended fault was found, the common text that it was reported as a model error.
TEST_P(Malformed, FailsWithMessage) {
    onnx::ModelProto m = BaseModel();
    GetParam().apply(m);
    std::string error = LoadError(m.SerializeAsString());
    EXPECT_THAT(error, HasSubstr(GetParam().fragment));
    EXPECT_THAT(error, HasSubstr("invalid model"));
}

onnx::TensorProto& Weight(onnx::ModelProto& m) { return *m.mutable_graph()->mutable_initializer(0); }

// ShapeWithoutData raises dim 0 to 1000000 while w still holds two floats, hence 1000000 * 4 =
// 4000000 bytes needed. The last argument names tests by label, as in
// Files/Malformed.FailsWithMessage/NoGraph.
INSTANTIATE_TEST_SUITE_P(Files, Malformed, ::testing::Values(
    Damage{"AbsurdDims", [](auto& m) {
        // Each dim is 2^40 = 1099511627776 and their product, 2^80, does not fit in 64 bits, so
        // the expected message is about the first dim alone, not about a product.
        Weight(m).clear_dims();
        Weight(m).add_dims(std::int64_t{1} << 40);
        Weight(m).add_dims(std::int64_t{1} << 40);
    }, "initializer 'w': dim 1099511627776 is out of range"},
    Damage{"DimProductOverflows", [](auto& m) {
        // Each dim is only 1048576, so the error has to come from the element count, which is
        // 2^60.
        Weight(m).clear_dims();
        for (int i = 0; i < 3; ++i) Weight(m).add_dims(1 << 20);
    }, "more than"},
    Damage{"NegativeDim", [](auto& m) { Weight(m).set_dims(0, -2); }, "dim -2 is out of range"},
    Damage{"RankTooLarge", [](auto& m) {
        // BaseModel's own dim makes this 1 + 20 = 21. Dims of 1 leave the element count at 2, so
        // only the rank is wrong.
        for (int i = 0; i < 20; ++i) Weight(m).add_dims(1);
    }, "rank 21 exceeds"},
    Damage{"ShapeWithoutData", [](auto& m) { Weight(m).set_dims(0, 1000000); }, "needs 4000000"},
    Damage{"TypedCountMismatch", [](auto& m) {
        Weight(m).clear_raw_data();
        Weight(m).add_float_data(1);
    }, "holds 1 values"},
    Damage{"UnsupportedWeightType", [](auto& m) { Weight(m).set_data_type(onnx::TensorProto::DOUBLE); }, "DOUBLE is not supported"},
    Damage{"UnknownWeightType", [](auto& m) { Weight(m).set_data_type(999); }, "type 999 is not supported"},
    Damage{"ExternalData", [](auto& m) { Weight(m).set_data_location(onnx::TensorProto::EXTERNAL); }, "external"},
    Damage{"UnknownInputName", [](auto& m) { m.mutable_graph()->mutable_node(0)->set_input(1, "nowhere"); },
           "input 'nowhere' is not produced"},
    Damage{"UseBeforeDefinition", [](auto& m) {
        auto* n = m.mutable_graph()->add_node();
        n->set_op_type("Neg");
        n->add_input("later");
        n->add_output("early");
        // The swap puts the new Neg ahead of the Add. The producer of "later" is appended
        // afterwards and stays last, so the name does exist in the graph, just too late for its
        // user.
        m.mutable_graph()->mutable_node()->SwapElements(0, 1);
        auto* late = m.mutable_graph()->add_node();
        late->set_op_type("Neg");
        late->add_input("y");
        late->add_output("later");
    }, "input 'later' is not produced before this node"},
    Damage{"ValueDefinedTwice", [](auto& m) {
        auto* n = m.mutable_graph()->add_node();
        n->set_op_type("Neg");
        n->add_input("x");
        n->add_output("y");
    }, "value 'y' is defined twice"},
    Damage{"OutputNeverProduced", [](auto& m) { m.mutable_graph()->mutable_output(0)->set_name("ghost"); },
           "graph output 'ghost' is never produced"},
    Damage{"NoOpset", [](auto& m) { m.clear_opset_import(); }, "imports no opset"},
    Damage{"FutureOpset", [](auto& m) { m.mutable_opset_import(0)->set_version(99); }, "opset 99 is not supported"},
    Damage{"NoGraph", [](auto& m) { m.clear_graph(); }, "no graph"},
    Damage{"DoubleInput", [](auto& m) {
        m.mutable_graph()->mutable_input(0)->mutable_type()->mutable_tensor_type()->set_elem_type(onnx::TensorProto::DOUBLE);
    }, "graph value 'x': element type DOUBLE"},
    Damage{"SubgraphAttribute", [](auto& m) {
        auto* a = m.mutable_graph()->mutable_node(0)->add_attribute();
        a->set_name("body");
        a->set_type(onnx::AttributeProto::GRAPH);
        a->mutable_g()->set_name("inner");
    }, "subgraph attributes"},
    Damage{"ConstantWithoutValue", [](auto& m) {
        auto* n = m.mutable_graph()->add_node();
        n->set_op_type("Constant");
        n->add_output("k");
    }, "exactly one value attribute"},
    Damage{"HugeConstantAttribute", [](auto& m) {
        // A tensor inside an attribute must pass the same dim check as an initializer, here with
        // 2^33 = 8589934592, and the error names the attribute instead.
        auto* n = m.mutable_graph()->add_node();
        n->set_op_type("Constant");
        n->add_output("k");
        auto* a = n->add_attribute();
        a->set_name("value");
        a->set_type(onnx::AttributeProto::TENSOR);
        a->mutable_t()->set_data_type(onnx::TensorProto::FLOAT);
        a->mutable_t()->add_dims(std::int64_t{1} << 33);
    }, "attribute 'value': dim 8589934592 is out of range"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.label; });

TEST(Loader, LoadsOnAThreadOfItsOwn) {
    const std::string file = ReadFile(DataDir() + "/tiny.onnx");
    auto good = Model::LoadAsync(std::vector<std::uint8_t>(file.begin(), file.end()));
    auto bad = Model::LoadAsync(std::vector<std::uint8_t>(file.begin(), file.begin() + 5000));
    for (auto* pending : {&good, &bad}) {
        // Polls for up to 20000 sleeps of at least 1 ms, so a load that never finishes fails the
        // assertion below instead of hanging the run. result() is read only after IsDone() holds.
        for (int i = 0; i < 20000 && !(*pending)->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE((*pending)->IsDone());
    }
    ASSERT_TRUE(good->result().ok()) << good->result().error();
    EXPECT_EQ((*good->result())->inputs().size(), 3u);
    ASSERT_FALSE(bad->result().ok());
    EXPECT_THAT(bad->result().error(), HasSubstr("invalid model"));
}

TEST(Loader, LimitsAreConfigurable) {
    onnx::ModelProto m = BaseModel();
    std::string bytes = m.SerializeAsString();
    engine::infer::LoadLimits tight;
    tight.maxFileBytes = 16;
    auto model = Model::Load(bytes.data(), bytes.size(), tight);
    ASSERT_FALSE(model.ok());
    EXPECT_THAT(model.error(), HasSubstr("exceeds the limit of 16"));
    // Back to the defaults first; otherwise the 16-byte file limit would still reject the model
    // before w's two elements meet the limit of one.
    tight = {};
    tight.maxTensorElements = 1;
    model = Model::Load(bytes.data(), bytes.size(), tight);
    ASSERT_FALSE(model.ok());
    EXPECT_THAT(model.error(), HasSubstr("initializer 'w'"));
}

}  // namespace
}  // namespace infer_test
