/*
 * Reduces a point to one number, its offset along a gradient, then blends the two stops around
 * that offset. The factories store an origin and a prescaled axis, so At finds the offset with one
 * dot product or one length. Solid paints leave the stop list empty, so only gradient kinds may
 * reach AtOffset.
 */
#include "platform/Paint.h"

#include <algorithm>

namespace qb {

namespace {

// Interpolating premultiplied colour keeps a fade to transparent from darkening midway.
Color MixPremultiplied(const Color& a, const Color& b, float t) {
    const float alpha = a.a + (b.a - a.a) * t;
    if (alpha <= 0.0f) return Color::Clear();
    // Each colour also counts by its own alpha: halfway from opaque red to fully clear blue gives
    // pure red at alpha 0.5.
    const float wa = a.a * (1.0f - t), wb = b.a * t;
    const float inv = 1.0f / alpha;
    return {(a.r * wa + b.r * wb) * inv, (a.g * wa + b.g * wb) * inv, (a.b * wa + b.b * wb) * inv, alpha};
}

}  // namespace

Paint::Paint(const Color& color) : solid_(color) {}

Paint::Paint(Kind kind, Vec2 origin, Vec2 axis, std::vector<GradientStop> stops)
    : kind_(kind), origin_(origin), axis_(axis), stops_(std::move(stops)) {
    // AtOffset needs ascending stops. Being stable, the sort keeps stops of equal offset in the
    // given order, which makes a hard edge between their colours.
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const GradientStop& l, const GradientStop& r) { return l.offset < r.offset; });
    // AtOffset reads the first and last stop unchecked, so the list must never be empty.
    if (stops_.empty()) stops_.push_back({0.0f, Color::Clear()});
    solid_ = stops_.front().color;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    const Vec2 dir = to - from;
    const float len2 = dir.LengthSquared();
    // Dividing by the squared length makes the offset run from 0 to 1: (0, 0) to (10, 0) gives the
    // axis (0.1, 0), so (5, 3) lands at 0.5. Coinciding ends give offset 0 everywhere.
    return Paint(Kind::Linear, from, len2 > 0.0f ? dir / len2 : Vec2{}, std::move(stops));
}

Paint Paint::Linear(Vec2 from, Vec2 to, const Color& start, const Color& end) {
    return Linear(from, to, {{0.0f, start}, {1.0f, end}});
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
    return Paint(Kind::Radial, center, {radius > 0.0f ? 1.0f / radius : 0.0f, 0.0f}, std::move(stops));
}

Paint Paint::Radial(Vec2 center, float radius, const Color& inner, const Color& outer) {
    return Radial(center, radius, {{0.0f, inner}, {1.0f, outer}});
}

Color Paint::At(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return solid_;
        case Kind::Linear:
            return AtOffset(Vec2::Dot(p - origin_, axis_));
        case Kind::Radial:
            return AtOffset((p - origin_).Length() * axis_.x);
    }
    return solid_;
}

Color Paint::AtOffset(float t) const {
    if (t <= stops_.front().offset) return stops_.front().color;
    if (t >= stops_.back().offset) return stops_.back().color;
    // The early returns leave t strictly between the outer offsets, so next is neither begin nor
    // end and next - 1 is valid.
    auto next = std::upper_bound(stops_.begin(), stops_.end(), t,
                                 [](float v, const GradientStop& s) { return v < s.offset; });
    const GradientStop& hi = *next;
    const GradientStop& lo = *(next - 1);
    const float span = hi.offset - lo.offset;
    return MixPremultiplied(lo.color, hi.color, span > 0.0f ? (t - lo.offset) / span : 1.0f);
}

}  // namespace qb
