// The desktop's stand-ins for the phone's platform services, as one process keeps them: the
// adverts, the in-app store and the game-services account, with what each keeps between launches.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/standin/StandinAds.h"
#include "platform/standin/StandinGameServices.h"
#include "platform/standin/StandinInAppStore.h"

namespace qb {

struct Services;

class StandinServices {
public:
    /// The files beside the save, named after it: "save.db" keeps "save-purchases.json" and
    /// "save-game-services.json" next to it.
    static std::filesystem::path FileBeside(const std::filesystem::path& save, const char* what);

    /// With a save file, what the services keep between launches goes in files beside it; without,
    /// it lives in memory as long as the process.
    explicit StandinServices(const std::optional<std::filesystem::path>& save);

    StandinAds ads;
    StandinInAppStore store;
    StandinGameServices gameServices;

    /// Lends the three to a session.
    void LendTo(Services& services);
    /// Answers what is due; called at the start of every frame, before the scene's.
    void Advance(float realSeconds);
    /// A new launch hears nothing meant for the last one and starts signed out, as a new process.
    void NewLaunch();
    /// Something of the services is on screen in front of the game (a video, the store's sheet, the
    /// account's screens); the back key is then theirs.
    bool InFront() const;
    /// The back key: it closes the account's screens and cancels the store's sheet; a video keeps
    /// playing until it is closed.
    void Back();
};

}  // namespace qb
