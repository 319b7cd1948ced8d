/*
 * Passes web addresses on to the page's script and refuses all others.
 */
#include "BrowserLinkOpener.h"

#include <string>

#include "platform/Log.h"

extern "C" {
// quillby-library.js
void quillby_open_link(const char* address);
}

namespace qb {

void BrowserLinkOpener::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error("Link refused, not a web address: ", address);
        return;
    }
    // The copy supplies the terminating null that a string_view need not have.
    quillby_open_link(std::string(address).c_str());
    Log::Info("Link opened in a new tab: ", address);
}

}  // namespace qb
