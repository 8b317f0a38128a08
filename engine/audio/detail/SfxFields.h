#pragma once
// JSON fields of sound layers and of the post chain, shared by sound recipes and music
// instruments. Only included from .cpp files.
#include "engine/audio/SfxRecipe.h"
#include "engine/audio/detail/JsonFields.h"

namespace engine::audio::detail {

// Reads the layer keys present in f over defaults. Does not call f.Finish().
SfxLayer ReadSfxLayer(JsonFields& f, const SfxLayer& defaults);
// Reads a list of layer objects from key (at least one when required).
std::vector<SfxLayer> ReadSfxLayers(JsonFields& f, std::string_view key, bool required);
SfxPost ReadSfxPost(JsonFields& f, const SfxPost& defaults);

}  // namespace engine::audio::detail
