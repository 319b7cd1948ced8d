// Named boolean flags that say what a creature is doing; motion components read them every frame.
#include "platform/Animator.h"

#include <algorithm>

namespace qb {

void Animator::SetBool(std::string_view name, bool value) {
    auto found = std::find_if(flags_.begin(), flags_.end(), [&](const auto& flag) { return flag.first == name; });
    if (found != flags_.end()) {
        found->second = value;
    } else {
        flags_.emplace_back(std::string(name), value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto found = std::find_if(flags_.begin(), flags_.end(), [&](const auto& flag) { return flag.first == name; });
    return found != flags_.end() && found->second;
}

}  // namespace qb
