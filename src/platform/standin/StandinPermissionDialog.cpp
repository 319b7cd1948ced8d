/*
 * Polls the permission service on each update, showing the canvas exactly while a question is
 * pending; with no service set it stays hidden.
 */
#include "platform/standin/StandinPermissionDialog.h"

#include "platform/Canvas.h"
#include "platform/UiText.h"
#include "platform/standin/StandinPermissions.h"

namespace qb {

void StandinPermissionDialog::Update() {
    const std::string* asking = permissions && permissions->asking() ? &*permissions->asking() : nullptr;
    if (canvas) canvas->SetShown(asking != nullptr);
    if (asking && permission) permission->text = *asking;
}

}  // namespace qb
