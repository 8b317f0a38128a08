/*
 * Turns the localization file into one language's map. GetDictionaryValues loads the text on first
 * use, cuts it into lines, finds the language's column in the header and passes the later lines to
 * SplitRecord. The header is cut at fieldSeperator and the records at commas outside quotes, yet
 * they share one column index, so both cuts must number the columns alike.
 */
#include "game/ui/localization/CsvLoader.h"

#include <fstream>
#include <sstream>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {
namespace {

std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        // An empty separator would match at start without moving it forward and loop forever, so
        // the whole text becomes one piece instead.
        size_t at = sep.empty() ? std::string_view::npos : text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + sep.size();
    }
}

std::string_view TrimTrailingCr(std::string_view s) {
    while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

}  // namespace

void CsvLoader::LoadCSV() {
    std::filesystem::path file = engine::ContentDir() / (std::string(kResource) + ".csv");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Localization table '" + file.string() + "' is missing");
        // An empty string, not an empty optional, so later lookups do not try the missing file
        // again.
        csvFile = std::string();
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    csvFile = ss.str();
}

std::vector<std::string> CsvLoader::SplitRecord(std::string_view line) const {
    // quotesAfter[i]: quotation marks in line[i+1 ..]; a comma splits when that is even.
    std::vector<int> quotesAfter(line.size() + 1, 0);
    // Filled from the end so each count builds on the one after it. In `"a,b",c` the comma at 2
    // has one quote after it and stays, while the comma at 5 has none and splits, giving `a,b` and
    // `c`.
    for (size_t i = line.size(); i-- > 0;)
        quotesAfter[i] = quotesAfter[i + 1] + (i + 1 < line.size() && line[i + 1] == surround ? 1 : 0);
    std::vector<std::string> fields;
    size_t start = 0;
    // Runs one step past the last character so that the final field is emitted too; an empty line
    // gives one empty field.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && !(line[i] == ',' && quotesAfter[i] % 2 == 0)) continue;
        // The carriage return goes first, or it would hide the closing quote from the trimming
        // below.
        std::string_view f = TrimTrailingCr(line.substr(start, i - start));
        while (!f.empty() && (f.front() == ' ' || f.front() == surround)) f.remove_prefix(1);
        while (!f.empty() && f.back() == surround) f.remove_suffix(1);
        fields.emplace_back(f);
        start = i + 1;
    }
    return fields;
}

std::map<std::string, std::string> CsvLoader::GetDictionaryValues(std::string_view attributeId) {
    if (!csvFile) LoadCSV();
    std::map<std::string, std::string> dictionary;
    std::vector<std::string_view> lines = SplitAt(*csvFile, lineSeperator);
    if (lines.empty()) return dictionary;

    int column = -1;
    std::vector<std::string_view> headers = SplitAt(TrimTrailingCr(lines[0]), std::string_view(fieldSeperator));
    for (size_t i = 0; i < headers.size(); ++i) {
        // A substring match, because the cut leaves a quote on the outer headers:
        // `"KEY","SPANISH","ENGLISH"` ends in `ENGLISH"`.
        if (headers[i].find(attributeId) != std::string_view::npos) {
            column = int(i);
            break;
        }
    }
    if (column < 0) {
        engine::Log::Warning("Localization table has no column for " + std::string(attributeId));
        return dictionary;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitRecord(lines[i]);
        if (int(fields.size()) <= column) continue;
        dictionary.try_emplace(fields[0], fields[size_t(column)]);
    }
    return dictionary;
}

}  // namespace pofo
