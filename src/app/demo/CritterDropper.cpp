/*
 * Spawns spinning physics critters once at the start, at each press outside the interface, and on
 * a repeating timer. All three routes end in Drop, which makes room under the limit before
 * building the new object.
 */
#include "app/demo/CritterDropper.h"

#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

// Slightly less than the painted body, whose radius is 0.64 units (0.4 of 160 px at 100 px per
// unit).
constexpr float kCritterRadius = 0.62f;
constexpr float kBounce = 0.45f;
constexpr float kSpin = 120.0f;  // degrees per second, either way

}  // namespace

void CritterDropper::Start() { Drop(dropPoint); }

void CritterDropper::Update() {
    const Input& input = services().input;
    if (input.PointerPressedThisFrame() && !input.IsPointerOverInterface() && scene().mainCamera()) {
        Drop(scene().mainCamera()->ScreenToWorld(input.PointerPosition()));
    }
    untilNextDrop_ -= services().time.deltaTime;
    if (untilNextDrop_ <= 0.0f) {
        // The timer restarts from the full interval, so one very long frame causes a single drop,
        // not several.
        untilNextDrop_ = kDropEverySeconds;
        Drop(dropPoint + Vec2{services().random.Range(-3.0f, 3.0f), 0.0f});
    }
}

void CritterDropper::Drop(Vec2 point) {
    auto critters = scene().FindAllWithTag("Characters");
    // The count covers everything tagged "Characters", whoever made it.
    if (static_cast<int>(critters.size()) >= kMostCritters) scene().Destroy(*critters.front());

    GameObject& critter = scene().CreateObject("Critter");
    critter.SetTag("Characters");
    critter.transform().SetPosition(point);
    auto& sprite = critter.AddComponent<SpriteRenderer>();
    sprite.sprite = services().sprites->Find("demo/critter");
    sprite.sortingOrder = 10;
    critter.AddComponent<CircleCollider2D>(kCritterRadius, ColliderDef{.bounciness = kBounce});
    auto& body = critter.AddComponent<Rigidbody2D>();
    body.SetAngularVelocity(services().random.Range(-kSpin, kSpin));
}

}  // namespace qb
