// The four kinds of power-up a floor can offer.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace qb {

enum class PowerUpType { CoinMagnet = 0, DashUp = 1, Shield = 2, Potion = 3 };

/// The names floors give them.
inline constexpr std::array<std::pair<PowerUpType, std::string_view>, 4> kPowerUpNames{{
    {PowerUpType::CoinMagnet, "magnet"},
    {PowerUpType::DashUp, "jumpBoost"},
    {PowerUpType::Shield, "shield"},
    {PowerUpType::Potion, "potion"},
}};

}  // namespace qb
