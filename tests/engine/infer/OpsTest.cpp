// Operator cases with hand-checked results (NumPy where noted), one table row per behaviour.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "TestModels.h"

namespace infer_test {
namespace {

// Stands for "to the end" in the Slice rows and is the value an oversized float saturates to in
// the Cast row.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One row of the operator tables: op is run as a single node on inputs and attrs, and its results
// are compared with expected. Inputs are positional, so an omitted optional input before a given
// one needs kNone as a placeholder.
struct OpCase {
    std::string label;
    std::string op;
    std::vector<Tensor> inputs;
    std::vector<Attr> attrs;
    // Its length also decides how many outputs the node is given, which is how SplitEqual asks for
    // two parts.
    std::vector<Tensor> expected;
    // Comes last so that rows can leave it out. Rows set it to reach a form that depends on the
    // version, such as Clip with min and max as attributes at opset 10.
    std::int64_t opset = 15;
};

// gtest prints a failing parameter through this operator; without it the output would be a dump of
// the struct's bytes.
std::ostream& operator<<(std::ostream& out, const OpCase& c) { return out << c.label; }

class OpTable : public ::testing::TestWithParam<OpCase> {};

TEST_P(OpTable, MatchesExpected) {
    const OpCase& c = GetParam();
    auto outs = RunOp(c.op, c.inputs, c.attrs, static_cast<int>(c.expected.size()), c.opset);
    ASSERT_TRUE(outs.ok()) << outs.error();
    // Has to stop the test on a mismatch, because the loop below indexes outs by the length of
    // expected.
    ASSERT_EQ(outs->size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_TRUE(TensorNear((*outs)[i], c.expected[i], 1e-5f)) << "output " << i;
}

// Labels must be unique within one instantiation and usable in a test name, so they hold only
// letters and digits.
std::string CaseName(const ::testing::TestParamInfo<OpCase>& info) { return info.param.label; }

const Tensor kNone;  // an omitted optional input

// Integer Div truncates, so -7 / 2 is -3, while Mod takes the divisor's sign: -7 mod 3 is 2 and 7
// mod -3 is -2. In DivMiddleBroadcast the divisor has one row per block, so the first block is
// divided by {2, 4} and the second by {1, 2}: 6 / 2 = 3, but 14 / 1 = 14. In the Where row the
// condition picks whole rows: the first comes from {1, 2}, the second from the scalar 9.
INSTANTIATE_TEST_SUITE_P(Elementwise, OpTable, ::testing::Values(
    OpCase{"AddRowBroadcast", "Add", {F({2, 3}, {1, 2, 3, 4, 5, 6}), F({3}, {10, 20, 30})}, {},
           {F({2, 3}, {11, 22, 33, 14, 25, 36})}},
    OpCase{"SubBothBroadcast", "Sub", {F({2, 1}, {1, 2}), F({1, 3}, {1, 2, 3})}, {},
           {F({2, 3}, {0, -1, -2, 1, 0, -1})}},
    OpCase{"MulInt64Scalar", "Mul", {I({3}, {1, 2, 3}), I({}, {4})}, {}, {I({3}, {4, 8, 12})}},
    OpCase{"DivInt64TruncatesToZero", "Div", {I({2}, {7, -7}), I({2}, {2, 2})}, {}, {I({2}, {3, -3})}},
    OpCase{"DivMiddleBroadcast", "Div", {F({2, 2, 2}, {2, 4, 6, 8, 10, 12, 14, 16}), F({2, 1, 2}, {2, 4, 1, 2})}, {},
           {F({2, 2, 2}, {1, 1, 3, 2, 10, 6, 14, 8})}},
    OpCase{"PowSquare", "Pow", {F({2}, {2, -3}), F({}, {2})}, {}, {F({2}, {4, 9})}},
    OpCase{"PowHalf", "Pow", {F({2}, {4, 9}), F({}, {0.5f})}, {}, {F({2}, {2, 3})}},
    OpCase{"PowElementwiseIntExponent", "Pow", {F({2}, {2, 3}), I({2}, {3, 0})}, {}, {F({2}, {8, 1})}},
    OpCase{"ModPythonSign", "Mod", {I({2}, {-7, 7}), I({2}, {3, -3})}, {}, {I({2}, {2, -2})}},
    OpCase{"MaxOfThree", "Max", {F({2}, {1, 5}), F({2}, {3, 2}), F({1}, {0})}, {}, {F({2}, {3, 5})}},
    OpCase{"MinOfTwo", "Min", {I({2}, {1, 5}), I({2}, {3, 2})}, {}, {I({2}, {1, 2})}},
    OpCase{"SumOfThree", "Sum", {F({2}, {1, 2}), F({2}, {3, 4}), F({2}, {5, 6})}, {}, {F({2}, {9, 12})}},
    OpCase{"EqualInt64", "Equal", {I({3}, {1, 2, 3}), I({3}, {1, 0, 3})}, {}, {B({3}, {1, 0, 1})}},
    OpCase{"Less", "Less", {F({3}, {1, 2, 3}), F({}, {2})}, {}, {B({3}, {1, 0, 0})}},
    OpCase{"LessOrEqual", "LessOrEqual", {F({3}, {1, 2, 3}), F({}, {2})}, {}, {B({3}, {1, 1, 0})}},
    OpCase{"Greater", "Greater", {I({3}, {1, 2, 3}), I({}, {2})}, {}, {B({3}, {0, 0, 1})}},
    OpCase{"GreaterOrEqual", "GreaterOrEqual", {F({3}, {1, 2, 3}), F({}, {2})}, {}, {B({3}, {0, 1, 1})}},
    OpCase{"AndBroadcast", "And", {B({2, 2}, {1, 1, 0, 1}), B({2}, {1, 0})}, {}, {B({2, 2}, {1, 0, 0, 0})}},
    OpCase{"Or", "Or", {B({3}, {1, 0, 0}), B({3}, {0, 0, 1})}, {}, {B({3}, {1, 0, 1})}},
    OpCase{"Xor", "Xor", {B({3}, {1, 0, 1}), B({3}, {1, 0, 0})}, {}, {B({3}, {0, 0, 1})}},
    OpCase{"Not", "Not", {B({2}, {1, 0})}, {}, {B({2}, {0, 1})}},
    OpCase{"WhereThreeWayBroadcast", "Where", {B({2, 1}, {1, 0}), F({1, 2}, {1, 2}), F({}, {9})}, {},
           {F({2, 2}, {1, 2, 9, 9})}}),
    CaseName);

// Shared by many unary rows: a negative, zero, a fraction and a value above 1. Changing it means
// recomputing the expected values of each row that uses it.
const Tensor kX = F({4}, {-1, 0, 0.5f, 2});

// Softplus is log(1 + e^x). At 100, e^x is beyond float range, so a direct formula would give
// infinity where 100 is expected; at -100 the result is zero within tolerance. Round sends halves
// to the even neighbour: 1.5 and 2.5 both become 2. LeakyRelu without alpha uses 0.01, so -100
// becomes -1. ClipMaxOnly leaves min out with kNone, so -5 passes unchanged and only 9 is cut to
// 3.
INSTANTIATE_TEST_SUITE_P(Unary, OpTable, ::testing::Values(
    OpCase{"Neg", "Neg", {I({2}, {3, -4})}, {}, {I({2}, {-3, 4})}},
    OpCase{"Abs", "Abs", {kX}, {}, {F({4}, {1, 0, 0.5f, 2})}},
    OpCase{"Sign", "Sign", {kX}, {}, {F({4}, {-1, 0, 1, 1})}},
    OpCase{"Exp", "Exp", {kX}, {}, {F({4}, {0.36787944f, 1, 1.6487213f, 7.389056f})}},
    OpCase{"Log", "Log", {F({2}, {1, 7.389056f})}, {}, {F({2}, {0, 2})}},
    OpCase{"Sqrt", "Sqrt", {F({2}, {4, 2.25f})}, {}, {F({2}, {2, 1.5f})}},
    OpCase{"Reciprocal", "Reciprocal", {F({2}, {4, -0.5f})}, {}, {F({2}, {0.25f, -2})}},
    OpCase{"Erf", "Erf", {kX}, {}, {F({4}, {-0.84270079f, 0, 0.52049988f, 0.99532227f})}},
    OpCase{"Tanh", "Tanh", {kX}, {}, {F({4}, {-0.76159416f, 0, 0.46211716f, 0.96402758f})}},
    OpCase{"Sigmoid", "Sigmoid", {kX}, {}, {F({4}, {0.26894142f, 0.5f, 0.62245933f, 0.88079708f})}},
    OpCase{"Relu", "Relu", {kX}, {}, {F({4}, {0, 0, 0.5f, 2})}},
    OpCase{"LeakyRelu", "LeakyRelu", {kX}, {{"alpha", 0.1f}}, {F({4}, {-0.1f, 0, 0.5f, 2})}},
    OpCase{"LeakyReluDefaultAlpha", "LeakyRelu", {F({1}, {-100})}, {}, {F({1}, {-1})}},
    OpCase{"SoftplusStableAtExtremes", "Softplus", {F({4}, {-1, 0, 100, -100})}, {},
           {F({4}, {0.31326169f, 0.69314718f, 100, 0})}},
    OpCase{"Ceil", "Ceil", {F({3}, {-1.5f, 0.2f, 2})}, {}, {F({3}, {-1, 1, 2})}},
    OpCase{"Floor", "Floor", {F({3}, {-1.5f, 0.2f, 2})}, {}, {F({3}, {-2, 0, 2})}},
    OpCase{"RoundHalvesToEven", "Round", {F({4}, {0.5f, 1.5f, 2.5f, -0.5f})}, {}, {F({4}, {0, 2, 2, 0})}},
    OpCase{"ClipBothInputs", "Clip", {kX, F({}, {-0.5f}), F({}, {1})}, {}, {F({4}, {-0.5f, 0, 0.5f, 1})}},
    OpCase{"ClipMaxOnly", "Clip", {I({3}, {-5, 2, 9}), kNone, I({}, {3})}, {}, {I({3}, {-5, 2, 3})}},
    OpCase{"ClipOpset10Attributes", "Clip", {kX}, {{"min", 0.f}, {"max", 1.f}}, {F({4}, {0, 0, 0.5f, 1})}, 10}),
    CaseName);

// data [[1,2],[3,4],[5,6]] and friends from the ONNX operator documentation.
INSTANTIATE_TEST_SUITE_P(Indexing, OpTable, ::testing::Values(
    OpCase{"GatherAxis0NegativeIndex", "Gather", {F({3, 2}, {1, 2, 3, 4, 5, 6}), I({2}, {2, -3})}, {},
           {F({2, 2}, {5, 6, 1, 2})}},
    OpCase{"GatherAxis1IndexMatrix", "Gather", {F({3, 2}, {1, 2, 3, 4, 5, 6}), I32({1, 1}, {1})}, {{"axis", std::int64_t{1}}},
           {F({3, 1, 1}, {2, 4, 6})}},
    OpCase{"GatherScalarIndexDropsAxis", "Gather", {I({3}, {7, 8, 9}), I({}, {1})}, {}, {I({}, {8})}},
    OpCase{"GatherElementsAxis1", "GatherElements", {F({2, 2}, {1, 2, 3, 4}), I({2, 2}, {0, 0, 1, 0})},
           {{"axis", std::int64_t{1}}}, {F({2, 2}, {1, 1, 4, 3})}},
    OpCase{"GatherElementsAxis0Negative", "GatherElements", {F({3, 2}, {1, 2, 3, 4, 5, 6}), I({1, 2}, {-1, 1})}, {},
           {F({1, 2}, {5, 4})}},
    OpCase{"GatherNDElements", "GatherND", {I({2, 2}, {0, 1, 2, 3}), I({2, 2}, {0, 0, 1, 1})}, {}, {I({2}, {0, 3})}},
    OpCase{"GatherNDRows", "GatherND", {I({2, 2}, {0, 1, 2, 3}), I({2, 1}, {1, 0})}, {}, {I({2, 2}, {2, 3, 0, 1})}},
    OpCase{"GatherNDBatchDims", "GatherND", {I({2, 2, 2}, {0, 1, 2, 3, 4, 5, 6, 7}), I({2, 1}, {1, 0})},
           {{"batch_dims", std::int64_t{1}}}, {I({2, 2}, {2, 3, 4, 5})}},
    OpCase{"GatherNDNoMatches", "GatherND", {F({4, 2}, {0, 1, 2, 3, 4, 5, 6, 7}), I({0, 1}, {})}, {}, {F({0, 2}, {})}},
    OpCase{"ScatterND", "ScatterND", {F({8}, {1, 2, 3, 4, 5, 6, 7, 8}), I({4, 1}, {4, 3, 1, 7}), F({4}, {9, 10, 11, 12})},
           {}, {F({8}, {1, 11, 3, 10, 9, 6, 7, 12})}},
    OpCase{"ScatterNDRowsAdd", "ScatterND", {F({2, 2}, {1, 1, 1, 1}), I({2, 1}, {1, 1}), F({2, 2}, {1, 2, 3, 4})},
           {{"reduction", std::string("add")}}, {F({2, 2}, {1, 1, 5, 7})}, 16},
    OpCase{"ScatterElementsAxis1", "ScatterElements", {F({1, 5}, {1, 2, 3, 4, 5}), I({1, 2}, {1, 3}), F({1, 2}, {1.1f, 2.1f})},
           {{"axis", std::int64_t{1}}}, {F({1, 5}, {1, 1.1f, 3, 2.1f, 5})}},
    OpCase{"NonZero", "NonZero", {B({2, 2}, {1, 0, 1, 1})}, {}, {I({2, 3}, {0, 1, 1, 0, 0, 1})}},
    OpCase{"NonZeroNone", "NonZero", {F({3}, {0, 0, 0})}, {}, {I({1, 0}, {})}}),
    CaseName);

// ReduceMeanOuterAndInner reduces two axes that are not adjacent: the first result is the mean of
// 1, 2, 5 and 6, which is 3.5, and the second that of 3, 4, 7 and 8. Without axes ReduceSum
// reduces everything, unless noop_with_empty_axes returns the input as it is. An exclusive reverse
// CumSum adds what lies to the right, so {1, 2, 3} becomes {5, 3, 0}. ArgMax takes the first of
// equal maxima: {7, 0, 7} gives 0. Softmax of {1000, 1000} must not compute e^1000, which
// overflows.
INSTANTIATE_TEST_SUITE_P(Reduce, OpTable, ::testing::Values(
    OpCase{"ReduceSumAxesInputDropDims", "ReduceSum", {F({2, 2}, {1, 2, 3, 4}), I({1}, {1})}, {{"keepdims", std::int64_t{0}}},
           {F({2}, {3, 7})}},
    OpCase{"ReduceSumNoopWithoutAxes", "ReduceSum", {F({2}, {1, 2})}, {{"noop_with_empty_axes", std::int64_t{1}}},
           {F({2}, {1, 2})}},
    OpCase{"ReduceSumAllAxes", "ReduceSum", {I({2, 2}, {1, 2, 3, 4})}, {}, {I({1, 1}, {10})}},
    OpCase{"ReduceMeanAttrAxes", "ReduceMean", {F({2, 2}, {1, 2, 3, 4})}, {{"axes", std::vector<std::int64_t>{0}}},
           {F({1, 2}, {2, 3})}},
    OpCase{"ReduceMeanOuterAndInner", "ReduceMean", {F({2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8})},
           {{"axes", std::vector<std::int64_t>{0, -1}}, {"keepdims", std::int64_t{0}}}, {F({2}, {3.5f, 5.5f})}},
    OpCase{"ReduceMaxNegative", "ReduceMax", {F({2, 2}, {-5, -2, -7, -9})}, {{"axes", std::vector<std::int64_t>{1}}},
           {F({2, 1}, {-2, -7})}},
    OpCase{"ReduceMin", "ReduceMin", {F({3}, {4, -1, 2})}, {{"keepdims", std::int64_t{0}}}, {F({}, {-1})}},
    OpCase{"SoftmaxLastAxis", "Softmax", {F({1, 3}, {1, 2, 3})}, {}, {F({1, 3}, {0.09003057f, 0.24472847f, 0.66524096f})}},
    OpCase{"SoftmaxAxis0", "Softmax", {F({2, 2}, {1, 2, 3, 4})}, {{"axis", std::int64_t{0}}},
           {F({2, 2}, {0.11920292f, 0.11920292f, 0.88079708f, 0.88079708f})}},
    OpCase{"SoftmaxLargeValuesStayFinite", "Softmax", {F({2}, {1000, 1000})}, {}, {F({2}, {0.5f, 0.5f})}},
    OpCase{"LogSoftmax", "LogSoftmax", {F({2}, {0, 0})}, {}, {F({2}, {-0.69314718f, -0.69314718f})}},
    OpCase{"CumSum", "CumSum", {F({3}, {1, 2, 3}), I({}, {0})}, {}, {F({3}, {1, 3, 6})}},
    OpCase{"CumSumExclusive", "CumSum", {F({3}, {1, 2, 3}), I({}, {0})}, {{"exclusive", std::int64_t{1}}}, {F({3}, {0, 1, 3})}},
    OpCase{"CumSumReverse", "CumSum", {I({3}, {1, 2, 3}), I32({}, {-1})}, {{"reverse", std::int64_t{1}}}, {I({3}, {6, 5, 3})}},
    OpCase{"CumSumExclusiveReverseAxis1", "CumSum", {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({}, {1})},
           {{"exclusive", std::int64_t{1}}, {"reverse", std::int64_t{1}}}, {F({2, 3}, {5, 3, 0, 11, 6, 0})}},
    OpCase{"ArgMax", "ArgMax", {F({2, 3}, {1, 5, 2, 7, 0, 7})}, {{"axis", std::int64_t{1}}, {"keepdims", std::int64_t{0}}},
           {I({2}, {1, 0})}}),
    CaseName);

// In Reshape, 0 copies the input dim and -1 takes what is left: {2, 1, 2} with {0, -1} gives 2 and
// 4 / 2 = 2. Unsqueeze axes count in the output, so -1 means axis 2 of the resulting rank 3. A 1
// in Expand's target keeps the input dim, so {3, 1} with {2, 1, 2} becomes {2, 3, 2}. Cast must
// clamp 1e30 itself, since converting an out-of-range float to an integer is undefined in C++.
// Range has ceil((limit - start) / delta) elements: 5 to 0 by -2 gives 3.
INSTANTIATE_TEST_SUITE_P(Shapes, OpTable, ::testing::Values(
    OpCase{"ShapeFull", "Shape", {F({2, 3, 4}, std::vector<float>(24, 0))}, {}, {I({3}, {2, 3, 4})}},
    OpCase{"ShapeStartEnd", "Shape", {F({2, 3, 4}, std::vector<float>(24, 0))}, {{"start", std::int64_t{-2}}, {"end", std::int64_t{-1}}},
           {I({1}, {3})}},
    OpCase{"Size", "Size", {F({2, 3}, std::vector<float>(6, 0))}, {}, {I({}, {6})}},
    OpCase{"ReshapeInferred", "Reshape", {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({2}, {3, -1})}, {}, {F({3, 2}, {1, 2, 3, 4, 5, 6})}},
    OpCase{"ReshapeCopiesZero", "Reshape", {I({2, 1, 2}, {1, 2, 3, 4}), I({2}, {0, -1})}, {}, {I({2, 2}, {1, 2, 3, 4})}},
    OpCase{"Flatten", "Flatten", {F({2, 1, 2}, {1, 2, 3, 4})}, {{"axis", std::int64_t{2}}}, {F({2, 2}, {1, 2, 3, 4})}},
    OpCase{"UnsqueezeTwoAxes", "Unsqueeze", {F({3}, {1, 2, 3}), I({2}, {0, -1})}, {}, {F({1, 3, 1}, {1, 2, 3})}},
    OpCase{"UnsqueezeOpset11Attr", "Unsqueeze", {F({2}, {1, 2})}, {{"axes", std::vector<std::int64_t>{1}}},
           {F({2, 1}, {1, 2})}, 11},
    OpCase{"SqueezeAxis", "Squeeze", {F({2, 1, 1}, {1, 2}), I({1}, {1})}, {}, {F({2, 1}, {1, 2})}},
    OpCase{"SqueezeAllOnes", "Squeeze", {F({1, 2, 1}, {1, 2})}, {}, {F({2}, {1, 2})}},
    OpCase{"Identity", "Identity", {B({2}, {1, 0})}, {}, {B({2}, {1, 0})}},
    OpCase{"CastFloatToInt64Truncates", "Cast", {F({3}, {-1.7f, 2.9f, 1e30f})}, {{"to", std::int64_t{7}}},
           {I({3}, {-1, 2, kMax})}},
    OpCase{"CastInt64ToBool", "Cast", {I({3}, {0, 5, -1})}, {{"to", std::int64_t{9}}}, {B({3}, {0, 1, 1})}},
    OpCase{"CastBoolToFloat", "Cast", {B({2}, {1, 0})}, {{"to", std::int64_t{1}}}, {F({2}, {1, 0})}},
    OpCase{"ExpandBroadcastsBothWays", "Expand", {F({3, 1}, {1, 2, 3}), I({3}, {2, 1, 2})}, {},
           {F({2, 3, 2}, {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3})}},
    OpCase{"ConstantOfShapeInt", "ConstantOfShape", {I({2}, {2, 1})}, {{"value", I({1}, {7})}}, {I({2, 1}, {7, 7})}},
    OpCase{"ConstantOfShapeDefaultFloatZero", "ConstantOfShape", {I({1}, {3})}, {}, {F({3}, {0, 0, 0})}},
    OpCase{"ConstantOfShapeEmpty", "ConstantOfShape", {I({1}, {0})}, {}, {F({0}, {})}},
    OpCase{"RangeFloat", "Range", {F({}, {1}), F({}, {2}), F({}, {0.25f})}, {}, {F({4}, {1, 1.25f, 1.5f, 1.75f})}},
    OpCase{"RangeInt64Descending", "Range", {I({}, {5}), I({}, {0}), I({}, {-2})}, {}, {I({3}, {5, 3, 1})}},
    OpCase{"RangeEmpty", "Range", {I({}, {5}), I({}, {5}), I({}, {1})}, {}, {I({0}, {})}}),
    CaseName);

// Slice counts negative bounds from the end and clamps those beyond it: on 3 columns, start -2 is
// 1 and end 10000 is 3. The end is exclusive in reverse too, so 4 down to 0 by -2 yields 4 and 2.
// Pads list the starts of all axes, then the ends: {0, 1, 1, 0} adds a column on the left and a
// row below. A negative pad removes elements, so {1, -1} turns {1, 2, 3} into {0, 1, 2}. Reflect
// mirrors without repeating the edge element.
INSTANTIATE_TEST_SUITE_P(Layout, OpTable, ::testing::Values(
    OpCase{"Transpose2D", "Transpose", {F({2, 3}, {1, 2, 3, 4, 5, 6})}, {}, {F({3, 2}, {1, 4, 2, 5, 3, 6})}},
    OpCase{"Transpose3DPerm", "Transpose", {I({2, 1, 3}, {1, 2, 3, 4, 5, 6})}, {{"perm", std::vector<std::int64_t>{2, 0, 1}}},
           {I({3, 2, 1}, {1, 4, 2, 5, 3, 6})}},
    OpCase{"ConcatAxis1", "Concat", {F({2, 1}, {1, 2}), F({2, 2}, {3, 4, 5, 6})}, {{"axis", std::int64_t{1}}},
           {F({2, 3}, {1, 3, 4, 2, 5, 6})}},
    OpCase{"ConcatWithEmpty", "Concat", {I({0}, {}), I({2}, {1, 2})}, {{"axis", std::int64_t{0}}}, {I({2}, {1, 2})}},
    OpCase{"SplitSizesInput", "Split", {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({2}, {1, 2})}, {{"axis", std::int64_t{1}}},
           {F({2, 1}, {1, 4}), F({2, 2}, {2, 3, 5, 6})}},
    OpCase{"SplitEqual", "Split", {F({4}, {1, 2, 3, 4})}, {}, {F({2}, {1, 2}), F({2}, {3, 4})}},
    OpCase{"SplitOpset11Attr", "Split", {F({3}, {1, 2, 3})}, {{"split", std::vector<std::int64_t>{2, 1}}},
           {F({2}, {1, 2}), F({1}, {3})}, 11},
    // Channel flip as torch exports it: start -1, end -INT64_MAX, step -1.
    OpCase{"SliceReverseToStart", "Slice", {I({4}, {0, 1, 2, 3}), I({1}, {-1}), I({1}, {-kMax}), I({1}, {0}), I({1}, {-1})},
           {}, {I({4}, {3, 2, 1, 0})}},
    OpCase{"SliceStepToIntMax", "Slice", {I({6}, {0, 1, 2, 3, 4, 5}), I({1}, {1}), I({1}, {kMax}), kNone, I({1}, {2})},
           {}, {I({3}, {1, 3, 5})}},
    OpCase{"SliceNegativeStartOnAxis1", "Slice", {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({1}, {-2}), I({1}, {10000}), I({1}, {1})},
           {}, {F({2, 2}, {2, 3, 5, 6})}},
    OpCase{"SliceReverseStepTwoMiddle", "Slice", {I({6}, {0, 1, 2, 3, 4, 5}), I({1}, {4}), I({1}, {0}), I({1}, {0}), I({1}, {-2})},
           {}, {I({2}, {4, 2})}},
    OpCase{"SliceEmptyWhenBoundsCross", "Slice", {I({3}, {0, 1, 2}), I({1}, {2}), I({1}, {1})}, {}, {I({0}, {})}},
    OpCase{"SliceOpset9Attributes", "Slice", {I({4}, {0, 1, 2, 3})},
           {{"starts", std::vector<std::int64_t>{1}}, {"ends", std::vector<std::int64_t>{3}}}, {I({2}, {1, 2})}, 9},
    OpCase{"PadConstantWithNegativeEnd", "Pad", {F({3}, {1, 2, 3}), I({2}, {1, -1})}, {}, {F({3}, {0, 1, 2})}},
    OpCase{"PadConstantValue2D", "Pad", {F({1, 2}, {1, 2}), I({4}, {0, 1, 1, 0}), F({}, {5})}, {},
           {F({2, 3}, {5, 1, 2, 5, 5, 5})}},
    OpCase{"PadEdge", "Pad", {I({3}, {1, 2, 3}), I({2}, {2, 1})}, {{"mode", std::string("edge")}}, {I({6}, {1, 1, 1, 2, 3, 3})}},
    OpCase{"PadReflect", "Pad", {I({3}, {1, 2, 3}), I({2}, {2, 1})}, {{"mode", std::string("reflect")}},
           {I({6}, {3, 2, 1, 2, 3, 2})}},
    OpCase{"PadOpset7Attributes", "Pad", {F({2}, {1, 2})}, {{"pads", std::vector<std::int64_t>{1, 0}}, {"value", 3.f}},
           {F({3}, {3, 1, 2})}, 7},
    OpCase{"Tile", "Tile", {I({1, 2}, {1, 2}), I({2}, {2, 2})}, {}, {I({2, 4}, {1, 2, 1, 2, 1, 2, 1, 2})}}),
    CaseName);

// Runs that must fail with a message naming the problem, not crash.
struct ErrorCase {
    std::string label;
    std::string op;
    std::vector<Tensor> inputs;
    std::vector<Attr> attrs;
    // Must name the actual problem, since it is what tells the expected failure from an unrelated
    // one.
    std::string fragment;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.label; }

class OpErrors : public ::testing::TestWithParam<ErrorCase> {};

// Runs the node with RunOp's default output count and opset. Besides the fragment, the error must
// carry the operator type in parentheses, such as "(Add)", so that a failure in a large model can
// be traced to its kind of node.
TEST_P(OpErrors, FailWithMessage) {
    const ErrorCase& c = GetParam();
    auto outs = RunOp(c.op, c.inputs, c.attrs);
    ASSERT_FALSE(outs.ok());
    EXPECT_THAT(outs.error(), ::testing::HasSubstr(c.fragment));
    EXPECT_THAT(outs.error(), ::testing::HasSubstr("(" + c.op + ")"));
}

// Index rows sit just past the edge: 3 for a length of 3, and -3 for a dim of 2, whose lowest
// valid index is -2. The huge rows use tiny inputs to ask for outputs of 2^40 (ConstantOfShape)
// and 4096^3 = 2^36 (Expand) elements, which must be refused rather than allocated. PadTooNegative
// would leave 2 - 2 - 1 = -1 elements. SplitSizes covers only 2 of 3 elements, and ReshapeCount
// asks for 4 where there are 6.
INSTANTIATE_TEST_SUITE_P(Runtime, OpErrors, ::testing::Values(
    ErrorCase{"AddShapes", "Add", {F({2}, {1, 2}), F({3}, {1, 2, 3})}, {}, "do not broadcast"},
    ErrorCase{"AddTypes", "Add", {F({1}, {1}), I({1}, {1})}, {}, "types differ"},
    ErrorCase{"IntDivByZero", "Div", {I({1}, {1}), I({1}, {0})}, {}, "division by zero"},
    ErrorCase{"GatherIndex", "Gather", {F({3}, {1, 2, 3}), I({1}, {3})}, {}, "out of range"},
    ErrorCase{"GatherNDIndex", "GatherND", {F({2, 2}, {1, 2, 3, 4}), I({1, 2}, {0, -3})}, {}, "out of range"},
    ErrorCase{"ScatterNDIndex", "ScatterND", {F({2}, {1, 2}), I({1, 1}, {2}), F({1}, {5})}, {}, "out of range"},
    ErrorCase{"GatherAxis", "Gather", {F({3}, {1, 2, 3}), I({1}, {0})}, {{"axis", std::int64_t{1}}}, "axis 1 is out of range"},
    ErrorCase{"ReshapeCount", "Reshape", {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({1}, {4})}, {}, "cannot reshape"},
    ErrorCase{"ReshapeTwoInferred", "Reshape", {F({2}, {1, 2}), I({2}, {-1, -1})}, {}, "more than one -1"},
    ErrorCase{"ConstantOfShapeHuge", "ConstantOfShape", {I({2}, {1 << 20, 1 << 20})}, {}, "tensor size limit"},
    ErrorCase{"ConstantOfShapeNegative", "ConstantOfShape", {I({1}, {-4})}, {}, "negative dim"},
    ErrorCase{"ExpandHuge", "Expand", {F({1}, {1}), I({3}, {4096, 4096, 4096})}, {}, "tensor size limit"},
    ErrorCase{"RangeTooLong", "Range", {F({}, {0}), F({}, {1e12f}), F({}, {1})}, {}, "too long"},
    ErrorCase{"RangeZeroDelta", "Range", {I({}, {0}), I({}, {3}), I({}, {0})}, {}, "non-zero"},
    ErrorCase{"SliceZeroStep", "Slice", {F({2}, {1, 2}), I({1}, {0}), I({1}, {2}), I({1}, {0}), I({1}, {0})}, {}, "steps"},
    ErrorCase{"SplitSizes", "Split", {F({3}, {1, 2, 3}), I({1}, {2})}, {}, "split sizes"},
    ErrorCase{"PadTooNegative", "Pad", {F({2}, {1, 2}), I({2}, {-2, -1})}, {}, "negative pads"},
    ErrorCase{"TransposePerm", "Transpose", {F({2, 1}, {1, 2})}, {{"perm", std::vector<std::int64_t>{0, 0}}}, "permutation"},
    ErrorCase{"CastToDouble", "Cast", {F({1}, {1})}, {{"to", std::int64_t{11}}}, "not supported"},
    ErrorCase{"MatMulInner", "MatMul", {F({2, 3}, std::vector<float>(6, 1)), F({2, 2}, std::vector<float>(4, 1))}, {},
              "do not multiply"},
    ErrorCase{"Conv2D", "Conv", {F({1, 1, 2, 2}, {1, 2, 3, 4}), F({1, 1, 1, 1}, {1})}, {}, "only 1-D"},
    ErrorCase{"ConvGroups", "Conv", {F({1, 3, 2}, std::vector<float>(6, 1)), F({2, 1, 1}, {1, 1})},
              {{"group", std::int64_t{2}}}, "groups"},
    ErrorCase{"ConvZeroGroup", "Conv", {F({1, 1, 2}, {1, 2}), F({1, 1, 1}, {1})}, {{"group", std::int64_t{0}}}, "positive"},
    ErrorCase{"ConvShortInput", "Conv", {F({1, 1, 2}, {1, 2}), F({1, 1, 5}, {1, 1, 1, 1, 1})}, {}, "shorter than"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

// Tanh and Sigmoid use their own exponential; check them against libm across the range,
// near 0 (where tanh switches to its series) and where they saturate.
TEST(Activations, TanhAndSigmoidTrackLibm) {
    std::vector<float> x;
    // Covers -20 to 20 in steps of 0.005, which is 8001 points including 0.
    for (int i = -4000; i <= 4000; ++i) x.push_back(static_cast<float>(i) * 0.005f);
    // Adds what the grid misses: values very close to 0, a pair on either side of 0.25, and inputs
    // far into saturation, where an exponential could overflow.
    for (float v : {1e-30f, -1e-7f, 0.2499f, 0.2501f, 50.f, -50.f, 100.f, -100.f}) x.push_back(v);
    const Shape shape{static_cast<std::int64_t>(x.size())};
    auto tanh = RunOp("Tanh", {F(shape, x)});
    auto sigmoid = RunOp("Sigmoid", {F(shape, x)});
    ASSERT_TRUE(tanh.ok() && sigmoid.ok());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The reference is computed in double, so its own rounding is negligible next to the float
        // tolerances below.
        const double t = std::tanh(static_cast<double>(x[i])), s = 1 / (1 + std::exp(-static_cast<double>(x[i])));
        // The bound has a fixed part for results near 0 and a part that grows with the result,
        // reaching 6e-7 where tanh is 1. ASSERT stops at the first miss instead of reporting up to
        // 8009 of them.
        ASSERT_NEAR((*tanh)[0].data<float>()[i], t, 2e-7 + 4e-7 * std::fabs(t)) << x[i];
        ASSERT_NEAR((*sigmoid)[0].data<float>()[i], s, 2e-7) << x[i];
    }
}

TEST(RandomNormalLike, SeedAttributeRepeatsAndStatisticsHold) {
    // Only the shape and type of this tensor matter to the operator; its zeros do not enter the
    // result.
    Tensor like = F({20000}, std::vector<float>(20000, 0));
    std::vector<Attr> attrs = {{"seed", 3.f}, {"mean", 1.f}, {"scale", 2.f}};
    auto a = RunOp("RandomNormalLike", {like}, attrs);
    auto b = RunOp("RandomNormalLike", {like}, attrs);
    ASSERT_TRUE(a.ok() && b.ok());
    // Tolerance 0: the same seed attribute must reproduce the same values, not just similar ones.
    EXPECT_TRUE(TensorNear((*a)[0], (*b)[0], 0));
    double sum = 0, sq = 0;
    for (float v : (*a)[0].values<float>()) {
        // A single infinity or NaN would spoil both sums, so it is caught here with a clear cause.
        ASSERT_TRUE(std::isfinite(v));
        sum += v;
        sq += v * v;
    }
    double mean = sum / 20000, var = sq / 20000 - mean * mean;
    // With 20000 samples and a deviation of 2, the sample mean typically strays by 2 /
    // sqrt(20000), about 0.014, and the sample deviation by about 0.01. A limit of 0.05 leaves
    // room for that, yet would catch a swapped mean and scale.
    EXPECT_NEAR(mean, 1.0, 0.05);
    EXPECT_NEAR(std::sqrt(var), 2.0, 0.05);
}

TEST(RandomNormalLike, WorkerSeedDecidesUnseededNodes) {
    ModelBuilder m;
    // The node has no seed attribute, so the worker's seed is what the three runs vary.
    m.Input("x", DType::Float32, {-1}).Output("y").Node("RandomNormalLike", {"x"}, {"y"});
    Tensor x = F({64}, std::vector<float>(64, 0));
    engine::infer::WorkerOptions seeded;
    seeded.seed = 7;
    auto a = RunModel(m.Bytes(), {x}, seeded);
    auto b = RunModel(m.Bytes(), {x}, seeded);
    seeded.seed = 8;
    auto c = RunModel(m.Bytes(), {x}, seeded);
    ASSERT_TRUE(a.ok() && b.ok() && c.ok());
    EXPECT_TRUE(TensorNear((*a)[0], (*b)[0], 0));
    // The looser tolerance makes this stricter: the runs must differ by more than rounding noise.
    EXPECT_FALSE(TensorNear((*a)[0], (*c)[0], 1e-3f));
}

}  // namespace
}  // namespace infer_test
