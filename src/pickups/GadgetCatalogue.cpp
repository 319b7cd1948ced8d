/*
 * Turns the parsed gadget file into a list of designs, in file order. Each entry goes through a
 * helper that reads the shared fields first and then those its kind calls for. It joins the list
 * only once its name proves new, so an error ends the reading before any catalogue is returned.
 */
#include "pickups/GadgetCatalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qb {
namespace {

using Value = ContentFile::Value;

constexpr std::array<std::pair<GadgetKind, std::string_view>, 2> kKinds{{
    {GadgetKind::Shield, "shield"},
    {GadgetKind::Shooter, "shooter"},
}};

GadgetDesign ReadGadget(const Value& v) {
    GadgetDesign gadget;
    gadget.name = v["name"].Name();
    gadget.displayName = v["displayName"].Name();
    gadget.description = v["description"].Name();
    gadget.kind = OneOf(v["kind"], kKinds);
    const std::vector<Value> offset = v["offset"].Elements();
    // Checked before the elements are indexed, since a shorter list would be read past its end.
    if (offset.size() != 2) v["offset"].Fail("expected [x, y]");
    gadget.offset = {offset[0].Number(), offset[1].Number()};
    gadget.followsPet = v.Has("followsPet") && v["followsPet"].Flag();
    if (gadget.kind == GadgetKind::Shield) {
        // Only the fields of the entry's own kind are read; the other kind's keep the struct's
        // defaults.
        gadget.orbitDistance = v["orbitDistance"].NumberAbove(0.0f);
        gadget.spinSpeed = v["spinSpeed"].WholeNumberAbove(0);
        gadget.radius = v["radius"].NumberAbove(0.0f);
    } else {
        gadget.thrust = v["thrust"].NumberAbove(0.0f);
        gadget.cooldown = v["cooldown"].NumberAbove(0.0f);
        if (v.Has("shotLifeTime")) gadget.shotLifeTime = v["shotLifeTime"].WholeNumberAbove(0);
    }
    return gadget;
}

}  // namespace

GadgetCatalogue GadgetCatalogue::Read(const ContentFile& file) {
    GadgetCatalogue catalogue;
    for (const Value& entry : file.root()["gadgets"].Elements()) {
        GadgetDesign gadget = ReadGadget(entry);
        // Rebuilt for each entry, so it holds just the earlier names and the later of two
        // duplicates is the one reported.
        const auto names = catalogue.Names();
        if (std::find(names.begin(), names.end(), gadget.name) != names.end())
            entry["name"].Fail("a gadget named \"" + gadget.name + "\" exists already");
        catalogue.gadgets.push_back(std::move(gadget));
    }
    return catalogue;
}

std::vector<std::string> GadgetCatalogue::Names() const {
    std::vector<std::string> names;
    for (const GadgetDesign& gadget : gadgets) names.push_back(gadget.name);
    return names;
}

}  // namespace qb
