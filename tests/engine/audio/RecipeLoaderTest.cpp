// Content readers: sound recipes, variants, recipe folders and mixer layouts, with their errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/MixerLayout.h"
#include "engine/audio/SfxRecipeLoader.h"

using namespace engine::audio;

namespace {

// Plain pointers are enough here because the table below holds only string literals, which live
// for the whole program.
struct BadRecipe {
    const char* json;
    const char* message;  // expected in the one error, after the file name
};

class RecipeErrors : public testing::TestWithParam<BadRecipe> {};

// The recipe name and the file name are passed separately, and errors must start with the file
// name. The lookup is nullptr, so the case that names a base also checks that a parse without a
// lookup reports the base as unknown.
TEST_P(RecipeErrors, NameTheFileAndTheKey) {
    std::vector<std::string> errors;
    const auto r = ParseSfxRecipe(GetParam().json, "boing", "sounds/boing.json", nullptr, errors);
    EXPECT_FALSE(r.has_value());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind("sounds/boing.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// Besides wrong types and ranges, the table pins three stricter rules. A misspelled key such as
// "frequncy" is an error instead of being ignored. Keys that contradict each other are reported
// under one of them, as with a minimum of 500 above a maximum of 100. An envelope whose three
// times are all zero is refused. Layer indices in the messages count from zero.
INSTANTIATE_TEST_SUITE_P(
    Recipe, RecipeErrors,
    testing::Values(
        BadRecipe{"{\"layers\": [", "JSON syntax error"}, BadRecipe{"[1, 2]", "expected a JSON object"},
        BadRecipe{"{}", "key \"layers\": missing"}, BadRecipe{"{\"layers\": []}", "key \"layers\": empty"},
        BadRecipe{"{\"layers\": [{\"wave\": \"sqare\"}]}", "key \"layers[0].wave\": expected one of square, saw"},
        BadRecipe{"{\"layers\": [{}, {\"envelope\": {\"decay\": -1}}]}",
                  "key \"layers[1].envelope.decay\": expected a number from 0 to 30, got -1"},
        BadRecipe{"{\"layers\": [{\"frequency\": \"high\"}]}", "key \"layers[0].frequency\": expected a number, got \"high\""},
        BadRecipe{"{\"layers\": [{\"frequncy\": 440}]}", "key \"layers[0].frequncy\": unknown key"},
        BadRecipe{"{\"layers\": [{}], \"post\": {\"crushBits\": 1}}", "key \"post.crushBits\""},
        BadRecipe{"{\"layers\": [{}], \"post\": {\"peak\": 2}}", "key \"post.peak\": expected a number from 0.01 to 0.98"},
        BadRecipe{"{\"layers\": [{\"minFrequency\": 500, \"maxFrequency\": 100}]}", "key \"layers[0].minFrequency\""},
        BadRecipe{"{\"layers\": [{\"envelope\": {\"attack\": 0, \"sustain\": 0, \"decay\": 0}}]}", "key \"layers[0].envelope\""},
        BadRecipe{"{\"layers\": [{\"toVowel\": \"a\"}]}", "key \"layers[0].toVowel\": needs a starting"},
        BadRecipe{"{\"base\": \"Missing\"}", "key \"base\": no sound named \"Missing\""},
        BadRecipe{"{\"layers\": [{}], \"seed\": 1.5}", "key \"seed\": expected a whole number"}));

TEST(Recipe, ReadsLayersAndDefaults) {
    std::vector<std::string> errors;
    // The JSON carries no name, so the result takes it from the "beep" argument. Decay is set but
    // attack is not, which lets one envelope show both a read value and a default.
    const auto r = ParseSfxRecipe(
        R"({"seed": 7, "layers": [{"wave": "sine", "frequency": 880, "arpeggio": [0, 12], "envelope": {"decay": 0.5}},
                                  {"wave": "noise", "delay": 0.1}], "post": {"echoDelay": 0.2}})",
        "beep", "beep.json", nullptr, errors);
    // Unlike a bare errors[0], this message also copes with a parse that fails without reporting
    // anything.
    ASSERT_TRUE(r) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(r->name, "beep");
    EXPECT_EQ(r->seed, 7u);
    ASSERT_EQ(r->layers.size(), 2u);
    EXPECT_EQ(r->layers[0].wave, Wave::Sine);
    EXPECT_EQ(r->layers[0].arpeggio, (std::vector<float>{0.f, 12.f}));
    EXPECT_FLOAT_EQ(r->layers[0].envelope.decay, 0.5f);
    // Defaults are compared with a freshly constructed struct instead of a literal, so changing a
    // default in the header does not break this test, while a parser that zeroes unset keys does.
    EXPECT_FLOAT_EQ(r->layers[0].envelope.attack, SfxEnvelope{}.attack);
    EXPECT_EQ(r->layers[1].wave, Wave::Noise);
    EXPECT_FLOAT_EQ(r->post.echoDelay, 0.2f);
    EXPECT_FLOAT_EQ(r->post.peak, SfxPost{}.peak);
}

// Transpose 12 is one octave up, so 440 becomes 880 and 220 becomes 440. Stretch 2 doubles times,
// taking the decay from 0.2 to 0.4, and halves the slide from 1 to 0.5.
TEST(Recipe, VariantTransformsItsBase) {
    std::vector<std::string> errors;
    const auto base = ParseSfxRecipe(
        R"({"seed": 3, "layers": [{"frequency": 440, "slide": 1, "envelope": {"sustain": 0.1, "decay": 0.2}},
                                  {"frequency": 220}], "post": {"echoDelay": 0.1}})",
        "Nom", "Nom.json", nullptr, errors);
    // This must hold before the lookup below is used, because the lookup dereferences base.
    ASSERT_TRUE(base);
    // Returns a pointer to the parsed base, or nullptr for an unknown name. It captures base by
    // reference, so base has to outlive each parse that uses the lookup.
    const RecipeLookup lookup = [&](std::string_view n) { return n == "Nom" ? &*base : nullptr; };
    const auto v = ParseSfxRecipe(
        R"({"base": "Nom", "transpose": 12, "stretch": 2, "allLayers": {"lowPass": 900},
            "addLayers": [{"wave": "noise"}], "post": {"crushBits": 5}})",
        "NomRAD", "NomRAD.json", lookup, errors);
    ASSERT_TRUE(v) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(v->name, "NomRAD");
    EXPECT_EQ(v->seed, 3u) << "a variant keeps its base's noise";
    ASSERT_EQ(v->layers.size(), 3u);
    EXPECT_FLOAT_EQ(v->layers[0].frequency, 880.f);
    EXPECT_FLOAT_EQ(v->layers[1].frequency, 440.f);
    EXPECT_FLOAT_EQ(v->layers[0].envelope.decay, 0.4f);
    EXPECT_FLOAT_EQ(v->layers[0].slide, 0.5f);
    // "allLayers" has to reach both layers taken from the base, not just the first.
    EXPECT_FLOAT_EQ(v->layers[0].lowPass, 900.f);
    EXPECT_FLOAT_EQ(v->layers[1].lowPass, 900.f);
    // Added layers go after the inherited ones, so the noise layer has index 2 and the base layers
    // keep their positions.
    EXPECT_EQ(v->layers[2].wave, Wave::Noise);
    // The variant's "post" holds only crushBits. It is merged over the base's settings key by key;
    // replacing the whole block would lose the echo.
    EXPECT_FLOAT_EQ(v->post.echoDelay, 0.1f) << "unset post keys come from the base";
    EXPECT_EQ(v->post.crushBits, 5);
}

// A scratch folder that lives as long as the object. The process id keeps parallel runs apart and
// the test name keeps tests apart. Construct it only inside a running test, since
// current_test_info() returns null elsewhere.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("pofo_audio_" + std::to_string(::getpid()) + "_" +
                                                                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A parameterized test's name contains a slash, such as "NameTheFileAndTheKey/0", so the
        // path can be nested and its parents must be created too.
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file. Writing the same name again replaces the content.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Of seven files, three load, three give one error each, and notes.txt is passed over without an
// error. zapEVILRAD builds on zapEVIL, itself a variant, so bases must be resolved through more
// than one level.
TEST(RecipeFolder, LoadsGoodFilesAndReportsTheRest) {
    TempDir dir;
    dir.Write("zap.json", R"({"layers": [{"frequency": 900}]})");
    dir.Write("zapEVIL.json", R"({"base": "zap", "transpose": -7})");
    dir.Write("zapEVILRAD.json", R"({"base": "zapEVIL", "post": {"crushBits": 4}})");
    dir.Write("broken.json", R"({"layers": [{"wave": 3}]})");
    dir.Write("orphan.json", R"({"base": "nothing"})");
    dir.Write("brokenEVIL.json", R"({"base": "broken", "transpose": -7})");
    dir.Write("notes.txt", "not a recipe");
    std::vector<std::string> errors;
    const auto recipes = LoadSfxRecipes(dir.Path(), errors);
    std::vector<std::string> names;
    for (const auto& r : recipes) names.push_back(r.name);
    // The comparison includes the order: a base comes before the variants built on it.
    EXPECT_EQ(names, (std::vector<std::string>{"zap", "zapEVIL", "zapEVILRAD"}));
    // Stops here on a different count, because the next line indexes three errors.
    ASSERT_EQ(errors.size(), 3u);
    // The messages are joined and searched as one text, so the order in which files are reported
    // does not matter.
    std::string all = errors[0] + "\n" + errors[1] + "\n" + errors[2];
    EXPECT_NE(all.find("broken.json: key \"layers[0].wave\""), std::string::npos) << all;
    // A base that exists but failed to parse gets its own message, distinct from the orphan's base
    // that is nowhere in the folder. The maintainer of brokenEVIL.json is thus pointed at
    // broken.json.
    EXPECT_NE(all.find("brokenEVIL.json: key \"base\": the sound \"broken\" has errors"), std::string::npos) << all;
    EXPECT_NE(all.find("orphan.json: key \"base\": no sound named \"nothing\""), std::string::npos) << all;
}

// An absent folder gives an empty list and exactly one error that contains the path, so it can be
// told apart from a folder that is merely empty.
TEST(RecipeFolder, MissingFolderIsAnError) {
    std::vector<std::string> errors;
    EXPECT_TRUE(LoadSfxRecipes("/nonexistent/pofo/sounds", errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/pofo/sounds"), std::string::npos);
}

struct BadLayout {
    const char* json;
    const char* message;
};

class LayoutErrors : public testing::TestWithParam<BadLayout> {};

// The layout loader takes a path, not text, so each case goes through a real file. That path
// starts with the temporary folder, hence a search for "mixer.json: " instead of a check at
// position 0.
TEST_P(LayoutErrors, NameTheFileAndTheKey) {
    TempDir dir;
    dir.Write("mixer.json", GetParam().json);
    MixerLayout layout;
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadMixerLayout(dir.Path() + "/mixer.json", layout, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("mixer.json: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// Most cases are well-formed JSON whose names do not resolve: a parent, a snapshot group or a base
// that was not declared, or an exposed parameter that a group does not have. The volume case is
// about range, with 50 above the limit of 20.
INSTANTIATE_TEST_SUITE_P(
    Mixer, LayoutErrors,
    testing::Values(BadLayout{R"({"snapshots": []})", "key \"groups\": missing"},
                    BadLayout{R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Bus"}]})",
                              "key \"groups[1].parent\": \"Bus\" is not a group"},
                    BadLayout{R"({"groups": [{"name": "Master"}], "exposed": {"Vol": "Master.loudness"}})",
                              "key \"exposed.Vol\": expected \"Group.param\""},
                    BadLayout{R"({"groups": [{"name": "Master"}], "snapshots": [{"groups": {"Music": {}}}]})",
                              "key \"snapshots[0].groups.Music\": not a group"},
                    BadLayout{R"({"groups": [{"name": "Master"}], "snapshots": [{"groups": {"Master": {"volume": 50}}}]})",
                              "key \"snapshots[0].groups.Master.volume\": expected a number from -80 to 20"},
                    BadLayout{R"({"groups": [{"name": "Master"}], "snapshots": [{"name": "B", "base": "A"}]})",
                              "key \"snapshots[0].base\""}));

// Drug names Normal as its base, so it starts with Music's lowPass of 5000 and adds a Master pitch
// of -30 on top.
TEST(MixerLayoutFile, SnapshotsBuildOnTheirBase) {
    TempDir dir;
    dir.Write("mixer.json", R"({
      "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
      "exposed": {"MusicVolume": "Music.volume"},
      "snapshots": [{"name": "Normal", "groups": {"Music": {"lowPass": 5000}}},
                    {"name": "Drug", "base": "Normal", "groups": {"Master": {"pitch": -30}}}]})");
    MixerLayout layout;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadMixerLayout(dir.Path() + "/mixer.json", layout, errors)) << errors[0];
    ASSERT_EQ(layout.snapshots.size(), 2u);
    // Snapshot groups are indexed in the order of the "groups" array: 0 is Master, 1 is Music.
    EXPECT_FLOAT_EQ(layout.snapshots[1].groups[1][GroupParam::LowPass], 5000.f);
    EXPECT_FLOAT_EQ(layout.snapshots[1].groups[0][GroupParam::Pitch], -30.f);
    // Normal must keep pitch 0. This would fail if building Drug changed its base instead of a
    // copy.
    EXPECT_FLOAT_EQ(layout.snapshots[0].groups[0][GroupParam::Pitch], 0.f);
    ASSERT_NE(layout.FindExposed("MusicVolume"), nullptr);
    // "Music.volume" is resolved to a group index at load time, so it depends on the order of the
    // groups too.
    EXPECT_EQ(layout.FindExposed("MusicVolume")->group, 1);
}

}  // namespace
