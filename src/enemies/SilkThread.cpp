#include "enemies/SilkThread.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

/// Below this share of its size the creature is too small for a strand to show.
constexpr float kSmallestScale = 0.05f;

}  // namespace

void SilkThread::Start() {
    renderer_ = gameObject().GetComponent<SpriteRenderer>();
    anchorY_ = transform().position().y + reach;
}

void SilkThread::LateUpdate() {
    if (!renderer_) return;
    const Vec2 scale = transform().lossyScale();
    const bool shows = std::fabs(scale.x) > kSmallestScale && std::fabs(scale.y) > kSmallestScale;
    if (renderer_->enabled() != shows) renderer_->SetEnabled(shows);
    if (!shows) return;
    const float length = std::fmax(anchorY_ - transform().position().y, 0.0f);
    renderer_->size = Vec2{width / std::fabs(scale.x), length / scale.y};
}

}  // namespace qb
