#pragma once
// The saved-state key-value store. Every key is mirrored in memory, so reads never touch the
// disk and sets are visible at once; changes reach the file only on Save(), in one
// transaction, so a crash loses exactly what was set since the last Save().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

// Why a file store did not open.
enum class StoreOpenOutcome {
    Opened,
    Busy,        // another connection kept it locked past the wait: the file is fine, leave it
    Unreadable,  // not a store, damaged, or from a newer build
    CannotOpen,  // the file or its folder cannot be opened for writing
};

class StoreDatabase;

namespace detail {
// Lets lookups by string_view skip building a std::string.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using StoreValueMap = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;
using StoreKeySet = std::unordered_set<std::string, StoreKeyHash, std::equal_to<>>;
}  // namespace detail

class Store {
public:
    // SQLite file in WAL mode; creates the parent folders. A file that cannot be opened or is
    // not a valid store is logged as an error naming the path, and nullptr is returned: the
    // caller decides what to fall back to (`outcome` says why).
    static std::unique_ptr<Store> OpenFile(const std::filesystem::path& file,
                                           StoreOpenOutcome* outcome = nullptr);
    // Same semantics as a file store, but Save() keeps nothing durable. For tests and tools.
    static std::unique_ptr<Store> InMemory();
    // The values of `file`, read without writing anything there, in an in-memory store (a save
    // in a folder that cannot be written). nullptr when it cannot be read as a store.
    static std::unique_ptr<Store> ReadOnlyCopy(const std::filesystem::path& file);

    virtual ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A key stored with another type than the one asked for reads as the default (logged
    // once per key).
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;  // whatever the type
    std::optional<StoreValue> Get(std::string_view key) const;  // for debug tools
    std::vector<std::string> Keys() const;  // byte-wise sorted

    // Create or overwrite; the type may change.
    void SetInt(std::string_view key, int32_t v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string_view v);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changed and deleted keys (after clearing the table if DeleteAll was called)
    // in one transaction. On failure logs one error line, keeps every pending change for a
    // later Save(), and returns false.
    bool Save();
    bool HasPendingChanges() const;

private:
    using ValueMap = detail::StoreValueMap;

    Store(std::unique_ptr<StoreDatabase> db, ValueMap values);
    static std::unique_ptr<Store> Open(std::unique_ptr<StoreDatabase> db);
    void Put(std::string_view key, StoreValue v);
    void MarkDirty(std::string_view key);
    template <class T>
    const T* Find(std::string_view key, const char* asked) const;

    std::unique_ptr<StoreDatabase> db_;
    ValueMap values_;                          // the whole store, pending changes included
    detail::StoreKeySet dirty_;                // keys set or deleted since the last Save
    bool clearPending_ = false;                // DeleteAll since the last Save
    mutable detail::StoreKeySet wrongTypeLogged_;  // keys already reported as read with another type
};

}  // namespace engine
