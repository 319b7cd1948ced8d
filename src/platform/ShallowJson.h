// Parsing JSON that came from outside the game (a file beside the save, a stored value, a script) with
// a bound on its nesting: copying, comparing and printing a value recurse as deep as it nests.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class ShallowJson {
public:
    /// The value in `text`, or nothing, with the reason in `error`, when it does not parse or nests
    /// `maxDepth` levels or deeper.
    static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth, std::string& error);
};

}  // namespace qb
