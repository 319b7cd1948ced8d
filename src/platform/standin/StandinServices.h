// The desktop's stand-ins for the phone's platform services, as one process keeps them: the
// adverts, the in-app store, the game-services account, the share sheet, the runtime permissions,
// opening links and the haptics, with what each keeps between launches.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/standin/StandinAds.h"
#include "platform/standin/StandinGameServices.h"
#include "platform/standin/StandinHaptics.h"
#include "platform/standin/StandinInAppStore.h"
#include "platform/standin/StandinLinkOpener.h"
#include "platform/standin/StandinPermissions.h"
#include "platform/standin/StandinShareSheet.h"

namespace qb {

struct Services;

class StandinServices {
public:
    /// The files beside the save, named after it: "save.db" keeps "save-purchases.json",
    /// "save-game-services.json" and "save-permissions.json" next to it.
    static std::filesystem::path FileBeside(const std::filesystem::path& save, const char* what);

    /// With a save file, what the services keep between launches goes in files beside it; without,
    /// it lives in memory as long as the process. Links go to the desktop's opener only when
    /// `openLinks` is set.
    explicit StandinServices(const std::optional<std::filesystem::path>& save, bool openLinks = false);

    StandinAds ads;
    StandinInAppStore store;
    StandinGameServices gameServices;
    StandinShareSheet share;
    StandinPermissions permissions;
    StandinLinkOpener links;
    StandinHaptics haptics;

    /// Lends them all to a session.
    void LendTo(Services& services);
    /// Answers what is due; called at the start of every frame, before the scene's.
    void Advance(float realSeconds);
    /// A new launch hears nothing meant for the last one and starts signed out, as a new process.
    void NewLaunch();
    /// Something of the services is on screen in front of the game (a video, the store's sheet, the
    /// account's screens, the share sheet, a permission question); the back key is then theirs.
    bool InFront() const;
    /// The back key: it closes the account's screens and the share sheet, cancels the store's sheet
    /// and denies the permission asked for; a video keeps playing until it is closed.
    void Back();
};

}  // namespace qb
