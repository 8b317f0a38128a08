/*
 * Locates shipped data relative to the running program, falling back to a directory the caller
 * supplies.
 */
#include "engine/core/InstallDirs.h"

#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty result makes ShippedDirFrom choose the fallback.
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

fs::path ShippedDirFrom(const fs::path& exeDir, std::string_view name, const fs::path& checkoutFallback) {
    if (exeDir.empty()) return checkoutFallback;
    // A program in /opt/app/bin looks under /opt/app/share.
    fs::path shared = (exeDir / ".." / "share" / "pofo").lexically_normal();
    std::error_code ec;
    // Only the shared directory is tested, not the named entry in it; an error counts as absent.
    return fs::is_directory(shared, ec) ? shared / fs::path(name) : checkoutFallback;
}

fs::path ShippedDir(std::string_view name, const fs::path& checkoutFallback) {
    return ShippedDirFrom(ExecutableDir(), name, checkoutFallback);
}

}  // namespace engine
