/*
 * Reads the include lines of a source tree and reports those that go against the allowed direction
 * between folders. ScanTree collects the source files and hands each text to ScanText, which
 * resolves the names to paths relative to the root. Breaches then judges each include in two ways:
 * BrokenRule compares the layers of the two paths, and the pair counts from CrossSubsystem reveal
 * subsystems that include each other. Only the scan touches the disk; the judging works on path
 * strings, which must be relative to the root and use forward slashes.
 */
#include "tools/pofo-include-shape/IncludeShape.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace pofo::shape {
namespace {

// Subsystem stands for any folder of game/ without a layer of its own, so a new folder is covered
// without a change here. Other takes the rest, including tests/, tools/ and files lying directly
// in game/.
enum class Layer { Engine, Art, Core, Shell, Subsystem, Scenes, App, Bench, Other };

// The added slash makes the match end at a folder boundary: "game/uikit/A.h" is not under
// "game/ui".
bool Under(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

Layer LayerOf(const std::string& path) {
    if (Under(path, "engine")) return Layer::Engine;
    if (Under(path, "game/art")) return Layer::Art;
    if (Under(path, "game/core")) return Layer::Core;
    if (Under(path, "game/ui")) return Layer::Shell;
    if (Under(path, "game/scenes")) return Layer::Scenes;
    // Must come after the named folders of game/, which would match here too. 5 is the length of
    // "game/", so a further slash means the file lies in a subfolder.
    if (Under(path, "game") && path.find('/', 5) != std::string::npos) return Layer::Subsystem;
    if (Under(path, "app")) return Layer::App;
    if (Under(path, "bench")) return Layer::Bench;
    return Layer::Other;
}

// Tells the project's own paths from system and library headers. The folders are the same ones
// ScanTree walks, so a new top folder has to be added in both places.
bool ProjectPath(const std::string& path) {
    for (const char* top : {"engine", "game", "app", "bench", "tests", "tools", "server", "fuzz"})
        if (Under(path, top)) return true;
    return false;
}

bool Source(const fs::path& p) {
    static const char* const kExtensions[] = {".h", ".hpp", ".cpp", ".cc", ".c", ".inl"};
    const std::string ext = p.extension().string();
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* e) { return ext == e; });
}

// Works on the text of the paths alone, so the file need not exist. Normalizing removes "..", and
// the generic form gives the forward slashes that the prefix checks rely on.
std::string Relative(const fs::path& root, const fs::path& p) {
    return p.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

// A quoted name is tried beside the including file first and then from the root, and a bracketed
// one only from the root. From game/ui/Bar.cpp, "Bar.h" becomes game/ui/Bar.h. A name found in
// neither place is returned unchanged.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& name, bool quoted) {
    std::error_code ec;
    if (quoted) {
        fs::path beside = (root / file).parent_path() / name;
        if (fs::is_regular_file(beside, ec)) {
            std::string rel = Relative(root, beside);
            // A result starting with ".." lies outside the root, so the lookup from the root gets
            // its turn.
            if (rel.rfind("..", 0) != 0) return rel;
        }
    }
    if (fs::is_regular_file(root / name, ec)) return fs::path(name).lexically_normal().generic_string();
    return name;
}

}  // namespace

std::string BrokenRule(const std::string& from, const std::string& to) {
    if (!ProjectPath(to)) return {};
    const Layer f = LayerOf(from), t = LayerOf(to);
    // Checked before the switch because tests, tools and server fall under Other, which is
    // otherwise unrestricted.
    if (t == Layer::Scenes && f != Layer::Scenes && f != Layer::App && f != Layer::Bench)
        return "only game/scenes, app/ and bench/ include a scene builder";
    switch (f) {
        case Layer::Engine:
            return t == Layer::Engine ? "" : "the engine includes only the engine";
        case Layer::Art:
            return t == Layer::Engine || t == Layer::Art ? "" : "game/art includes only itself and the engine";
        case Layer::Core:
            return t == Layer::Engine || t == Layer::Core ? "" : "game/core includes only itself and the engine";
        case Layer::Shell:
            return t == Layer::Engine || t == Layer::Art || t == Layer::Core || t == Layer::Shell
                       ? ""
                       : "the shell (game/ui) includes only game/core, game/art and the engine";
        case Layer::Subsystem:
            return t == Layer::Engine || t == Layer::Art || t == Layer::Core || t == Layer::Shell ||
                           t == Layer::Subsystem
                       ? ""
                       : "a subsystem includes only subsystems, the shell, game/core, game/art and the engine";
        case Layer::Scenes:
            return t == Layer::App || t == Layer::Bench || t == Layer::Other ? "game/scenes includes only game/ and engine/"
                                                                             : "";
        case Layer::App:
        case Layer::Bench:
        case Layer::Other:
            return {};
    }
    return {};
}

std::string Subsystem(const std::string& path) {
    if (LayerOf(path) != Layer::Subsystem) return {};
    // The Subsystem layer guarantees this slash. For game/home/shop/ShopScreen.cpp it is at 9, so
    // four characters from 5 give "home".
    const size_t end = path.find('/', 5);
    return path.substr(5, end - 5);
}

// Goes line by line without running the preprocessor, so includes inside any #if branch are
// counted.
std::vector<Include> ScanText(const fs::path& root, const std::string& file, const std::string& text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::istringstream lines(text);
    std::string line;
    // The line number grows for skipped lines too, so it matches what an editor shows.
    for (int n = 1; std::getline(lines, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        out.push_back({file, n, Resolve(root, file, m[2].str(), m[1].str() == "\"")});
    }
    return out;
}

std::vector<Include> ScanTree(const fs::path& root) {
    std::vector<std::string> files;
    for (const char* top : {"engine", "game", "app", "bench", "tests", "tools", "server", "fuzz"}) {
        // Top folders that are missing are skipped, so a partial tree can be scanned.
        std::error_code ec;
        if (!fs::is_directory(root / top, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root / top, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec) && Source(it->path())) files.push_back(Relative(root, it->path()));
    }
    // Directory iteration has no fixed order; sorting gives the same report on each run.
    std::sort(files.begin(), files.end());
    std::vector<Include> out;
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<Include> found = ScanText(root, file, text.str());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

std::vector<Breach> Breaches(const std::vector<Include>& includes) {
    // Counted over the whole list first, since the include that makes a pair two-way may come
    // later than the one being judged.
    const auto cross = CrossSubsystem(includes);
    std::vector<Breach> out;
    for (const Include& i : includes) {
        std::string rule = BrokenRule(i.file, i.target);
        const std::string from = Subsystem(i.file), to = Subsystem(i.target);
        // Every include of a two-way pair is listed, both ways, so whoever untangles it sees
        // what each side takes from the other.
        if (rule.empty() && !from.empty() && !to.empty() && from != to && cross.count({to, from}))
            rule = "game/" + from + " and game/" + to + " include each other: subsystems include one way only";
        if (!rule.empty()) out.push_back({i, std::move(rule)});
    }
    return out;
}

// The key is ordered, includer first, so {home, pet} and {pet, home} are separate entries.
// Breaches relies on this to look up the opposite direction.
std::map<std::pair<std::string, std::string>, int> CrossSubsystem(const std::vector<Include>& includes) {
    std::map<std::pair<std::string, std::string>, int> out;
    for (const Include& i : includes) {
        std::string from = Subsystem(i.file), to = Subsystem(i.target);
        if (!from.empty() && !to.empty() && from != to) ++out[{from, to}];
    }
    return out;
}

}  // namespace pofo::shape
