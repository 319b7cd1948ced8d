// Desktop stand-in for opening links with the system: the desktop's opener ("xdg-open") starts the
// browser when it is there and allowed; otherwise, as in headless runs, the address is only logged.
// Every address asked for is kept, so tests can see them.
#pragma once

#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace qb {

class StandinLinkOpener final : public LinkOpener {
public:
    /// With `useDesktopOpener` false nothing outside the game is ever started.
    explicit StandinLinkOpener(bool useDesktopOpener);
    ~StandinLinkOpener() override;
    StandinLinkOpener(const StandinLinkOpener&) = delete;
    StandinLinkOpener& operator=(const StandinLinkOpener&) = delete;

    /// Only web addresses ("http://", "https://") reach the opener; anything else is refused and logged.
    void Open(std::string_view address) override;

    /// Every address asked for, in order, since the process started.
    const std::vector<std::string>& opened() const { return opened_; }
    /// Whether addresses go to the desktop's opener.
    bool opensOnDesktop() const { return !opener_.empty(); }

private:
    void ReapFinished();

    std::string opener_;  ///< the opener's full path; empty when links are only logged
    std::vector<std::string> opened_;
    std::vector<int> running_;  ///< opener processes not yet waited for
};

}  // namespace qb
