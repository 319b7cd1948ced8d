/*
 * Copies the state of the store's sheet to the UI on each update. A null sheet hides the canvas
 * and leaves the old texts as they are. Once processing starts, the line changes and the answer
 * buttons go away.
 */
#include "platform/standin/StandinPurchaseSheet.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiText.h"
#include "platform/standin/StandinInAppStore.h"

namespace qb {

void StandinPurchaseSheet::Update() {
    const StandinInAppStore::Sheet* sheet = store ? store->sheet() : nullptr;
    if (canvas) canvas->SetShown(sheet != nullptr);
    if (!sheet) return;
    if (title) title->text = sheet->product.localizedTitle;
    if (price) price->text = sheet->product.localizedPriceString;
    if (line)
        line->text =
            sheet->processing ? "Processing your payment..." : "This is a test store: nothing is charged.";
    if (answers) answers->SetActive(!sheet->processing);
}

}  // namespace qb
