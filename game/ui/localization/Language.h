#pragma once
// Interface languages. The enumerator names are also the header names of the language
// columns of the localization table, and the value is what "PlayerLang" stores.
namespace pofo {

enum class Language { SPANISH = 0, ENGLISH = 1 };

inline const char* LanguageName(Language language) {
    return language == Language::ENGLISH ? "ENGLISH" : "SPANISH";
}

}  // namespace pofo
