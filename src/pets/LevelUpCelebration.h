// Celebrates on the pet panel a level a pet reached since the panel last showed it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectId.h"

namespace qb {

class GameObject;

/// On the pet panel's canvas, next to the pet info manager. It remembers, for this launch, the
/// level each pet had when its panel was last shown; a pet shown again at a higher level (after a
/// run, say) gets the badge, a bounce of its level and a burst of stars over it.
class LevelUpCelebration : public Component {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kShowSeconds = 2.6f;

    /// "Level up!", hidden until it celebrates.
    GameObject* badge = nullptr;

    bool celebrating() const { return elapsed_.has_value(); }

protected:
    void LateUpdate() override;

private:
    void Celebrate(const GameObject& pet);

    std::map<std::string, int> seen_;
    ObjectId shownPet_;
    std::optional<float> elapsed_;
};

}  // namespace qb
