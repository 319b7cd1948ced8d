// Procedural body motion for creatures: bob, squash and stretch, head tilt, leg and tail swing.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectId.h"
#include "platform/Vec2.h"

namespace qb {

/// What a part does while the creature moves.
enum class RigRole {
    Body,  ///< bobs up and down, squashes at the bottom of each step and stretches at the top
    Head,  ///< tilts from side to side
    Leg,   ///< swings back and forth about its pivot
    Tail,  ///< wags
};

/// A named child part and how it joins in; the creature's builder lists these for its shape.
struct RigPart {
    std::string name;        ///< an object anywhere below the rig's object
    RigRole role = RigRole::Body;
    float phase = 0.0f;      ///< share of a stride this part runs ahead: 0.5 for the opposite leg
    float weight = 1.0f;     ///< scales the role's motion for this part
};

/// How strongly one gait moves each role.
struct GaitProfile {
    float stridesPerSecond = 1.0f;
    float bobHeight = 0.0f;  ///< world units (before the body's parent scale) the body rises each step
    float squash = 0.0f;     ///< share of its height the body loses at the bottom of a step and gains at the top
    float headTilt = 0.0f;   ///< degrees either way
    float legSwing = 0.0f;   ///< degrees either way
    float tailSwing = 0.0f;  ///< degrees either way
};

/// Reads the Animator on its own object every frame (flags `walkFlag` and `runFlag`; running wins)
/// and moves its parts from the pose they had when bound, blending smoothly between idle, walking
/// and running. It owns the local transforms of its parts: nothing else should set them.
class MotionRig : public Component {
public:
    std::vector<RigPart> parts;
    GaitProfile idle{0.45f, 0.0f, 0.025f, 2.0f, 0.0f, 8.0f};
    GaitProfile walk{1.6f, 0.08f, 0.06f, 5.0f, 24.0f, 16.0f};
    GaitProfile run{2.6f, 0.16f, 0.1f, 7.0f, 38.0f, 24.0f};
    std::string walkFlag = "isWalking";
    std::string runFlag = "isRunning";
    /// Seconds for a change of gait to come about two thirds of the way.
    float blendSeconds = 0.15f;

    /// Finds the parts again and takes their current local pose as the rest pose. Runs at Start;
    /// call it after changing `parts` or rebuilding the creature.
    void Rebind();
    /// How much of each gait is in the motion now; the three add up to 1.
    float idleWeight() const { return weights_[0]; }
    float walkWeight() const { return weights_[1]; }
    float runWeight() const { return weights_[2]; }

protected:
    void Start() override { Rebind(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct BoundPart {
        RigPart part;
        ObjectId object;
        Vec2 restPosition;
        float restRotation = 0.0f;
        Vec2 restScale;
    };
    GaitProfile Blended() const;
    void Pose(const GaitProfile& gait);
    void RestAll();

    std::vector<BoundPart> bound_;
    float weights_[3] = {1.0f, 0.0f, 0.0f};  // idle, walk, run
    float stridePhase_ = 0.0f;               // 0..1 through the current stride
};

}  // namespace qb
