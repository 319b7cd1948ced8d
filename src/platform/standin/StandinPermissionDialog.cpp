/*
 * Update mirrors the permission service onto the dialog: the canvas is shown exactly while a
 * permission is being asked for, and the two texts are looked up by that permission's id in a
 * fixed table. The player's answer is not handled here.
 */
#include "platform/standin/StandinPermissionDialog.h"

#include "platform/Canvas.h"
#include "platform/UiText.h"
#include "platform/standin/StandinPermissions.h"

namespace qb {
namespace {

struct KnownPermission {
    std::string_view id;
    StandinPermissionDialog::Wording wording;
};
constexpr KnownPermission kKnown[] = {
    {"android.permission.WRITE_EXTERNAL_STORAGE",
     {"Allow Quillby 2 to save photos and media on this device?",
      "It saves the picture you take so that you can share it."}},
};
constexpr StandinPermissionDialog::Wording kOther{"Allow Quillby 2 to use more of this device?",
                                                  "The game asks for a permission it needs for what you chose."};

}  // namespace

StandinPermissionDialog::Wording StandinPermissionDialog::WordingOf(std::string_view permission) {
    for (const KnownPermission& known : kKnown) {
        if (known.id == permission) return known.wording;
    }
    return kOther;
}

void StandinPermissionDialog::Update() {
    // A missing service and a closed panel both come out as null here, so either one hides the
    // canvas and leaves the texts as they were.
    const std::string* asking = permissions && permissions->asking() ? &*permissions->asking() : nullptr;
    if (canvas) canvas->SetShown(asking != nullptr);
    if (!asking) return;
    const Wording wording = WordingOf(*asking);
    if (question) question->text = std::string(wording.question);
    if (reason) reason->text = std::string(wording.reason);
}

}  // namespace qb
