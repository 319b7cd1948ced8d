// What the browser tests read of the game through the page, as the driver's state, controls and
// objects commands tell it headless: where things are on screen, so that taps land on them.
#pragma once

#include <string>

#include "platform/PixelRect.h"

namespace qb {

class GameSession;
class KeyValueStore;

/// JSON: the game's state and shown canvases, the shown controls with their middles and the pets
/// with their places (reference pixels), the store's entries, and where the game area lies on the
/// canvas (CSS pixels).
std::string InspectForPage(GameSession& session, const KeyValueStore& store, const PixelRect& gameArea);

}  // namespace qb
