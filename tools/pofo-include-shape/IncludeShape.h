#pragma once
// The shape of the source tree's includes. Every quoted include of a source file is resolved
// to a path under the checkout and sorted into a layer; an include from a lower layer to a
// higher one breaks the shape:
//   engine/                 the engine: includes only the engine
//   game/art/               the drawings: the engine only
//   game/core/              saved state and shared helpers: the engine only
//   game/ui/                the interface shell and kit: game/core, game/art and the engine
//   game/<subsystem>/       the shell, game/core, game/art, the engine and other subsystems,
//                           one way: two subsystems never include each other
//   game/scenes/            the scene builders: anything in engine/ and game/
// and only game/scenes/, app/ and bench/ (set-ups that boot the game) include a scene builder.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pofo::shape {

struct Include {
    std::string file;  // the including file, relative to the checkout
    int line = 0;
    std::string target;  // the included file, relative to the checkout when it lies inside it
};

// Why `from` may not include `to` (both relative to the checkout), or empty when it may.
std::string BrokenRule(const std::string& from, const std::string& to);

// The subsystem a path belongs to ("pet" for game/pet/..., "home" for game/home/shop/...), or
// empty for the engine, the shell, core, art, scenes and everything outside game/.
std::string Subsystem(const std::string& path);

// Every include of the sources (.h .hpp .cpp .cc .c .inl) under `root`'s engine/, game/, app/,
// bench/, tests/, tools/, server/ and fuzz/, in file and line order. A quoted name is looked
// up beside the including file first, then from the checkout's root; a name found in neither
// place (a system or generated header) is kept as written.
std::vector<Include> ScanTree(const std::filesystem::path& root);
// The includes of one file's text, resolved the same way; `file` is relative to `root`.
std::vector<Include> ScanText(const std::filesystem::path& root, const std::string& file, const std::string& text);

struct Breach {
    Include include;
    std::string rule;
};
// The includes that break a layer's rule, and every include between two subsystems that
// include each other (both ways), in the includes' order.
std::vector<Breach> Breaches(const std::vector<Include>& includes);

// How many includes go from one subsystem to another, by (from, to).
std::map<std::pair<std::string, std::string>, int> CrossSubsystem(const std::vector<Include>& includes);

}  // namespace pofo::shape
