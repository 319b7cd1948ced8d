// The phone's system share sheet: hands a file and a line of text to whichever app the player picks.
#pragma once

#include <filesystem>
#include <string_view>

namespace qb {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Shows the sheet with the file attached and the text; returns at once, without waiting for the
    /// player's choice. False (logged) when the sheet cannot be shown.
    virtual bool Share(const std::filesystem::path& file, std::string_view text) = 0;
};

}  // namespace qb
