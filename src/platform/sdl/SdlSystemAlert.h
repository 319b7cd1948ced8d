// Alerts in a system message box, which SDL can show before (and without) the game's window.
#pragma once

#include "platform/SystemAlert.h"

namespace qb {

class SdlSystemAlert final : public SystemAlert {
public:
    void Show(std::string_view title, std::string_view message) override;
};

}  // namespace qb
