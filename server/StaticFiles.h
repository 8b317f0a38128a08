#pragma once
// The file side of the back end: DIR/www/ served as it is, so the maker edits the game-data and
// code files in place. Request paths never leave that folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pofo_server {

// The file a decoded request path names inside `root` (which must be canonical), or nothing
// when the path must not be served: "..", ".", empty or hidden segments, backslashes, NULs,
// anything that is not a regular file, and symlinks that lead outside the root.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view requestPath);

// Copies `defaults` into `www` when `www` is missing or empty; leaves a used folder alone.
bool SeedIfEmpty(const std::filesystem::path& www, const std::filesystem::path& defaults,
                 std::string* error);

std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace pofo_server
