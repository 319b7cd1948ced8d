// Makes a button open a web or store address outside the game.
#pragma once

#include <string>

#include "platform/Component.h"

namespace qb {

/// Sits on a button; each click opens `Link` through the platform.
class OpenLink : public Component {
public:
    std::string Link;

    void OpenUrlLink();

protected:
    void Start() override;
};

}  // namespace qb
