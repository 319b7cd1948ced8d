// The title screen: shows the game's logo over the home's scenery and waits for a tap, which leads to
// the starting-pet choice on the first play and into the home after that.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class GameObject;
class UiImage;

/// Sits on the title screen's object, beside its canvas. The one instance is `i`, set when it starts.
/// A tap is taken anywhere on the screen, over interface elements too, but not while the agreement
/// is up.
class TitleScreenScript : public Component {
public:
    static inline TitleScreenScript* i = nullptr;

    UiImage* gameLogo = nullptr;
    /// The run world root.
    GameObject* playArea = nullptr;
    /// The starting-pet choice.
    Canvas* startingCharacterSelection = nullptr;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TappedThisFrame() const;
};

}  // namespace qb
