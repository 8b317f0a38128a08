/*
 * Maps relative names to paths under one process-wide folder and does whole-file reads, writes and
 * deletes there. Each file operation first goes through Resolve, which refuses names that would
 * leave the folder, and reports failure by its return value instead of throwing file errors. The
 * folder is settled on first use unless SetPath came earlier.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& Folder() {
    static std::optional<fs::path> folder;
    return folder;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pofo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "pofo";
    return fs::current_path() / "pofo-data";
}

const fs::path& DataFolder::path() {
    // The default is kept once computed, so later changes to the environment have no effect.
    if (!Folder()) Folder() = DefaultPath();
    return *Folder();
}

void DataFolder::SetPath(fs::path folder) { Folder() = std::move(folder); }

std::optional<fs::path> DataFolder::Resolve(std::string_view name) {
    fs::path rel(name);
    if (name.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    // Normalizing folds inner steps, so a climb can only remain at the front: "a/../b" becomes "b"
    // and passes, while "a/../../b" becomes "../b" and is refused.
    fs::path normal = rel.lexically_normal();
    if (normal.empty() || *normal.begin() == "..") return std::nullopt;
    return path() / normal;
}

bool DataFolder::Exists(std::string_view name) {
    auto p = Resolve(name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    auto p = Resolve(name);
    if (!p) {
        Log::Warning("Data folder: refused file name '" + std::string(name) + "'");
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    // A file that cannot be opened, such as one not there yet, gives nullopt without a log line.
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Warning("Data folder: cannot read '" + p->string() + "'");
        return std::nullopt;
    }
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    auto p = Resolve(name);
    if (!p) {
        Log::Warning("Data folder: refused file name '" + std::string(name) + "'");
        return false;
    }
    std::error_code ec;
    // An error here is not checked; if the folder is missing, opening the file below fails and is
    // reported there.
    fs::create_directories(p->parent_path(), ec);
    fs::path temp = *p;
    // The temporary file sits beside its target, so the rename stays within one folder.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a late failure, such as a full disk, shows in the
        // check below. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            Log::Warning("Data folder: cannot write '" + p->string() + "'");
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, *p, ec);
    if (ec) {
        // The message has to be built before the removal below overwrites ec.
        Log::Warning("Data folder: cannot replace '" + p->string() + "': " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool DataFolder::Delete(std::string_view name) {
    auto p = Resolve(name);
    if (!p) {
        Log::Warning("Data folder: refused file name '" + std::string(name) + "'");
        return false;
    }
    std::error_code ec;
    // Removing a missing file is no error, so ec stays clear and the result is true.
    fs::remove(*p, ec);
    if (ec) Log::Warning("Data folder: cannot delete '" + p->string() + "': " + ec.message());
    return !fs::exists(*p, ec);
}

}  // namespace engine
