#pragma once
// Where the game's content files live: $POFO_CONTENT_DIR, else the installed
// <bin>/../share/pofo/content, else the checkout's content/.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

std::filesystem::path ContentDir();
// Reads a flat JSON object of numbers (e.g. tuning values). Logs and returns nullopt when
// the file is missing or malformed; a non-number value is logged and skipped.
std::optional<std::map<std::string, double>> LoadNumberTable(const std::filesystem::path& relative);

}  // namespace engine
