/*
 * Adds up counts from many runs and carries them between processes as JSON. ToJson and FromJson
 * walk the same table of names and members, but Add and Print list the members by hand, so a new
 * count has to be put in all three places.
 */
#include "SoakTally.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace qb::soak {

// Failure texts are appended in order and not merged, so adding the same tally twice doubles them
// too.
void SoakTally::Add(const SoakTally& other) {
    seeds += other.seeds;
    commands += other.commands;
    frames += other.frames;
    kills += other.kills;
    crashes += other.crashes;
    sanitizerReports += other.sanitizerReports;
    brokenInvariants += other.brokenInvariants;
    valuesLost += other.valuesLost;
    refusals += other.refusals;
    divergences += other.divergences;
    failures.insert(failures.end(), other.failures.begin(), other.failures.end());
}

namespace {

// The counts by name, for reading and writing them alike.
constexpr std::pair<const char*, long SoakTally::*> kCounts[] = {
    {"seeds", &SoakTally::seeds},
    {"commands", &SoakTally::commands},
    {"frames", &SoakTally::frames},
    {"kills", &SoakTally::kills},
    {"crashes", &SoakTally::crashes},
    {"sanitizerReports", &SoakTally::sanitizerReports},
    {"brokenInvariants", &SoakTally::brokenInvariants},
    {"valuesLost", &SoakTally::valuesLost},
    {"refusals", &SoakTally::refusals},
    {"divergences", &SoakTally::divergences},
};

}  // namespace

std::string SoakTally::ToJson() const {
    nlohmann::json json;
    for (const auto& [name, count] : kCounts) json[name] = this->*count;
    json["failures"] = failures;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Parsing is told not to throw. Text that does not parse, or is not an object, yields a tally with
// one failure, so a broken file makes Passed() false instead of counting as an empty success.
SoakTally SoakTally::FromJson(const std::string& text) {
    SoakTally tally;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        tally.failures.push_back("a tally that is not JSON");
        return tally;
    }
    // A count missing from the object reads as 0; one of the wrong type makes value() throw.
    for (const auto& [name, count] : kCounts) tally.*count = json.value(name, 0L);
    tally.failures = json.value("failures", std::vector<std::string>{});
    return tally;
}

// The failures column is the number of entries, not a sum of the counts beside it.
void SoakTally::Print(std::ostream& out, const std::string& title) const {
    out << "\n"
        << title << "\n\n"
        << "| seeds | commands | frames | kills | failures | crashes | sanitizer reports | broken invariants "
           "| "
           "values lost | refused commands | diverged replays |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"
        << "| " << seeds << " | " << commands << " | " << frames << " | " << kills << " | " << failures.size()
        << " | " << crashes << " | " << sanitizerReports << " | " << brokenInvariants << " | " << valuesLost
        << " | " << refusals << " | " << divergences << " |\n";
}

}  // namespace qb::soak
