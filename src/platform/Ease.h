// Easing curves for tweens and interface animations.
#pragma once

#include <optional>
#include <string_view>

namespace qb {

enum class Ease { Linear, OutQuad, OutCubic, InOutQuad, OutBack };

/// The default of every tween that names no curve: a gentle ease-out.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps progress t in 0..1 to eased progress (OutBack overshoots slightly above 1).
float Evaluate(Ease ease, float t);
/// "linear", "outQuad", "outCubic", "inOutQuad", "outBack"; nullopt for any other name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace qb
