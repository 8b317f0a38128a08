/*
 * Maps label keys to text in the current language. The first request runs SetLanguage, which
 * settles the language from the saved value or the device and loads its column; GetLocalizedText
 * then cleans the key and looks it up. SetNewLanguage saves the choice, reloads through
 * SetLanguage and has the live labels rewrite themselves. The state is static, so all labels share
 * it until Reset.
 */
#include "game/ui/localization/LocalizationSystem.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/ui/localization/DeviceLocale.h"
#include "game/ui/localization/LocalizedText.h"

using engine::Prefs;

namespace pofo {
namespace {

constexpr const char* kPlayerLang = "PlayerLang";
// Stands for a comma inside table texts; GetLocalizedText swaps it back.
constexpr std::string_view kCommaStandIn = "\xC2\xAC";  // "¬"

bool IsBlank(std::string_view s) {
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}

// Code point at `i` of UTF-8 `s` and its length in bytes; a stray byte reads as itself.
std::pair<char32_t, size_t> DecodeAt(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The bounds test keeps a sequence cut off at the end of the text from being read past it.
    auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    // For "ñ", bytes C3 B1, this gives (0x03 << 6) | 0x31 = 0xF1 with length 2.
    if (c >= 0xC0 && c < 0xE0 && cont(i + 1)) return {char32_t(((c & 0x1F) << 6) | (b(i + 1) & 0x3F)), 2};
    if (c >= 0xE0 && c < 0xF0 && cont(i + 1) && cont(i + 2))
        return {char32_t(((c & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F)), 3};
    if (c >= 0xF0 && c < 0xF8 && cont(i + 1) && cont(i + 2) && cont(i + 3))
        return {char32_t(((c & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) | (b(i + 3) & 0x3F)), 4};
    return {c, 1};
}

// Letters of the Latin scripts beyond ASCII (á, ñ, ü ...), the ones a label key may use.
bool IsLatinLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters of this
    // range.
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

CsvLoader& LocalizationSystem::csvLoader() {
    static CsvLoader loader;
    return loader;
}

std::string LocalizationSystem::CleanKey(std::string_view key) {
    std::string out;
    for (size_t i = 0; i < key.size();) {
        auto [c, len] = DecodeAt(key, i);
        // The ASCII test comes first, so isalnum is never given a value outside its range.
        bool keep = (c < 0x80 && (std::isalnum(int(c)) || c == '_')) || IsLatinLetter(c);
        if (keep) out.append(key.substr(i, len));
        i += len;
    }
    return out;
}

void LocalizationSystem::SetLanguage() {
    bool stored = false;
    if (Prefs::HasKey(kPlayerLang)) {
        int v = Prefs::GetInt(kPlayerLang, -1);
        if (v == int(Language::SPANISH) || v == int(Language::ENGLISH)) {
            currentLanguage = Language(v);
            stored = true;
        } else {
            engine::Log::Warning("Saved \"PlayerLang\" is not a language; choosing from the device");
        }
    }
    if (!stored) {
        currentLanguage = DeviceLocale::IsSpanish() ? Language::SPANISH : Language::ENGLISH;
        // Storing the choice fixes it: later starts find the key and no longer follow the device.
        Prefs::SetInt(kPlayerLang, int(currentLanguage));
    }
    localizedDictionary = csvLoader().GetDictionaryValues(LanguageName(currentLanguage));
    languageIsSet = true;
}

std::string LocalizationSystem::GetLocalizedText(std::string_view key) {
    if (!languageIsSet) SetLanguage();
    if (key.empty()) return "NO KEY ENTERED";
    std::string cleaned = CleanKey(key);
    if (cleaned.empty()) return cleaned;
    auto it = localizedDictionary.find(cleaned);
    // An unknown key shows up as its cleaned form, so "menu.play!" without a translation reads
    // "menuplay".
    if (it == localizedDictionary.end()) return cleaned;
    std::string value;
    std::string_view raw = it->second;
    // For "a¬b" the loop appends "a" and a comma, moves past the two-byte mark, and leaves "b" for
    // the append below. Only the view moves; the dictionary entry stays as loaded.
    for (size_t at; (at = raw.find(kCommaStandIn)) != std::string_view::npos; raw.remove_prefix(at + kCommaStandIn.size())) {
        value.append(raw.substr(0, at));
        value.push_back(',');
    }
    value.append(raw);
    if (IsBlank(value)) return std::string("NO HAY TRADUCCION PARA ") + LanguageName(currentLanguage) + " :(";
    return value;
}

Language LocalizationSystem::GetCurrentLang() {
    if (!languageIsSet) SetLanguage();
    return currentLanguage;
}

void LocalizationSystem::SetNewLanguage(Language language) {
    // GetCurrentLang initializes first, so the comparison is with the real language rather than
    // the default value.
    if (GetCurrentLang() == language) return;
    // Must come before SetLanguage, which reads the language back from this key.
    Prefs::SetInt(kPlayerLang, int(language));
    SetLanguage();
    LocalizedText::RetranslateAll();
}

void LocalizationSystem::Reset() {
    currentLanguage = Language::SPANISH;
    localizedDictionary.clear();
    languageIsSet = false;
    csvLoader() = CsvLoader();
}

}  // namespace pofo
