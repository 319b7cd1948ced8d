/*
 * Replays the commits read from the driver's answers over a starting snapshot and looks for a
 * killed game's file among the resulting states. Add appends commits to one flat list and carries
 * a running store forward with them, which it checks against the store shown in the same answer.
 * The command ends are positions in that list, so a command's commits must be added before its end
 * is marked. KilledFileMismatch turns those positions into a range and rebuilds each state in it
 * from the start.
 */
#include "WriteHistory.h"

#include <nlohmann/json.hpp>

namespace qb::soak {
namespace {

using nlohmann::json;

constexpr const char* kAbsent = "absent";

std::string ValueIn(const Snapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    return found == snapshot.end() ? kAbsent : found->second;
}

/// The keys whose values differ, each as "KEY is FOUND where it was WANTED".
std::vector<std::string> Differences(const Snapshot& found, const Snapshot& wanted) {
    std::vector<std::string> differences;
    const auto differ = [&](const std::string& key) {
        const std::string is = ValueIn(found, key), was = ValueIn(wanted, key);
        if (is != was) differences.push_back(key + " is " + is + " where it was " + was);
    };
    for (const auto& [key, value] : found) differ(key);
    // Only keys missing from found are left to compare, so a key in both is reported once. Found
    // {a:1, b:2} against wanted {a:1, c:3} gives b, then c as absent.
    for (const auto& [key, value] : wanted) {
        if (!found.contains(key)) differ(key);
    }
    return differences;
}

}  // namespace

WriteHistory::WriteHistory(Snapshot start) : start_(start), latest_(std::move(start)) {}

bool WriteHistory::Add(const json& answer, std::string& problem) {
    for (const json& commit : answer.at("commits")) {
        // A commit without writes still takes a place here, so the positions keep matching the
        // driver's commits.
        Commit& noted = commits_.emplace_back();
        for (const json& write : commit) {
            if (write.value("deleteAll", false)) {
                noted.push_back({.everyKey = true});
            } else if (write.value("deleted", false)) {
                noted.push_back({.key = SnapshotText(write.at("key"))});
            } else {
                noted.push_back(
                    {.key = SnapshotText(write.at("key")),
                     .value = SnapshotText({{"type", write.at("type")}, {"value", write.at("value")}})});
            }
        }
        Apply(noted, latest_);
    }
    const std::vector<std::string> differences = Differences(SnapshotFromKeysAnswer(answer), latest_);
    if (differences.empty()) return true;
    problem = "the store's commits do not add up to the store it shows after " +
              std::to_string(commits_.size()) + " commits:";
    for (const std::string& difference : differences) problem += " " + difference + ";";
    return false;
}

Snapshot WriteHistory::After(std::size_t commits) const {
    Snapshot store = start_;
    for (std::size_t i = 0; i < commits && i < commits_.size(); ++i) Apply(commits_[i], store);
    return store;
}

std::optional<std::string> WriteHistory::KilledFileMismatch(const Snapshot& found,
                                                            std::size_t answered) const {
    const std::size_t commands = commandEnds_.size();
    const std::size_t first = answered == 0 ? 0 : commandEnds_.at(std::min(answered, commands) - 1);
    // With command ends {2, 5, 9} and one answered, the states after 2, 3, 4 and 5 commits are
    // tried; with all three answered, only the state after 9.
    const std::size_t last = commands == 0 ? commits_.size() : commandEnds_[std::min(answered, commands - 1)];
    Snapshot state = After(first);
    std::vector<std::string> nearest;
    std::size_t nearestAt = first;
    for (std::size_t at = first;; ++at) {
        std::vector<std::string> differences = Differences(found, state);
        if (differences.empty()) return std::nullopt;
        if (at == first || differences.size() < nearest.size()) {
            nearest = std::move(differences);
            nearestAt = at;
        }
        // Leaving before Apply matters: last may equal commits_.size(), where there is no commit
        // to read.
        if (at == last) break;
        Apply(commits_[at], state);
    }
    std::string mismatch = "after " + std::to_string(answered) +
                           " answers the file holds no state the game passed through from commit " +
                           std::to_string(first) + " to commit " + std::to_string(last) +
                           "; the nearest, after commit " + std::to_string(nearestAt) + ":";
    for (const std::string& difference : nearest) mismatch += " " + difference + ";";
    mismatch.pop_back();
    return mismatch;
}

void WriteHistory::Apply(const Commit& commit, Snapshot& store) {
    for (const Write& write : commit) {
        if (write.everyKey) {
            // Writes apply in order, so keys set later in the same commit survive the clearing.
            store.clear();
        } else if (write.value) {
            store[write.key] = *write.value;
        } else {
            store.erase(write.key);
        }
    }
}

}  // namespace qb::soak
