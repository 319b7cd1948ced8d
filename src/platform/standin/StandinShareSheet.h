// Desktop stand-in for the phone's share sheet: shows what would be shared (the file's place and the
// text) on a panel of its own until the player closes it, and keeps a list of what was shared.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ShareSheet.h"

namespace qb {

class StandinShareSheet final : public ShareSheet {
public:
    struct Shared {
        std::filesystem::path file;
        std::string text;
    };

    /// Logs "Share sheet: FILE with TEXT" and shows the panel; false, logged, when told to fail.
    bool Share(const std::filesystem::path& file, std::string_view text) override;

    /// What the panel shows; none while it is closed.
    const std::optional<Shared>& showing() const { return showing_; }
    void Close() { showing_.reset(); }
    /// Everything shared this launch, oldest first.
    const std::vector<Shared>& shares() const { return shares_; }
    /// The next share fails, as a sheet that cannot open.
    void FailNext() { failNext_ = true; }
    /// A new launch: the panel is closed and the list starts empty.
    void NewLaunch();

private:
    std::optional<Shared> showing_;
    std::vector<Shared> shares_;
    bool failNext_ = false;
};

}  // namespace qb
