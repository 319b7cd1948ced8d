// The orthographic camera that looks at the world; the main one converts screen points to world points.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class Camera : public Component {
public:
    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color background = Color::Hex(0x9FD8EF);

    /// Reference pixels (1080 x 1920, y down) to a world point.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// Half the visible width in world units.
    float HalfWidth() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qb
