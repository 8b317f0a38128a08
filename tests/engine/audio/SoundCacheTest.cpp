// Sounds made lazily, on the library's worker and through the disk cache play exactly the
// samples the synthesizer made before any of that existed; the cache notices changed recipes
// and damaged files; the worker and lazy clips are safe to race and to stop mid-song.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/MusicSong.h"
#include "engine/audio/SfxRecipeLoader.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundKey.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundWorker.h"

using namespace engine::audio;
namespace fs = std::filesystem;

namespace {

// The source directory is compiled in through a macro, so the tests find the content whatever the
// working directory is.
std::string SoundsRoot() { return std::string(POFO_SOURCE_DIR) + "/content"; }

// Removes leftovers but does not create the folder; whoever uses the path creates it. The process
// id separates parallel runs.
std::string FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("pofo-soundcache-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    return dir.string();
}

uint64_t Fnv(const std::vector<float>& s) {
    uint64_t h = 1469598103934665603ull;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size() * sizeof(float); ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The frame count is kept beside the hash so that a failure shows whether the length changed or
// only the samples.
struct Golden {
    const char* name;
    int64_t frames;
    uint64_t hash;
};

// Frames and an FNV-1a hash of the float samples of every content sound, taken from the
// synthesizer as it was when every sound was rendered at start-up, before lazy rendering and
// the cache. A recipe edit changes its line here on purpose; anything else must not.
const Golden kGolden[] = {
    {"BassImpact", 82101, 0x0afbd35bb6dfae97ull},
    {"BoxCrateFall", 36443, 0x990df33e1eb6aacaull},
    {"Click", 1416, 0x4037e2b3d2ef11d3ull},
    {"Confetti", 41975, 0xc9bc04fda5f74057ull},
    {"Crate", 8559, 0xec87af23307207f8ull},
    {"ElectricShock", 31276, 0x8ae1f1eff1351fdcull},
    {"ExplosionSound", 48294, 0x34ad896de1add273ull},
    {"Forbidden", 19392, 0xbf7cc431568d55f1ull},
    {"GlassBreak", 21232, 0x675e6fca76d7c5a1ull},
    {"Move", 8160, 0xc56a89e75eb2de4eull},
    {"Nashe", 31440, 0xcc5bd743a16de584ull},
    {"NasheEVIL", 36156, 0x2a3ed1663b5a9fd1ull},
    {"NasheRAD", 31125, 0xc32651cf6107bf3cull},
    {"No", 25921, 0xc862c32e66115a42ull},
    {"NoEVIL", 29808, 0x2c2584632e6f42caull},
    {"NoRAD", 25876, 0x553c11246718ce41ull},
    {"Nom", 21360, 0x4a97fedbd5f3aff8ull},
    {"NomEVIL", 25440, 0xa9eabd43feab0687ull},
    {"NomRAD", 21266, 0x6bf64de22a6da40cull},
    {"Revived", 71818, 0x787acc91847c73dcull},
    {"Sling_Aim", 21600, 0xa7dbbc3de795ca50ull},
    {"SquidGameGreenLight", 54796, 0xe06391df6c058b4aull},
    {"SquidGameRedLight", 40987, 0xf816ca5448ef9e95ull},
    {"Throw", 12679, 0x8f1a84383ac58cc2ull},
    {"ball1", 15240, 0x443683db482c6b00ull},
    {"ball2", 15214, 0x7606827a4a9158a5ull},
    {"ball3", 15210, 0x8f343e6b39c1afe3ull},
    {"boost", 21120, 0xb9a95b6dbff95f68ull},
    {"camFlash", 15360, 0xd2782b7fb587c260ull},
    {"coinGain", 12813, 0x75f3135ee64d57c6ull},
    {"coinLose", 13489, 0x44bfe6edf441cf41ull},
    {"crateOpen", 72377, 0xf5083b30de354e9eull},
    {"crowdCheering", 112708, 0x7234ad426082fe8bull},
    {"crowdSad", 61890, 0x2990d208295a2d13ull},
    {"drumRoll", 137215, 0x15456311afca41fbull},
    {"enemyRacket", 3552, 0x824213d5cf571899ull},
    {"fuse", 71040, 0x46bf75a6f4c56356ull},
    {"gameOverSting", 92160, 0x7157d4cebfdcdc1bull},
    {"guardAim", 8400, 0x0c8afc8607ea9628ull},
    {"gunShot", 33401, 0x63f879946b7dc4c9ull},
    {"levelUp", 47834, 0xfa188aef6e63a3d6ull},
    {"lightSwitch", 1680, 0x846b75655df89161ull},
    {"moneyCount", 37816, 0x8a0772fd59ced2b1ull},
    {"playerRacket", 3917, 0x86fd666df4b369d5ull},
    {"pop", 3476, 0x6991e3ac235a313bull},
    {"sauce", 18240, 0x9ef25261aea78626ull},
    {"scoreCount", 33919, 0xc00abd78fcd54b67ull},
    {"sfx_point", 14408, 0xfff7610c2e76751cull},
    {"sfx_swoosh", 17648, 0x2cf35001b7fe025bull},
    {"sfx_wing", 5941, 0xc4ef18f05ec68bd7ull},
    {"showerWater", 77761, 0xc02cc06820824551ull},
    {"soapScrub", 29760, 0x3d4aec9ed52343b5ull},
    {"squash", 12590, 0xb0c2c96bb2df72d7ull},
    {"stoneBreak", 10755, 0xc182a78db55d375bull},
    {"woodBreak", 6159, 0xece156e465c3f3eaull},
    {"EventTension", 1843200, 0x6bf572693b0e8b0dull},
    {"HouseTheme", 1920000, 0x316999f49fc08ad4ull},
    {"MinigameArcade", 1645714, 0x18a4b3d2fe9f1afbull},
    {"MinigameBouncy", 1440000, 0x840c6b8d28083e42ull},
    {"MinigameSunny", 1645714, 0xbaac323578d8975cull},
};

// ASSERT macros return from this helper only, so the calling test goes on after a failure here.
// The count is checked first because the loop visits just the names in the table and would miss a
// newly added sound.
void ExpectGolden(SoundLibrary& lib, const char* pass) {
    ASSERT_EQ(lib.SoundNames().size() + lib.MusicNames().size(), std::size(kGolden)) << "a sound was added or removed";
    for (const Golden& g : kGolden) {
        // Effects and music are fetched through the same call. Reading the frames and samples
        // below makes a clip render if it has not done so yet.
        ClipPtr clip = lib.Get(g.name);
        ASSERT_TRUE(clip) << g.name;
        EXPECT_EQ(clip->Frames(), g.frames) << pass << ": " << g.name;
        EXPECT_EQ(Fnv(clip->Samples()), g.hash) << pass << ": " << g.name;
    }
}

// The first library starts with an empty cache folder and has to synthesize. The second finds the
// files the first one left, and both must match the same table bit for bit.
TEST(SoundCache, EverySoundPlaysTheSamplesItDidBeforeFromSynthAndFromCache) {
    const std::string cache = FreshDir("golden");
    {
        SoundLibrary lib(48000, cache);
        ASSERT_TRUE(lib.Load(SoundsRoot()));
        ExpectGolden(lib, "rendered");  // half on the worker, half on this thread as they race
        // The worker may still be writing files. Without this wait the count below could come up
        // short.
        lib.WaitForRenders();
    }
    // One file per sound, which also rules out temporary files left behind by the writer.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(std::size(kGolden)));
    SoundLibrary warm(48000, cache);
    ASSERT_TRUE(warm.Load(SoundsRoot()));
    ExpectGolden(warm, "from the cache");
    fs::remove_all(cache);
}

SfxRecipe Beep(float hz) {
    SfxRecipe r;
    r.name = "beep";
    SfxLayer l;
    l.wave = Wave::Sine;
    l.frequency = hz;
    l.envelope.sustain = 0.02f;
    l.envelope.decay = 0.02f;
    r.layers.push_back(l);
    return r;
}

// A read succeeds only if the key, channels, rate and content all match; otherwise it yields an
// empty optional and the caller has to render. The cases change one thing at a time against a file
// known to be good.
TEST(SoundCache, ReadsOnlyAnIntactFileOfTheSameKeyAndFormat) {
    const SoundCache cache(FreshDir("files"));
    const std::vector<float> samples = SynthesizeSfxSamples(Beep(440), 48000);
    const uint64_t key = SoundKey(Beep(440), 48000);
    EXPECT_FALSE(cache.Read("beep", key, 1, 48000)) << "nothing written yet";
    ASSERT_TRUE(cache.Write("beep", key, 1, 48000, samples));
    // Comparing an optional with a vector is true only if the optional holds a value and that
    // value is equal.
    EXPECT_EQ(cache.Read("beep", key, 1, 48000), samples);
    EXPECT_FALSE(cache.Read("beep", key + 1, 1, 48000)) << "another recipe";
    EXPECT_FALSE(cache.Read("beep", key, 2, 48000)) << "other channels";
    EXPECT_FALSE(cache.Read("beep", key, 1, 44100)) << "another rate";

    const std::string path = cache.PathOf("beep");
    const auto size = fs::file_size(path);
    {
        // Opening for both input and output keeps the existing content, so one byte in the middle
        // changes and the length does not. A size check alone would miss this.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2));
        f.put('\x5a');
    }
    EXPECT_FALSE(cache.Read("beep", key, 1, 48000)) << "a flipped sample byte";
    // Restores a good file, so the next failure comes from the cut alone.
    ASSERT_TRUE(cache.Write("beep", key, 1, 48000, samples));
    // Three bytes fewer leaves the last four-byte float incomplete.
    fs::resize_file(path, size - 3);
    EXPECT_FALSE(cache.Read("beep", key, 1, 48000)) << "a cut file";
    // Appends four bytes to the file already cut by three, which makes it size - 3 + 4 = size + 1
    // bytes long.
    std::ofstream(path, std::ios::app | std::ios::binary) << "xyz!";
    EXPECT_FALSE(cache.Read("beep", key, 1, 48000)) << "bytes after the samples";
    // Opening for output alone truncates, so these seven bytes are the entire file.
    std::ofstream(path, std::ios::binary) << "garbage";
    EXPECT_FALSE(cache.Read("beep", key, 1, 48000)) << "not a cache file";
    // A name becomes part of a file path, so one that climbs out of the folder must be refused
    // instead of written elsewhere.
    EXPECT_FALSE(cache.Write("../beep", key, 1, 48000, samples)) << "names stay in the folder";
    fs::remove_all(fs::path(path).parent_path());
}

// A content folder with one recipe, rendered by a library with a cache.
struct OneSound {
    std::string content = FreshDir("content"), cacheDir = FreshDir("cache");
    // The music folder stays empty, leaving beep as the only sound. A second call replaces the
    // recipe, which is how the test edits it.
    void Write(const std::string& json) {
        fs::create_directories(content + "/sounds/sfx");
        fs::create_directories(content + "/music");
        std::ofstream(content + "/sounds/sfx/beep.json") << json;
    }
    // Builds a new library on each call, so nothing in memory carries over and only the cache
    // folder links one call to the next. The samples are returned as a copy because the library is
    // gone when the function returns.
    std::vector<float> Render() {
        SoundLibrary lib(48000, cacheDir);
        EXPECT_TRUE(lib.Load(content));
        ClipPtr clip = lib.Get("beep");
        return clip ? clip->Samples() : std::vector<float>{};
    }
    ~OneSound() {
        fs::remove_all(content);
        fs::remove_all(cacheDir);
    }
};

// The cached file is named after the sound, not its recipe, so after an edit the stale rendering
// sits at the very path the new one needs. The stored key has to reveal that, and a damaged file
// must lead to the same result: render again and overwrite.
TEST(SoundCache, AChangedRecipeOrADamagedFileRendersAndRewrites) {
    OneSound s;
    const std::string low = R"({"layers": [{"wave": "sine", "frequency": 440, "envelope": {"sustain": 0.02, "decay": 0.02}}]})";
    const std::string high = R"({"layers": [{"wave": "sine", "frequency": 880, "envelope": {"sustain": 0.02, "decay": 0.02}}]})";
    s.Write(low);
    const std::vector<float> first = s.Render();
    ASSERT_FALSE(first.empty());
    // Ties the library's output to the synthesizer called directly, so the later comparisons rest
    // on a known result.
    EXPECT_EQ(first, SynthesizeSfxSamples(Beep(440), 48000));
    const std::string file = SoundCache(s.cacheDir).PathOf("beep");
    ASSERT_TRUE(fs::exists(file));

    s.Write(high);
    EXPECT_EQ(s.Render(), SynthesizeSfxSamples(Beep(880), 48000)) << "the old rendering must not play";
    // A read with the new key can succeed only if the file was replaced, not merely bypassed.
    EXPECT_TRUE(SoundCache(s.cacheDir).Read("beep", SoundKey(Beep(880), 48000), 1, 48000)) << "rewritten";

    std::ofstream(file, std::ios::binary) << "damaged";
    EXPECT_EQ(s.Render(), SynthesizeSfxSamples(Beep(880), 48000));
    EXPECT_TRUE(SoundCache(s.cacheDir).Read("beep", SoundKey(Beep(880), 48000), 1, 48000)) << "rewritten";
}

// A setting left out of the key would let an outdated cache file play after a recipe edit. When
// the synthesizer starts reading a new field, the key has to include it, and a case belongs here.
TEST(SoundKey, ChangesWithWhatTheSynthesizerReads) {
    const SfxRecipe base = Beep(440);
    const uint64_t k = SoundKey(base, 48000);
    // A separately built but equal recipe gives the same key, so the key depends on values and not
    // on object identity. Without that the cache would never hit after a restart.
    EXPECT_EQ(SoundKey(Beep(440), 48000), k);
    EXPECT_NE(SoundKey(base, 44100), k);
    // Applies one edit to a fresh copy of base, so each case is measured alone and edits do not
    // add up.
    auto changed = [&](auto edit) {
        SfxRecipe r = base;
        edit(r);
        return SoundKey(r, 48000) != k;
    };
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.seed = 2; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.layers[0].arpeggio = {0, 7}; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.layers[0].vowel = "a"; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.layers[0].gateDuty = 0.25f; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.layers[0].envelope.decayPower = 2.f; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.post.crushBits = 4; }));
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.post.peak = 0.5f; }));
    // The copy is identical to the first layer, so this fails if the key covers the distinct
    // layers but not their number.
    EXPECT_TRUE(changed([](SfxRecipe& r) { r.layers.push_back(r.layers[0]); }));

    std::vector<std::string> errors;
    std::vector<MusicSong> songs = LoadMusicSongs(SoundsRoot() + "/music", errors);
    ASSERT_FALSE(songs.empty());
    MusicSong song = songs.front();
    const uint64_t s = SoundKey(song, 48000);
    song.parts.front().notes.front().velocity += 0.1f;
    EXPECT_NE(SoundKey(song, 48000), s);
    // Starts again from the unedited song, so the instrument edit alone must change the key.
    song = songs.front();
    song.instruments.begin()->second.layers.front().duty += 0.1f;
    EXPECT_NE(SoundKey(song, 48000), s);
}

// The worker and four threads ask for the same clip at once. One of them renders while the rest
// wait for its result, so the counter must end at 1. The 20 ms sleep widens the window in which a
// second render could slip in.
TEST(LazyClip, RendersOnceWhicheverThreadsAsk) {
    std::atomic<int> renders{0};
    ClipPtr clip = MakeLazyClip("x", 2, 48000, [&](const std::atomic<bool>*) -> std::optional<std::vector<float>> {
        ++renders;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // 960 interleaved samples in two channels are 480 frames, the number each thread checks.
        return std::vector<float>(960, 0.25f);
    });
    // Creating the clip must not run the callback.
    EXPECT_FALSE(clip->IsRendered());
    SoundWorker worker;
    worker.Enqueue(clip);
    std::vector<std::thread> askers;
    std::atomic<int> right{0};
    // Each thread adds 1 if it saw the full clip. The total is checked on the main thread once all
    // have joined.
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&] { right += clip->Frames() == 480 && clip->Samples()[479] == 0.25f; });
    for (auto& t : askers) t.join();
    worker.WaitIdle();
    EXPECT_EQ(renders.load(), 1);
    EXPECT_EQ(right.load(), 4);
}

// The render callback gets a cancel flag from the worker and a null pointer when the clip is
// needed at once. Here it spins on the worker's flag, so a stop that only waited without raising
// the flag would hang the test.
TEST(SoundWorker, StoppingGivesUpTheClipInProgressWhichStillRendersWhenPlayed) {
    std::atomic<bool> started{false};
    ClipPtr slow = MakeLazyClip("slow", 1, 48000, [&](const std::atomic<bool>* cancel) -> std::optional<std::vector<float>> {
        // With no flag there is nobody to cancel, so the render runs to the end.
        if (!cancel) return std::vector<float>(100, 0.5f);
        // Lets the main thread hold off the stop until the worker is truly inside this render.
        started = true;
        while (!cancel->load()) std::this_thread::yield();
        // An empty optional means the render was given up, not that the clip is silent.
        return std::nullopt;
    });
    ClipPtr queued = MakeLazyClip("queued", 1, 48000, [](const std::atomic<bool>*) -> std::optional<std::vector<float>> {
        return std::vector<float>(7, 0.1f);
    });
    {
        SoundWorker worker;
        worker.Enqueue(slow);
        // Waits behind the slow clip, so it has not begun when the worker stops.
        worker.Enqueue(queued);
        while (!started) std::this_thread::yield();
    }  // stops: must not wait for the render to finish on its own
    // A cancelled clip goes back to being unrendered instead of keeping an empty result.
    EXPECT_FALSE(slow->IsRendered());
    EXPECT_FALSE(queued->IsRendered()) << "the queue is dropped";
    // Asking for the length renders on this thread without a flag, so the clip can still be played
    // after its worker is gone.
    EXPECT_EQ(slow->Frames(), 100);
    EXPECT_EQ(queued->Frames(), 7);
}

// One flag is already set and the other never is, covering both outcomes without threads or
// timing. The rate of 8000 makes a sixth of the frames that 48000 would, which keeps a whole song
// quick to render.
TEST(MusicRenderer, GivesUpWhenCancelledAndOtherwiseMatchesTheClip) {
    std::vector<std::string> errors;
    std::vector<MusicSong> songs = LoadMusicSongs(SoundsRoot() + "/music", errors);
    ASSERT_FALSE(songs.empty());
    const std::atomic<bool> cancelled{true}, running{false};
    EXPECT_FALSE(RenderMusicSamples(songs.front(), 8000, &cancelled));
    auto made = RenderMusicSamples(songs.front(), 8000, &running);
    ASSERT_TRUE(made);
    // Exact equality: passing a cancel flag that stays false must not alter a single sample.
    EXPECT_EQ(*made, RenderMusicSong(songs.front(), 8000)->Samples());
}

}  // namespace
