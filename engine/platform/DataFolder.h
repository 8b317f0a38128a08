#pragma once
// The app's private data folder and whole-file access inside it (the cached voice model, old
// house-ad files). The folder defaults to $XDG_DATA_HOME/pofo, else ~/.local/share/pofo;
// the app sets it from --data-dir. Names are relative to the folder and may not climb out
// of it. Failures are logged and reported by the return value.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    static const std::filesystem::path& path();
    static void SetPath(std::filesystem::path folder);
    // The default for this user, from the environment.
    static std::filesystem::path DefaultPath();

    // Where `name` lives, or nullopt for a name that is absolute or leaves the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    // Writes a temporary file and renames it over the old one, so a crash leaves either.
    static bool Write(std::string_view name, std::string_view bytes);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(std::string_view name);
};

}  // namespace engine
