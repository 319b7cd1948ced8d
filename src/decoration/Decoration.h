// A decoration in the House: its skins, the one the player selected and the one drawn now, kept in
// the save store under the decoration object's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decoration/DecorationSkins.h"
#include "platform/Component.h"

namespace qb {

/// Sits on the decoration object, beside the SpriteRenderer it draws with. Configure the skins before
/// the object wakes: waking restores the saved selection.
class Decoration : public Component {
public:
    /// In display order; the first is the default and owned from the start.
    std::vector<DecorationSkins> decorationSkins;
    /// Sprite name of the skin the player selected.
    std::string selectedSkin;
    /// Sprite name of the skin drawn now; differs from selectedSkin only while the editor previews.
    std::string curSkin;

    /// Restores the saved selection; with none saved, or one that names none of the skins, takes the
    /// first skin, marks it bought and saves it as the selection.
    void InitializedDecoSkin();
    /// Draws curSkin.
    void UpdateDecoSkin();
    /// When this decoration is the one being edited: draws the selected skin again and saves it.
    void SavedSelectedSkin();
    /// Position of the skin with this sprite name, -1 when none has it.
    int findDecoIndex(std::string_view target) const;

protected:
    void Awake() override;

private:
    /// selectedSkin and curSkin both become the skin at `index`, which is drawn.
    void ShowSkin(int index);
};

}  // namespace qb
