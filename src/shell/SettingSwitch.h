// One on/off setting on a button: the button's label names the setting and shows "On" or "Off", and
// a press flips it. The setting is kept in the save store under its key (on when absent).
#pragma once

#include <string>

#include "platform/Component.h"

namespace qb {

class Button;

/// Sits on the button it switches.
class SettingSwitch : public Component {
public:
    std::string key;
    /// Shown before the state: "Ghost" makes "Ghost: On".
    std::string caption;

    /// Flips the setting and shows its new state.
    void Flip();
    /// Shows the stored state on the label.
    void ShowState();

protected:
    void Awake() override;
    void OnEnable() override { ShowState(); }
};

}  // namespace qb
