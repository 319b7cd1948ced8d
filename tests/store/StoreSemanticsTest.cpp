// The store's contract, run over every implementation; the file store is also checked after a reopen.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "../support/StoreTestSupport.h"
#include "platform/JournaledStore.h"
#include "platform/MemoryStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace qb {
namespace {

using namespace std::string_literals;

// A backend offers Store() and Reopen(), and the typed fixture needs nothing else. There is no
// file behind this one, so Reopen does nothing and the second round of checks reads the same live
// object.
struct MemoryBackend {
    MemoryStore store;
    KeyValueStore& Store() { return store; }
    void Reopen() {}
};

// The kill test's journaling store keeps the contract of the store it wraps.
struct JournaledBackend {
    std::vector<StoreCommit> journal;
    // The journal is declared first because members are built in declaration order and this
    // initializer already passes it on. It also outlives the store, since destruction runs in
    // reverse.
    JournaledStore store{std::make_unique<MemoryStore>(), journal};
    KeyValueStore& Store() { return store; }
    void Reopen() {}
};

// A template argument cannot point at a string literal, so the mode is passed as one of the named
// arrays below. Each array gives a distinct backend type, which lets the suite run once per mode.
template <const char* kJournalMode>
struct SqliteBackend {
    static SqliteStore::Options Options() {
        SqliteStore::Options options;
        options.journalMode = kJournalMode;
        return options;
    }
    // Must stay above the store: its path is needed to open the file, and on teardown the store
    // closes before the folder is deleted.
    test::TempFolder folder;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(folder.path() / "save.db", nullptr, Options());
    KeyValueStore& Store() { return *store; }
    void Reopen() {
        // The old store has to close first. Assigning alone would open the second store while the
        // first still held the file, because the right-hand side runs before the old object is
        // destroyed.
        store.reset();
        store = SqliteStore::Open(folder.path() / "save.db", nullptr, Options());
        ASSERT_NE(store, nullptr);
    }
};
// The desktop's journal, and a plain rollback journal as platforms without shared memory use.
constexpr char kWal[] = "WAL";
constexpr char kRollback[] = "DELETE";

// GoogleTest builds a new fixture for every test, so each one starts with its own empty backend.
// The base class depends on the template parameter, which is why the test bodies reach its members
// through this->.
template <class Backend>
class StoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(&backend.Store(), nullptr); }
    KeyValueStore& store() { return backend.Store(); }

    /// Runs the check on the store as it is, then once more after closing and reopening it.
    template <class Check>
    void ExpectLiveAndReopened(Check check) {
        {
            // The inner braces end this trace before the reopen, so a failure in the second round
            // is labelled "reopened" only.
            SCOPED_TRACE("live");
            check(store());
        }
        // The check runs on both sides of this call, so it should only read. A write made in the
        // live round would still be there in the second and hide a value that was lost.
        backend.Reopen();
        SCOPED_TRACE("reopened");
        check(store());
    }

    Backend backend;
};

using Backends =
    testing::Types<MemoryBackend, SqliteBackend<kWal>, SqliteBackend<kRollback>, JournaledBackend>;
class BackendNames {
public:
    template <class T>
    static std::string GetName(int) {
        // These names replace the type's index in the suite name, giving for example
        // StoreTest/Memory. The two SQLite types differ only in their template argument, and the
        // rollback one falls through to the last return.
        if constexpr (std::is_same_v<T, MemoryBackend>) return "Memory";
        if constexpr (std::is_same_v<T, SqliteBackend<kWal>>) return "Sqlite";
        if constexpr (std::is_same_v<T, JournaledBackend>) return "Journaled";
        return "SqliteRollbackJournal";
    }
};
TYPED_TEST_SUITE(StoreTest, Backends, BackendNames);

TYPED_TEST(StoreTest, MissingKeyYieldsTheReadersDefault) {
    KeyValueStore& store = this->store();
    EXPECT_FALSE(store.HasKey("StartingCharacter"));
    // Get tells a missing key apart from a stored zero, which GetInt without a fallback cannot do.
    EXPECT_EQ(store.Get("StartingCharacter"), std::nullopt);
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetInt("Music", 1), 1);
    EXPECT_EQ(store.GetFloat("Pet_StatusPoints"), 0.0f);
    EXPECT_EQ(store.GetFloat("Pet_HygienePoints", 15.0f), 15.0f);
    EXPECT_EQ(store.GetString("CurrentArea"), "");
    EXPECT_EQ(store.GetString("CurrentArea", "House"), "House");
    EXPECT_TRUE(store.Entries().empty());
}

// Reads never convert: 250 stored as an int gives the float reader its fallback of -1, not 250.
// The last three checks show that the mismatched reads left the stored values alone.
TYPED_TEST(StoreTest, KeyHoldingAnotherTypeYieldsTheFallback) {
    this->store().SetInt("Coins", 250);
    this->store().SetFloat("Pet_StatusPoints", 0.5f);
    this->store().SetString("CurrentArea", "Backyard");
    this->ExpectLiveAndReopened([](KeyValueStore& store) {
        EXPECT_EQ(store.GetFloat("Coins", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("Coins", "none"), "none");
        EXPECT_EQ(store.GetInt("Pet_StatusPoints", -1), -1);
        EXPECT_EQ(store.GetString("Pet_StatusPoints", "none"), "none");
        EXPECT_EQ(store.GetInt("CurrentArea", -1), -1);
        EXPECT_EQ(store.GetFloat("CurrentArea", -1.0f), -1.0f);
        EXPECT_EQ(store.GetInt("Coins"), 250);
        EXPECT_EQ(store.GetFloat("Pet_StatusPoints"), 0.5f);
        EXPECT_EQ(store.GetString("CurrentArea"), "Backyard");
    });
}

// A key holds one value whatever its type, so three writes leave one entry with the last of them.
// Comparing with a StoredValue checks the type held as well as the number.
TYPED_TEST(StoreTest, SettingAnotherTypeReplacesTheValue) {
    this->store().SetInt("Pet_GivenName", 3);
    this->store().SetString("Pet_GivenName", "Zeppa");
    this->store().SetFloat("Pet_GivenName", 1.25f);
    this->ExpectLiveAndReopened([](KeyValueStore& store) {
        EXPECT_EQ(store.Get("Pet_GivenName"), StoredValue{1.25f});
        EXPECT_EQ(store.GetString("Pet_GivenName", "gone"), "gone");
        EXPECT_EQ(store.Entries().size(), 1u);
    });
}

// "Pet" is a prefix of the other two keys, so a delete that matched by prefix would show up here.
// All values are 0, so HasKey must go by presence, not value. Three keys less one leaves two;
// deleting an unwritten key changes nothing.
TYPED_TEST(StoreTest, DeleteKeyRemovesOnlyThatKey) {
    this->store().SetInt("Pet", 0);
    this->store().SetInt("Pet_Active", 0);
    this->store().SetInt("Pet_IsOnBackyard", 0);
    this->store().DeleteKey("Pet_IsOnBackyard");
    this->store().DeleteKey("NeverWritten");
    this->ExpectLiveAndReopened([](KeyValueStore& store) {
        EXPECT_FALSE(store.HasKey("Pet_IsOnBackyard"));
        EXPECT_TRUE(store.HasKey("Pet"));
        EXPECT_TRUE(store.HasKey("Pet_Active"));
        EXPECT_EQ(store.Entries().size(), 2u);
    });
}

// The same key is written before and after the wipe, with no reopen between. After reopening, a
// wipe that was lost would bring back Coins and CurrentArea, and one applied too late would also
// drop the final write.
TYPED_TEST(StoreTest, DeleteAllLeavesOnlyWhatIsWrittenAfterwards) {
    this->store().SetInt("Coins", 99999);
    this->store().SetString("CurrentArea", "House");
    this->store().SetInt("AlreadyDidIAP", 0);
    this->store().DeleteAll();
    this->store().SetInt("AlreadyDidIAP", 0);
    this->ExpectLiveAndReopened([](KeyValueStore& store) {
        const std::vector<std::pair<std::string, StoredValue>> expected = {
            {"AlreadyDidIAP", std::int32_t{0}}};
        EXPECT_EQ(store.Entries(), expected);
    });
}

// The s suffix keeps the bytes after a nul; without it "a\0" would shrink to "a" and overwrite
// that case. The quote and placeholder cases show that keys and values are handled as data, never
// as SQL text.
TYPED_TEST(StoreTest, KeysAndStringsKeepEveryByte) {
    // Pairs of key and value; "a" and "a\0" must stay two keys.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty key"},
        {"a", ""},
        {"a\0"s, "nul\0inside"s},
        {"quote ' \" ; DROP TABLE entries; --", "?1 ?2 :name"},
        {"\x01\x1f\x7f\n\t\r", "control \x02 bytes"},
        {"\xff\xfe\xc0\x80", "\xed\xa0\x80 invalid UTF-8"},
        {"Ωmega 🐹", "ünïcödé"},
        {std::string(5000, 'k'), std::string(200000, 'v')},
    };
    for (const auto& [key, value] : cases) this->store().SetString(key, value);
    this->ExpectLiveAndReopened([&](KeyValueStore& store) {
        for (const auto& [key, value] : cases) {
            // Cut to 40 bytes so that a failure on the 5000-byte key stays readable.
            SCOPED_TRACE(testing::PrintToString(key.substr(0, 40)));
            EXPECT_TRUE(store.HasKey(key));
            EXPECT_EQ(store.GetString(key, "missing"), value);
        }
        std::vector<std::pair<std::string, StoredValue>> expected;
        // Entries come back in key order, so the expected list is sorted too. The empty key goes
        // first, "a" comes before "a\0", and the key starting with \xff goes last.
        for (const auto& [key, value] : cases) expected.emplace_back(key, value);
        std::sort(expected.begin(), expected.end());  // std::string orders bytes as unsigned
        EXPECT_EQ(store.Entries(), expected);
    });
}

TYPED_TEST(StoreTest, IntsKeepTheirFullRange) {
    const std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max(), -1, 0, 100000};
    for (std::size_t i = 0; i < values.size(); ++i)
        this->store().SetInt("int" + std::to_string(i), values[i]);
    this->ExpectLiveAndReopened([&](KeyValueStore& store) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The fallback 12345 is not among the stored values, so a lost key cannot pass for a
            // kept one.
            EXPECT_EQ(store.GetInt("int" + std::to_string(i), 12345), values[i]);
        }
    });
}

// Bits are compared because == treats -0.0f and 0.0f as equal and would miss a lost sign.
TYPED_TEST(StoreTest, FloatsKeepTheirExactBits) {
    const std::vector<float> values = {0.1f,
                                       1.0f,
                                       15.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < values.size(); ++i)
        this->store().SetFloat("f" + std::to_string(i), values[i]);
    // NaN is kept out of the list because only its being NaN is required, not its exact bits.
    this->store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    this->ExpectLiveAndReopened([&](KeyValueStore& store) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(values[i]);
            const std::optional<StoredValue> read = store.Get("f" + std::to_string(i));
            // Stops this round before std::get, which would throw if the value had come back as
            // another type.
            ASSERT_TRUE(read && std::holds_alternative<float>(*read));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*read)),
                      std::bit_cast<std::uint32_t>(values[i]));
        }
        EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    });
}

}  // namespace
}  // namespace qb
