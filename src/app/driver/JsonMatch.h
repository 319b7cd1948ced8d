// "Does this JSON contain that one": the script driver's expect command.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace qb {

/// True when every member of `expected` is in `actual` with a matching value: objects match
/// member by member, arrays when each expected element matches some actual element, and other
/// values by equality (numbers compare as numbers, so 1 matches 1.0). On a mismatch `where`
/// names the first path that differs.
bool JsonContains(const nlohmann::json& actual, const nlohmann::json& expected, std::string& where);

}  // namespace qb
