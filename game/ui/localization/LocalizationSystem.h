#pragma once
// Translation of the fixed scene labels into Spanish or English. The language follows the
// device on the first start (Spanish for a Spanish device, English for any other), is kept
// in "PlayerLang", and can be changed at run time, which re-translates every live label.
// Texts built in code are Spanish and never pass through here.
#include <map>
#include <string>
#include <string_view>

#include "game/ui/localization/CsvLoader.h"
#include "game/ui/localization/Language.h"

namespace pofo {

class LocalizationSystem {
public:
    static inline Language currentLanguage = Language::SPANISH;
    static inline std::map<std::string, std::string> localizedDictionary;
    static inline bool languageIsSet = false;
    static CsvLoader& csvLoader();

    // Picks the language (stored, else from the device, then stored) and loads its column.
    static void SetLanguage();
    static std::string GetLocalizedText(std::string_view key);
    static Language GetCurrentLang();
    // Nothing when `language` is already current; otherwise stores it, reloads the table and
    // re-translates every live label in the order they started.
    static void SetNewLanguage(Language language);

    // Letters, digits and '_' of `key`; everything else is dropped ("menu.play!" → "menuplay").
    static std::string CleanKey(std::string_view key);

    // Forgets the loaded table and language (a new launch; tests).
    static void Reset();
};

}  // namespace pofo
