/*
 * Opens and closes the account menu and keeps its buttons and text in step with the client, whose
 * state is read again on each Update while the menu is shown. Signing in is passed to
 * GooglePlayServicesManager. Signing out goes straight to the client and leaves a saved mark that
 * the manager reads when it starts.
 */
#include "services/GooglePlayInOut.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameServices.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "services/GooglePlayServicesManager.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

void Show(Canvas* canvas, bool shown) {
    if (canvas) canvas->SetShown(shown);
}

}  // namespace

void GooglePlayInOut::Awake() {
    Instance = this;
}

void GooglePlayInOut::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GooglePlayInOut::OpenSignInOutMenu() {
    if (GameStateManager* flow = GameStateManager::i) {
        Show(flow->mainMenu, false);
        Show(flow->characterInfo, false);
    }
    Show(signInOutMenu, true);
    // Called after the menu is shown, because UpdateMenu skips a hidden one.
    UpdateMenu();
}

void GooglePlayInOut::UpdateMenu() {
    if (!signInOutMenu || !signInOutMenu->shown()) return;
    const GameServices* client = services().gameServices;
    // Without a client the player counts as signed out.
    const bool signedIn = client && client->IsSignedIn();
    if (signIn) signIn->SetInteractable(!signedIn);
    if (signOut) signOut->SetInteractable(signedIn);
    if (status)
        status->text = signedIn
                           ? "You are signed in. Your achievements and best score are saved to your account."
                           : "Sign in to keep your achievements and best score on your account.";
}

void GooglePlayInOut::SignIn() {
    if (GooglePlayServicesManager::i) GooglePlayServicesManager::i->DelaySignIn();
    // Closes at once, without waiting for the sign-in answer.
    Close();
}

void GooglePlayInOut::SignOut() {
    if (GameServices* client = services().gameServices) client->SignOut();
    // Written even without a client; the next sign-in answer removes it.
    SetPresenceFlag(*services().store, SaveKeys::kPlayerSignedOut);
    Close();
}

void GooglePlayInOut::Close() {
    Show(signInOutMenu, false);
}

}  // namespace qb
