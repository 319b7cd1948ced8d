// Builds the House decorations into the room, the list of decorations to edit and the decoration
// editor, and which operation each of their controls calls.
#pragma once

#include "platform/ContentFile.h"

namespace qb {

class GameStateManager;
class Scene;

class DecorationSceneBuilder {
public:
    /// Reads "decorations.json" first (a bad file throws ContentError before any object exists), then
    /// places every decoration under the flow's room, fills its decoration list and editor canvases
    /// and makes deleting all data re-initialise the decorations. The skins are registered in the
    /// services' sprite library when there is one.
    static void Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
};

}  // namespace qb
