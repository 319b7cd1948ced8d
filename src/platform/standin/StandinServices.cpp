#include "platform/standin/StandinServices.h"

#include "platform/Services.h"

namespace qb {
namespace {

JsonFile Beside(const std::optional<std::filesystem::path>& save, const char* what) {
    return save ? JsonFile(StandinServices::FileBeside(*save, what)) : JsonFile();
}

}  // namespace

std::filesystem::path StandinServices::FileBeside(const std::filesystem::path& save, const char* what) {
    std::filesystem::path file = save;
    // Only the last extension is dropped and the folder stays: "saves/day.1.db" with "permissions"
    // gives "saves/day.1-permissions.json".
    file.replace_filename(save.stem().string() + "-" + what + ".json");
    return file;
}

StandinServices::StandinServices(const std::optional<std::filesystem::path>& save, bool openLinks)
    : store(Beside(save, "purchases")),
      gameServices(Beside(save, "game-services")),
      permissions(Beside(save, "permissions")),
      links(openLinks) {}

void StandinServices::LendTo(Services& services) {
    services.ads = &ads;
    services.purchases = &store;
    services.gameServices = &gameServices;
    services.share = &share;
    services.permissions = &permissions;
    services.links = &links;
    services.haptics = &haptics;
}

void StandinServices::Advance(float realSeconds) {
    ads.Advance(realSeconds);
    store.Advance(realSeconds);
    gameServices.Advance(realSeconds);
}

bool StandinServices::InFront() const {
    return ads.showing() || store.sheet() || gameServices.screen() != StandinGameServices::Screen::None ||
           share.showing() || permissions.asking();
}

// One press deals with one thing, in this order: with a permission question and the share sheet
// both up, the first press denies and the second closes the sheet.
void StandinServices::Back() {
    if (permissions.asking()) {
        permissions.Answer(false);
    } else if (share.showing()) {
        share.Close();
    } else if (gameServices.screen() != StandinGameServices::Screen::None) {
        gameServices.CloseScreen();
    } else if (store.sheet()) {
        store.AnswerSheet(false);
    }
}

// The links are not reset, so their list of opened addresses runs on across launches.
void StandinServices::NewLaunch() {
    ads.NewLaunch();
    store.NewLaunch();
    gameServices.NewLaunch();
    share.NewLaunch();
    permissions.NewLaunch();
}

}  // namespace qb
