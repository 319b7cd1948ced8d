// The store's commits in the order the game made them, from the file as the launch read it: the states
// a killed game's file may be in. The store commits each write in its turn, so a kill leaves the file
// as it was after some prefix of the commits; a file that matches no such state lost or reordered a
// write, even when each of its keys on its own holds a value the game once wrote.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Snapshot.h"

namespace qb::soak {

class WriteHistory {
public:
    /// The store before the first commit.
    explicit WriteHistory(Snapshot start);

    /// Appends the commits of the driver's answer to `keys writes`; false, with `problem`, when they do
    /// not add up to the store that answer shows (the journal missed a write).
    bool Add(const nlohmann::json& keysWritesAnswer, std::string& problem);

    /// Ends the current command: the commits since the last end are its own (the launch's belong to the
    /// first command).
    void EndCommand() { commandEnds_.push_back(commits_.size()); }

    /// Nothing when `found`, the file after a kill with `answered` commands answered, is the store
    /// after some prefix of the commits that reaches the end of the last answered command and goes no
    /// further than the end of the one in flight; else what sets it apart from the nearest such state.
    std::optional<std::string> KilledFileMismatch(const Snapshot& found, std::size_t answered) const;

private:
    /// One change in the snapshot's terms: the key's and the value's texts; no value: removed.
    struct Write {
        std::string key;
        std::optional<std::string> value;
        bool everyKey = false;
    };
    using Commit = std::vector<Write>;

    static void Apply(const Commit& commit, Snapshot& store);
    /// The store after the first `commits` commits.
    Snapshot After(std::size_t commits) const;

    Snapshot start_;
    Snapshot latest_;
    std::vector<Commit> commits_;
    std::vector<std::size_t> commandEnds_;  ///< the commits made by the end of each command
};

}  // namespace qb::soak
