// The home's tuning, read from content/home.json: how pets move, where the area's borders lie, how
// often poop comes and what grooming costs.
#pragma once

#include <cstdint>
#include <string_view>

#include "home/CharacterAI.h"
#include "platform/ContentFile.h"

namespace qb {

struct HomeTuning {
    static constexpr std::string_view kFile = "home.json";

    /// The box a pet's body stays within at home, in world units; the four borders ring it from outside.
    struct Area {
        float left = -2.5f;
        float right = 2.5f;
        float top = -1.5f;
        float bottom = -4.0f;
        /// The far edge of the floor, where the wall begins: a dropped treat lands between it and the
        /// bottom, where a pet's feet can reach it.
        float floorTop = -2.5f;
        /// Depth of each border strip.
        float thickness = 0.5f;
    };
    struct Poop {
        std::int32_t maxPoop = 5;
        /// Seconds between poops of an area, and before the first of a launch in each area.
        float spawnTime = 10.0f;
        float firstPoopOnHouse = 5.0f;
        float firstPoopOnBackyard = 5.0f;
    };

    CharacterAI::Tuning pets;
    Area area;
    Poop poop;
    std::int32_t groomingCost = 20;

    /// Reads {"pets": {...}, "area": {...}, "poop": {...}, "panel": {"groomingCost"}}; every field is
    /// required. Throws ContentError naming the file and the field that is missing or out of range.
    static HomeTuning Read(const ContentFile& file);
};

}  // namespace qb
