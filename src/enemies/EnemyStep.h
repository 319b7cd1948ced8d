// What both enemy movements share: the per-frame step along one of the enemy's own axes, in the frame
// of the floor that carries it (a mirrored floor mirrors the way it goes), and the floors that turn it.
#pragma once

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/Vec2.h"
#include "run/RunLayers.h"

namespace qb::EnemyStep {

/// Moves the transform by `distance` along `localDirection` turned by its own rotation.
inline void Along(Transform& transform, Vec2 localDirection, float distance) {
    transform.SetLocalPosition(transform.localPosition() +
                               Vec2::Rotate(localDirection, transform.localRotation()) * distance);
}

/// A floor's landing area, counted or not, or any untagged body (the ledges).
inline bool IsFloor(const GameObject& other) {
    return other.CompareTag(RunLayers::kGroundTag) || other.CompareTag(RunLayers::kUntagged);
}

}  // namespace qb::EnemyStep
