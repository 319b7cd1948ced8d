/*
 * Turns an alert into one error log line, title first.
 */
#include "platform/headless/LogOnlyAlert.h"

#include "platform/Log.h"

namespace qb {

void LogOnlyAlert::Show(std::string_view title, std::string_view message) {
    Log::Error(title, ": ", message);
}

}  // namespace qb
