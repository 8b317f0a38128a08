/*
 * Maps request paths to files under a served folder, fills that folder on first use and picks a
 * content type by extension. ResolveInside checks the path as text first and then the real file on
 * disk, because a harmless-looking name can still be a symlink to somewhere else.
 */
#include "server/StaticFiles.h"

#include <system_error>

namespace pofo_server {
namespace fs = std::filesystem;

namespace {

// Compares whole path components, not characters: `/srv/www-old` shares a text prefix with
// `/srv/www` but differs in its last component, so it is outside. The root itself counts as
// inside.
bool isInside(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> ResolveInside(const fs::path& root, std::string_view requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    if (requestPath.find('\\') != std::string_view::npos || requestPath.find('\0') != std::string_view::npos)
        return std::nullopt;

    fs::path relative;
    std::string_view rest = requestPath.substr(1);
    // An empty segment is refused wherever it stands, so `/`, `/a//b` and `/a/` all name nothing.
    while (true) {
        size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        // Hidden names cover "." and ".." as well as dot-files nobody meant to publish.
        if (segment.empty() || segment.front() == '.') return std::nullopt;
        relative /= std::string(segment);
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }

    std::error_code ec;
    // canonical follows symlinks and fails when the file does not exist, so a missing file ends in
    // the same nullopt as a refused one.
    fs::path real = fs::canonical(root / relative, ec);
    if (ec || !isInside(root, real)) return std::nullopt;
    if (!fs::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

bool SeedIfEmpty(const fs::path& www, const fs::path& defaults, std::string* error) {
    std::error_code ec;
    if (fs::exists(www, ec) && !fs::is_empty(www, ec)) return true;
    fs::create_directories(www, ec);
    if (ec) {
        if (error) *error = "cannot create " + www.string() + ": " + ec.message();
        return false;
    }
    // `www` has been created by now. If the defaults are missing it stays empty, so the next call
    // tries to seed it again.
    if (!fs::is_directory(defaults, ec)) {
        if (error) *error = "default files not found at " + defaults.string();
        return false;
    }
    fs::copy(defaults, www, fs::copy_options::recursive, ec);
    if (ec) {
        if (error) *error = "cannot copy " + defaults.string() + " to " + www.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::string ContentTypeFor(const fs::path& file) {
    std::string ext = file.extension().string();
    if (ext == ".csv") return "text/csv; charset=utf-8";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".html") return "text/html; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace pofo_server
