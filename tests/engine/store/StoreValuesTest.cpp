// What a store holds and returns, checked on both back ends. On the file back end every
// check runs again after a save and a fresh open, so what is read back is what was written.
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using namespace std::string_literals;

enum class Backend { Memory, File };

// Runs each test once per back end. store_ is replaced during a test by Fresh and by the reopen,
// so tests must go through store_ and not keep a reference to an earlier store.
class StoreValues : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Fresh(); }

    // An empty store; on the file back end a new file each time.
    void Fresh() {
        // Closes the old store before the index moves on, since File() is built from the index.
        // The index is raised before use, so the first file is save1.db, and later reopens in the
        // same round find the same name.
        store_.reset();
        ++fileIndex_;
        store_ = GetParam() == Backend::Memory ? Store::InMemory() : Store::OpenFile(File());
        ASSERT_NE(store_, nullptr);
    }

    std::filesystem::path File() const {
        return dir_.Path() / ("save" + std::to_string(fileIndex_) + ".db");
    }

    // Runs `check` on the live store and, for a file, again after save and reopen.
    void CheckNowAndAfterReopen(const std::function<void(const Store&)>& check) {
        {
            SCOPED_TRACE("live");
            check(*store_);
        }
        // A memory store has nothing to reopen, so it gets only the live check.
        if (GetParam() != Backend::File) return;
        ASSERT_TRUE(store_->Save());
        EXPECT_FALSE(store_->HasPendingChanges());
        // Destroys the live store first, so the second check can only see what the save put in the
        // file. The check receives the new store as its argument.
        store_.reset();
        store_ = Store::OpenFile(File());
        ASSERT_NE(store_, nullptr);
        SCOPED_TRACE("reopened");
        check(*store_);
    }

    testing::TempDir dir_;
    int fileIndex_ = 0;
    std::unique_ptr<Store> store_;
};

// The generator supplies the suffix of the test names, so a failure shows which back end it came
// from.
INSTANTIATE_TEST_SUITE_P(Backends, StoreValues, ::testing::Values(Backend::Memory, Backend::File),
                         [](auto& info) { return info.param == Backend::File ? "File" : "Memory"; });

// One sequence of operations and its result. write may call Save partway, which covers changes
// made on top of a saved value; an empty expected means the key must be absent.
struct ValueCase {
    const char* name;
    std::function<void(Store&)> write;  // acts on key "k" (and others)
    std::optional<StoreValue> expected;  // what "k" holds afterwards
};

const std::vector<ValueCase>& valueCases() {
    // Expected values are spelled with their exact type, int32_t, float or the s suffix for
    // std::string, so that the intended alternative of StoreValue is chosen.
    static const std::vector<ValueCase> cases = {
        {"int", [](Store& s) { s.SetInt("k", 42); }, int32_t{42}},
        {"int zero is present", [](Store& s) { s.SetInt("k", 0); }, int32_t{0}},
        {"int minimum", [](Store& s) { s.SetInt("k", INT32_MIN); }, int32_t{INT32_MIN}},
        {"float", [](Store& s) { s.SetFloat("k", 0.75f); }, 0.75f},
        {"string", [](Store& s) { s.SetString("k", "hola"); }, "hola"s},
        {"empty string is present", [](Store& s) { s.SetString("k", ""); }, ""s},
        {"absent", [](Store&) {}, std::nullopt},
        {"int replaced by string",
         [](Store& s) { s.SetInt("k", 1); s.SetString("k", "1"); }, "1"s},
        {"saved string replaced by float",
         [](Store& s) { s.SetString("k", "x"); s.Save(); s.SetFloat("k", 1.5f); }, 1.5f},
        {"deleted", [](Store& s) { s.SetInt("k", 3); s.DeleteKey("k"); }, std::nullopt},
        {"saved then deleted",
         [](Store& s) { s.SetInt("k", 3); s.Save(); s.DeleteKey("k"); }, std::nullopt},
        {"deleted then set again",
         [](Store& s) { s.SetInt("k", 3); s.Save(); s.DeleteKey("k"); s.SetInt("k", 4); },
         int32_t{4}},
        {"other key deleted", [](Store& s) { s.SetInt("k", 5); s.SetInt("j", 6); s.DeleteKey("j"); },
         int32_t{5}},
        {"delete all", [](Store& s) { s.SetInt("k", 1); s.Save(); s.DeleteAll(); }, std::nullopt},
        {"set after delete all",
         [](Store& s) { s.SetInt("k", 1); s.Save(); s.DeleteAll(); s.SetString("k", "new"); },
         "new"s},
    };
    return cases;
}

// Each typed getter returns the value only for its own type, and its default otherwise.
TEST_P(StoreValues, TypedGettersFollowTheStoredType) {
    for (const ValueCase& c : valueCases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store; otherwise the "absent" case would still find the
        // "k" written before it.
        Fresh();
        c.write(*store_);
        CheckNowAndAfterReopen([&](const Store& s) {
            const auto& e = c.expected;
            EXPECT_EQ(s.Get("k"), e);
            EXPECT_EQ(s.HasKey("k"), e.has_value());
            // At most one of these three pointers is set, so at most one getter may return the
            // stored value. For the "int" case GetInt gives 42, while GetFloat gives 2.5 and
            // GetString gives "dflt". None of the three defaults appears in the table, so a
            // default cannot pass for a stored value.
            const auto* i = e ? std::get_if<int32_t>(&*e) : nullptr;
            const auto* f = e ? std::get_if<float>(&*e) : nullptr;
            const auto* str = e ? std::get_if<std::string>(&*e) : nullptr;
            EXPECT_EQ(s.GetInt("k", -7), i ? *i : -7);
            EXPECT_EQ(s.GetFloat("k", 2.5f), f ? *f : 2.5f);
            EXPECT_EQ(s.GetString("k", "dflt"), str ? *str : "dflt"s);
            // Only one case sets "j", and it deletes it again, so the key must be absent in every
            // case.
            EXPECT_EQ(s.HasKey("j"), false);
        });
    }
}

TEST_P(StoreValues, DefaultsWithoutArgumentsAreZeroAndEmpty) {
    // Covers both ways to reach the built-in defaults: a key that holds another type, and a key
    // that is missing.
    store_->SetString("n", "5");
    EXPECT_EQ(store_->GetInt("n"), 0);
    EXPECT_EQ(store_->GetFloat("missing"), 0.f);
    store_->SetInt("s", 5);
    EXPECT_EQ(store_->GetString("s"), "");
}

TEST_P(StoreValues, KeysAreSortedAndCaseSensitive) {
    // The order expected below is by byte value: upper case before lower case, "a" before its
    // extension "a2", and "Ñu" last because its first UTF-8 byte is above ASCII.
    for (const char* key : {"money", "Money", "b", "a2", "a", "Ñu"}) store_->SetInt(key, 1);
    store_->DeleteKey("b");
    CheckNowAndAfterReopen([](const Store& s) {
        EXPECT_EQ(s.Keys(), (std::vector<std::string>{"Money", "a", "a2", "money", "Ñu"}));
    });
}

TEST_P(StoreValues, UnicodeKeysAndValuesRoundTrip) {
    // The pairs include an empty key and a value with a zero byte inside. The s suffix keeps all
    // three bytes of that value; handling it as a C string would cut it to "a".
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"playerName", "Ñoño Pofó"},
        {"mañana_🐾", "¡Qué día! 日本語 🐸"},
        {"ключ", "línea uno\nlínea dos"},
        {"", "the empty key is a key"},
        {"nul", "a\0b"s},
    };
    for (auto& [k, v] : pairs) store_->SetString(k, v);
    CheckNowAndAfterReopen([&](const Store& s) {
        for (auto& [k, v] : pairs) {
            SCOPED_TRACE(k);
            EXPECT_EQ(s.GetString(k, "absent"), v);
        }
        // The count catches two keys merged into one, or an extra key appearing.
        EXPECT_EQ(s.Keys().size(), pairs.size());
    });
}

TEST_P(StoreValues, FloatsRoundTripBitForBit) {
    const std::vector<float> values = {
        0.1f, 1.f / 3.f, -0.f, 0.f, 1.0000001f, 16777217.f,
        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(0x7fc00123u),  // NaN with a payload
        std::bit_cast<float>(0xff800001u),  // signalling NaN, sign set
    };
    // The index serves as the key, so "f2" is the negative zero and a failure message points
    // straight at the value.
    for (size_t i = 0; i < values.size(); ++i) store_->SetFloat("f" + std::to_string(i), values[i]);
    CheckNowAndAfterReopen([&](const Store& s) {
        for (size_t i = 0; i < values.size(); ++i) {
            auto v = s.Get("f" + std::to_string(i));
            ASSERT_TRUE(v && std::holds_alternative<float>(*v)) << i;
            // Compares bits because == would accept 0 for -0 and would reject a NaN even when it
            // came back unchanged.
            EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(*v)), std::bit_cast<uint32_t>(values[i]))
                << "value " << i;
        }
    });
}

TEST_P(StoreValues, PendingChangesTrackRealChanges) {
    EXPECT_FALSE(store_->HasPendingChanges());
    store_->SetFloat("e", 0.5f);
    EXPECT_TRUE(store_->HasPendingChanges());
    ASSERT_TRUE(store_->Save());
    EXPECT_FALSE(store_->HasPendingChanges());

    // Neither of the next two calls changes what the store holds: one writes the value already
    // saved, the other deletes a key that is not there. Flipping the sign afterwards is a real
    // change.
    store_->SetFloat("e", 0.5f);  // same value
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasPendingChanges());
    store_->SetFloat("e", -0.5f);
    EXPECT_TRUE(store_->HasPendingChanges());
    ASSERT_TRUE(store_->Save());

    store_->DeleteAll();  // pending even though nothing is set afterwards
    EXPECT_TRUE(store_->HasPendingChanges());
    EXPECT_TRUE(store_->Keys().empty());
    // A wipe with no values after it is still something to save, and saving it clears the pending
    // state.
    EXPECT_TRUE(store_->Save());
    EXPECT_FALSE(store_->HasPendingChanges());
}

}  // namespace
}  // namespace engine
