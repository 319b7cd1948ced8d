#include "pets/CharacterTemplate.h"

#include <string>

#include "pets/CharacterScript.h"
#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetVisualBuilder.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

GameObject& Build(Scene& scene, GameObject* parent, const std::shared_ptr<const CharacterData>& data,
                  const PetKind& kind) {
    GameObject& root = scene.CreateObject(kind.id, parent);
    root.SetTag(std::string(CharacterTemplate::kTag));
    root.SetLayer(CharacterTemplate::kLayer);
    Rigidbody2D& body = root.AddComponent<Rigidbody2D>(RigidbodyDef{
        .gravityScale = CharacterScript::kHomeGravityScale,
        .fixedRotation = true,
        .linearDamping = CharacterTemplate::kHomeLinearDamping,
    });
    const BoundingBox extent = PetArt::Extent(kind.appearance);
    constexpr float scale = CharacterTemplate::kLookScale;
    root.AddComponent<BoxCollider2D>((extent.max - extent.min) * scale,
                                     ColliderDef{.offset = (extent.min + extent.max) * (0.5f * scale)});

    // Created before the parts: it loads the pet's stats as the instance comes into being.
    CharacterScript& stats = root.AddComponent<CharacterScript>(data);
    GameObject& look = scene.CreateObject(std::string(CharacterTemplate::kLookName), &root);
    look.transform().SetLocalScale({scale, scale});
    const PetVisual visual = PetVisualBuilder::Build(look, kind);
    stats.body = &body;
    stats.highlight = visual.highlight;
    if (visual.shadow) stats.shadow = &visual.shadow->gameObject();
    if (visual.dirtHead) stats.dirtHead = &visual.dirtHead->gameObject();
    if (visual.dirtBody) stats.dirtBody = &visual.dirtBody->gameObject();
    stats.heightSortedParts = {visual.head, visual.body, visual.tail, visual.dirtHead, visual.dirtBody};
    stats.heightSortedParts.insert(stats.heightSortedParts.end(), visual.legs.begin(), visual.legs.end());

    return root;
}

}  // namespace

std::shared_ptr<CharacterData> CharacterTemplate::MakeRecord(const PetKind& kind, SpriteLibrary* sprites) {
    auto record = std::make_shared<CharacterData>();
    record->name = kind.id;
    record->displayName = kind.displayName;
    record->price = kind.price;
    record->starter = kind.starter;
    if (sprites) {
        PetArt::Register(*sprites, kind);
        record->charSprite = sprites->Find(PetArt::PortraitName(kind.id));
        record->headIcon = sprites->Find(PetArt::IconName(kind.id));
    }
    // The record owns its template, so the template only watches the record.
    record->characterPrefab = [weak = std::weak_ptr<const CharacterData>(record), kind](
                                  Scene& scene, GameObject* parent) -> GameObject& {
        return Build(scene, parent, weak.lock(), kind);
    };
    return record;
}

}  // namespace qb
