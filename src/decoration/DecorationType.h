// Chooses the decoration the editor works on: every edit button calls the one instance.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class GameObject;

/// The one instance is `i`, set when it starts.
class DecorationType : public Component {
public:
    static inline DecorationType* i = nullptr;

    /// A decoration was chosen for editing; the editor opens on it.
    static inline Event OnDecorating;

    /// Name of the decoration object last chosen; the editor shows it as the decoration's name.
    std::string decorationTypeName;

    /// Hands the decoration object (which carries a Decoration) to the editor and raises OnDecorating.
    void OnClick(GameObject& decorationToEdit);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qb
