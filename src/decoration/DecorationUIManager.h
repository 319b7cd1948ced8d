// The decoration editor: steps through a decoration's skins, previewing each in the room with a puff
// of smoke, and offers to buy the previewed skin, to select it, or shows that it is the selection.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class Button;
class Decoration;
class GameObject;
class ParticleBurst;
class UiImage;
class UiRect;
class UiText;

/// The one instance is `i`, set when it wakes. Set the references before it wakes; every operation
/// skips a reference that is not set. For the previewed skin exactly one of three controls shows: buy
/// (not owned), select (owned, not the saved selection) or the greyed selected control.
class DecorationUIManager : public Component {
public:
    static inline DecorationUIManager* i = nullptr;

    /// After a skin was bought; the coin counter redraws on it.
    static inline Event OnPurchaseDeco;
    /// After an owned skin was selected.
    static inline Event OnSelectDeco;

    // --- scene references ---
    UiText* decoTypeName = nullptr;  ///< the decoration's name
    UiText* decoSkinName = nullptr;  ///< the previewed skin's name
    Button* buyButton = nullptr;
    Button* selectButton = nullptr;
    Button* selectedButton = nullptr;
    Button* scrollNext = nullptr;
    Button* scrollBack = nullptr;
    /// The price; hidden together with what sits under it (the coin beside it).
    UiText* currentDecorationPrice = nullptr;
    UiText* decoCounter = nullptr;  ///< "position/count"
    /// The previewed skin, pictured in the editor for when the room's own is out of sight.
    UiImage* decoSkinPreview = nullptr;
    ParticleBurst* smokeEffect = nullptr;
    /// The editor's sheet. It opens on the half of the screen away from the decoration edited, so the
    /// room shows the previewed skin: under the coin display, or at the bottom, by these gaps.
    UiRect* sheet = nullptr;
    float sheetTopGap = 260.0f;
    float sheetBottomGap = 60.0f;

    // --- run-time state ---
    /// The decoration object being edited, set by DecorationType::OnClick.
    GameObject* curDecorationToEdit = nullptr;
    Decoration* curDeco = nullptr;
    /// Price of the previewed skin.
    std::int32_t curDecoPrice = 0;

    /// Opens the editor on the chosen decoration, at the skin it draws, clear of the decoration.
    void Prepare();
    /// Redraws the editor for the previewed skin.
    void UpdateDecoUI();
    /// Previews the skin `step` places on (+1 next, -1 back), within the list; the room shows it at once.
    void Navigate(int step);
    /// Buys the previewed skin when it is not owned yet and the coins suffice.
    void BuyDeco();
    /// Makes the previewed skin, when owned, the decoration's selection; it is saved when editing is done.
    void SelectDeco();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceSheet();
    /// The previewed skin's position among the decoration's skins, -1 when it has none.
    int PreviewIndex() const;
    bool PreviewOwned() const;
};

}  // namespace qb
