// A soft ribbon behind a moving object: the path of the last few moments, tapering and fading.
#pragma once

#include <deque>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace qb {

/// Remembers where the object was for the last `time` seconds (scaled game time) and draws that
/// path as a row of overlapping soft dots, widest and most opaque at the object.
class TrailRenderer : public Component {
public:
    struct Point {
        Vec2 position;
        double time = 0.0;
    };
    /// One dot of the ribbon, in world units.
    struct Dot {
        Vec2 position;
        float width = 0.0f;
        Color color;
    };

    /// A soft round sprite, drawn once per dot.
    SpriteId sprite;
    /// Seconds a point stays on the trail.
    float time = 0.35f;
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    Color startColor = Color::White().WithAlpha(0.8f);
    Color endColor = Color::White().WithAlpha(0.0f);
    /// A new point is kept once the object has moved this far (world units) from the last one.
    float minVertexDistance = 0.1f;
    /// Gap between dots as a share of their width; small values make a smooth ribbon.
    float dotSpacing = 0.35f;
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Forgets the path, so a teleport does not leave a streak.
    void Clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }
    /// The dots to draw now, oldest first so the newest lie on top.
    std::vector<Dot> Dots() const;

protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    /// The ribbon's look at a point of the given age.
    Dot DotAt(Vec2 position, double age) const;

    std::deque<Point> points_;  // oldest first
};

}  // namespace qb
