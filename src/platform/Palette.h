// The game's warm, cozy colour palette: every procedural sprite takes its colours from here.
#pragma once

#include "platform/Color.h"

namespace qb {

struct Palette {
    /// Warm dark brown: outlines and tints are mixed towards this, never pure black.
    static constexpr Color kInk = Color::Hex(0x5A3A2E);
    static constexpr Color kShadow = Color::Hex(0x4A2C24, 0.30f);
    static constexpr Color kShine = Color::Hex(0xFFFFFF, 0.85f);
    static constexpr Color kCream = Color::Hex(0xFFF6E5);

    static constexpr Color kGoldLight = Color::Hex(0xFFEB8F);
    static constexpr Color kGold = Color::Hex(0xFFC93C);
    static constexpr Color kGoldDeep = Color::Hex(0xF0A02A);
    static constexpr Color kGoldInk = Color::Hex(0x9A5A17);

    static constexpr Color kCloud = Color::Hex(0xFFFFFF);
    static constexpr Color kCloudShade = Color::Hex(0xD9E8FA);
    static constexpr Color kCloudInk = Color::Hex(0x7F97C6);

    static constexpr Color kSparkleCore = Color::Hex(0xFFFDF2);
    static constexpr Color kSparkleGlow = Color::Hex(0xFFE27A);

    static constexpr Color kPanel = Color::Hex(0xFFF3DC);
    static constexpr Color kPanelEdge = Color::Hex(0xF1D3A6);
    static constexpr Color kPanelInk = Color::Hex(0x8C5B43);

    static constexpr Color kMint = Color::Hex(0x8EDB8A);
    static constexpr Color kPeach = Color::Hex(0xFFAE73);
    static constexpr Color kSky = Color::Hex(0x8CCBF2);
    static constexpr Color kRose = Color::Hex(0xFF8FAB);

    static constexpr Color kBarTrack = Color::Hex(0xEBD6BA);

    /// `color` moved towards white by `amount` (0..1), alpha kept.
    static constexpr Color Lighter(const Color& color, float amount) {
        return Color::Lerp(color, Color::White().WithAlpha(color.a), amount);
    }
    /// `color` moved towards the ink by `amount` (0..1), alpha kept: the style's shades and outlines.
    static constexpr Color Darker(const Color& color, float amount) {
        return Color::Lerp(color, kInk.WithAlpha(color.a), amount);
    }
};

}  // namespace qb
