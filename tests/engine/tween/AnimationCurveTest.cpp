/*
 * Checks curve evaluation against values worked out by hand, then the JSON loader that builds the
 * same curves. The evaluation test runs a table of curve, time and expected value that covers the
 * segments between keys as well as times before the first key and after the last. The loader test
 * evaluates what it parsed, so it checks the meaning of the fields and not just that parsing
 * succeeded, and it requires bad input to be named in the error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/AnimationCurveJson.h"

using namespace engine;

namespace {

// Takes the curve by value, so wrapping unit twice below leaves unit itself unwrapped.
AnimationCurve Wrapped(AnimationCurve c, CurveWrap pre, CurveWrap post) {
    c.preWrap = pre;
    c.postWrap = post;
    return c;
}

TEST(AnimationCurve, EvaluatesKeysTangentsAndWraps) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A key is time, value, in tangent, out tangent. Both values here are 0, so the height comes
    // from the tangents alone: at 0.5 the cubic Hermite weights are 0.125 and -0.125, giving
    // 0.125*4 + 0.125*4 = 1.
    const AnimationCurve bump{{0, 0, 0, 4}, {1, 0, -4, 0}};
    const AnimationCurve hill{{2, 0}, {0, 0}, {1, 1}};  // given out of order
    const AnimationCurve step{{0, 0, 0, inf}, {1, 5}};
    const AnimationCurve unit = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve loop = Wrapped(unit, CurveWrap::Loop, CurveWrap::Loop);
    const AnimationCurve pingPong = Wrapped(unit, CurveWrap::PingPong, CurveWrap::PingPong);
    // The range runs from 2 to 4, so time 5 is 1 past the end and wraps to 3, halfway up, giving
    // 0.5. Wrapping has to count from the first key and not from zero.
    const AnimationCurve offsetLoop = Wrapped(AnimationCurve::Linear(2, 0, 4, 1), CurveWrap::Clamp, CurveWrap::Loop);
    struct Case {
        const char* what;
        // A reference, so the curves must be declared before the table and outlive it.
        const AnimationCurve& curve;
        float t, expected;
    } cases[] = {
        {"line inside", line, 0.25f, 0.5f},
        {"line at a key", line, 1, 2},
        {"line clamps before", line, -1, 0},
        {"line clamps after", line, 3, 2},
        {"ease midpoint", ease, 0.5f, 0.5f},
        {"ease is a smoothstep", ease, 0.25f, 0.15625f},
        {"tangents lift a flat segment", bump, 0.5f, 1},
        {"tangents quarter", bump, 0.25f, 0.75f},
        {"sorted keys, middle key", hill, 1, 1},
        {"sorted keys, falling side", hill, 1.5f, 0.5f},
        {"infinite tangent holds", step, 0.99f, 0},
        {"infinite tangent jumps at the key", step, 1, 5},
        {"loop after", loop, 1.25f, 0.25f},
        {"loop far after", loop, 2.75f, 0.75f},
        {"loop before", loop, -0.25f, 0.75f},
        {"ping-pong after", pingPong, 1.25f, 0.75f},
        {"ping-pong second lap", pingPong, 2.25f, 0.25f},
        {"ping-pong before", pingPong, -0.25f, 0.25f},
        {"loop of a range not at zero", offsetLoop, 5, 0.5f},
        {"clamp before a range not at zero", offsetLoop, 0, 0},
    };
    // The ease at 0.25 is 3*0.0625 - 2*0.015625 = 0.15625. In ping-pong, 1.25 is read backwards as
    // 0.75, and 2.25 runs forwards again as 0.25.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5) << c.what;

    // A curve without keys gives 0, and one with a single key gives that key's value at whatever
    // time is asked.
    EXPECT_EQ(AnimationCurve{}.Evaluate(3), 0);
    EXPECT_EQ((AnimationCurve{{4, 7}}.Evaluate(-10)), 7);
    AnimationCurve replaced = unit;
    // A key at a time already taken replaces the old one, so there are still two keys and the end
    // value is now 3.
    replaced.AddKey({1, 3});
    ASSERT_EQ(replaced.keys().size(), 2u);
    EXPECT_EQ(replaced.Evaluate(1), 3);
}

TEST(AnimationCurve, LoadsFromJsonAndNamesBadInput) {
    std::string error;
    auto plain = ParseAnimationCurve(R"([{"time":0,"value":0,"outTangent":2},{"time":1,"value":2,"inTangent":2}])",
                                     "curve.json", &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_NEAR(plain->Evaluate(0.5f), 1, 1e-5);
    EXPECT_EQ(plain->postWrap, CurveWrap::Clamp);

    // JSON has no number for infinity, so the tangent is given as the string "inf".
    auto wrapped = ParseAnimationCurve(
        R"({"keys":[{"time":0,"value":0,"outTangent":"inf"},{"time":1,"value":1}],"postWrap":"pingpong"})", "w.json",
        &error);
    ASSERT_TRUE(wrapped) << error;
    EXPECT_EQ(wrapped->postWrap, CurveWrap::PingPong);
    EXPECT_EQ(wrapped->Evaluate(0.5f), 0);  // a step

    // mentions is text the error must contain, so that it leads to the faulty field. The misspelt
    // names are deliberate: unknown fields must be rejected and not ignored.
    struct Bad {
        const char* text;
        const char* mentions;
    } bad[] = {
        {"[", "syntax"},
        {"[]", "non-empty"},
        {R"([{"time":0}])", "keys[0]"},
        {R"([{"time":0,"value":1},{"time":0,"value":2}])", "keys[1].time"},
        {R"([{"time":0,"value":"x"}])", "keys[0].value"},
        {R"([{"time":0,"value":1,"inTangnet":0}])", "inTangnet"},
        {R"({"keys":[{"time":0,"value":1}],"postWrap":"bounce"})", "postWrap"},
        {R"({"kees":[]})", "kees"},
    };
    for (const Bad& b : bad) {
        // Cleared so that a message left by the previous case cannot satisfy the checks.
        error.clear();
        EXPECT_FALSE(ParseAnimationCurve(b.text, "c.json", &error)) << b.text;
        EXPECT_NE(error.find("c.json"), std::string::npos) << error;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << b.text << " -> " << error;
    }
}

}  // namespace
