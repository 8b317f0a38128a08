// pofo_bench_ai: targets are voice > 50x real time on one thread, reply arrival to the first
// audio sample < 150 ms on two threads, a persona chat < 20 ms, 50 concurrent chats without
// an error.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/infer/Runtime.h"
#include "engine/infer/VoiceFile.h"
#include "game/ai/PiperManager.h"
#include "game/ai/PiperMessages.h"
#include "server/BackendServer.h"
#include "server/chat/ChatService.h"
#include "server/chat/ChatWire.h"
#include "server/chat/Phonemizer.h"
#include "tools/pofo-voice/CheckSentences.h"

namespace {

using namespace engine::infer;

// The file is read and parsed on the first call and kept in a function static, so later calls only
// return it and references into its header or model stay valid until exit.
const VoiceFile& Voice() {
    static const VoiceFile voice = [] {
        std::ifstream in(POFO_VOICE_FILE, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::move(*ParseVoiceFile(bytes));
    }();
    return voice;
}

// The map and marker ids come from the loaded voice's own header, so the ids suit the model that
// Run feeds.
pofo_server::PhonemeMap Map() {
    const auto& h = Voice().header;
    return {h.phonemeMap, h.padId, h.beginId, h.endId};
}

// One complete synthesis, blocking until output 0 is ready. Inputs go by position: 40 ids become a
// {1, 40} tensor, then the length 40 in a {1} tensor, then the three scales.
std::vector<float> Run(Worker& worker, const std::vector<std::int64_t>& ids) {
    const std::int64_t n[1] = {std::int64_t(ids.size())};
    const float scales[3] = {0.667f, 1.f, 0.8f};
    (void)worker.Schedule({Tensor::FromInt64({1, n[0]}, ids), Tensor::FromInt64({1}, n), Tensor::FromFloats({3}, scales)});
    // The wait yields instead of sleeping, so no sleep interval is added to the latency being
    // measured.
    auto rb = worker.ReadOutputAsync(0);
    while (!rb->IsDone()) std::this_thread::yield();
    return {rb->values().begin(), rb->values().end()};
}

void BM_VoiceOneThread(benchmark::State& state) {
    auto model = Model::Load(Voice().model);
    auto worker = Worker::Create(*model, {.threads = 1, .seed = 1});
    // Sentences are turned into ids before timing, so the loop measures synthesis alone.
    std::vector<std::vector<std::int64_t>> sentences;
    for (const auto& text : pofo_voice::CheckSentences())
        for (const auto& s : pofo_server::Phonemizer::Sentences(text, Map())) sentences.push_back(s.ids);
    double audioSeconds = 0;
    for (auto _ : state)
        for (const auto& ids : sentences) audioSeconds += double(Run(**worker, ids).size()) / Voice().header.sampleRate;
    // kIsRate divides by the elapsed time, which UseRealTime makes wall time: 100 s of audio made
    // in 2 s shows as 50, the target above.
    state.counters["audio_s_per_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VoiceOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the game does between a reply's arrival and the first sample it can play: decode the
// body, read the first sentence, synthesize it (two threads) and make the clip.
void BM_ReplyToFirstSample(benchmark::State& state) {
    auto model = Model::Load(Voice().model);
    auto worker = Worker::Create(*model, {.threads = 2, .seed = 1});
    std::vector<std::string> sentences;
    for (const auto& s : pofo_server::Phonemizer::Sentences("¡Hola! Soy Pofo y vivo en tu casa. ¿Jugamos un rato?", Map()))
        sentences.push_back(pofo_server::SentenceJson(s));
    const std::string body = pofo_server::EncodeChatReply(sentences);
    for (auto _ : state) {
        auto reply = pofo::PiperMessages::DecodeReply(body);
        auto first = pofo::PiperManager::SerializePhonemes(reply->Responses.at(0), Voice().header.phonemeCount);
        // Only sentence 0 is synthesized, however many the reply holds, because playback can begin
        // with it.
        std::vector<float> samples = Run(**worker, first->Sentences[0].PhonemesIds);
        auto clip = std::make_shared<engine::audio::AudioClip>("piper_tts", 1, Voice().header.sampleRate, std::move(samples));
        benchmark::DoNotOptimize(clip);
    }
}
BENCHMARK(BM_ReplyToFirstSample)->Unit(benchmark::kMillisecond)->UseRealTime();

// If the settings file cannot be read the value becomes 0 and the error text is dropped; a
// benchmark notices only through the status of its answers.
std::uint64_t Identification() {
    std::string error;
    return pofo_server::ReadIdentification(pofo_server::ChatOptions{}.settingsFile, &error).value_or(0);
}

// The new line goes last, after two fixed earlier turns, so a question about the user's name has
// its answer in the history.
std::string ChatBody(const std::string& line) {
    pofo::PofoAiMessage m{{"Usuario: me llamo Ana", "Pofo: ¡Encantado, Ana!", line},
                          pofo_server::EncodeIdentification(Identification())};
    return pofo::PiperMessages::RequestBody(m);
}

// A persona chat answered in-process, phonemization included.
void BM_PersonaChat(benchmark::State& state) {
    pofo_server::ChatService chat(pofo_server::ChatOptions{});
    const std::string body = ChatBody("Usuario: ¿cómo me llamo?");
    for (auto _ : state) {
        auto answer = chat.Chat("text/plain", "Pofo", body);
        if (answer.status != 200) state.SkipWithError("chat failed");
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_PersonaChat)->Unit(benchmark::kMillisecond);

// 50 chats at once over HTTP against the in-process server; any failure fails the run.
void BM_FiftyConcurrentChats(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("pofo-bench-ai-" + std::to_string(getpid()));
    pofo_server::ServerOptions options;
    // Port 0 has the system choose a free port, so the clients must ask server.Port() for the real
    // one.
    options.port = 0;
    options.dataDir = data;
    options.quiet = true;
    pofo_server::BackendServer server(options);
    std::string error;
    if (!server.Open(&error)) return state.SkipWithError(error.c_str());
    server.Start();
    const std::string body = ChatBody("Usuario: cuéntame un chiste");
    int failures = 0;
    for (auto _ : state) {
        std::atomic<int> failed{0};
        std::vector<std::thread> clients;
        // An iteration lasts until the slowest of the 50 is answered, thread start and connection
        // included.
        for (int i = 0; i < 50; ++i)
            clients.emplace_back([&] {
                httplib::Client c("127.0.0.1", server.Port());
                c.set_read_timeout(10);
                auto res = c.Post("/PofoAi", {{"GameRef", "Pofo"}}, body, "text/plain");
                if (!res || res->status != 200) ++failed;
            });
        // Joining comes before failed is read or goes out of scope, since the threads hold it by
        // reference.
        for (auto& t : clients) t.join();
        failures += failed;
    }
    state.counters["failures"] = failures;
    // Checked after the loop, so all 5 iterations, 250 requests, run and the counter holds the
    // full number of failures.
    if (failures) state.SkipWithError("some chats failed");
    server.Stop();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FiftyConcurrentChats)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
