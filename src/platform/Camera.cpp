/*
 * Converts between reference pixels and world points around the camera object's position, and
 * registers the camera with its scene.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace qb {

// At size 5 on 1080 x 1920 this is 2.8125.
float Camera::HalfWidth() const { return orthographicSize * Input::kReferenceSize.x / Input::kReferenceSize.y; }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 center = gameObject().transform().position();
    const float unitsPerPixel = 2.0f * orthographicSize / Input::kReferenceSize.y;
    // The y term is subtracted because pixels count downwards and world y upwards.
    return {center.x + (screen.x - Input::kReferenceSize.x * 0.5f) * unitsPerPixel,
            center.y - (screen.y - Input::kReferenceSize.y * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Vec2 center = gameObject().transform().position();
    const float pixelsPerUnit = Input::kReferenceSize.y / (2.0f * orthographicSize);
    return {Input::kReferenceSize.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
            Input::kReferenceSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

void Camera::Awake() {
    // The first camera to wake keeps the role.
    if (!scene().mainCamera()) scene().SetMainCamera(this);
}

void Camera::OnDestroy() {
    // Leaves another camera's registration alone.
    if (scene().mainCamera() == this) scene().SetMainCamera(nullptr);
}

}  // namespace qb
