/*
 * Runs the sign-in exchange with the client and opens its screens. Start or the account menu calls
 * DelaySignIn, which activates the client before GooglePlayLogin authenticates, and the answer
 * ends in SignInAnswered. Two saved marks decide whether Start asks at all.
 */
#include "services/GooglePlayServicesManager.h"

#include "platform/GameServices.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/GooglePlayInOut.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {

void GooglePlayServicesManager::Start() {
    i = this;
    KeyValueStore& store = *services().store;
    // Either mark alone is enough to keep this launch from signing in by itself.
    if (HasPresenceFlag(store, SaveKeys::kPlayerSignedOut) ||
        HasPresenceFlag(store, SaveKeys::kInitialSignInDone))
        return;
    // Written before asking, so a refused or interrupted sign-in is not repeated by itself at the
    // next launch.
    SetPresenceFlag(store, SaveKeys::kInitialSignInDone);
    DelaySignIn();
}

void GooglePlayServicesManager::OnDestroy() {
    if (i == this) i = nullptr;
}

void GooglePlayServicesManager::DelaySignIn() {
    if (GameServices* client = services().gameServices) client->Activate();
    GooglePlayLogin();
}

void GooglePlayServicesManager::GooglePlayLogin() {
    GameServices* client = services().gameServices;
    if (!client) {
        // Takes the same path as a refusal, so the signed-out mark is removed here too.
        SignInAnswered(false);
        return;
    }
    OnConnectionResponse(client->IsSignedIn());
    // The answer may come after this component is gone, so it goes through i.
    client->Authenticate([](bool authenticated) {
        if (i) i->SignInAnswered(authenticated);
    });
}

void GooglePlayServicesManager::SignInAnswered(bool authenticated) {
    services().store->DeleteKey(SaveKeys::kPlayerSignedOut);
    OnConnectionResponse(authenticated);
    if (authenticated && AchievementsForGooglePlay::Instance)
        AchievementsForGooglePlay::Instance->ReportEverythingUnlocked();
}

void GooglePlayServicesManager::OnConnectionResponse(bool authenticated) {
    Log::Info(authenticated ? "Connected" : "Not Connected");
}

void GooglePlayServicesManager::ShowLeaderboards() {
    ShowScreenOrSignIn(&GameServices::ShowLeaderboardScreen);
}

void GooglePlayServicesManager::ShowAchievements() {
    ShowScreenOrSignIn(&GameServices::ShowAchievementsScreen);
}

// The member pointer lets both screens share one sign-in test.
void GooglePlayServicesManager::ShowScreenOrSignIn(void (GameServices::*show)()) {
    GameServices* client = services().gameServices;
    if (client && client->IsSignedIn()) {
        (client->*show)();
    } else if (GooglePlayInOut::Instance) {
        GooglePlayInOut::Instance->OpenSignInOutMenu();
    }
}

}  // namespace qb
