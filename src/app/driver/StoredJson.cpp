/*
 * Turns stored values and recorded commits into JSON. CommitsToJson makes one array for each
 * commit, and StoredToJson supplies the type and value of each write that carries one.
 */
#include "app/driver/StoredJson.h"

namespace qb {

nlohmann::json StoredToJson(const StoredValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            // The branch is picked at compile time, and the doubled braces make an object because
            // each inner pair starts with a string.
            if constexpr (std::is_same_v<T, std::int32_t>) return {{"type", "int"}, {"value", v}};
            if constexpr (std::is_same_v<T, float>) return {{"type", "float"}, {"value", v}};
            if constexpr (std::is_same_v<T, std::string>) return {{"type", "string"}, {"value", v}};
        },
        value);
}

nlohmann::json CommitsToJson(const std::vector<StoreCommit>& commits) {
    nlohmann::json list = nlohmann::json::array();
    for (const StoreCommit& commit : commits) {
        nlohmann::json writes = nlohmann::json::array();
        for (const StoreWrite& write : commit) {
            // Tested first: a write that covers every key is reported without its key or value.
            if (write.everyKey) {
                writes.push_back({{"deleteAll", true}});
            } else if (write.value) {
                nlohmann::json entry = {{"key", write.key}};
                // Merges into the entry, so key, type and value sit side by side rather than
                // nested.
                entry.update(StoredToJson(*write.value));
                writes.push_back(std::move(entry));
            } else {
                writes.push_back({{"key", write.key}, {"deleted", true}});
            }
        }
        list.push_back(std::move(writes));
    }
    return list;
}

}  // namespace qb
