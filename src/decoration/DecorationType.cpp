/*
 * Hands the editor its decoration and stores the name before raising OnDecorating, because the
 * editor's Prepare runs on that event and reads both; raised earlier, it would show the previous
 * choice.
 */
#include "decoration/DecorationType.h"

#include "decoration/Decoration.h"
#include "decoration/DecorationUIManager.h"
#include "platform/GameObject.h"

namespace qb {

void DecorationType::Start() {
    i = this;
}

void DecorationType::OnDestroy() {
    if (i == this) i = nullptr;
}

void DecorationType::OnClick(GameObject& decorationToEdit) {
    if (DecorationUIManager* editor = DecorationUIManager::i) {
        editor->curDecorationToEdit = &decorationToEdit;
        editor->curDeco = decorationToEdit.GetComponent<Decoration>();
    }
    decorationTypeName = decorationToEdit.name();
    OnDecorating.Raise();
}

}  // namespace qb
