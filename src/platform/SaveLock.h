// One game at a time on a save: a lock on a file beside it, held as long as the game that took it runs
// (the system lets it go when the process ends, however it ends).
#pragma once

#include <filesystem>

namespace qb {

class SaveLock {
public:
    enum class Outcome {
        /// This game holds the save.
        Held,
        /// Another game holds it.
        HeldElsewhere,
        /// No lock can be kept there (the folder cannot be written); the store says why when it opens.
        Unavailable,
    };

    /// Takes the lock of the save at `save`, kept in "<save>.lock" beside it; it never waits.
    explicit SaveLock(const std::filesystem::path& save);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    Outcome outcome() const { return outcome_; }
    /// The file that holds the lock.
    static std::filesystem::path FileFor(const std::filesystem::path& save);

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace qb
