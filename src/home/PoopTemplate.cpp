/*
 * Turns a poop definition into a reusable factory that assembles the sprite, the tap circle and
 * the PoopScript on a new object.
 */
#include "home/PoopTemplate.h"

#include "home/PoopScript.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {

ObjectTemplate PoopTemplate::Make(PoopTemplateDef def) {
    // The definition is moved into the closure, so the template does not depend on the caller's
    // copy and can build many poops from it.
    return [def = std::move(def)](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& poop = scene.CreateObject(def.name, parent);
        poop.SetLayer(def.layer);
        SpriteRenderer& sprite = poop.AddComponent<SpriteRenderer>();
        if (const SpriteLibrary* sprites = scene.services().sprites)
            sprite.sprite = sprites->Find(def.sprite);
        sprite.sortingOrder = def.sortingOrder;
        // A trigger: pets walk over it, taps find it.
        poop.AddComponent<CircleCollider2D>(def.tapRadius,
                                            ColliderDef{.isTrigger = true, .offset = def.tapOffset});
        poop.AddComponent<PoopScript>();
        return poop;
    };
}

}  // namespace qb
