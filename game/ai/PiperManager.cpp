/*
 * Turns a fetched voice file into an inference worker, then runs phoneme ids through it to make
 * audio clips. Start launches a routine that waits on PiperServer's static flags, parses the model
 * or reuses the process-wide one, and creates this component's own worker. Until that worker
 * exists, TextToSpeech ends with a null clip. SerializePhonemes touches none of this state and
 * takes the id range as an argument.
 */
#include "game/ai/PiperManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/infer/Runtime.h"
#include "engine/infer/VoiceFile.h"
#include "game/ai/PiperServer.h"

namespace pofo {
namespace {

using engine::Log;
namespace infer = engine::infer;

// The runtime model is parsed once per process; a later launch with the same voice file
// reuses it.
struct LoadedModel {
    std::shared_ptr<const infer::VoiceFile> file;
    std::shared_ptr<infer::PendingModel> pending;
};
LoadedModel& Loaded() {
    static LoadedModel loaded;
    return loaded;
}

}  // namespace

PiperManager::PiperManager() = default;
PiperManager::~PiperManager() = default;

void PiperManager::Awake() { instance_ = this; }

void PiperManager::Start() { engine::StartRoutine(this, LoadWhenFetched()); }

void PiperManager::OnDestroy() {
    worker_.reset();
    // A newer manager may already have registered itself in Awake, so an entry that is not this
    // one is left alone.
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine PiperManager::LoadWhenFetched() {
    Log::Info("Loading model...");
    while (!PiperServer::voiceModelLoaded) co_await engine::Wait::Realtime(0.1f);
    // The loaded flag is also set after a failed fetch, so the outcome needs its own test.
    if (PiperServer::voiceModelFailed || !PiperServer::voiceModelStream) {
        Log::Warning("Failed to load voice model");
        co_return;
    }
    // This copy keeps the file alive across the waits below, even if ResetForLaunch clears the
    // static one.
    std::shared_ptr<const infer::VoiceFile> file = PiperServer::voiceModelStream;
    LoadedModel& loaded = Loaded();
    // An earlier parse is reused whatever its state: one still running is waited for, and a failed
    // one reports its error again.
    if (!loaded.pending || loaded.file->model != file->model) {
        loaded.file = file;
        loaded.pending = infer::Model::LoadAsync(file->model);
    }
    infer::PendingModel* pending = loaded.pending.get();
    auto parsed = [pending] { return pending->IsDone(); };
    co_await engine::Wait::Until(parsed);
    const auto& model = pending->result();
    if (!model) {
        Log::Error("Voice model did not load: " + model.error());
        PiperServer::MarkModelFailed();
        co_return;
    }
    auto worker = infer::Worker::Create(*model, {.threads = threads, .seed = std::nullopt});
    if (!worker) {
        Log::Error("Voice model did not load: " + worker.error());
        PiperServer::MarkModelFailed();
        co_return;
    }
    // No co_await lies between these assignments, so the routine does not pause with a worker set
    // but the old rate or id range.
    worker_ = std::move(*worker);
    sampleRate = file->header.sampleRate;
    phonemeCount_ = file->header.phonemeCount;
    Log::Info("Model loaded");
}

std::optional<PiperProcessedText> PiperManager::SerializePhonemes(const std::string& json, std::int64_t phonemeCount) {
    if (json.size() > 64 * 1024) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto text = j.find("text");
    auto ids = j.find("phoneme_ids");
    if (text == j.end() || !text->is_string() || ids == j.end() || !ids->is_array()) return std::nullopt;
    if (ids->empty() || ids->size() > kMaxIds || text->get_ref<const std::string&>().size() > kMaxTextBytes)
        return std::nullopt;
    PiperProcessedSentence sentence;
    sentence.text = text->get<std::string>();
    for (const auto& id : *ids) {
        if (!id.is_number_integer()) return std::nullopt;
        std::int64_t v = id.get<std::int64_t>();
        // With phonemeCount 130, id 129 passes and 130 is refused. An unsigned value above the
        // signed 64-bit range turns negative in the conversion and fails here too.
        if (v < 0 || (phonemeCount > 0 && v >= phonemeCount)) return std::nullopt;
        sentence.PhonemesIds.push_back(v);
    }
    PiperProcessedText out;
    out.Sentences.push_back(std::move(sentence));
    return out;
}

// The clip pointer must stay valid until the routine ends, as the result is stored last. A failure
// in one sentence drops the samples already gathered.
engine::Routine PiperManager::TextToSpeech(PiperProcessedText phonemes, engine::audio::ClipPtr* clip) {
    *clip = nullptr;
    if (!worker_) co_return;
    std::vector<float> samples;
    const float scales[3] = {kNoiseScale, kLengthScale, kNoiseWidth};
    for (const PiperProcessedSentence& s : phonemes.Sentences) {
        const std::int64_t n = std::int64_t(s.PhonemesIds.size());
        // Five ids give an id tensor of shape {1, 5} and a length tensor holding 5.
        const std::int64_t length[1] = {n};
        infer::Status scheduled = worker_->Schedule({infer::Tensor::FromInt64({1, n}, s.PhonemesIds),
                                                     infer::Tensor::FromInt64({1}, length),
                                                     infer::Tensor::FromFloats({3}, scales)});
        if (!scheduled) {
            Log::Error("Speech synthesis failed: " + scheduled.message());
            co_return;
        }
        std::shared_ptr<infer::Readback> readback = worker_->ReadOutputAsync(0);
        infer::Readback* rb = readback.get();
        auto done = [rb] { return rb->IsDone(); };
        co_await engine::Wait::Until(done);
        if (!rb->ok()) {
            Log::Error("Speech synthesis failed: " + rb->error());
            co_return;
        }
        // NaN would pass through clamp, so non-finite samples become silence first; 1.7 becomes 1.
        for (float v : rb->values()) samples.push_back(std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f);
    }
    if (samples.empty()) co_return;
    *clip = std::make_shared<engine::audio::AudioClip>("piper_tts", 1, sampleRate, std::move(samples));
}

}  // namespace pofo
