// JSON read with a bound on its nesting, for the soak's own reading of files and values the monkey may
// have nested deep: a deeper document reads as discarded instead of overflowing the soak's stack.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qb::soak {

/// The JSON in the text; a discarded value when it does not parse or nests deeper than the game's
/// own values ever do.
nlohmann::json ParseShallowJson(const std::string& text);

}  // namespace qb::soak
