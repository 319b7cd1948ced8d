/*
 * Turns a food definition into a reusable builder. Make moves the definition into the returned
 * function, which can then be called repeatedly, after the caller's data is gone, and creates a
 * new tagged object with sprite, body, trigger and Food component each time.
 */
#include "home/FoodTemplate.h"

#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {

ObjectTemplate FoodTemplate::Make(FoodTemplateDef def) {
    return [def = std::move(def)](Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& food = scene.CreateObject(def.name, parent);
        food.SetTag(std::string(Food::kTag));
        SpriteRenderer& sprite = food.AddComponent<SpriteRenderer>();
        // Without a sprite library the object is still built and can be eaten; its sprite is just
        // left unset.
        if (const SpriteLibrary* sprites = scene.services().sprites)
            sprite.sprite = sprites->Find(def.sprite);
        sprite.sortingOrder = def.sortingOrder;
        // A kinematic body whose only collider is a trigger senses pets of any body type.
        food.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic, .gravityScale = 0.0f});
        food.AddComponent<CircleCollider2D>(def.radius, ColliderDef{.isTrigger = true});
        food.AddComponent<Food>(def.type, def.moodIncrease);
        return food;
    };
}

}  // namespace qb
