// The interface icons (home, backyard, shop, food, decorate, settings, pause, close, back, play, paw,
// plus, unsaved, trophy, podium, player, video, lock), painted as soft stickers: a warm ink outline,
// rounded shapes, palette colours, a drop shadow.
#pragma once

#include <string_view>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;

class IconArt {
public:
    enum class Icon {
        Home,
        Backyard,
        Shop,
        Food,
        Decorate,
        Settings,
        Pause,
        Close,
        Back,
        Play,
        Paw,
        Plus,
        Unsaved,
        Trophy,
        Podium,
        Player,
        Video,
        Lock,
        Gift,
        Star,
        Camera,
        Music,
        Sound,
        Vibration,
        Album
    };
    /// Every icon, for registering them all.
    static constexpr Icon kAll[] = {
        Icon::Home,    Icon::Backyard, Icon::Shop,   Icon::Food,   Icon::Decorate, Icon::Settings,
        Icon::Pause,   Icon::Close,    Icon::Back,   Icon::Play,   Icon::Paw,      Icon::Plus,
        Icon::Unsaved, Icon::Trophy,   Icon::Podium, Icon::Player, Icon::Video,    Icon::Lock,
        Icon::Gift,    Icon::Star,     Icon::Camera, Icon::Music,  Icon::Sound,    Icon::Vibration,
        Icon::Album};
    /// Pixel size the icons are painted at; the interface scales them down from there.
    static constexpr int kPaintedSize = 160;

    /// A size × size image of the icon, the same pixels on every call.
    static PixelImage Draw(Icon icon, int size);
    /// The sprite name the icon is registered under, like "icon/home".
    static std::string_view SpriteName(Icon icon);
    /// Registers every icon in the library under its sprite name.
    static void RegisterAll(SpriteLibrary& library);
};

}  // namespace qb
