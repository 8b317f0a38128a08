/*
 * Serves reads and writes from an in-memory map and passes changes to a StoreDatabase on Save.
 * Opening loads every readable row into the map; after that the setters and deletes alter the map
 * and note the key in a dirty set. Save hands over that set with the map, and a dirty key missing
 * from the map means a deletion. DeleteAll is a separate flag, applied before the dirty keys.
 */
#include "engine/store/Store.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

const char* typeName(const StoreValue& v) {
    // Indexed by the variant's index, so the order must follow the alternatives of StoreValue.
    static constexpr const char* names[] = {"an int", "a float", "a string"};
    return names[v.index()];
}

// Floats compare by bits, so writing NaN twice is not a change and -0 over 0 is one.
bool sameValue(const StoreValue& a, const StoreValue& b) {
    // Int 1 and float 1 differ, so a change of type counts as a change. The check also makes the
    // std::get below valid.
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

Store::Store(std::unique_ptr<StoreDatabase> db, ValueMap values)
    : db_(std::move(db)), values_(std::move(values)) {}

// Closing does not save; unsaved changes to a durable store only produce a warning.
Store::~Store() {
    if (db_->IsDurable() && HasPendingChanges())
        Log::Warning("Store: closing '" + db_->Label() + "' with unsaved changes; they are lost");
}

std::unique_ptr<Store> Store::Open(std::unique_ptr<StoreDatabase> db) {
    ValueMap values;
    if (!db || !db->LoadAll(values)) return nullptr;
    return std::unique_ptr<Store>(new Store(std::move(db), std::move(values)));
}

std::unique_ptr<Store> Store::OpenFile(const std::filesystem::path& file, StoreOpenOutcome* outcome) {
    return Open(StoreDatabase::OpenFile(file, outcome));
}

std::unique_ptr<Store> Store::InMemory() { return Open(StoreDatabase::OpenInMemory()); }

std::unique_ptr<Store> Store::ReadOnlyCopy(const std::filesystem::path& file) {
    ValueMap values;
    auto source = StoreDatabase::OpenReadOnly(file);
    if (!source || !source->LoadAll(values)) return nullptr;
    auto memory = StoreDatabase::OpenInMemory();
    if (!memory) return nullptr;
    // The loaded values are not marked dirty, so the copy starts with no pending changes and a
    // Save would write only later edits.
    return std::unique_ptr<Store>(new Store(std::move(memory), std::move(values)));
}

// Returns a pointer into the map, good only until that key is changed or removed. A missing key
// gives null silently, a wrong type gives null with a warning.
template <class T>
const T* Store::Find(std::string_view key, const char* asked) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    if (!v && wrongTypeLogged_.find(key) == wrongTypeLogged_.end()) {
        wrongTypeLogged_.emplace(key);
        Log::Warning("Store: '" + db_->Label() + "' key '" + std::string(key) + "' holds " +
                     typeName(it->second) + " where " + asked + " was asked; it reads as the default");
    }
    return v;
}

int32_t Store::GetInt(std::string_view key, int32_t def) const {
    auto* v = Find<int32_t>(key, "an int");
    return v ? *v : def;
}

float Store::GetFloat(std::string_view key, float def) const {
    auto* v = Find<float>(key, "a float");
    return v ? *v : def;
}

std::string Store::GetString(std::string_view key, std::string_view def) const {
    auto* v = Find<std::string>(key, "a string");
    return v ? *v : std::string(def);
}

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<StoreValue> Store::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto& [key, value] : values_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void Store::SetInt(std::string_view key, int32_t v) { Put(key, v); }
void Store::SetFloat(std::string_view key, float v) { Put(key, v); }
void Store::SetString(std::string_view key, std::string_view v) { Put(key, std::string(v)); }

// Setting an equal value returns before MarkDirty, so repeated identical sets leave nothing to
// save.
void Store::Put(std::string_view key, StoreValue v) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else if (!sameValue(it->second, v)) {
        it->second = std::move(v);
    } else {
        return;
    }
    MarkDirty(key);
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // The key is now dirty but absent from the map, which the database write turns into a row
    // delete.
    MarkDirty(key);
}

void Store::DeleteAll() {
    values_.clear();
    // Clearing the table covers the earlier changes. After DeleteAll and SetInt("a", 1), the dirty
    // set holds only "a", and Save empties the table and then writes that one row.
    dirty_.clear();
    clearPending_ = true;
}

void Store::MarkDirty(std::string_view key) {
    // The key may now hold another type, so a later mismatch is worth a new warning.
    wrongTypeLogged_.erase(std::string(key));
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool Store::Save() {
    if (!HasPendingChanges()) return true;
    std::string error;
    if (!db_->Write(clearPending_, dirty_, values_, error)) {
        Log::Error("Store: saving '" + db_->Label() + "' failed (" + error + "); " +
                   std::to_string(dirty_.size()) + " changed keys" +
                   (clearPending_ ? " and a delete-all" : "") + " kept for the next save");
        return false;
    }
    // Reached only after a successful write. A failure returns above with the dirty set and flag
    // intact, so the next Save repeats all of it.
    dirty_.clear();
    clearPending_ = false;
    return true;
}

bool Store::HasPendingChanges() const { return clearPending_ || !dirty_.empty(); }

}  // namespace engine
