// The first run's lessons: when the first creature comes into view, a card shows the two ways to knock
// one out, each with a picture: the stomp (landing on it) and the spin (the spinning second jump). Once:
// a run after the one that showed it shows nothing.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace qb {

class GameObject;
class UiImage;

/// On an object of the play area, so it wakes with every run.
class KnockOutLessons : public Component {
public:
    static constexpr float kShowSeconds = 5.0f;

    /// The card, hidden until the lesson.
    GameObject* card = nullptr;
    /// The pictures' runner and creature, given the runner's face and the creature's in view.
    std::vector<UiImage*> runnerFaces;
    std::vector<UiImage*> creatureFaces;
    /// The share of the screen's height the HUD band covers at the top: a creature under it is not in
    /// view yet.
    float hudBandShare = 0.0f;

    bool showing() const { return shownFor_ >= 0.0f; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// The first creature on the screen below the band, or nullptr.
    const GameObject* CreatureInView() const;
    void Show(const GameObject& creature);
    void Hide();
    float shownFor_ = -1.0f;
};

}  // namespace qb
