// Runs timed routines for the scene: owned by an object (they end with it) or grouped under a tag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameTime.h"
#include "platform/Routine.h"

namespace qb {

class GameObject;

class RoutineRunner {
public:
    /// `ownerLive` tells whether an owner may run routines: it exists, is active and is not
    /// marked for destruction.
    RoutineRunner(const GameTime& time, std::function<bool(ObjectId)> ownerLive)
        : time_(time), ownerLive_(std::move(ownerLive)) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Starts a routine and runs it at once up to its first wait. An owned routine ends when its
    /// owner is deactivated or destroyed; a tagged one ends when its tag is stopped. An owner that
    /// is inactive or marked for destruction starts nothing (the handle reports not running).
    RoutineHandle Start(Routine routine, ObjectId owner = {}, std::string tag = {});
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopOwnedBy(ObjectId owner);
    /// The tagged scheduler's kill: ends every routine started under this tag.
    void StopTagged(std::string_view tag);
    std::size_t RunningCount() const;

    /// A tag unique to an object, such as "42Death": the object's id in decimal, then a word.
    static std::string TagFor(const GameObject& object, std::string_view word);

    /// Frame phase: resumes routines waiting for a frame, for time or for a condition.
    void ResumeFrameWaits();
    /// End-of-frame phase: resumes routines waiting for the end of the frame.
    void ResumeEndOfFrameWaits();

    const GameTime& time() const { return time_; }

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        bool finished = false;
    };
    bool IsDue(const Routine::promise_type& p, bool endOfFrame) const;
    void Resume(std::size_t index);
    void Compact();

    const GameTime& time_;
    std::function<bool(ObjectId)> ownerLive_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace qb
