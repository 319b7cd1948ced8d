/*
 * Answers questions about what a script put in the store, each by looking the key up in `values`.
 * WrittenInt and WrittenFloat return nothing both for a key the script never set and for one it
 * set with another type. Describe uses JSON text so floats and odd strings print unambiguously.
 */
#include "ScriptWrites.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace qb::soak {

std::optional<std::int32_t> ScriptWrites::WrittenInt(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::int32_t>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<float> ScriptWrites::WrittenFloat(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const auto* value = std::get_if<float>(&found->second)) return *value;
    return std::nullopt;
}

bool ScriptWrites::StillHolds(std::string_view key, const StoredValue& stored) const {
    const auto found = values.find(key);
    // Types are compared first: int 0 never matches float 0, and the std::get below cannot throw.
    if (found == values.end() || found->second.index() != stored.index()) return false;
    // -0 and 0 are different writes; NaN never comes from a script.
    if (const auto* f = std::get_if<float>(&stored)) {
        const float written = std::get<float>(found->second);
        // A plain == calls -0 and 0 equal, so the sign bits must agree too: a written -0 that now
        // reads 0 no longer counts as the script's.
        return std::signbit(*f) == std::signbit(written) && *f == written;
    }
    return found->second == stored;
}

std::string Describe(const StoredValue& value) {
    using nlohmann::json;
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) return "int " + std::to_string(v);
            if constexpr (std::is_same_v<T, float>) return "float " + json(v).dump();
            if constexpr (std::is_same_v<T, std::string>) {
                return "string " + json(v).dump(-1, ' ', false, json::error_handler_t::replace);
            }
        },
        value);
}

}  // namespace qb::soak
