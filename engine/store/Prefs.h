#pragma once
// The running app's saved-state store, reachable from anywhere like a platform service.
// The app installs the file store at launch; code that runs with none installed (unit tests)
// gets a fresh in-memory store.
#include <memory>

#include "engine/store/Store.h"

namespace engine {

class Prefs {
public:
    static Store& store();
    static void Install(std::unique_ptr<Store> store);
    // Takes the store away (the app's quit or kill path decides whether to save it first).
    static std::unique_ptr<Store> Release();

    static int32_t GetInt(std::string_view key, int32_t def = 0) { return store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.f) { return store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) { return store().GetString(key, def); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void SetInt(std::string_view key, int32_t v) { store().SetInt(key, v); }
    static void SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
    static void SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    static bool Save() { return store().Save(); }
    // Booleans are integers that count as true only when they equal 1.
    static bool GetBool(std::string_view key) { return GetInt(key, 0) == 1; }
    static void SetBool(std::string_view key, bool v) { SetInt(key, v ? 1 : 0); }
};

}  // namespace engine
