/*
 * Walks the expected JSON recursively and looks for each part in the actual one, so extra members
 * and elements there are ignored.
 */
#include "app/driver/JsonMatch.h"

namespace qb {

bool JsonContains(const nlohmann::json& actual, const nlohmann::json& expected, std::string& where) {
    if (expected.is_object()) {
        if (!actual.is_object()) return false;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            auto found = actual.find(it.key());
            // Each level puts its own key in front: a wrong b inside a gives "/a/b". A mismatch at
            // the top itself leaves where untouched.
            std::string inner;
            if (found == actual.end() || !JsonContains(*found, it.value(), inner)) {
                where = "/" + it.key() + inner;
                return false;
            }
        }
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            bool matched = false;
            // Order is free and a match uses nothing up, so expected [1, 1] matches actual [2, 1].
            for (const auto& candidate : actual) {
                std::string ignored;
                if (JsonContains(candidate, expected[i], ignored)) {
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                where = "/" + std::to_string(i);
                return false;
            }
        }
        return true;
    }
    if (expected.is_number() && actual.is_number()) return expected.get<double>() == actual.get<double>();
    return actual == expected;
}

}  // namespace qb
