// Handles to a built pet's drawn parts, for the components that tint, turn, reorder and dirty it.
#include "pets/PetVisual.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

// Both SetTint and SetSortingOffset skip parts through this test; the builder has a matching test
// of its own, so a new ground part must be added in both places.
bool IsGround(PetPart part) {
    return part == PetPart::Shadow || part == PetPart::Highlight;
}

}  // namespace

// Every part goes into parts_, which Renderer, SetTint and SetSortingOffset search; the switch
// also fills the named shortcut. If a part were added twice, Renderer would return the first and
// the shortcut the second.
void PetVisual::Add(PetPart part, SpriteRenderer& renderer) {
    parts_.emplace_back(part, &renderer);
    switch (part) {
        case PetPart::Head:
            head = &renderer;
            break;
        case PetPart::Body:
            body = &renderer;
            break;
        case PetPart::Tail:
            tail = &renderer;
            break;
        case PetPart::DirtHead:
            dirtHead = &renderer;
            break;
        case PetPart::DirtBody:
            dirtBody = &renderer;
            break;
        case PetPart::Shadow:
            shadow = &renderer;
            break;
        case PetPart::Highlight:
            highlight = &renderer;
            break;
        case PetPart::LegFront:
        case PetPart::LegBack:
            // Inserting at the front keeps near legs ahead of far ones: LegBackFar, LegFrontFar,
            // LegBack, LegFront arriving in that order end as LegFront, LegBack, LegBackFar,
            // LegFrontFar.
            legs.insert(legs.begin(), &renderer);
            break;
        case PetPart::LegFrontFar:
        case PetPart::LegBackFar:
            legs.push_back(&renderer);
            break;
    }
}

SpriteRenderer* PetVisual::Renderer(PetPart part) const {
    const auto found =
        std::find_if(parts_.begin(), parts_.end(), [&](const auto& entry) { return entry.first == part; });
    return found == parts_.end() ? nullptr : found->second;
}

void PetVisual::FaceLeft(bool left) {
    if (!facing) return;
    Transform& t = facing->transform();
    const Vec2 scale = t.localScale();
    // The absolute value makes the call repeatable: facing left twice leaves 1 at -1, and any
    // other width is kept.
    t.SetLocalScale({left ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

bool PetVisual::facingLeft() const {
    return facing && facing->transform().localScale().x < 0.0f;
}

void PetVisual::SetTint(const Color& tint) {
    for (const auto& [part, renderer] : parts_) {
        if (!IsGround(part)) renderer->color = tint;
    }
}

void PetVisual::SetSortingOffset(int offset) {
    for (const auto& [part, renderer] : parts_) {
        // Counted from the base order, not the current one, so offsets do not pile up: 10 and then
        // 20 gives base plus 20.
        if (!IsGround(part)) renderer->sortingOrder = InfoOf(part).baseOrder + offset;
    }
}

void PetVisual::ShowDirt(bool onHead, bool onBody) {
    if (dirtHead) dirtHead->gameObject().SetActive(onHead);
    if (dirtBody) dirtBody->gameObject().SetActive(onBody);
}

}  // namespace qb
