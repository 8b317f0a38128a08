#pragma once
// Where a program's shipped files are: beside an installed program (<bin>/../share/pofo/...,
// so /usr/games/pofo finds /usr/share/pofo) or, run from a build folder, in the checkout the
// build was configured from.
#include <filesystem>
#include <string_view>

namespace engine {

// The folder the running program was started from; empty when it cannot be told.
std::filesystem::path ExecutableDir();

// `<exe>/../share/pofo/<name>` when `<exe>/../share/pofo` exists (the program is installed),
// else `checkoutFallback`. An installed program never falls back to a checkout, so a
// package tested on a machine that also holds the sources really reads its own files.
std::filesystem::path ShippedDir(std::string_view name, const std::filesystem::path& checkoutFallback);

// The same lookup below an explicit program folder (tests; callers that know better).
std::filesystem::path ShippedDirFrom(const std::filesystem::path& exeDir, std::string_view name,
                                     const std::filesystem::path& checkoutFallback);

}  // namespace engine
