// The browser's own share sheet: a file goes to the Web Share API where the browser shares files
// (a phone's share sheet), and is offered as a download where it does not.
#pragma once

#include "platform/ShareSheet.h"

namespace qb {

class BrowserShareSheet final : public ShareSheet {
public:
    /// Hands the file's bytes to the page, which shares or downloads them; false, logged, when the
    /// file cannot be read.
    bool Share(const std::filesystem::path& file, std::string_view text) override;
};

}  // namespace qb
