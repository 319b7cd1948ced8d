/*
 * Shows the panel while the share sheet holds something, copying its file path and text on each
 * update; otherwise the panel is hidden.
 */
#include "platform/standin/StandinShareScreen.h"

#include "platform/Canvas.h"
#include "platform/UiText.h"
#include "platform/standin/StandinShareSheet.h"

namespace qb {

void StandinShareScreen::Update() {
    const StandinShareSheet::Shared* shown = sheet && sheet->showing() ? &*sheet->showing() : nullptr;
    if (canvas) canvas->SetShown(shown != nullptr);
    if (!shown) return;
    if (file) file->text = shown->file.string();
    if (text) text->text = shown->text;
}

}  // namespace qb
