// The home's backdrops: the House room (wallpaper and wooden floor) and the Backyard (sky, sun, hills
// and the lawn), painted to fill the home camera's view; the furniture and the fence are decorations.
#pragma once

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class SceneryArt {
public:
    /// Backdrop pixel size: a 9:16 portrait picture.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    /// Backdrop pixels per world unit: the picture spans kHeight / kPixelsPerUnit world units.
    static constexpr float kPixelsPerUnit = 96.0f;

    static constexpr const char* kRoomSprite = "scenery/room";
    static constexpr const char* kBackyardSprite = "scenery/backyard";

    static PixelImage Room(int width, int height);
    static PixelImage Backyard(int width, int height);
    /// Registers both backdrops at kWidth × kHeight.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
