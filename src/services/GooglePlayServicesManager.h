// Signing in to the game-services account (by itself on the first launch only) and opening the
// service's achievements and leaderboard screens.
#pragma once

#include "platform/Component.h"

namespace qb {

class GameServices;

/// The one instance is `i`, set when it starts. The client is the platform's; without one every
/// sign-in answers "Not Connected".
class GooglePlayServicesManager : public Component {
public:
    static inline GooglePlayServicesManager* i = nullptr;

    /// Activates the client and signs in, at once.
    void DelaySignIn();
    /// Reports the current state, then asks the player to sign in. Whatever the answer,
    /// "PlayerSignedOut" goes; a successful sign-in brings over what was unlocked while signed out.
    void GooglePlayLogin();
    void OnConnectionResponse(bool authenticated);
    /// The service's screens when signed in; the sign-in menu otherwise.
    void ShowLeaderboards();
    void ShowAchievements();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SignInAnswered(bool authenticated);
    void ShowScreenOrSignIn(void (GameServices::*show)());
};

}  // namespace qb
