// Builds the scene: which objects, canvases and controls exist, and which operation each control calls.
#pragma once

namespace qb {

class GameSession;

class SceneBuilder {
public:
    static void BuildGame(GameSession& session);
    /// The engine demonstration: a body falling onto a floor, a trigger, a button, a text field.
    static void BuildDemo(GameSession& session);
};

}  // namespace qb
