// What a soak found, added up over seeds and kills, and the summary table it prints.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace qb::soak {

struct SoakTally {
    long seeds = 0;
    long commands = 0;
    long frames = 0;
    long kills = 0;
    long crashes = 0;           ///< games that ended by themselves abnormally, hung, or would not start
    long sanitizerReports = 0;  ///< sanitizer reports in the games' diagnostics
    long brokenInvariants = 0;  ///< save rules broken at the end of a seed
    long valuesLost = 0;        ///< acknowledged values missing or changed after a kill
    long refusals = 0;          ///< commands the driver refused (the generator's own faults)
    long divergences = 0;       ///< replays whose answers differed from the first run's
    /// One entry per failing seed or kill: what went wrong and where its script is.
    std::vector<std::string> failures;

    void Add(const SoakTally& other);
    bool Passed() const { return failures.empty(); }
    /// The summary as a Markdown table.
    void Print(std::ostream& out, const std::string& title) const;
    /// The counts as one JSON object, and back, so the tallies of separate runs can be added.
    std::string ToJson() const;
    static SoakTally FromJson(const std::string& text);
};

}  // namespace qb::soak
