#pragma once
// The shape of a mixer: its groups (a tree under the master), the snapshots that give every
// group's settings, and the parameter names exposed to game code. Plain data, built in code
// (Default) or read from a content file (LoadMixerLayout).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Per-group settings. Units: Volume and ReverbSend in dB; LowPass, HighPass, WobbleRate and
// RingMod in Hz; Pitch and WobbleDepth in cents; Drive 0..1; CrushBits 0 (off) or 2..16.
enum class GroupParam : int {
    Volume,
    LowPass,
    HighPass,
    Pitch,
    WobbleDepth,
    WobbleRate,
    ReverbSend,
    Drive,
    CrushBits,
    RingMod,
    Count
};
inline constexpr int kGroupParamCount = static_cast<int>(GroupParam::Count);

// Names used in content files and in "Group.param" references: "volume", "lowPass", ...
std::string_view GroupParamName(GroupParam p);
bool ParseGroupParam(std::string_view name, GroupParam& out);
// The values a parameter accepts; set values are clamped to this range.
void GroupParamRange(GroupParam p, float& min, float& max);

struct GroupParams {
    std::array<float, kGroupParamCount> values{};

    // Unity gain, filters open, no effects.
    static GroupParams Neutral();
    float& operator[](GroupParam p) { return values[static_cast<size_t>(p)]; }
    float operator[](GroupParam p) const { return values[static_cast<size_t>(p)]; }
};

struct GroupDef {
    std::string name;
    int parent = -1;  // index of the parent group; -1 only for the master (index 0)
};

struct SnapshotDef {
    std::string name;
    std::vector<GroupParams> groups;  // one entry per group, in group order
};

struct ExposedParam {
    std::string name;
    int group = 0;
    GroupParam param = GroupParam::Volume;
};

struct MixerLayout {
    std::vector<GroupDef> groups;
    std::vector<SnapshotDef> snapshots;  // snapshot 0 is the state the mixer starts in
    std::vector<ExposedParam> exposed;

    // Master; Music, SFX and Voice routed to it; one "Normal" snapshot; exposed
    // "MASTERVOLUME", "MusicVolume", "SFXVolume", "VoiceVolume" (dB) and the music filters
    // "lowPassCutoff", "highPassCutoff" (Hz).
    static MixerLayout Default();

    int FindGroup(std::string_view name) const;
    int FindSnapshot(std::string_view name) const;
    const ExposedParam* FindExposed(std::string_view name) const;

    // Adds a group under parent (by name) and gives it neutral settings in every snapshot.
    // Returns its index, or -1 when the parent is unknown or the name is taken.
    int AddGroup(std::string name, std::string_view parent);

    // Empty when usable; otherwise what is wrong, for a programmer or content error.
    std::string Validate() const;
};

// Reads a layout from a JSON file. On failure returns false and appends errors that name the
// file and the key.
bool LoadMixerLayout(const std::string& path, MixerLayout& out, std::vector<std::string>& errors);

}  // namespace engine::audio
