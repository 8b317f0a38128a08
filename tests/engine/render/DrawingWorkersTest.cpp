/*
 * Checks that a drawing's picture can be named by its commands, kept in a file and made on worker
 * threads without changing a pixel. Fingerprint tests compare keys of slightly edited routines;
 * file tests damage, trim and reuse pictures in a temporary folder. The worker tests render the
 * same scene with and without workers and compare the frames, then take pictures after the workers
 * have stopped. Worker state and its counters are shared by the whole process, so tests that start
 * workers stop them again and compare counters as differences.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/render/DrawingCache.h"
#include "engine/render/DrawingWorkers.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Wraps a routine as a 64 by 64 drawing whose one declared input is level; other values on the
// material are not declared as inputs.
Drawing Make(std::string name, std::function<void(Canvas&, const Material&, Vec2)> draw) {
    return Drawing{std::move(name), {64.f, 64.f}, std::move(draw), std::vector<DrawingInput>{{"level", 0.f}}};
}

// A drawing with a shadow, gradient, clip and filtered layer, whose look follows an input.
void Badge(Canvas& c, const Material& m, Vec2) {
    const float level = m.GetFloat("level", 0.5f);
    c.Shadow(Path::Circle({32.f, 34.f}, 22.f), {0.f, 0.f, 0.f, 0.4f}, 3.f, {0.f, 2.f});
    c.Fill(Path::Circle({32.f, 32.f}, 22.f), Paint::Linear({0.f, 10.f}, {0.f, 54.f}, {1.f, 0.8f, 0.2f, 1.f}, {0.9f, 0.3f, 0.1f, 1.f}));
    // The level sets the clip width: 0.5 gives 22 units, 0.75 gives 33. A different level
    // therefore changes the commands, and with them the fingerprint.
    c.PushClip(Path::Rect({10.f, 10.f, 44.f * level, 44.f}));
    c.Stroke(Path::Circle({32.f, 32.f}, 16.f), 5.f, Color{1.f, 1.f, 1.f, 0.8f});
    c.PopClip();
    c.PushLayer();
    c.Fill(Path::Star({32.f, 32.f}, 10.f, 4.f, 5), Color{0.2f, 0.4f, 1.f, 1.f});
    // Swaps red and blue, and halves alpha from x = 32 rightwards, so the result depends on both
    // colour and position.
    c.PopLayer(0.8f, [](const Color& px, Vec2 p) { return Color{px.b, px.g, px.r, p.x < 32.f ? px.a : px.a * 0.5f}; });
}

TEST(DrawingFingerprint, NamesExactlyWhatTheCommandsDraw) {
    Material m("m");
    m.SetFloat("level", 0.5f);
    const std::optional<std::uint64_t> base = DrawingFingerprint(Make("badge", Badge), m, {64, 64});
    ASSERT_TRUE(base);
    EXPECT_EQ(DrawingFingerprint(Make("another name", Badge), m, {64, 64}), base) << "the commands name it, not the name";

    Material other("m");
    other.SetFloat("level", 0.75f);
    Material unread("m");
    unread.SetFloat("level", 0.5f);
    unread.SetFloat("hue", 3.f);  // not an input of the drawing
    EXPECT_NE(DrawingFingerprint(Make("badge", Badge), other, {64, 64}), base);
    // One row more is enough for another key, since a picture belongs to one exact size.
    EXPECT_NE(DrawingFingerprint(Make("badge", Badge), m, {64, 65}), base);
    EXPECT_EQ(DrawingFingerprint(Make("badge", Badge), unread, {64, 64}), base);

    // Each edit of the routine, however small, gives another key.
    const std::function<void(Canvas&, const Material&, Vec2)> edits[] = {
        [](Canvas& c, const Material& m, Vec2 a) { Badge(c, m, a); c.Fill(Path::Rect({0.f, 0.f, 1.f, 1.f}), colors::White); },
        [](Canvas& c, const Material& m, Vec2 a) { c.Translate({0.01f, 0.f}); Badge(c, m, a); },
        [](Canvas& c, const Material&, Vec2) { c.Fill(Path::Circle({32.f, 32.f}, 22.f), Color{1.f, 0.8f, 0.2f, 1.f}); },
        [](Canvas& c, const Material&, Vec2) { c.Fill(Path::Circle({32.f, 32.f}, 22.f), Color{1.f, 0.8f, 0.21f, 1.f}); },
        [](Canvas& c, const Material&, Vec2) { c.Stroke(Path::Circle({32.f, 32.f}, 16.f), 5.f, colors::White); },
        [](Canvas& c, const Material&, Vec2) { c.Stroke(Path::Circle({32.f, 32.f}, 16.f), 5.5f, colors::White); },
        [](Canvas& c, const Material&, Vec2) { c.Stroke(Path::Circle({32.f, 32.f}, 16.f), 5.f, colors::White, LineCap::Butt); },
        [](Canvas& c, const Material&, Vec2) { c.Shadow(Path::Circle({32.f, 32.f}, 16.f), colors::Black, 2.f); },
        [](Canvas& c, const Material&, Vec2) { c.Shadow(Path::Circle({32.f, 32.f}, 16.f), colors::Black, 2.f, {1.f, 0.f}); },
        [](Canvas& c, const Material&, Vec2) { c.PushLayer(); c.PopLayer(0.5f); },
        [](Canvas& c, const Material&, Vec2) { c.PushLayer(); c.PopLayer(0.5f, [](const Color& p, Vec2) { return p; }); },
        [](Canvas& c, const Material&, Vec2) {
            // Differs from the entry before only in what the filter returns, so the key must
            // reflect the filter's effect and not merely that there is one.
            c.PushLayer();
            c.PopLayer(0.5f, [](const Color& p, Vec2) { return p.WithAlpha(p.a * 0.9f); });
        },
    };
    // Starts with the unedited key, so each edit is checked against the original and against the
    // edits before it.
    std::set<std::uint64_t> keys{*base};
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        std::optional<std::uint64_t> key = DrawingFingerprint(Make("badge", edits[i]), m, {64, 64});
        ASSERT_TRUE(key) << "edit " << i;
        EXPECT_TRUE(keys.insert(*key).second) << "edit " << i << " gives a key already seen";
    }

    // A routine that reads its own pixels back cannot be named by its commands.
    Drawing reader = Make("reader", [](Canvas& c, const Material&, Vec2) {
        c.Fill(Path::Rect({0.f, 0.f, 64.f, 64.f}), colors::White);
        // The white fill makes the pixel opaque, so the black circle is drawn. Which commands
        // follow depends on pixels, and a list of commands alone cannot capture that.
        if (c.PixelAt(3, 3).a > 0.5f) c.Fill(Path::Circle({32.f, 32.f}, 10.f), colors::Black);
    });
    EXPECT_FALSE(DrawingFingerprint(reader, m, {64, 64}));
    EXPECT_EQ(RenderDrawing(reader, m, {64, 64}).At(32, 32), (Color8{0, 0, 0, 255})) << "drawing it still reads pixels";
}

// Gives each test its own folder, named after the process and the test, so test processes running
// side by side do not share files.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pofo-pictures-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can be reused, so an old folder of the same name may still be there.
        fs::remove_all(dir);
    }
    void TearDown() override {
        // Must come before the removal: a worker still running could write a picture into the
        // folder while it is being deleted.
        DrawingWorkers::Start(0, {});  // stops them and forgets the folder
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(PictureFiles, ReadsBackOnlyAnIntactFileOfThatSize) {
    PictureCache cache(dir.string());
    Material m("m");
    const Image picture = RenderDrawing(Make("badge", Badge), m, {64, 64});
    ASSERT_TRUE(cache.Write(42, picture));
    EXPECT_TRUE(cache.Read(42, {64, 64}) == picture);
    EXPECT_FALSE(cache.Read(43, {64, 64})) << "another key";
    EXPECT_FALSE(cache.Read(42, {64, 63})) << "another size";

    const std::string path = cache.PathOf(42);
    // Taken from the intact file; the damage below and the final cut are placed relative to this
    // size.
    const auto bytes = fs::file_size(path);
    struct Damage {
        const char* what;
        std::function<void(std::fstream&)> apply;
    };
    const Damage damages[] = {
        {"a pixel changed", [&](std::fstream& f) { f.seekp(std::streamoff(bytes) - 7); f.put('\x5a'); }},
        {"the magic changed", [](std::fstream& f) { f.seekp(0); f.put('X'); }},
        {"a byte too many", [](std::fstream& f) { f.seekp(0, std::ios::end); f.put('\0'); }},
    };
    for (const Damage& d : damages) {
        // Writes an intact file again, so each damage is tested by itself and not on top of the
        // last one.
        ASSERT_TRUE(cache.Write(42, picture));
        {
            // Opened for reading and writing so the contents are kept. The inner block closes the
            // stream, which puts the change on disk before Read looks at it.
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            d.apply(f);
        }
        EXPECT_FALSE(cache.Read(42, {64, 64})) << d.what;
    }
    fs::resize_file(path, bytes / 2);
    EXPECT_FALSE(cache.Read(42, {64, 64})) << "cut short";
}

TEST_F(PictureFiles, TrimmingRemovesTheOldestFilesFirst) {
    PictureCache cache(dir.string());
    // The same picture under each key makes the files equal in size, so the limits below can be
    // given in whole files.
    const Image picture(32, 32, {1, 2, 3, 255});
    const auto now = fs::file_time_type::clock::now();
    for (std::uint64_t key = 1; key <= 4; ++key) {
        ASSERT_TRUE(cache.Write(key, picture));
        // Times are set by hand because files written in quick succession could share one. Key 1
        // becomes 9 hours old and key 4 becomes 6.
        fs::last_write_time(cache.PathOf(key), now - std::chrono::hours(10 - key));  // key 1 the oldest
    }
    const auto each = fs::file_size(cache.PathOf(1));
    cache.Trim(each * 4);
    EXPECT_TRUE(fs::exists(cache.PathOf(1))) << "within the limit nothing goes";
    // The limit is two and a half files. Dropping key 1 leaves three, still too many; dropping key
    // 2 leaves two, and trimming stops.
    cache.Trim(each * 2 + each / 2);
    EXPECT_FALSE(fs::exists(cache.PathOf(1)));
    EXPECT_FALSE(fs::exists(cache.PathOf(2)));
    EXPECT_TRUE(cache.Read(3, {32, 32}) == picture);
    EXPECT_TRUE(cache.Read(4, {32, 32}) == picture);
}

TEST_F(PictureFiles, ADamagedOrChangedDrawingIsDrawnAgainAndRewritten) {
    DrawingWorkers::Start(1, dir.string());
    Material m("m");
    m.SetFloat("level", 0.5f);
    const Drawing badge = Make("badge", Badge);
    // Drawn directly, without the workers, as the reference for what Produce returns.
    const Image drawn = RenderDrawing(badge, m, {64, 64});

    // Taken before the first Produce, because earlier tests may already have raised the counters.
    const DrawingWorkerStats s0 = DrawingWorkers::Stats();
    EXPECT_TRUE(DrawingWorkers::Produce(badge, m, {64, 64}) == drawn);
    // Waits for the workers to finish, so that the file is there when the test looks for it.
    DrawingWorkers::Drain();
    const std::string path = PictureCache(dir.string()).PathOf(*PictureCache::KeyOf(badge, m, {64, 64}));
    ASSERT_TRUE(fs::exists(path));
    EXPECT_TRUE(DrawingWorkers::Produce(badge, m, {64, 64}) == drawn);
    const DrawingWorkerStats s1 = DrawingWorkers::Stats();
    // The first Produce drew the picture and the second loaded it from the file, so each counter
    // rises by one.
    EXPECT_EQ(s1.drawn - s0.drawn, 1);
    EXPECT_EQ(s1.loaded - s0.loaded, 1);

    // A single missing byte must be enough to reject the file.
    fs::resize_file(path, fs::file_size(path) - 1);
    EXPECT_TRUE(DrawingWorkers::Produce(badge, m, {64, 64}) == drawn);
    DrawingWorkers::Drain();
    EXPECT_EQ(DrawingWorkers::Stats().drawn - s1.drawn, 1) << "the damaged file is ignored";
    EXPECT_TRUE(DrawingWorkers::Produce(badge, m, {64, 64}) == drawn);
    // Only one load since s1: the attempt on the damaged file does not count as loaded.
    EXPECT_EQ(DrawingWorkers::Stats().loaded - s1.loaded, 1) << "and was rewritten";

    // The same name with a changed routine finds no file: it is drawn, not loaded stale.
    const Drawing changed = Make("badge", [](Canvas& c, const Material& mat, Vec2 a) {
        Badge(c, mat, a);
        c.Fill(Path::Rect({0.f, 0.f, 8.f, 8.f}), colors::Black);
    });
    const Image changedPicture = DrawingWorkers::Produce(changed, m, {64, 64});
    EXPECT_TRUE(changedPicture == RenderDrawing(changed, m, {64, 64}));
    // The black corner makes the two pictures differ, so a stale file would be noticed.
    EXPECT_FALSE(changedPicture == drawn);
}

// A scene of drawings: translucent ones over an opaque full-canvas backdrop over hidden ones.
struct Scene {
    // Uses the same routine as badge, but Frame asks for it at 96 by 64 and for badge at 48 by 48,
    // so they are two separate pictures.
    Drawing hidden = Make("hidden", Badge);
    Drawing backdrop{"backdrop", {}, [](Canvas& c, const Material&, Vec2 a) {
                         c.Fill(Path::Rect({0.f, 0.f, a.x, a.y}), Paint::Linear({0.f, 0.f}, {0.f, a.y}, Color{0.7f, 0.6f, 1.f, 1.f},
                                                                              Color{1.f, 0.9f, 0.7f, 1.f}));
                     }, std::vector<DrawingInput>{}};
    Drawing badge = Make("badge", Badge);
    // Covers the canvas too, but translucent: what is under it still shows.
    Drawing veil{"veil", {}, [](Canvas& c, const Material&, Vec2 a) {
                     c.Fill(Path::Rect({0.f, 0.f, a.x, a.y}), Color{0.1f, 0.f, 0.3f, 0.35f});
                 }, std::vector<DrawingInput>{}};

    // Draws one frame; with `covered`, the backdrop hides what is under it, else a veil.
    void Frame(Renderer& r, DrawingCache& cache, bool covered, Material& m) {
        r.BeginFrame(colors::Black);
        Quad q;
        q.pivot = {0.f, 0.f};
        q.size = {96.f, 64.f};
        q.texture = cache.Get(hidden, m, {96, 64});
        r.Draw(q);
        q.texture = cache.Get(covered ? backdrop : veil, m, {96, 64});
        // Orders 0 to 3 stack the hidden drawing, the cover, the badge and the text from bottom to
        // top.
        q.order = 1;
        r.Draw(q);
        q.texture = cache.Get(badge, m, {48, 48});
        q.size = {48.f, 48.f};
        q.position = {20.f, 8.f};
        q.order = 2;
        r.Draw(q);
        TextStyle style;
        style.size = 14.f;
        style.outline = TextOutline{colors::Black, 2.f};
        TextDraw where;
        where.box = {4.f, 40.f, 90.f, 24.f};
        where.order = 3;
        r.DrawText("Pofo 7", style, where);
        r.EndFrame();
    }
};

// Renders one frame for each entry of covered and returns the pixels of the last, or nothing if no
// renderer could be opened. Without workers the pictures are drawn on the calling thread.
std::optional<Image> Draw(bool workers, const std::vector<bool>& covered, std::size_t* pendingAfterFirst = nullptr) {
    if (workers) DrawingWorkers::Start(3, {});
    std::optional<Image> last;
    {
        // Renderer, cache and scene live in this inner block, so they are gone before the workers
        // are stopped. The cache refers to the renderer and is declared after it, so it is
        // destroyed first.
        auto r = SdlRenderer::OpenOffscreen({96, 64}, {96.f, 64.f});
        if (!r) return std::nullopt;
        DrawingCache cache(*r);
        Scene scene;
        Material m("m");
        m.SetFloat("level", 0.6f);
        for (std::size_t i = 0; i < covered.size(); ++i) {
            scene.Frame(*r, cache, covered[i], m);
            // Counted before the next frame, while the first frame's unneeded pictures are still
            // outstanding.
            if (i == 0 && pendingAfterFirst) *pendingAfterFirst = r->PendingCount();
            last = r->ReadPixels();
        }
    }
    DrawingWorkers::Stop();
    return last;
}

TEST(DrawingWorkers, FramesLookTheSameAsDrawnOnTheMainThread) {
    // The longer sequences change the cover between frames. In {true, false} the second frame must
    // show the hidden drawing that the first one left to the workers.
    for (const std::vector<bool>& covered : {std::vector<bool>{true}, {true, false}, {false, true, false}}) {
        std::optional<Image> alone = Draw(false, covered);
        std::size_t pending = 0;
        std::optional<Image> shared = Draw(true, covered, &pending);
        ASSERT_TRUE(alone && shared);
        // Compared pixel for pixel without a tolerance, so worker threads must give exactly the
        // main thread's result.
        EXPECT_TRUE(*alone == *shared) << "frames " << covered.size();
        // Under the opaque backdrop the first frame waits for nothing it does not show.
        EXPECT_EQ(pending, covered[0] ? 1u : 0u) << "under the backdrop the hidden drawing is left to the workers";
    }
}

TEST(DrawingWorkers, AStoppedWorkerLeavesEveryPictureToBeDrawnWhenTaken) {
    DrawingWorkers::Start(2, {});
    Material m("m");
    std::vector<std::shared_ptr<PendingPicture>> pictures;
    for (int i = 0; i < 12; ++i) {
        m.SetFloat("level", 0.05f * float(i));
        // Twelve large pictures for two workers, so that some are likely to be waiting when Stop
        // comes. The level changes again right after each Submit, so a picture must keep the one
        // it was submitted with.
        pictures.push_back(DrawingWorkers::Submit(Make("badge", Badge), m, {256, 256}));
        pictures.back()->Hurry();  // some start, the rest stay queued
    }
    DrawingWorkers::Stop();
    EXPECT_FALSE(DrawingWorkers::Running());
    for (int i = 0; i < 12; ++i) {
        m.SetFloat("level", 0.05f * float(i));
        // Taken after Stop, so a picture that no worker finished must still come out complete. The
        // level is computed by the same expression as above, which makes the reference exact.
        EXPECT_TRUE(pictures[std::size_t(i)]->Take() == RenderDrawing(Make("badge", Badge), m, {256, 256})) << i;
    }
}

}  // namespace
}  // namespace engine
