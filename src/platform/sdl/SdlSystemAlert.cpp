/*
 * Logs an alert before showing it in an SDL error box without a parent window, so its text is kept
 * even if the box fails.
 */
#include "platform/sdl/SdlSystemAlert.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace qb {

void SdlSystemAlert::Show(std::string_view title, std::string_view message) {
    Log::Error(title, ": ", message);
    // SDL needs terminated strings, which a view does not promise.
    const std::string titleText(title);
    const std::string messageText(message);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), messageText.c_str(), nullptr) !=
        0) {
        Log::Warning("the message could not be shown in a window: ", SDL_GetError());
    }
}

}  // namespace qb
