/*
 * Reads sound recipes from JSON, either with layers of their own or as variants of another recipe.
 * LoadSfxRecipes collects a folder's files and calls ParseSfxRecipe on each once its base is
 * settled, passing a lookup into the finished recipes. ParseSfxRecipe leaves the changes to a
 * base's layers to ReadVariant. Problems are appended to a shared error list, and a recipe with
 * errors is dropped while the others still load.
 */
#include "engine/audio/SfxRecipeLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/detail/JsonFields.h"
#include "engine/audio/detail/SfxFields.h"

namespace engine::audio {
namespace {

using detail::JsonFields;

// A variant's time stretch: envelopes and steps get longer, motions per second slower.
void Stretch(SfxLayer& l, float k) {
    // Durations are multiplied by k and rates divided by it. The slide's change is per second
    // squared, so it is divided twice: with k = 2, a slide of 1 becomes 0.5 and a deltaSlide of 4
    // becomes 1.
    l.delay *= k;
    l.envelope.attack *= k;
    l.envelope.sustain *= k;
    l.envelope.decay *= k;
    l.arpeggioStep *= k;
    l.repeat *= k;
    l.vibratoDelay *= k;
    l.vowelGlide *= k;
    l.slide /= k;
    l.deltaSlide /= k * k;
    l.dutySweep /= k;
    l.lowPassSweep /= k;
    l.highPassSweep /= k;
    l.phaserSweep /= k;
    l.gateRate /= k;
    l.tremoloRate /= k;
}

void Transpose(SfxLayer& l, float semitones) {
    // Twelve semitones double the frequency. The limits move along with it, so a slide keeps its
    // range relative to the start pitch until a clamp applies.
    const float f = std::exp2(semitones / 12.f);
    l.frequency = std::clamp(l.frequency * f, 1.f, 20000.f);
    l.minFrequency = std::clamp(l.minFrequency * f, 1.f, 20000.f);
    l.maxFrequency = std::clamp(l.maxFrequency * f, 1.f, 24000.f);
}

// Works on a copy of the base, in a fixed order: transpose and stretch first, then allLayers on
// top of the changed values, then the added layers, which are neither transposed nor stretched.
SfxRecipe ReadVariant(JsonFields& top, const SfxRecipe& base) {
    SfxRecipe r = base;
    const float transpose = top.Number("transpose", 0.f, -48.f, 48.f);
    const float stretch = top.Number("stretch", 1.f, 0.1f, 10.f);
    for (auto& l : r.layers) {
        Transpose(l, transpose);
        Stretch(l, stretch);
    }
    if (const auto* all = top.Object("allLayers")) {
        // The same changes go into every base layer; report problems once.
        for (size_t i = 0; i < r.layers.size(); ++i) {
            std::vector<std::string> quiet;
            JsonFields f = i == 0 ? top.Child(*all, "allLayers") : JsonFields(*all, top.File(), "allLayers", quiet);
            r.layers[i] = detail::ReadSfxLayer(f, r.layers[i]);
            if (i == 0) f.Finish();
        }
    }
    auto extra = detail::ReadSfxLayers(top, "addLayers", false);
    r.layers.insert(r.layers.end(), extra.begin(), extra.end());
    return r;
}

}  // namespace

std::optional<SfxRecipe> ParseSfxRecipe(std::string_view text, const std::string& name, const std::string& file,
                                        const RecipeLookup& lookup, std::vector<std::string>& errors) {
    // The list may already hold errors from other files, so success means that the count has not
    // grown, not that the list is empty.
    const size_t before = errors.size();
    nlohmann::json root;
    if (!detail::ParseJsonObject(text, file, root, errors)) return std::nullopt;

    JsonFields top(root, file, "", errors);
    SfxRecipe recipe;
    const std::string baseName = top.String("base", "");
    if (!baseName.empty()) {
        // An empty lookup is allowed and makes every named base unknown.
        const SfxRecipe* base = lookup ? lookup(baseName) : nullptr;
        if (!base) {
            top.Error("base", "no sound named \"" + baseName + "\" to make a variant of");
            return std::nullopt;
        }
        recipe = ReadVariant(top, *base);
    } else {
        recipe.layers = detail::ReadSfxLayers(top, "layers", true);
    }
    recipe.name = name;
    // Variants keep their base's noise unless they ask for another seed.
    recipe.seed = static_cast<uint32_t>(top.Int("seed", static_cast<int>(baseName.empty() ? 1 : recipe.seed), 0, 1 << 30));
    // A variant starts from its base's post settings, a plain recipe from the defaults.
    if (const auto* post = top.Object("post")) {
        auto p = top.Child(*post, "post");
        recipe.post = detail::ReadSfxPost(p, recipe.post);
        p.Finish();
    }
    // Runs before the count is compared, so anything reported here also rejects the recipe.
    top.Finish();
    if (errors.size() != before) return std::nullopt;
    return recipe;
}

std::vector<SfxRecipe> LoadSfxRecipes(const std::string& folder, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    // A file waiting for its base; the text is kept so that parsing later needs no second read.
    struct Pending {
        std::string name, file, text, base;
    };
    std::vector<Pending> pending;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder + ": no such folder of sound recipes");
        return {};
    }
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Pending p{entry.path().stem().string(), entry.path().string(), {}, {}};
        if (!detail::ReadTextFile(p.file, p.text, errors)) continue;
        // Parses without exceptions. Broken JSON is no object, so the file counts as having no
        // base and goes on to ParseSfxRecipe in the first sweep.
        nlohmann::json peek = nlohmann::json::parse(p.text, nullptr, false);
        if (peek.is_object() && peek.contains("base") && peek["base"].is_string()) p.base = peek["base"].get<std::string>();
        pending.push_back(std::move(p));
    }
    // Directory order is unspecified; sorting keeps the order of processing and of its errors the
    // same on each run.
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.name < b.name; });

    std::map<std::string, SfxRecipe, std::less<>> done;
    std::vector<std::string> failed;
    // Returns pointers into the map, which stay valid while further recipes are added.
    const RecipeLookup lookup = [&](std::string_view n) -> const SfxRecipe* {
        auto it = done.find(n);
        return it == done.end() ? nullptr : &it->second;
    };
    // Bases first, then variants whose base is ready, until nothing moves.
    bool progress = true;
    // If a builds on b and b on c, the first sweep finishes c, the second b and the third a. Each
    // sweep that makes progress removes at least one entry, so the loop ends.
    while (!pending.empty() && progress) {
        progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const bool baseFailed = std::find(failed.begin(), failed.end(), it->base) != failed.end();
            if (!it->base.empty() && !done.contains(it->base) && !baseFailed) {
                ++it;
                continue;
            }
            if (baseFailed) {
                errors.push_back(it->file + ": key \"base\": the sound \"" + it->base + "\" has errors, so this variant is left out");
                // Marking the variant as failed too passes the failure on to variants built on it.
                failed.push_back(it->name);
            } else if (auto r = ParseSfxRecipe(it->text, it->name, it->file, lookup, errors))
                done.emplace(it->name, std::move(*r));
            else
                failed.push_back(it->name);
            it = pending.erase(it);
            progress = true;
        }
    }
    // What is left waits for a base that never came: either no file has that name, or the bases
    // lead back to each other.
    for (const auto& p : pending)
        errors.push_back(p.file + ": key \"base\": no sound named \"" + p.base + "\" to make a variant of (or the bases form a loop)");

    std::vector<SfxRecipe> out;
    // The map is ordered by name, and so is the result. Moving the recipes out is fine here
    // because lookup is no longer called.
    for (auto& [n, r] : done) out.push_back(std::move(r));
    return out;
}

}  // namespace engine::audio
