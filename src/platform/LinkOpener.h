// Opening a web or store address with the system, outside the game.
#pragma once

#include <string_view>

namespace qb {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Only web addresses ("http://", "https://") are ever opened.
    static bool IsWebAddress(std::string_view address) {
        return address.starts_with("https://") || address.starts_with("http://");
    }
    /// Hands the address to the system's browser or store; returns at once.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace qb
