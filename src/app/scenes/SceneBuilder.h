// Builds the scene: which objects, canvases and controls exist, and which operation each control calls.
#pragma once

namespace qb {

class GameSession;
struct ContentPaths;

class SceneBuilder {
public:
    static void BuildGame(GameSession& session);
    /// Pet ids, food, achievement, decoration and skin names form saved keys in one namespace: throws
    /// ContentError, naming the file and the field, at a name that forms a key another name or the game
    /// itself has. BuildGame checks this before it builds anything.
    static void CheckSaveKeyNames(const ContentPaths& content);
    /// The engine demonstration: a body falling onto a floor, a trigger, a button, a text field.
    static void BuildDemo(GameSession& session);
};

}  // namespace qb
