// The stand-in advert's video overlay: shown while a video plays, with its countdown, its progress
// bar, and a line saying what closing it now means.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class GameObject;
class StandinAds;
class UiText;

/// Sits on the overlay's canvas; every element but the stand-in may be left unset.
class StandinAdOverlay : public Component {
public:
    StandinAds* ads = nullptr;
    Canvas* canvas = nullptr;
    /// The seconds left, in a bubble.
    UiText* countdown = nullptr;
    /// Stretched across from the left as the video plays.
    GameObject* progress = nullptr;
    /// Pulses while the video plays.
    GameObject* picture = nullptr;
    /// What closing the video now gives.
    UiText* line = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
