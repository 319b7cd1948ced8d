// Desktop stand-in for the phone's runtime permissions: a request asks the player once, on a small
// panel of its own, and a granted permission is kept between launches, as the phone keeps it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimePermissions.h"
#include "platform/standin/JsonFile.h"

namespace qb {

class StandinPermissions final : public RuntimePermissions {
public:
    explicit StandinPermissions(JsonFile file = JsonFile());

    bool IsGranted(std::string_view permission) const override;
    /// Shows the panel for the permission unless it is granted already or the panel is up.
    void Request(std::string_view permission) override;

    /// The permission the panel asks for; none while it is closed.
    const std::optional<std::string>& asking() const { return asking_; }
    /// The player's answer on the panel: allowing grants and keeps the permission.
    void Answer(bool allow);
    /// Requests made this launch, the ones answered at once included.
    int requests() const { return requests_; }
    /// A new launch: the panel is closed.
    void NewLaunch();

private:
    /// The permissions kept as granted; a record holding something else is repaired.
    std::vector<std::string> Granted() const;

    JsonFile file_;
    std::optional<std::string> asking_;
    int requests_ = 0;
};

}  // namespace qb
