// A store in memory whose disk refuses every write while `reason` holds one, as the file store reports
// it; the values stay in memory.
#pragma once

#include <optional>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/MemoryStore.h"

namespace qb::test {

class RefusingStore final : public KeyValueStore {
public:
    /// Refuses while `reason` holds one.
    explicit RefusingStore(const std::optional<std::string>& reason) : reason_(reason) {}
    bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
    std::optional<StoredValue> Get(std::string_view key) const override { return memory_.Get(key); }
    void Set(std::string_view key, StoredValue value) override { memory_.Set(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { memory_.DeleteKey(key); }
    void DeleteAll() override { memory_.DeleteAll(); }
    std::vector<std::pair<std::string, StoredValue>> Entries() const override { return memory_.Entries(); }
    std::optional<std::string> UnsavedReason() const override { return reason_; }
    bool RetryUnsavedChanges() override { return !reason_; }

private:
    MemoryStore memory_;
    const std::optional<std::string>& reason_;
};

}  // namespace qb::test
