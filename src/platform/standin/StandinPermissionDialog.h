// The stand-in permission service's question: the permission asked for, allow or deny.
#pragma once

#include "platform/Component.h"

namespace qb {

class Canvas;
class StandinPermissions;
class UiText;

/// Sits on the dialog's canvas and shows it while a permission is asked for; every element but the
/// stand-in may be left unset.
class StandinPermissionDialog : public Component {
public:
    StandinPermissions* permissions = nullptr;
    Canvas* canvas = nullptr;
    UiText* permission = nullptr;

protected:
    void Update() override;
};

}  // namespace qb
