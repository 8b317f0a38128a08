#pragma once
// Reads sound recipes from JSON content files (format: content/sounds/README.md). Every
// problem is reported as "<file>: key "<path>": <what is wrong>" and the sound is left out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SfxRecipe.h"

namespace engine::audio {

// Finds an already loaded recipe by name, for variants ("base"); nullptr when unknown.
using RecipeLookup = std::function<const SfxRecipe*(std::string_view name)>;

// Parses one recipe. name is the sound's name (the file's stem); file labels errors.
std::optional<SfxRecipe> ParseSfxRecipe(std::string_view text, const std::string& name, const std::string& file,
                                        const RecipeLookup& lookup, std::vector<std::string>& errors);

// Every *.json directly in folder, each named after its file; variants after their bases.
std::vector<SfxRecipe> LoadSfxRecipes(const std::string& folder, std::vector<std::string>& errors);

}  // namespace engine::audio
