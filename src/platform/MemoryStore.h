// A store held only in memory: for tests, --save :memory:, and as the read copy of a file store.
#pragma once

#include <functional>
#include <map>

#include "platform/KeyValueStore.h"

namespace qb {

class MemoryStore final : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override;
    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, StoredValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, StoredValue>> Entries() const override;

private:
    std::map<std::string, StoredValue, std::less<>> entries_;
};

}  // namespace qb
