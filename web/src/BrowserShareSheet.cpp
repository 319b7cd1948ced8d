/*
 * Hands a file's path and text to the page's script and reports whether that worked.
 */
#include "BrowserShareSheet.h"

#include <string>

#include "platform/Log.h"

extern "C" {
// quillby-library.js
int quillby_share_file(const char* path, const char* text);
}

namespace qb {

bool BrowserShareSheet::Share(const std::filesystem::path& file, std::string_view text) {
    // Zero means failure; the text is copied to gain a terminating null.
    if (!quillby_share_file(file.c_str(), std::string(text).c_str())) {
        Log::Error("Share: ", file.string(), " could not be read");
        return false;
    }
    Log::Info("Share: ", file.string(), " with ", text);
    return true;
}

}  // namespace qb
