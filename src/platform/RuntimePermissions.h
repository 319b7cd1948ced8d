// The phone's runtime permissions: whether the game holds one, and asking the player for it.
#pragma once

#include <string_view>

namespace qb {

class RuntimePermissions {
public:
    virtual ~RuntimePermissions() = default;
    virtual bool IsGranted(std::string_view permission) const = 0;
    /// Asks the player in the system's own dialog. The answer is not awaited: IsGranted tells it
    /// once the player has given it.
    virtual void Request(std::string_view permission) = 0;
};

}  // namespace qb
