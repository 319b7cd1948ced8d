/*
 * Turns the parsed home content into a HomeTuning, one block after another: pets, area, poop, then
 * the panel's cost. The small helpers convert a single value and test its range, and the block
 * readers build on them and add the rules that tie two fields together. A rejected value is
 * reported through Fail on that very value, so the error points at the field. Reading stops at the
 * first bad field, and no partly filled tuning reaches the caller.
 */
#include "home/HomeTuning.h"

#include <string>

namespace qb {
namespace {

float Positive(const ContentFile::Value& value) {
    const float number = value.Number();
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, while a plain
    // number <= 0 test would let it through.
    if (!(number > 0.0f)) value.Fail("expected a number above 0");
    return number;
}

float NotNegative(const ContentFile::Value& value) {
    const float number = value.Number();
    if (!(number >= 0.0f)) value.Fail("expected a number, 0 or more");
    return number;
}

/// [shortest, longest]: two numbers above 0, the first no larger than the second.
Vec2 SecondsRange(const ContentFile::Value& value) {
    const std::vector<ContentFile::Value> ends = value.Elements();
    // Checked before the indexing below, which needs both elements.
    if (ends.size() != 2) value.Fail("expected [shortest, longest] in seconds");
    const Vec2 range{Positive(ends[0]), Positive(ends[1])};
    // Equal ends are accepted, so [2, 2] gives a fixed time of two seconds.
    if (range.x > range.y) value.Fail("expected the shortest time first");
    return range;
}

CharacterAI::Tuning ReadPets(const ContentFile::Value& pets) {
    CharacterAI::Tuning tuning;
    tuning.moveSpeed = Positive(pets["moveSpeed"]);
    tuning.favFoodMoveSpeed = Positive(pets["favFoodMoveSpeed"]);
    tuning.wanderSpeed = Positive(pets["wanderSpeed"]);
    tuning.maxWanderdistanceX = NotNegative(pets["maxWanderdistanceX"]);
    tuning.maxWanderdistanceY = NotNegative(pets["maxWanderdistanceY"]);
    tuning.minAndMaxIdleTime = SecondsRange(pets["minAndMaxIdleTime"]);
    // The key in the file differs from the field's name here; renaming either side alone breaks
    // the link.
    tuning.feedbackSeconds = Positive(pets["markSeconds"]);
    return tuning;
}

HomeTuning::Area ReadArea(const ContentFile::Value& area) {
    HomeTuning::Area box;
    box.left = area["left"].Number();
    box.right = area["right"].Number();
    if (!(box.left < box.right)) area["right"].Fail("expected a number above left");
    box.top = area["top"].Number();
    box.bottom = area["bottom"].Number();
    if (!(box.bottom < box.top)) area["bottom"].Fail("expected a number below top");
    box.floorTop = area["floorTop"].Number();
    // With the defaults, -4 < -2.5 <= -1.5 passes. The floor may reach up to the top but must have
    // some height above the bottom.
    if (!(box.bottom < box.floorTop && box.floorTop <= box.top))
        area["floorTop"].Fail("expected a number above bottom and no higher than top");
    box.thickness = Positive(area["thickness"]);
    return box;
}

HomeTuning::Poop ReadPoop(const ContentFile::Value& poop) {
    // Each area's poops are all made when the home first opens.
    constexpr std::int32_t kMostPoops = 50;
    HomeTuning::Poop tuning;
    tuning.maxPoop = poop["maxPoop"].WholeNumberFrom(1, kMostPoops);
    tuning.spawnTime = NotNegative(poop["spawnTime"]);
    tuning.firstPoopOnHouse = NotNegative(poop["firstPoopOnHouse"]);
    tuning.firstPoopOnBackyard = NotNegative(poop["firstPoopOnBackyard"]);
    return tuning;
}

}  // namespace

HomeTuning HomeTuning::Read(const ContentFile& file) {
    const ContentFile::Value root = file.root();
    HomeTuning tuning;
    tuning.pets = ReadPets(root["pets"]);
    tuning.area = ReadArea(root["area"]);
    tuning.poop = ReadPoop(root["poop"]);
    tuning.groomingCost = root["panel"]["groomingCost"].WholeNumber();
    // Zero passes, which makes grooming free.
    if (tuning.groomingCost < 0)
        root["panel"]["groomingCost"].Fail("expected a whole number of coins, 0 or more");
    return tuning;
}

}  // namespace qb
