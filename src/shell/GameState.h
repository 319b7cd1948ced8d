// The three states of the game: the title, the home and a jumping run.
#pragma once

#include <string_view>

namespace qb {

enum class GameState { titlescreenMode = 0, roomMode = 1, playMode = 2 };

/// The state's name as written in the code: "titlescreenMode", "roomMode", "playMode".
constexpr std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::titlescreenMode: return "titlescreenMode";
        case GameState::roomMode: return "roomMode";
        case GameState::playMode: return "playMode";
    }
    return "titlescreenMode";
}

}  // namespace qb
