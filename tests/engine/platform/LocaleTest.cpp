/*
 * Checks how a locale string is split into language code, region and language value, and which
 * environment variable decides the system's locale. The environment test builds up step by step,
 * each expectation relying on the variables set before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SystemLocale.h"

using namespace engine;

namespace {

TEST(Locale, ParsesLanguageAndRegion) {
    using L = SystemLanguage;
    struct Case {
        const char* text;
        const char* code;
        const char* region;
        L language;
    };
    // Either _ or - separates the region, what follows a dot or @ is dropped, and case is evened
    // out, so EN_gb gives en and GB. A code without a language value keeps its text, as fil does,
    // while C and POSIX give empty codes.
    const Case cases[] = {
        {"es_ES.UTF-8", "es", "ES", L::Spanish},
        {"es_MX", "es", "MX", L::Spanish},
        {"es_419.UTF-8", "es", "419", L::Spanish},
        {"en_US.utf8", "en", "US", L::English},
        {"pt-BR", "pt", "BR", L::Portuguese},
        {"ca_ES@valencia", "ca", "ES", L::Catalan},
        {"de_DE.ISO-8859-1", "de", "DE", L::German},
        {"fr", "fr", "", L::French},
        {"EN_gb", "en", "GB", L::English},
        {"nn_NO", "nn", "NO", L::Norwegian},
        {"fil_PH", "fil", "PH", L::Unknown},  // a language we have no name for
        {"C", "", "", L::Unknown},
        {"C.UTF-8", "", "", L::Unknown},
        {"POSIX", "", "", L::Unknown},
        {"", "", "", L::Unknown},
        {"es_E5", "es", "", L::Spanish},  // a malformed region is dropped
    };
    for (auto& c : cases) {
        Locale l = ParseLocale(c.text);
        EXPECT_EQ(l.languageCode, c.code) << c.text;
        EXPECT_EQ(l.region, c.region) << c.text;
        EXPECT_EQ(l.language, c.language) << c.text;
    }
    EXPECT_EQ(LanguageName(L::Spanish), "Spanish");
    EXPECT_EQ(LanguageName(L::Vietnamese), "Vietnamese");
    EXPECT_EQ(LanguageName(L::Unknown), "Unknown");
}

TEST(Locale, EnvironmentPrecedenceAndOverride) {
    setenv("LANG", "es_ES.UTF-8", 1);
    // A variable that is set but empty counts as absent, so LANG still decides.
    setenv("LC_MESSAGES", "", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(SystemLocale::language(), SystemLanguage::Spanish);
    EXPECT_EQ(SystemLocale::region(), "ES");
    setenv("LC_MESSAGES", "pt_BR", 1);
    EXPECT_EQ(SystemLocale::language(), SystemLanguage::Portuguese);
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; each answer changes right after setenv,
    // so no earlier result is reused.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLocale::language(), SystemLanguage::French);
    SystemLocale::Override("en_GB");
    EXPECT_EQ(SystemLocale::Current(), (Locale{"en", "GB", SystemLanguage::English}));
    // Taking the override away brings back the environment, where LC_ALL still says fr_FR.
    SystemLocale::Override(std::nullopt);
    EXPECT_EQ(SystemLocale::region(), "FR");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    EXPECT_EQ(SystemLocale::language(), SystemLanguage::Unknown);
}

}  // namespace
