/*
 * Finds a gadget by name with a linear scan that skips null entries; of two sharing a name, the
 * first wins.
 */
#include "pickups/GadgetManager.h"

#include <algorithm>

namespace qb {

std::shared_ptr<const GadgetData> GadgetManager::Find(std::string_view name) const {
    const auto found = std::find_if(GadgetList.begin(), GadgetList.end(),
                                    [&](const auto& gadget) { return gadget && gadget->name == name; });
    return found == GadgetList.end() ? nullptr : *found;
}

}  // namespace qb
