// Builds the settings menu's contents: a row for each on/off switch and the delete-all area with its
// yes/no question.
#pragma once

namespace qb {

class GameObject;
class SettingsUIManager;
class UiKit;

class SettingsMenuBuilder {
public:
    /// Fills the menu's panel and puts the settings manager on `menu`, the menu's canvas object.
    static SettingsUIManager& Build(UiKit& kit, GameObject& menu, GameObject& panel);
};

}  // namespace qb
