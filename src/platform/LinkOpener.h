// Opening a web or store address with the system, outside the game.
#pragma once

#include <string_view>

namespace qb {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Hands the address to the system's browser or store; returns at once.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace qb
