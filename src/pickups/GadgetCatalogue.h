// The gadget kinds pets bring to their runs, read from "gadgets.json": what each is called and does,
// where it appears beside the runner, and its tuning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

enum class GadgetKind { Shield, Shooter };

struct GadgetDesign {
    std::string name;
    std::string displayName;
    std::string description;
    GadgetKind kind = GadgetKind::Shield;
    /// From the runner where it appears, in world units.
    Vec2 offset;
    /// Rides as the runner's child.
    bool followsPet = false;
    /// The shield: orbit radius (world units), speed (degrees per second) and its hit radius.
    float orbitDistance = 5.0f;
    std::int32_t spinSpeed = 200;
    float radius = 0.6f;
    /// The shooter: the push of each shot, the seconds between shots and a shot's lifetime.
    float thrust = 0.0f;
    float cooldown = 0.0f;
    std::int32_t shotLifeTime = 2;
};

/// The file is {"gadgets": [...]}; each has "name", "displayName", "description", "kind" ("shield" or
/// "shooter"), "offset": [x, y] and an optional "followsPet" flag. A shield has "orbitDistance",
/// "spinSpeed" and "radius" above 0; a shooter "thrust" and "cooldown" above 0 and an optional
/// "shotLifeTime" (2 seconds).
class GadgetCatalogue {
public:
    static constexpr const char* kFile = "gadgets.json";

    std::vector<GadgetDesign> gadgets;

    /// Reads and checks the file; throws ContentError naming the file and the field.
    static GadgetCatalogue Read(const ContentFile& file);
    std::vector<std::string> Names() const;
};

}  // namespace qb
