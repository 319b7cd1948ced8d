// Named boolean flags that say what a creature is doing; motion components read them every frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace qb {

class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    /// False for a flag that was never set.
    bool GetBool(std::string_view name) const;

private:
    std::vector<std::pair<std::string, bool>> flags_;  // a handful per creature: a list beats a map
};

}  // namespace qb
