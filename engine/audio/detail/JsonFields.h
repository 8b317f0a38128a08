#pragma once
// Validating reader for the audio content files (only included from .cpp files: it pulls in
// nlohmann-json). Every accessor names the key it reads; Finish reports keys nobody read, so
// a typo in a content file is an error that names the file and the key instead of a silent
// default.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio::detail {

class JsonFields {
public:
    // obj must outlive the reader. path is the dotted location of obj inside the file ("" for
    // the root).
    JsonFields(const nlohmann::json& obj, std::string file, std::string path, std::vector<std::string>& errors);

    bool Has(std::string_view key) const;
    float Number(std::string_view key, float def, float min, float max);
    int Int(std::string_view key, int def, int min, int max);
    bool Bool(std::string_view key, bool def);
    std::string String(std::string_view key, std::string def);
    // One of options; the default is returned (and an error added) for anything else.
    std::string Choice(std::string_view key, std::string def, std::initializer_list<std::string_view> options);
    std::vector<float> Numbers(std::string_view key, float min, float max);
    // Marks key as read and returns it when it has the wanted kind; errors otherwise.
    const nlohmann::json* Object(std::string_view key);
    const nlohmann::json* Array(std::string_view key);
    const nlohmann::json* Any(std::string_view key);

    // The nested object's reader, sharing the error list.
    JsonFields Child(const nlohmann::json& obj, std::string_view keyOrIndex) const;

    void Error(std::string_view key, std::string_view message);
    void Finish();

    const std::string& File() const { return file_; }
    std::string PathOf(std::string_view key) const;
    size_t ErrorCount() const { return errors_->size(); }

private:
    const nlohmann::json* Lookup(std::string_view key);

    const nlohmann::json* obj_;
    std::string file_;
    std::string path_;
    std::vector<std::string>* errors_;
    std::set<std::string, std::less<>> read_;
};

// Parses text into json; on a syntax error appends "<file>: JSON syntax error: ..." and
// returns false. A root that is not an object is an error too.
bool ParseJsonObject(std::string_view text, const std::string& file, nlohmann::json& out, std::vector<std::string>& errors);

// Reads a whole file; appends "<file>: cannot read" on failure.
bool ReadTextFile(const std::string& path, std::string& out, std::vector<std::string>& errors);

// Formats a float without trailing zeros (for messages).
std::string FormatNumber(double v);

}  // namespace engine::audio::detail
