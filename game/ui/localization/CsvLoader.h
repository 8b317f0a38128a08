#pragma once
// Reads the localization table ("Localization/Langs" among the content files) into one
// language's key → text map. Format (content/Localization/README.md): one record per line;
// the header names the language columns; fields are split at commas outside quotation
// marks, leading blanks and quotation marks and trailing quotation marks are trimmed, so a
// quoted field may hold commas. The first occurrence of a key wins.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pofo {

class CsvLoader {
public:
    static constexpr const char* kResource = "Localization/Langs";

    // The table's text, read from the content folder on first use; tests may set it.
    std::optional<std::string> csvFile;
    char lineSeperator = '\n';
    char surround = '"';
    std::string fieldSeperator = "\",\"";

    // Reads the resource file; a missing file is logged and reads as an empty table.
    void LoadCSV();
    // Key → text of the column whose header field first contains `attributeId`. A header
    // without it gives an empty map: every key then counts as missing.
    std::map<std::string, std::string> GetDictionaryValues(std::string_view attributeId);

    // One record's fields, split at commas that are followed by an even number of
    // quotation marks, then trimmed as described above.
    std::vector<std::string> SplitRecord(std::string_view line) const;
};

}  // namespace pofo
