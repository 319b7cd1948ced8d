// The game-services menu: sign in, or sign out and stay signed out at the next launches.
#pragma once

#include "platform/Component.h"

namespace qb {

class Button;
class Canvas;
class UiText;

/// The one instance is `Instance`, set when it wakes. Elements left unset are skipped.
class GooglePlayInOut : public Component {
public:
    static inline GooglePlayInOut* Instance = nullptr;

    Canvas* signInOutMenu = nullptr;
    Button* signIn = nullptr;
    Button* signOut = nullptr;
    /// Says whether the player is signed in (optional).
    UiText* status = nullptr;

    /// Hides the home buttons and the pet panel and shows the menu.
    void OpenSignInOutMenu();
    /// While the menu is shown: only the button that changes the sign-in state can be used.
    void UpdateMenu();
    void SignIn();
    /// Signs out and writes "PlayerSignedOut", so no later launch signs in by itself.
    void SignOut();
    void Close();

protected:
    void Awake() override;
    void Update() override { UpdateMenu(); }
    void OnDestroy() override;
};

}  // namespace qb
