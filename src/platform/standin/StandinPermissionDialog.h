// The stand-in permission service's question: what is asked for and why, in words, allow or deny.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace qb {

class Canvas;
class StandinPermissions;
class UiText;

/// Sits on the dialog's canvas and shows it while a permission is asked for; every element but the
/// stand-in may be left unset.
class StandinPermissionDialog : public Component {
public:
    /// A permission as the phone words it.
    struct Wording {
        std::string_view question;
        std::string_view reason;
    };
    /// The words for a permission the game asks for; a general question for any other.
    static Wording WordingOf(std::string_view permission);

    StandinPermissions* permissions = nullptr;
    Canvas* canvas = nullptr;
    UiText* question = nullptr;
    UiText* reason = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
