// The engine demonstration scene: critters fall onto a ledge through a counting hoop; a button
// plays a sound and a text field names the critters.
#pragma once

namespace qb {

class GameSession;

void BuildDemoScene(GameSession& session);

}  // namespace qb
