/*
 * Turns linear progress into eased progress through one closed formula per curve, and maps exact,
 * case-sensitive names to curves.
 */
#include "platform/Ease.h"

#include <algorithm>

namespace qb {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::OutCubic: return 1.0f - u * u * u;
        // The halves meet in the middle: at t = 0.5 both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        // c3 being c1 + 1 makes the curve start at 0: with v = -1 it gives 1 - c3 + c1 = 0.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            const float v = t - 1.0f;
            return 1.0f + c3 * v * v * v + c1 * v * v;
        }
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    struct Named { std::string_view name; Ease ease; };
    static constexpr Named kNames[] = {{"linear", Ease::Linear},       {"outQuad", Ease::OutQuad},
                                       {"outCubic", Ease::OutCubic},   {"inOutQuad", Ease::InOutQuad},
                                       {"outBack", Ease::OutBack}};
    for (const Named& n : kNames) {
        if (n.name == name) return n.ease;
    }
    return std::nullopt;
}

}  // namespace qb
