// Procedural body motion for creatures: bob, squash and stretch, head tilt, leg and tail swing.
#include "platform/MotionRig.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace qb {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// The body takes two steps per stride (one per pair of legs).
constexpr float kStepsPerStride = 2.0f;
// Squashing keeps the body's volume roughly: it widens by this share of what it loses in height.
constexpr float kSquashWidthShare = 0.6f;

// Searches depth first and returns the first match, so with duplicate names the earlier branch
// wins. The root itself is never matched.
GameObject* FindDescendant(const GameObject& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        GameObject& object = child->gameObject();
        if (object.name() == name) return &object;
        if (GameObject* deeper = FindDescendant(object, name)) return deeper;
    }
    return nullptr;
}

// Weighted sum field by field; the order of the results must follow the order of GaitProfile's
// members.
GaitProfile Mix(const GaitProfile& a, float wa, const GaitProfile& b, float wb, const GaitProfile& c, float wc) {
    auto mix = [&](float GaitProfile::*field) { return a.*field * wa + b.*field * wb + c.*field * wc; };
    return {mix(&GaitProfile::stridesPerSecond), mix(&GaitProfile::bobHeight), mix(&GaitProfile::squash),
            mix(&GaitProfile::headTilt),         mix(&GaitProfile::legSwing),  mix(&GaitProfile::tailSwing)};
}

}  // namespace

void MotionRig::Rebind() {
    // Puts the parts back at rest before they are measured again; otherwise a pose from the middle
    // of a step would be recorded as the new rest pose.
    RestAll();
    bound_.clear();
    for (const RigPart& part : parts) {
        GameObject* object = FindDescendant(gameObject(), part.name);
        if (!object) {
            Log::Warning("MotionRig on '", gameObject().name(), "': no part named '", part.name,
                         "' below it; check the creature's part names.");
            continue;
        }
        const Transform& t = object->transform();
        // The part is copied and the object held by id, so later edits to the list have no effect
        // until the next Rebind.
        bound_.push_back({part, object->id(), t.localPosition(), t.localRotation(), t.localScale()});
    }
}

GaitProfile MotionRig::Blended() const {
    return Mix(idle, weights_[0], walk, weights_[1], run, weights_[2]);
}

void MotionRig::LateUpdate() {
    const float dt = services().time.deltaTime;
    const Animator* animator = gameObject().GetComponent<Animator>();
    const bool running = animator && animator->GetBool(runFlag);
    const bool walking = !running && animator && animator->GetBool(walkFlag);
    // Exactly one target is 1. Without an Animator that is idle.
    const float target[3] = {running || walking ? 0.0f : 1.0f, walking ? 1.0f : 0.0f, running ? 1.0f : 0.0f};
    // Exponential approach, which behaves the same at any frame rate. With dt equal to
    // blendSeconds the weights cover 1 - 1/e, about 63%, of the gap; a blend time of zero or less
    // jumps at once.
    const float follow = blendSeconds > 0.0f ? 1.0f - std::exp(-dt / blendSeconds) : 1.0f;
    // The same share is applied to all three, so their sum stays 1.
    for (int i = 0; i < 3; ++i) weights_[i] += (target[i] - weights_[i]) * follow;

    const GaitProfile gait = Blended();
    // Adding up the phase instead of computing it from the clock keeps the legs from jumping when
    // the stride rate changes. The wrap at 1 is seamless because a stride holds a whole number of
    // steps.
    stridePhase_ = std::fmod(stridePhase_ + gait.stridesPerSecond * dt, 1.0f);
    Pose(gait);
}

void MotionRig::Pose(const GaitProfile& gait) {
    const float stepAngle = kTwoPi * kStepsPerStride * stridePhase_;
    for (const BoundPart& b : bound_) {
        GameObject* object = scene().Resolve(b.object);
        // A part whose object no longer resolves is skipped and the rest keep moving.
        if (!object) continue;
        Transform& t = object->transform();
        // One full swing per stride. A phase of 0.5 flips the sign, so opposite legs mirror each
        // other.
        const float swing = std::sin(kTwoPi * (stridePhase_ + b.part.phase));
        const float w = b.part.weight;
        switch (b.part.role) {
            case RigRole::Body: {
                const float step = std::cos(stepAngle + kTwoPi * b.part.phase);  // 1 at the bottom of a step
                const float rise = gait.bobHeight * 0.5f * (1.0f - step) * w;
                // With the walk values and weight 1, the bottom of a step (step = 1) gives rise 0,
                // height 0.94 and width 1.036; the top (step = -1) gives rise 0.08, height 1.06
                // and width 0.964.
                const float stretch = -gait.squash * step * w;
                t.SetLocalPosition(b.restPosition + Vec2{0.0f, rise});
                t.SetLocalScale({b.restScale.x * (1.0f - stretch * kSquashWidthShare), b.restScale.y * (1.0f + stretch)});
                break;
            }
            // Rotations are set from the rest pose, not added to the current one, so no drift
            // builds up over time.
            case RigRole::Head: t.SetLocalRotation(b.restRotation + gait.headTilt * swing * w); break;
            case RigRole::Leg: t.SetLocalRotation(b.restRotation + gait.legSwing * swing * w); break;
            case RigRole::Tail: t.SetLocalRotation(b.restRotation + gait.tailSwing * swing * w); break;
        }
    }
}

void MotionRig::RestAll() {
    for (const BoundPart& b : bound_) {
        if (GameObject* object = scene().Resolve(b.object)) {
            Transform& t = object->transform();
            t.SetLocalPosition(b.restPosition);
            t.SetLocalRotation(b.restRotation);
            t.SetLocalScale(b.restScale);
        }
    }
}

// Leaves the creature in its rest pose instead of frozen mid-step. The weights and stride phase
// are kept, so motion resumes from there when updates run again.
void MotionRig::OnDisable() { RestAll(); }

}  // namespace qb
