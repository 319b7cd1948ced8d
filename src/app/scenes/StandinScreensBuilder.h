// Builds what the desktop stand-ins for the phone's services put on screen, over everything else:
// the video overlay, the store's confirmation sheet, the game-services banner and screens, the share sheet
// and the permission question.
#pragma once

namespace qb {

class Scene;
class StandinServices;

class StandinScreensBuilder {
public:
    static void Build(Scene& scene, StandinServices& standins);
};

}  // namespace qb
