// A background layer that follows a share of the camera's vertical movement, and can repeat endlessly.
#pragma once

#include "platform/Component.h"

namespace qb {

class GameObject;

/// The layer's own sprite gives its length; a looping layer carries copies of it one length above and
/// below, so jumping by one length keeps the view covered.
class Parallax : public Component {
public:
    GameObject* cam = nullptr;
    /// The share of the camera's vertical movement the layer follows: 1 moves with it, 0 stays put.
    float parallaxEffect = 0.5f;
    bool isLooping = false;
    /// The layer's base height.
    float startpos = 0.0f;
    /// The height of the layer's sprite.
    float length = 0.0f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace qb
