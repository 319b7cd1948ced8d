// Handles to a built pet's drawn parts, for the components that tint, turn, reorder and dirty it.
#pragma once

#include <utility>
#include <vector>

#include "pets/PetPart.h"
#include "platform/Color.h"

namespace qb {

class Animator;
class GameObject;
class MotionRig;
class SpriteRenderer;

/// What PetVisualBuilder made. The pointers live as long as the pet's objects do; a part the pet does
/// not have (far legs on a two-legged pet) is simply absent.
class PetVisual {
public:
    GameObject* root = nullptr;
    /// Every part that turns with the pet hangs below this object; mirroring it turns the whole pet.
    GameObject* facing = nullptr;
    SpriteRenderer* head = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* tail = nullptr;
    SpriteRenderer* dirtHead = nullptr;
    SpriteRenderer* dirtBody = nullptr;
    SpriteRenderer* shadow = nullptr;
    SpriteRenderer* highlight = nullptr;
    /// Near legs first, then far ones.
    std::vector<SpriteRenderer*> legs;
    Animator* animator = nullptr;
    MotionRig* rig = nullptr;

    /// Records a built part; the builder calls it once per part.
    void Add(PetPart part, SpriteRenderer& renderer);
    /// The renderer of a part; none when the pet does not have it.
    SpriteRenderer* Renderer(PetPart part) const;

    /// Turns the pet to face left (or back to the right, as it was built) in one call, by mirroring
    /// the facing object. The root's own scale stays free for the game to use.
    void FaceLeft(bool left);
    bool facingLeft() const;
    /// Multiplies the colour of every part of the pet itself (head, body, tail, legs and the dirt on
    /// them) by `tint`: red while hurt, white to restore. The shadow and highlight keep theirs.
    void SetTint(const Color& tint);
    /// Sets the drawing order of every part of the pet itself to its base order plus `offset`, so
    /// pets lower on the screen can be drawn in front. The shadow and highlight are left alone.
    void SetSortingOffset(int offset);
    /// Shows or hides the dirt overlays; both start hidden.
    void ShowDirt(bool onHead, bool onBody);

private:
    std::vector<std::pair<PetPart, SpriteRenderer*>> parts_;
};

}  // namespace qb
