/*
 * Builds, looks up and checks the tables that describe a mixer: the group tree, the snapshots and
 * the exposed parameter names. Groups are referred to by index everywhere, so a layout is built
 * groups first, and the exposed names and snapshots that point at them come after. A parent sits
 * at a lower index than its children, an order that AddGroup and the loader produce and Validate
 * enforces. LoadMixerLayout fills a local layout, collects errors as it goes, and hands the result
 * over only when no error was added and Validate agrees.
 */
#include "engine/audio/MixerLayout.h"

#include "engine/audio/Dsp.h"
#include "engine/audio/detail/JsonFields.h"

namespace engine::audio {
namespace {

// Indexed by the GroupParam value, so the order must follow the enum. A name left out at the end
// would still compile and leave an empty string for that parameter.
constexpr std::string_view kParamNames[kGroupParamCount] = {
    "volume", "lowPass", "highPass", "pitch", "wobbleDepth", "wobbleRate", "reverbSend", "drive", "crushBits", "ringMod"};

struct Range {
    float min, max;
};
// In the same enum order as kParamNames. The loader passes these limits along with each snapshot
// number it reads.
constexpr Range kParamRanges[kGroupParamCount] = {
    {-80.f, 20.f},     // volume dB
    {10.f, 24000.f},   // lowPass Hz
    {10.f, 24000.f},   // highPass Hz
    {-2400.f, 2400.f}, // pitch cents
    {0.f, 1200.f},     // wobbleDepth cents
    {0.f, 50.f},       // wobbleRate Hz
    {-80.f, 20.f},     // reverbSend dB
    {0.f, 1.f},        // drive
    {0.f, 16.f},       // crushBits
    {0.f, 5000.f},     // ringMod Hz
};

}  // namespace

std::string_view GroupParamName(GroupParam p) { return kParamNames[static_cast<int>(p)]; }

// Matches the whole name, case included; out is left untouched when nothing matches.
bool ParseGroupParam(std::string_view name, GroupParam& out) {
    for (int i = 0; i < kGroupParamCount; ++i)
        if (kParamNames[i] == name) {
            out = static_cast<GroupParam>(i);
            return true;
        }
    return false;
}

void GroupParamRange(GroupParam p, float& min, float& max) {
    min = kParamRanges[static_cast<int>(p)].min;
    max = kParamRanges[static_cast<int>(p)].max;
}

// A zero-filled GroupParams is not neutral: 0 would be a cutoff below the 10 Hz minimum, and a
// reverb send of 0 dB is unity gain rather than off. That is why each value is set here.
GroupParams GroupParams::Neutral() {
    GroupParams p;
    p[GroupParam::Volume] = 0.f;
    p[GroupParam::LowPass] = 22000.f;
    p[GroupParam::HighPass] = 10.f;
    p[GroupParam::Pitch] = 0.f;
    p[GroupParam::WobbleDepth] = 0.f;
    p[GroupParam::WobbleRate] = 0.5f;
    p[GroupParam::ReverbSend] = kSilentDb;
    p[GroupParam::Drive] = 0.f;
    p[GroupParam::CrushBits] = 0.f;
    p[GroupParam::RingMod] = 0.f;
    return p;
}

MixerLayout MixerLayout::Default() {
    MixerLayout l;
    // The master goes in by hand because AddGroup needs a parent that already exists. The snapshot
    // is added before the other groups so that AddGroup extends it, which keeps one settings entry
    // per group.
    l.groups.push_back({"Master", -1});
    l.snapshots.push_back({"Normal", {GroupParams::Neutral()}});
    l.AddGroup("Music", "Master");
    l.AddGroup("SFX", "Master");
    l.AddGroup("Voice", "Master");
    // The group numbers rely on the order of the calls above: Music became 1, SFX 2 and Voice 3.
    // Reordering those calls would silently point these names at other groups.
    l.exposed = {
        {"MASTERVOLUME", 0, GroupParam::Volume},
        {"MusicVolume", 1, GroupParam::Volume},
        {"SFXVolume", 2, GroupParam::Volume},
        {"VoiceVolume", 3, GroupParam::Volume},
        {"lowPassCutoff", 1, GroupParam::LowPass},
        {"highPassCutoff", 1, GroupParam::HighPass},
    };
    return l;
}

int MixerLayout::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name == name) return static_cast<int>(i);
    return -1;
}

int MixerLayout::FindSnapshot(std::string_view name) const {
    for (size_t i = 0; i < snapshots.size(); ++i)
        if (snapshots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the exposed vector, so it goes stale when that vector grows or is
// replaced.
const ExposedParam* MixerLayout::FindExposed(std::string_view name) const {
    for (const auto& e : exposed)
        if (e.name == name) return &e;
    return nullptr;
}

int MixerLayout::AddGroup(std::string name, std::string_view parent) {
    const int p = FindGroup(parent);
    // Both checks come before any change, so a refused group leaves the layout as it was.
    // Appending at the end also keeps the parent at a lower index than the new child.
    if (p < 0 || FindGroup(name) >= 0) return -1;
    groups.push_back({std::move(name), p});
    for (auto& s : snapshots) s.groups.push_back(GroupParams::Neutral());
    return static_cast<int>(groups.size()) - 1;
}

// Reports the first problem found. The checks build on each other: the master is examined only
// once a group is known to exist, and snapshot sizes only after the groups themselves are sound.
std::string MixerLayout::Validate() const {
    if (groups.empty()) return "the layout has no groups; group 0 must be the master";
    if (groups[0].parent != -1) return "group 0 (the master) must have no parent";
    // The renderer records which groups received input in one 64-bit mask, a bit per group.
    if (groups.size() > 64) return "a mixer has at most 64 groups";
    // Group 2, for example, may name parent 0 or 1. This rules out cycles and lets the renderer
    // finish children before parents by walking the indices downwards.
    for (size_t i = 1; i < groups.size(); ++i) {
        if (groups[i].parent < 0 || groups[i].parent >= static_cast<int>(i))
            return "group \"" + groups[i].name + "\" must name a parent listed before it";
        for (size_t j = 0; j < i; ++j)
            if (groups[j].name == groups[i].name) return "group name \"" + groups[i].name + "\" is used twice";
    }
    if (snapshots.empty()) return "the layout has no snapshots; snapshot 0 is the start state";
    for (const auto& s : snapshots)
        if (s.groups.size() != groups.size())
            return "snapshot \"" + s.name + "\" must give settings for every group";
    for (const auto& e : exposed)
        if (e.group < 0 || e.group >= static_cast<int>(groups.size()))
            return "exposed parameter \"" + e.name + "\" names a group that does not exist";
    return {};
}

bool LoadMixerLayout(const std::string& path, MixerLayout& out, std::vector<std::string>& errors) {
    // The caller's list may already hold errors from other files, so success is judged by whether
    // it grew, not by whether it is empty.
    const size_t before = errors.size();
    std::string text;
    nlohmann::json root;
    if (!detail::ReadTextFile(path, text, errors) || !detail::ParseJsonObject(text, path, root, errors)) return false;

    MixerLayout layout;
    detail::JsonFields top(root, path, "", errors);
    if (const auto* groups = top.Array("groups")) {
        for (size_t i = 0; i < groups->size(); ++i) {
            const std::string at = "groups[" + std::to_string(i) + "]";
            if (!(*groups)[i].is_object()) {
                top.Error(at, "expected an object with \"name\" and \"parent\"");
                // Bad entries are skipped rather than ending the load, so one run can report
                // several mistakes.
                continue;
            }
            auto g = top.Child((*groups)[i], at);
            const std::string name = g.String("name", "");
            const std::string parent = g.String("parent", "");
            g.Finish();
            if (name.empty()) {
                g.Error("name", "every group needs a name");
            } else if (layout.FindGroup(name) >= 0) {
                g.Error("name", "group \"" + name + "\" is listed twice");
            } else if (layout.groups.empty()) {
                // The group is kept even when it wrongly names a parent, so that later groups can
                // still find their master and do not add follow-on errors.
                if (!parent.empty()) g.Error("parent", "the first group is the master and has no parent");
                layout.groups.push_back({name, -1});
            } else {
                // Only groups accepted so far can be found, which is what forces parents to be
                // listed first.
                const int p = layout.FindGroup(parent);
                if (p < 0)
                    g.Error("parent", "\"" + parent + "\" is not a group listed before \"" + name + "\"");
                else
                    layout.groups.push_back({name, p});
            }
        }
    } else {
        top.Error("groups", "missing; list the groups, master first");
    }

    if (const auto* exposed = top.Object("exposed")) {
        auto ex = top.Child(*exposed, "exposed");
        for (auto it = exposed->begin(); it != exposed->end(); ++it) {
            const std::string ref = ex.String(it.key(), "");
            if (!it->is_string()) continue;
            // "Music.lowPass" splits at index 5 into the group "Music" and the parameter
            // "lowPass". The first dot counts, so a group whose name contains a dot cannot be
            // referred to here.
            const auto dot = ref.find('.');
            GroupParam param{};
            // Without a dot the group becomes -1, and the test below then stops before it takes a
            // substring from a position that was not found.
            const int group = dot == std::string::npos ? -1 : layout.FindGroup(ref.substr(0, dot));
            if (group < 0 || !ParseGroupParam(std::string_view(ref).substr(dot + 1), param)) {
                ex.Error(it.key(), "expected \"Group.param\" with a known group and one of volume, lowPass, highPass, "
                                   "pitch, wobbleDepth, wobbleRate, reverbSend, drive, crushBits, ringMod; got \"" + ref + "\"");
                continue;
            }
            layout.exposed.push_back({it.key(), group, param});
        }
    }

    if (const auto* snaps = top.Array("snapshots")) {
        for (size_t i = 0; i < snaps->size(); ++i) {
            const std::string at = "snapshots[" + std::to_string(i) + "]";
            if (!(*snaps)[i].is_object()) {
                top.Error(at, "expected an object");
                continue;
            }
            auto s = top.Child((*snaps)[i], at);
            SnapshotDef snap;
            snap.name = s.String("name", "Snapshot" + std::to_string(i));
            // Settings are layered: neutral first, then a full copy of the base snapshot if one is
            // named, then the values listed under "groups".
            snap.groups.assign(layout.groups.size(), GroupParams::Neutral());
            const std::string base = s.String("base", "");
            if (!base.empty()) {
                // The base must already have been read, so snapshots cannot depend on each other
                // in a circle.
                const int b = layout.FindSnapshot(base);
                if (b < 0)
                    s.Error("base", "\"" + base + "\" is not a snapshot listed before this one");
                else
                    snap.groups = layout.snapshots[static_cast<size_t>(b)].groups;
            }
            if (const auto* groups = s.Object("groups")) {
                auto gs = s.Child(*groups, "groups");
                for (auto it = groups->begin(); it != groups->end(); ++it) {
                    const int g = layout.FindGroup(it.key());
                    const auto* obj = gs.Object(it.key());
                    if (g < 0) {
                        gs.Error(it.key(), "not a group of this layout");
                        continue;
                    }
                    if (!obj) continue;
                    auto fields = gs.Child(*obj, it.key());
                    auto& params = snap.groups[static_cast<size_t>(g)];
                    // The current value serves as the default, so a parameter that is not listed
                    // keeps what the base gave it. With a base lowPass of 800 and only "volume"
                    // listed here, lowPass stays 800.
                    for (int p = 0; p < kGroupParamCount; ++p)
                        params.values[static_cast<size_t>(p)] = fields.Number(
                            kParamNames[p], params.values[static_cast<size_t>(p)], kParamRanges[p].min, kParamRanges[p].max);
                    fields.Finish();
                }
            }
            s.Finish();
            layout.snapshots.push_back(std::move(snap));
        }
    }
    // Validate requires a snapshot to start in, so a file without one gets a neutral "Normal".
    if (layout.snapshots.empty())
        layout.snapshots.push_back({"Normal", std::vector<GroupParams>(layout.groups.size(), GroupParams::Neutral())});
    top.Finish();

    if (errors.size() != before) return false;
    // Catches what the field checks above let through, such as more than 64 groups.
    if (auto problem = layout.Validate(); !problem.empty()) {
        errors.push_back(path + ": " + problem);
        return false;
    }
    out = std::move(layout);
    return true;
}

}  // namespace engine::audio
