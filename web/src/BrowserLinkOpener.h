// Opening a link from the browser build: the address opens in a new tab, the game staying in its own.
#pragma once

#include "platform/LinkOpener.h"

namespace qb {

class BrowserLinkOpener final : public LinkOpener {
public:
    /// Only web addresses open; anything else is refused and logged.
    void Open(std::string_view address) override;
};

}  // namespace qb
