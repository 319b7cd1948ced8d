// The game-over screen's revive offers: pay coins or watch a video, at most one revive per run.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace qb {

class Button;
class GameObject;
class UiImage;
class UiRect;
class UiText;

/// Sits on the game-over canvas. The one instance is `i`, set when it starts. A button left unset
/// (the video offer until videos arrive) is skipped.
class GameOverUI : public Component {
public:
    static inline GameOverUI* i = nullptr;
    /// Unscaled seconds the card's buttons wait after it shows before a tap clicks them: the taps
    /// of a player still jumping when the run ended must not revive or restart it.
    static constexpr float kSettleSeconds = 0.6f;

    Button* reviveByCoinsButton = nullptr;
    Button* reviveByAdsButton = nullptr;
    /// The text shown with the offers.
    GameObject* continueText = nullptr;
    /// The coin picture on the coin offer.
    UiImage* coinIcon = nullptr;
    /// The card's panel, centred where `panelOffset` puts it at `panelSize` while the offers show; once
    /// they are gone it loses `offersHeight` from its bottom, so no empty row is left where they were.
    UiRect* panel = nullptr;
    Vec2 panelOffset;
    Vec2 panelSize;
    float offersHeight = 0.0f;
    /// The revive price in coins.
    std::int32_t reviveByCoinsAmount = 100;
    /// A revive was used in this run.
    bool alreadyUseRevive = false;

    /// Pays the price (through the coin clamp) and marks the revive used; the same button then revives.
    void ReviveByCoins();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowOffers(bool shown);
};

}  // namespace qb
