/*
 * Parses with a callback that watches the depth and, past the limit, filters out everything that
 * follows.
 */
#include "ShallowJson.h"

namespace qb::soak {

nlohmann::json ParseShallowJson(const std::string& text) {
    constexpr int kDeepest = 16;
    bool tooDeep = false;
    nlohmann::json parsed = nlohmann::json::parse(
        text,
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            tooDeep = tooDeep || depth > kDeepest;
            return !tooDeep;
        },
        false);
    // The filter may leave part of a document, so the result is replaced whole.
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

}  // namespace qb::soak
