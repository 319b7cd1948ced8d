#include "pets/CharacterTemplate.h"

#include <algorithm>
#include <string>

#include "audiofx/spinScript.h"
#include "home/CharacterAI.h"
#include "home/HomeLifeSettings.h"
#include "pets/CharacterScript.h"
#include "pets/PetBounce.h"
#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetLayout.h"
#include "pets/PetVisualBuilder.h"
#include "pickups/CharacterGadget.h"
#include "pickups/PickupArt.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "run/CharacterPlayAreaAI.h"

namespace qb {
namespace {

/// Space between the top of the pet and the foot of the mark over its head, in world units.
constexpr float kMarkGap = 0.1f;
/// The jump boost's sunglasses: as wide as this share of the head's radius, and as high as the eyes.
constexpr float kShadesWidth = 1.3f;
constexpr float kShadesAspect = 0.4f;
constexpr float kShadesRise = 0.04f;
/// The shield bubble round the whole pet, this much wider than the pet's larger side.
constexpr float kShieldRoom = 1.35f;
/// The bubble rolls: degrees a frame, clockwise in the runner's own frame.
constexpr float kShieldRoll = -5.0f;
/// Drawn over every part of the pet.
constexpr int kGearOrder = 20;

SpriteRenderer& Gear(GameObject& object, SpriteLibrary* sprites, const char* sprite, Vec2 size, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>(sprites ? sprites->Find(sprite) : SpriteId{});
    renderer.size = size;
    renderer.sortingOrder = order;
    object.SetActive(false);
    return renderer;
}

/// What the run's power-ups put on the pet, hidden until they do: the boost's sunglasses on its face
/// (turning and spinning with the head) and the shield's bubble round it.
void AddRunGear(Scene& scene, const PetKind& kind, const PetVisual& visual, const BoundingBox& extent,
                CharacterPlayAreaAI& run) {
    SpriteLibrary* sprites = scene.services().sprites;
    const PetLayout layout(kind.appearance);
    if (visual.head) {
        GameObject& shades = scene.CreateObject("SuperBoostShades", &visual.head->gameObject());
        const float r = layout.headRadius();
        shades.transform().SetLocalPosition(layout.faceCenter() + Vec2{0.0f, kShadesRise * r});
        const float width = kShadesWidth * r;
        Gear(shades, sprites, PickupArt::kShades, {width, width * kShadesAspect}, kGearOrder);
        run.superBoostShades = &shades;
    }
    // Below the pet's look, in the same units as the pet's own extent.
    GameObject& bubble = scene.CreateObject("ShieldBubble", visual.root);
    bubble.transform().SetLocalPosition((extent.min + extent.max) * 0.5f);
    const Vec2 size = extent.max - extent.min;
    const float across = std::max(size.x, size.y) * kShieldRoom;
    Gear(bubble, sprites, PickupArt::kShieldBubble, {across, across}, kGearOrder + 1);
    bubble.AddComponent<spinScript>().speed = kShieldRoll;
    run.shield = &bubble;
}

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

    // The run behaviour waits switched off; the stats switch it on when the pet starts on a run.
    CharacterPlayAreaAI& run = root.AddComponent<CharacterPlayAreaAI>();
    run.SetEnabled(false);
    run.head = visual.head;
    run.body = visual.body;
    run.tail = visual.tail;
    run.legs = visual.legs;
    run.look = &look;
    root.AddComponent<PetBounce>().look = &look;
    run.animator = visual.animator;
    run.runSpeedFactor = kind.runSpeed;
    run.jumpFactor = kind.jumpPower;
    AddRunGear(scene, kind, visual, extent, run);
    stats.runBehaviour = &run;
    if (data) root.AddComponent<CharacterGadget>().equippedGadget = data->gadgets;

    // The home behaviour too; the stats switch it on when the pet starts at home.
    CharacterAI& home = CharacterAI::AddTo(root, {.highlight = visual.highlight,
                                                  .animator = visual.animator,
                                                  .facing = visual.facing,
                                                  .markHeight = extent.max.y * scale + kMarkGap});
    home.SetEnabled(false);
    home.speedFactor = kind.homeSpeed;
    if (HomeLifeSettings::i) home.ApplyTuning(HomeLifeSettings::i->pets);  // again, with this kind's pace
    stats.homeBehaviour = &home;
    return root;
}

}  // namespace

std::shared_ptr<CharacterData> CharacterTemplate::MakeRecord(
    const PetKind& kind, SpriteLibrary* sprites, std::vector<std::shared_ptr<const GadgetData>> gadgets) {
    auto record = std::make_shared<CharacterData>();
    record->name = kind.id;
    record->displayName = kind.displayName;
    record->price = kind.price;
    record->starter = kind.starter;
    record->gadgets = std::move(gadgets);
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
