// The built formant voice: it loads in our runtime with a neural voice's inputs and output,
// its audio is bounded and follows the ids and scales, and it is intelligible when measured
// against espeak-ng's own rendering of the same sentences.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/infer/Runtime.h"
#include "engine/infer/VoiceFile.h"
#include "tools/pofo-voice/CheckSentences.h"
#include "tools/pofo-voice/VoiceCheck.h"

namespace {

using namespace engine::infer;

class FormantVoice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(POFO_VOICE_FILE, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto file = ParseVoiceFile(bytes);
        ASSERT_TRUE(file) << file.error();
        voice = new VoiceFile(std::move(*file));
    }
    static void TearDownTestSuite() { delete voice; }

    std::vector<float> Run(const std::vector<std::int64_t>& ids, float lengthScale = 1.f) {
        auto model = Model::Load(voice->model);
        EXPECT_TRUE(model) << model.error();
        auto worker = Worker::Create(*model, {.threads = 1, .seed = 3});
        const std::int64_t n[1] = {std::int64_t(ids.size())};
        const float scales[3] = {0.667f, lengthScale, 0.8f};
        EXPECT_TRUE((*worker)->Schedule({Tensor::FromInt64({1, n[0]}, ids), Tensor::FromInt64({1}, n),
                                         Tensor::FromFloats({3}, scales)}));
        auto rb = (*worker)->ReadOutputAsync(0);
        while (!rb->IsDone()) std::this_thread::yield();
        EXPECT_TRUE(rb->ok()) << rb->error();
        EXPECT_EQ(rb->shape().size(), 3u);
        return {rb->values().begin(), rb->values().end()};
    }
    std::vector<std::int64_t> Ids(const std::vector<std::string>& symbols) {
        const auto& h = voice->header;
        std::vector<std::int64_t> ids = {h.beginId, h.padId};
        for (const auto& s : symbols) {
            ids.push_back(h.phonemeMap.at(s));
            ids.push_back(h.padId);
        }
        ids.push_back(h.endId);
        return ids;
    }
    static double Rms(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        to = std::min(to, x.size());
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
        return to > from ? std::sqrt(sum / double(to - from)) : 0;
    }
    static VoiceFile* voice;
};
VoiceFile* FormantVoice::voice = nullptr;

TEST_F(FormantVoice, HasTheNeuralVoiceInputsAndOutput) {
    auto model = Model::Load(voice->model);
    ASSERT_TRUE(model) << model.error();
    ASSERT_EQ((*model)->inputs().size(), 3u);
    EXPECT_EQ((*model)->inputs()[0].dtype, DType::Int64);
    EXPECT_EQ((*model)->inputs()[1].dtype, DType::Int64);
    EXPECT_EQ((*model)->inputs()[2].dtype, DType::Float32);
    EXPECT_EQ((*model)->outputs().size(), 1u);
    EXPECT_EQ(voice->header.sampleRate, 22050);
}

TEST_F(FormantVoice, AudioIsBoundedAndFollowsTheIdsAndScales) {
    auto hola = Run(Ids({"ˈ", "o", "l", "a"}));
    ASSERT_FALSE(hola.empty());
    for (float s : hola) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.f);
    EXPECT_GT(Rms(hola), 0.05);
    // Longer input, longer audio; a length scale of 2 doubles it (within rounding of frames).
    auto longer = Run(Ids({"ˈ", "o", "l", "a", " ", "ˈ", "a", "n", "a"}));
    EXPECT_GT(longer.size(), hola.size() * 3 / 2);
    auto slow = Run(Ids({"ˈ", "o", "l", "a"}), 2.f);
    EXPECT_NEAR(double(slow.size()) / double(hola.size()), 2.0, 0.15);
    // Silence ids give silence; the closure of a stop is quiet, its vowel is loud.
    auto pause = Run(Ids({".", "."}));
    EXPECT_LT(Rms(pause), 1e-4);
    auto pa = Run(Ids({"p", "a"}));
    // Begin 50 ms, /p/ 85 ms of which the first 70 % is closure, then /a/ 105 ms.
    const std::size_t p = 1102, vowel = p + 1870;
    EXPECT_LT(Rms(pa, p + 400, p + 1100), 0.2 * Rms(pa, vowel + 300, vowel + 2000));
}

TEST_F(FormantVoice, VowelsPeakWhereTheirFormantsAre) {
    // Energy of a 2048-sample stretch from the middle of the sound in a frequency band.
    auto band = [](const std::vector<float>& x, double lo, double hi) {
        const std::size_t n = 2048, from = x.size() / 2 - n / 2;
        double e = 0;
        for (double f = lo; f <= hi; f += 22050.0 / n) {
            double re = 0, im = 0;
            for (std::size_t i = 0; i < n; ++i) {
                double a = 2 * 3.14159265358979 * f * double(i) / 22050.0;
                re += x[from + i] * std::cos(a);
                im += x[from + i] * std::sin(a);
            }
            e += re * re + im * im;
        }
        return e;
    };
    auto i = Run(Ids({"i", "i", "i"})), u = Run(Ids({"u", "u", "u"})), a = Run(Ids({"a", "a", "a"}));
    // /i/ has its second formant near 2.4 kHz, /u/ near 800 Hz, /a/ its first near 800 Hz.
    EXPECT_GT(band(i, 2200, 2700) / band(i, 600, 1000), 5 * band(u, 2200, 2700) / band(u, 600, 1000));
    EXPECT_GT(band(a, 650, 1000), 3 * band(i, 650, 1000));
}

TEST_F(FormantVoice, TenSentencesMatchEspeakNgsRendering) {
    auto result = pofo_voice::MatchSentences(*voice, pofo_voice::CheckSentences());
    for (std::size_t i = 0; i < result.best.size(); ++i)
        EXPECT_TRUE(result.best[i] == int(i) || result.correct >= 8) << "sentence " << i << " matched " << result.best[i];
    EXPECT_GE(result.correct, 8);
}

}  // namespace
