/*
 * Turns a stored value into a JSON object with its type's name beside it; the visitor picks the
 * name at compile time for each alternative the variant can hold.
 */
#include "app/driver/StoredJson.h"

namespace qb {

nlohmann::json StoredToJson(const StoredValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) return {{"type", "int"}, {"value", v}};
            if constexpr (std::is_same_v<T, float>) return {{"type", "float"}, {"value", v}};
            if constexpr (std::is_same_v<T, std::string>) return {{"type", "string"}, {"value", v}};
        },
        value);
}

}  // namespace qb
