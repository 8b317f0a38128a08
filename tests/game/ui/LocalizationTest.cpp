// Localization: the table format, the language choice, labels, and the edge cases.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/ui/localization/DeviceLocale.h"
#include "game/ui/localization/LocalizationSystem.h"
#include "game/ui/localization/LocalizedText.h"
#include "game/ui/localization/TextSetter.h"

using engine::GameObject;
using engine::Prefs;
using namespace pofo;

namespace {

// Each row sets up one parsing case: mixed CRLF and LF line ends, commas inside quotes, a repeated
// key, an empty and a blank translation, a row one field short, unquoted fields with leading
// blanks, and an empty last line.
const char* kTable =
    "\"key\",\"SPANISH\",\"ENGLISH\"\r\n"
    "\"menu_play\",\"JUGAR\",\"PLAY\"\r\n"
    "\"greeting\",\"Hola, soy Pofo\",\"Hi, I'm Pofo\"\n"
    "\"short\",\"Hola¬ amigo\",\"Hi¬ friend\"\n"
    "\"menu_play\",\"SEGUNDO\",\"SECOND\"\n"
    "\"only_spanish\",\"Sí\",\"\"\n"
    "\"blank_english\",\"Nada\",\"   \"\n"
    "\"too_short\",\"Corto\"\n"
    "  unquoted,  Sin comillas,Unquoted\n"
    "\n";

class Localization : public ::testing::Test {
protected:
    // Some tests call this again by hand to act as a fresh install in the middle of a loop. The
    // table has to be set after Reset, because Reset makes the loader go back to the content file.
    // The new in-memory store drops any saved language.
    void SetUp() override {
        engine::World::Clear();
        engine::Time::Reset();
        Prefs::Install(engine::Store::InMemory());
        LocalizationSystem::Reset();
        LocalizationSystem::csvLoader().csvFile = kTable;
        DeviceLocale::Override("es", "ES");
    }
    // The table, the language and the device override are static, so they would carry over into
    // the next test if left in place.
    void TearDown() override {
        engine::World::Clear();
        LocalizationSystem::Reset();
        DeviceLocale::Override(std::nullopt, std::nullopt);
    }
    static std::string T(const std::string& key) { return LocalizationSystem::GetLocalizedText(key); }
    struct Label {
        LocalizedText* text;
        StoredText* shown;
    };
    // The key is set after the component is added but before a frame runs, which is early enough
    // because the label translates in Start. The StoredText beside it receives the result.
    static Label AddLabel(const std::string& key) {
        auto& object = GameObject::Create("Label " + key);
        auto& shown = object.AddComponent<StoredText>();
        auto& text = object.AddComponent<LocalizedText>();
        text.key = key;
        return {&text, &shown};
    }
    static void Frame() { engine::World::RunFrame(1.0 / 60); }
};

TEST_F(Localization, TheDeviceLanguagePicksAndStoresTheFirstLanguage) {
    struct Case {
        const char* device;
        int stored;
        const char* text;
    };
    // Index 0 is Spanish and 1 is English. Just "es" leads to Spanish here; French and an unknown,
    // empty language both fall back to English.
    for (const Case& c : {Case{"es", 0, "JUGAR"}, Case{"fr", 1, "PLAY"}, Case{"en", 1, "PLAY"}, Case{"", 1, "PLAY"}}) {
        SCOPED_TRACE(c.device);
        // Without a new store, the 0 saved by the first case would win over the device language in
        // the later ones.
        SetUp();
        DeviceLocale::Override(c.device, "");
        EXPECT_EQ(T("menu_play"), c.text);
        EXPECT_EQ(Prefs::GetInt("PlayerLang", -1), c.stored);
    }
    // A stored choice wins over the device; one that is not a language is chosen again.
    SetUp();
    Prefs::SetInt("PlayerLang", 1);
    EXPECT_EQ(LocalizationSystem::GetCurrentLang(), Language::ENGLISH);
    SetUp();
    // 7 matches no language, so the choice falls back to the device, which SetUp made Spanish, and
    // 0 replaces the bad value.
    Prefs::SetInt("PlayerLang", 7);
    EXPECT_EQ(LocalizationSystem::GetCurrentLang(), Language::SPANISH);
    EXPECT_EQ(Prefs::GetInt("PlayerLang"), 0);
}

TEST_F(Localization, LookupsFollowTheTableRules) {
    const std::pair<const char*, const char*> spanish[] = {
        {"menu_play", "JUGAR"},                // first occurrence wins; CR trimmed
        {"menu.play!", "menuplay"},            // looked up as menuplay, which is missing
        {"menu_play\r", "JUGAR"},              // a stray control character is dropped
        {"greeting", "Hola, soy Pofo"},        // comma inside quotes
        {"short", "Hola, amigo"},              // ¬ stands for a comma
        {"unquoted", "Sin comillas"},          // leading blanks trimmed
        {"too_short", "Corto"},
        {"missing.key?", "missingkey"},        // missing: the cleaned key
        {"", "NO KEY ENTERED"},
        {"!?.", ""},                           // empty after cleaning: returned as it is
        {"año", "año"},                        // a letter beyond ASCII is kept
    };
    for (auto& [key, text] : spanish) EXPECT_EQ(T(key), text) << key;

    // The switch also replaces the loaded dictionary, so the same keys now read the English
    // column.
    LocalizationSystem::SetNewLanguage(Language::ENGLISH);
    // Two kinds of gap differ here. An empty or blank translation gives a notice naming the
    // language, while a row with no such field counts as a missing key. English is the third field
    // and too_short has two, so the key itself comes back, although its Spanish text was found
    // above.
    const std::pair<const char*, const char*> english[] = {
        {"menu_play", "PLAY"},
        {"short", "Hi, friend"},
        {"only_spanish", "NO HAY TRADUCCION PARA ENGLISH :("},
        {"blank_english", "NO HAY TRADUCCION PARA ENGLISH :("},
        {"too_short", "too_short"},  // a line with too few fields is skipped
    };
    for (auto& [key, text] : english) EXPECT_EQ(T(key), text) << key;
}

TEST_F(Localization, CleaningKeepsLettersDigitsAndUnderscore) {
    EXPECT_EQ(LocalizationSystem::CleanKey("menu.play!"), "menuplay");
    EXPECT_EQ(LocalizationSystem::CleanKey(" room_2 (kitchen)"), "room_2kitchen");
    // The signs × and ÷ sit among the accented letters in Unicode, so a plain range check would
    // keep them; they must go while ñ and ú stay.
    EXPECT_EQ(LocalizationSystem::CleanKey("ñandú×÷"), "ñandú");
}

TEST_F(Localization, AHeaderWithoutTheLanguageMakesEveryKeyMissing) {
    // The header names must equal the language names exactly. ESPAÑOL is not SPANISH, so no column
    // is found, and the lookup returns the key and does not fall back to another column.
    LocalizationSystem::csvLoader().csvFile = "\"key\",\"ESPAÑOL\",\"INGLES\"\n\"menu_play\",\"JUGAR\",\"PLAY\"\n";
    EXPECT_EQ(T("menu_play"), "menu_play");
    EXPECT_TRUE(LocalizationSystem::localizedDictionary.empty());
}

TEST_F(Localization, LabelsTranslateOnStartAndFollowALanguageChange) {
    Label play = AddLabel("menu_play");
    Label hi = AddLabel("greeting");
    // Labels translate and join the shared list in Start, so nothing is shown before this frame.
    Frame();
    EXPECT_EQ(play.shown->text(), "JUGAR");
    EXPECT_EQ(hi.shown->text(), "Hola, soy Pofo");
    ASSERT_EQ(LocalizedText::txts().size(), 2u);
    EXPECT_EQ(LocalizedText::txts()[0], play.text);

    // ChangeKey translates at once, without waiting for a frame. The later switch to English uses
    // this new key too.
    play.text->ChangeKey("short");
    EXPECT_EQ(play.shown->text(), "Hola, amigo");

    // Changing to the current language does nothing, not even a re-translation.
    play.shown->SetText("scribbled");
    LocalizationSystem::SetNewLanguage(Language::SPANISH);
    EXPECT_EQ(play.shown->text(), "scribbled");

    // The change is stored and then pushed to the listed labels within the same call.
    LocalizationSystem::SetNewLanguage(Language::ENGLISH);
    EXPECT_EQ(Prefs::GetInt("PlayerLang"), 1);
    EXPECT_EQ(play.shown->text(), "Hi, friend");
    EXPECT_EQ(hi.shown->text(), "Hi, I'm Pofo");

    // Destruction takes effect during the next frame, when the label leaves the shared list.
    // Otherwise a later language change would reach a dead object.
    GameObject::Destroy(&hi.text->gameObject());
    Frame();
    EXPECT_EQ(LocalizedText::txts(), std::vector<LocalizedText*>{play.text});
}

TEST_F(Localization, TheShippedTableHasEveryKeyInBothLanguages) {
    LocalizationSystem::Reset();  // read the content file
    CsvLoader& loader = LocalizationSystem::csvLoader();
    auto spanish = loader.GetDictionaryValues("SPANISH");
    auto english = loader.GetDictionaryValues("ENGLISH");
    // A file that failed to load would give two empty tables, and the loop below would pass
    // without checking anything.
    ASSERT_GT(spanish.size(), 10u);
    // Equal sizes, together with finding each Spanish key in the English table, mean that both
    // hold the same keys.
    EXPECT_EQ(spanish.size(), english.size());
    for (auto& [key, text] : spanish) {
        // Lookups clean the requested key first, so a table key holding a dropped character, such
        // as a dot, could not be matched.
        EXPECT_EQ(LocalizationSystem::CleanKey(key), key) << "key '" << key << "' would not be found";
        EXPECT_FALSE(text.empty()) << key;
        // This stops the test on a missing key, because the index operator on the next line would
        // otherwise insert an empty entry.
        ASSERT_TRUE(english.count(key)) << key;
        EXPECT_FALSE(english[key].empty()) << key;
    }
    EXPECT_EQ(spanish["menu_play"], "JUGAR");
    EXPECT_EQ(english["menu_play"], "PLAY");
}

TEST(DeviceLocale, LocaleNamesSplitIntoLanguageAndRegion) {
    using P = std::pair<std::string, std::string>;
    // The encoding after the dot and the modifier after the at sign are dropped, leaving language
    // and region.
    EXPECT_EQ(DeviceLocale::ParseLocaleName("es_AR.UTF-8"), P("es", "AR"));
    EXPECT_EQ(DeviceLocale::ParseLocaleName("fr_FR@euro"), P("fr", "FR"));
    EXPECT_EQ(DeviceLocale::ParseLocaleName("en"), P("en", ""));
    // C and POSIX name no language, so both parts come back empty, the case that picks English on
    // a first launch.
    EXPECT_EQ(DeviceLocale::ParseLocaleName("C.UTF-8"), P("", ""));
    EXPECT_EQ(DeviceLocale::ParseLocaleName("POSIX"), P("", ""));
    EXPECT_EQ(DeviceLocale::ParseLocaleName(""), P("", ""));
}

}  // namespace
