// A store that notes every change its inner store commits, in order, for a test that kills the game
// and checks the file against what the game had committed (the script driver's `keys writes`).
#pragma once

#include <memory>

#include "platform/KeyValueStore.h"

namespace qb {

/// One change: a value under a key, a key removed (no value), or every key removed.
struct StoreWrite {
    std::string key;
    std::optional<StoredValue> value;
    bool everyKey = false;
};
/// The changes the file took together: all of them or none.
using StoreCommit = std::vector<StoreWrite>;

class JournaledStore final : public KeyValueStore {
public:
    /// Notes into `journal`, which may outlive this store (it goes on across relaunches).
    JournaledStore(std::unique_ptr<KeyValueStore> inner, std::vector<StoreCommit>& journal);

    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, StoredValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return inner_->Entries(); }
    std::optional<std::string> UnsavedReason() const override { return inner_->UnsavedReason(); }
    bool RetryUnsavedChanges() override;

private:
    /// Changes the inner store holds back commit with the first change it writes again, in one go.
    void NoteCommitted();

    std::unique_ptr<KeyValueStore> inner_;
    std::vector<StoreCommit>& journal_;
    StoreCommit held_;
};

}  // namespace qb
