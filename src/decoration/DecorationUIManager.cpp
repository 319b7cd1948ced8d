/*
 * Steers one editing session through the shared pair curDeco and curDecoPrice. DecorationType
 * raises OnDecorating, Prepare fetches the Decoration from curDecorationToEdit, and that object
 * must therefore be set before the event. Navigate and BuyDeco change the preview or the store and
 * then let UpdateDecoUI work out the controls afresh. SelectDeco switches its two controls itself,
 * because the redraw goes by the saved selection.
 */
#include "decoration/DecorationUIManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "decoration/Decoration.h"
#include "decoration/DecorationType.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "services/AchievementsManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"

namespace qb {
namespace {

constexpr std::string_view kHomeShopping = "achievement_home_shopping";
constexpr std::string_view kShopTilYouDrop = "achievement_shop_til_you_drop";
// One purchase counts as one step towards both achievements.
constexpr std::int32_t kAchievementStep = 1;

// Switches the whole game object, so whatever sits under the element goes with it.
void Show(Component* element, bool shown) {
    if (element) element->gameObject().SetActive(shown);
}
// Leaves the button visible and changes only whether it can be pressed.
void SetUsable(Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}
void SetText(UiText* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

void DecorationUIManager::Awake() {
    i = this;
    Show(selectButton, false);
    Show(buyButton, false);
    DecorationType::OnDecorating.Subscribe([this] { Prepare(); });
}

void DecorationUIManager::OnDestroy() {
    // A newer instance may have taken over `i`; it must not be cleared by the old one.
    if (i == this) i = nullptr;
}

int DecorationUIManager::PreviewIndex() const {
    return curDeco ? curDeco->findDecoIndex(curDeco->curSkin) : -1;
}

// Ownership is stored under the skin's name alone, without the decoration's, so two skins sharing
// a name would be bought together.
bool DecorationUIManager::PreviewOwned() const {
    return curDeco && HasPresenceFlag(*services().store, SaveKeys::BoughtKey(curDeco->curSkin));
}

void DecorationUIManager::Prepare() {
    curDeco = curDecorationToEdit ? curDecorationToEdit->GetComponent<Decoration>() : nullptr;
    if (!curDeco) return;
    PlaceSheet();
    const int index = PreviewIndex();
    // A current skin missing from the list has index -1 and is priced 0 rather than read out of
    // range.
    curDecoPrice = index >= 0 ? curDeco->decorationSkins[static_cast<std::size_t>(index)].decoPrice : 0;
    UpdateDecoUI();
    Log::Info("PREPARING", curDeco->curSkin);
}

void DecorationUIManager::PlaceSheet() {
    const Camera* camera = scene().mainCamera();
    if (!sheet || !camera) return;
    const float decorationY = camera->WorldToScreen(curDecorationToEdit->transform().position()).y;
    const Vec2 size = sheet->sizeDelta;
    // Screen y grows downwards here: a decoration in the lower half sends the sheet to the top
    // edge, and otherwise it hangs from the bottom edge, where the gap is negative to lift it.
    if (decorationY > Input::kReferenceSize.y * 0.5f) {
        sheet->Pin({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, sheetTopGap}, size);
    } else {
        sheet->Pin({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -sheetBottomGap}, size);
    }
}

void DecorationUIManager::UpdateDecoUI() {
    if (!curDeco || !curDecorationToEdit) return;
    const KeyValueStore& store = *services().store;
    const int index = PreviewIndex();
    const int count = static_cast<int>(curDeco->decorationSkins.size());

    // With five skins, index 4 disables next and index 0 disables back; index -1 leaves only next
    // usable.
    SetUsable(scrollNext, index < count - 1);
    SetUsable(scrollBack, index > 0);

    // All four are hidden first, so each outcome below has to show only its own.
    for (Component* element :
         std::initializer_list<Component*>{selectButton, buyButton, selectedButton, currentDecorationPrice}) {
        Show(element, false);
    }
    // The selected control only ever tells; it is never pressed.
    SetUsable(selectedButton, false);

    // Index 2 of five reads "3/5"; an unknown skin reads "0/5".
    SetText(decoCounter, std::to_string(std::clamp(index + 1, 0, count)) + "/" + std::to_string(count));
    SetText(decoTypeName,
            DecorationType::i ? DecorationType::i->decorationTypeName : curDecorationToEdit->name());
    SetText(decoSkinName, curDeco->curSkin);
    SetText(currentDecorationPrice, std::to_string(curDecoPrice));
    if (decoSkinPreview && services().sprites)
        decoSkinPreview->sprite = services().sprites->Find(curDeco->curSkin);

    const bool owned = PreviewOwned();
    // The saved selection decides, not the one in memory: a selection counts once editing is done.
    const bool selected =
        store.GetString(SaveKeys::SelectedSkinKey(curDecorationToEdit->name())) == curDeco->curSkin;
    if (owned && selected) {
        Log::Info("u bought this one and this is currently selected");
        Show(selectedButton, true);
        return;
    }
    if (owned) {
        Log::Info("u bought this one and this is not currently selected");
        Show(selectButton, true);
        return;
    }
    // A balance equal to the price is enough. When coins fall short the buy button still shows,
    // but cannot be pressed.
    const bool affordable = CoinBalance(store) >= curDecoPrice;
    Log::Info(affordable ? "u can buy this" : "No money to buy eh?");
    if (buyButton) buyButton->SetInteractable(affordable, MoreCoinsNote(store, curDecoPrice));
    Show(buyButton, true);
    Show(currentDecorationPrice, true);
}

// Steps past either end stay on the end skin: from index 4 of five, +1 gives 4 again. From -1 both
// directions land on 0.
void DecorationUIManager::Navigate(int step) {
    curDeco = curDecorationToEdit ? curDecorationToEdit->GetComponent<Decoration>() : nullptr;
    if (!curDeco || curDeco->decorationSkins.empty()) return;
    const int last = static_cast<int>(curDeco->decorationSkins.size()) - 1;
    const DecorationSkins& skin =
        curDeco->decorationSkins[static_cast<std::size_t>(std::clamp(PreviewIndex() + step, 0, last))];
    // Skin and price are set before the redraw, which reads both.
    curDeco->curSkin = skin.decoSkins;
    curDecoPrice = skin.decoPrice;
    UpdateDecoUI();
    curDeco->UpdateDecoSkin();
    if (smokeEffect) {
        // The puff joins the decoration's own scenery: the House and the Backyard are shown one at a time.
        smokeEffect->gameObject().SetParent(curDecorationToEdit->parent());
        smokeEffect->gameObject().SetActive(true);
        smokeEffect->transform().SetPosition(curDecorationToEdit->transform().position());
        smokeEffect->Play();
    }
}

void DecorationUIManager::BuyDeco() {
    // Owned skins are never sold twice.
    if (!curDeco || PreviewOwned()) return;
    KeyValueStore& store = *services().store;
    // Checked again here, before anything is changed, so a short balance leaves coins and
    // ownership untouched.
    if (CoinBalance(store) < curDecoPrice) return;
    AddCoins(store, -curDecoPrice);
    Log::Info("Bought a decoration. nice. decoration name is ",
              decoSkinName ? decoSkinName->text : curDeco->curSkin);
    SetPresenceFlag(store, SaveKeys::BoughtKey(curDeco->curSkin));

    Show(selectButton, true);
    Show(buyButton, false);
    Show(currentDecorationPrice, false);
    // Reads the flag just written and so settles which control an owned skin gets.
    UpdateDecoUI();

    if (AchievementsManager* achievements = AchievementsManager::i) {
        achievements->AdvanceUnlessDone(kHomeShopping, kAchievementStep);
        achievements->AdvanceUnlessDone(kShopTilYouDrop, kAchievementStep);
    }
    // Raised last, when the coins are already taken and the skin is already owned.
    OnPurchaseDeco.Raise();
}

void DecorationUIManager::SelectDeco() {
    // Selecting a skin not owned would hand it out for free once editing is done.
    if (!curDeco || !PreviewOwned()) return;
    curDeco->selectedSkin = curDeco->curSkin;
    // Switched by hand: UpdateDecoUI compares with the saved selection, which is not written here,
    // and could bring the select button back.
    Show(selectButton, false);
    Show(selectedButton, true);
    OnSelectDeco.Raise();
}

}  // namespace qb
