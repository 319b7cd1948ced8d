#include "platform/ShallowJson.h"

namespace qb {

std::optional<nlohmann::json> ShallowJson::Parse(std::string_view text, int maxDepth, std::string& error) {
    bool tooDeep = false;
    // The parser itself keeps its levels on the heap; what is deeper is dropped as it is read.
    nlohmann::json parsed = nlohmann::json::parse(
        text,
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            tooDeep = tooDeep || depth >= maxDepth;
            return !tooDeep;
        },
        false);
    if (tooDeep) {
        error = "nests deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        error = "does not parse";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace qb
