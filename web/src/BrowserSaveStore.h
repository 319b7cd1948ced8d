// The save store in the browser: an SQLite file in a folder that lives in memory and is copied to
// IndexedDB, with a note of every change not yet copied.
#pragma once

#include <memory>

#include "platform/KeyValueStore.h"

namespace qb {

class BrowserSaveStore final : public KeyValueStore {
public:
    /// Writes through to `file`, which sits in the IndexedDB-backed folder.
    explicit BrowserSaveStore(std::unique_ptr<KeyValueStore> file) : file_(std::move(file)) {}

    /// Whether anything changed since the last call: the folder then needs copying to IndexedDB.
    bool TakeUncopied() {
        const bool uncopied = uncopied_;
        uncopied_ = false;
        return uncopied;
    }
    /// A copy failed: its changes still need copying.
    void MarkUncopied() { uncopied_ = true; }

    bool HasKey(std::string_view key) const override { return file_->HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return file_->Get(key); }
    void Set(std::string_view key, StoredValue value) override {
        file_->Set(key, std::move(value));
        uncopied_ = true;
    }
    void DeleteKey(std::string_view key) override {
        file_->DeleteKey(key);
        uncopied_ = true;
    }
    void DeleteAll() override {
        file_->DeleteAll();
        uncopied_ = true;
    }
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return file_->Entries(); }

private:
    std::unique_ptr<KeyValueStore> file_;
    bool uncopied_ = false;
};

}  // namespace qb
