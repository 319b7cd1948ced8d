/*
 * Keeps a decoration's drawn sprite in step with the selection in the save store. Waking and the
 * title screen event both load the stored name, while the end of editing writes it back.
 * selectedSkin holds the choice and curSkin what is drawn, so curSkin must be set before
 * UpdateDecoSkin() for a change to show.
 */
#include "decoration/Decoration.h"

#include "decoration/DecorationUIManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SavedState.h"
#include "shell/SettingsUIManager.h"

namespace qb {

void Decoration::Awake() {
    InitializedDecoSkin();
    SettingsUIManager::OnTitleScreenMenu.Subscribe([this] { InitializedDecoSkin(); });
    GameStateManager::OnDoneEditingDeco.Subscribe([this] { SavedSelectedSkin(); });
}

void Decoration::InitializedDecoSkin() {
    // Without skins there is no default to fall back on, and ShowSkin(0) would index an empty
    // vector.
    if (decorationSkins.empty()) return;
    KeyValueStore& store = *services().store;
    const std::string selectionKey = SaveKeys::SelectedSkinKey(gameObject().name());

    if (store.HasKey(selectionKey)) {
        const std::string savedSkin = store.GetString(selectionKey);
        Log::Info("savedSkin:", savedSkin);
        // A name the skins no longer hold (or a value that is no name) counts as no selection.
        if (const int index = findDecoIndex(savedSkin); index >= 0) {
            ShowSkin(index);
            Log::Info("DECO SAVING: ", selectedSkin);
            return;
        }
    }
    // Comes first because it sets selectedSkin, which the next two lines use as the bought skin
    // and as the saved value.
    ShowSkin(0);
    SetPresenceFlag(store, SaveKeys::BoughtKey(selectedSkin));
    store.SetString(selectionKey, selectedSkin);
}

void Decoration::ShowSkin(int index) {
    selectedSkin = decorationSkins[static_cast<std::size_t>(index)].decoSkins;
    curSkin = selectedSkin;
    UpdateDecoSkin();
}

void Decoration::UpdateDecoSkin() {
    SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
    // Without a renderer only the drawing is skipped; the names set by the caller remain.
    if (!renderer) return;
    const SpriteLibrary* sprites = services().sprites;
    renderer->sprite = sprites ? sprites->Find(curSkin) : SpriteId{};
}

void Decoration::SavedSelectedSkin() {
    const DecorationUIManager* editor = DecorationUIManager::i;
    // Every awake decoration receives this event, so the check lets only the edited one save; the
    // others just log.
    if (editor && editor->curDecorationToEdit == &gameObject()) {
        curSkin = selectedSkin;
        UpdateDecoSkin();
        services().store->SetString(SaveKeys::SelectedSkinKey(gameObject().name()), selectedSkin);
    }
    Log::Info("DECO SAVING: ", selectedSkin);
}

int Decoration::findDecoIndex(std::string_view target) const {
    for (std::size_t index = 0; index < decorationSkins.size(); ++index) {
        // With duplicate names the first position wins.
        if (decorationSkins[index].decoSkins == target) return static_cast<int>(index);
    }
    return -1;
}

}  // namespace qb
