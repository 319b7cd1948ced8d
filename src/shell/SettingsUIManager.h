// The settings menu's manager: for now its event that the title is back after deleting all data.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "shell/DeleteAllSteps.h"

namespace qb {

class SettingsUIManager : public Component {
public:
    /// Last step of deleting all data: the title shows again, and every decoration takes its first
    /// skin again.
    static inline Event OnTitleScreenMenu;

    /// Makes deleting all data end by raising OnTitleScreenMenu: it joins the last step, after the
    /// keys are gone and after the actions registered there before it. Register it once per scene.
    static void RaiseTitleScreenMenuAfterDeleteAll(DeleteAllSteps& steps) {
        steps.Register(DeleteAllSteps::Step::ShowAgreement, [] { OnTitleScreenMenu.Raise(); });
    }
};

}  // namespace qb
