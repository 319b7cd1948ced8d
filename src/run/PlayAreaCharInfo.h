// The run HUD: the runner's name, face, level, hit points with a bar, mood word, and the power-ups'
// icons and bars.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectId.h"

namespace qb {

class GameObject;
class UiImage;
class UiText;

/// Sits on the run status canvas. The one instance is `i`, set when it starts. Elements left unset
/// are skipped.
class PlayAreaCharInfo : public Component {
public:
    static inline PlayAreaCharInfo* i = nullptr;

    UiText* charName = nullptr;
    UiImage* charIcon = nullptr;
    ObjectId curActiveCharacter;
    /// Scaled horizontally by the share of hit points left.
    GameObject* hpBar = nullptr;
    UiText* hitPoints = nullptr;
    UiText* status = nullptr;
    UiText* charlevel = nullptr;
    GameObject* cornerVignette = nullptr;
    GameObject* coinMagnet = nullptr;
    GameObject* coinMagnetDurationBar = nullptr;
    GameObject* shield = nullptr;
    GameObject* shieldDurationBar = nullptr;
    float shieldDur = 0.0f;
    GameObject* superBoost = nullptr;
    GameObject* superBoostDurationBar = nullptr;
    float superBoostDur = 0.0f;

    /// Hides the corner vignette and every power-up's icon and bar.
    void HidePowerUpUIs();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace qb
