/*
 * Holds started coroutines in start order and resumes those whose wait is over. Start runs a
 * routine up to its first wait, and the two frame passes then take it further. Stopping only marks
 * an entry as finished; Compact frees the coroutine frames after a pass, when no routine is on the
 * call stack.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace qb {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, ObjectId owner, std::string tag) {
    // Checked before Release, so a refused routine still belongs to its Routine object, whose
    // destructor frees the frame. An empty owner skips the check.
    if (owner && ownerLive_ && !ownerLive_(owner)) return {};
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto& promise = handle.promise();
    promise.runner = this;
    promise.owner = owner;
    promise.tag = std::move(tag);
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, handle});
    // The entry is stored first, so that the routine can already be found and stopped during its
    // first run.
    Resume(entries_.size() - 1);
    return {id};
}

// Ids begin at 1 and are not reused, so an empty handle and one whose entry has been compacted
// away both read as not running.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id; });
    return it != entries_.end() && !it->finished;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (Entry& e : entries_) {
        if (e.id == handle.id) e.finished = true;
    }
}

void RoutineRunner::StopOwnedBy(ObjectId owner) {
    // An empty owner would otherwise match every routine started without one.
    if (!owner) return;
    for (Entry& e : entries_) {
        if (!e.finished && e.handle.promise().owner == owner) e.finished = true;
    }
}

void RoutineRunner::StopTagged(std::string_view tag) {
    for (Entry& e : entries_) {
        if (!e.finished && e.handle.promise().tag == tag) e.finished = true;
    }
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; }));
}

std::string RoutineRunner::TagFor(const GameObject& object, std::string_view word) {
    return std::to_string(object.id().value) + std::string(word);
}

bool RoutineRunner::IsDue(const Routine::promise_type& p, bool endOfFrame) const {
    using Kind = RoutineWait::Kind;
    // The frame number is not compared here, so a wait begun in Update ends in the same frame.
    if (endOfFrame) return p.wait.kind == Kind::EndOfFrame;
    // Every frame wait lasts at least until the next frame's pass.
    if (p.wait.kind == Kind::EndOfFrame || p.suspendedAtFrame >= time_.frameCount) return false;
    switch (p.wait.kind) {
        case Kind::NextFrame: return true;
        case Kind::ScaledSeconds: return time_.time >= p.wait.until;
        case Kind::UnscaledSeconds: return time_.unscaledTime >= p.wait.until;
        // An empty condition counts as met, so the routine goes on in the next frame.
        case Kind::Until: return !p.wait.condition || p.wait.condition();
        case Kind::OtherRoutine: return !IsRunning({p.wait.other});
        case Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineRunner::Resume(std::size_t index) {
    // Copy the handle: resuming may start routines and grow the vector.
    Routine::Handle handle = entries_[index].handle;
    // A depth rather than a flag, because a resumed routine may start another, which nests Resume.
    // While it is above zero Compact does nothing, so index still names the same entry after the
    // call.
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    if (handle.done()) entries_[index].finished = true;
}

void RoutineRunner::ResumeFrameWaits() {
    // The size is read again each time, so routines started during the pass are visited too; their
    // fresh frame waits are not yet due.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].finished && IsDue(entries_[i].handle.promise(), false)) Resume(i);
    }
    Compact();
}

void RoutineRunner::ResumeEndOfFrameWaits() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].finished && IsDue(entries_[i].handle.promise(), true)) Resume(i);
    }
    Compact();
}

void RoutineRunner::Compact() {
    // A routine may stop itself (or its owner) while it runs; its frame is freed only here,
    // outside any resumption.
    if (resumeDepth_ > 0) return;
    auto end = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        // std::remove_if tests each entry exactly once, so each finished frame is destroyed once.
        if (!e.finished) return false;
        e.handle.destroy();
        return true;
    });
    entries_.erase(end, entries_.end());
}

}  // namespace qb
