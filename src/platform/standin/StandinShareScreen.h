// The stand-in share sheet's panel: where the picture was written and the text that goes with it.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class StandinShareSheet;
class UiText;

/// Sits on the panel's canvas and shows it while the sheet is open; every element but the stand-in
/// may be left unset.
class StandinShareScreen : public Component {
public:
    StandinShareSheet* sheet = nullptr;
    Canvas* canvas = nullptr;
    UiText* file = nullptr;
    UiText* text = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
