// Alerts for runs without a screen: the log line is all there is to show.
#pragma once

#include "platform/SystemAlert.h"

namespace qb {

class LogOnlyAlert final : public SystemAlert {
public:
    void Show(std::string_view title, std::string_view message) override;
};

}  // namespace qb
