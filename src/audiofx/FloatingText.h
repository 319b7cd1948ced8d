// A "+N" that rises from where something was won and fades away, then removes itself.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class UiRect;
class UiText;

/// On an interface text under a full-screen canvas. It follows its world point through the main
/// camera, so a popup in a climbing run stays by what was won, and rises above it as it fades.
class FloatingText : public Component {
public:
    static constexpr float kSeconds = 0.9f;
    /// How far it rises, in reference pixels, and when it starts to fade (a share of its time).
    static constexpr float kRise = 150.0f;
    static constexpr float kFadeFrom = 0.55f;

    Vec2 worldPoint;
    /// Reference pixels from the world point's place on screen to where it starts.
    Vec2 screenOffset;

    /// Share of its time gone, 0..1.
    float progress() const { return elapsed_ / kSeconds; }
    /// Places it by its world point and fades it for its age; called every frame, and once by
    /// whoever made it, so it never shows a frame out of place.
    void Follow();

protected:
    void LateUpdate() override;

private:
    float elapsed_ = 0.0f;
    bool styled_ = false;
    Color color_;
    Color outline_;
};

}  // namespace qb
