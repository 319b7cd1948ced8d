// Builds the drawn object tree of a pet under its root: parts, dirt overlays, shadow, highlight and
// the motion that makes it walk and run.
#include "pets/PetVisualBuilder.h"

#include <array>

#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetGait.h"
#include "pets/PetLayout.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MotionRig.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {
namespace {

constexpr const char* kFacingName = "Visual";

// Parents before their children; otherwise back to front, so equal orders draw in this order.
constexpr std::array kBuildOrder{PetPart::Shadow,      PetPart::Highlight, PetPart::LegBackFar,
                                 PetPart::LegFrontFar, PetPart::LegBack,   PetPart::LegFront,
                                 PetPart::Body,        PetPart::Tail,      PetPart::DirtBody,
                                 PetPart::Head,        PetPart::DirtHead};
// Only the counts are compared: a part added to kPetParts stops the build until the order above
// grows with it.
static_assert(kBuildOrder.size() == kPetParts.size(), "every part is built");

bool IsLeg(PetPart part) {
    return part == PetPart::LegBackFar || part == PetPart::LegFrontFar || part == PetPart::LegBack ||
           part == PetPart::LegFront;
}

// The part the rig gives each drawn piece. Shadow, highlight and both dirt overlays have none; the
// dirt still moves, because its objects hang below the body and the head.
std::optional<RigRole> RoleOf(PetPart part) {
    if (IsLeg(part)) return RigRole::Leg;
    switch (part) {
        case PetPart::Body:
            return RigRole::Body;
        case PetPart::Head:
            return RigRole::Head;
        case PetPart::Tail:
            return RigRole::Tail;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Registers the sprites, then makes one object for each part the layout has, records its renderer
// in the handles and enters moving parts in the rig. The gait's motions are filled in after the
// loop.
PetVisual PetVisualBuilder::Build(GameObject& root, const PetKind& kind) {
    Scene& scene = root.scene();
    SpriteLibrary* sprites = scene.services().sprites;
    if (sprites) {
        // Has to come before the loop, which looks the sprites up by name.
        PetArt::Register(*sprites, kind);
    } else {
        Log::Error("Pet '", kind.id,
                   "' is built without sprites: the scene has no sprite library (set services.sprites).");
    }
    const PetLayout layout(kind.appearance);
    const PetGait& gait = PetGait::For(kind.appearance.gait);

    PetVisual visual;
    visual.root = &root;
    visual.facing = &scene.CreateObject(kFacingName, &root);
    MotionRig& rig = root.AddComponent<MotionRig>();
    std::array<GameObject*, kPetParts.size()> built{};
    for (const PetPart part : kBuildOrder) {
        // A part the pet lacks leaves its slot in built null, so a part that names a parent needs
        // that parent to be present and built already.
        if (!layout.Has(part)) continue;
        const PetPartInfo& info = InfoOf(part);
        const std::optional<PetPart> parent = PetLayout::Parent(part);
        const bool ground = part == PetPart::Shadow || part == PetPart::Highlight;
        // A parent from the layout comes first. Of the rest, ground parts go straight below the
        // root so that mirroring the facing object leaves them alone, and the others go below the
        // facing object.
        GameObject* holder = parent   ? built[static_cast<std::size_t>(*parent)]
                             : ground ? &root
                                      : visual.facing;
        GameObject& object = scene.CreateObject(std::string(info.objectName), holder);
        object.transform().SetLocalPosition(layout.LocalPosition(part));
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>(
            sprites ? sprites->Find(PetArt::SpriteName(kind.id, part)) : SpriteId{});
        renderer.sortingOrder = info.baseOrder;
        visual.Add(part, renderer);
        // Indexed by the enum's value, so the values of PetPart must stay below kPetParts.size().
        built[static_cast<std::size_t>(part)] = &object;
        if (const std::optional<RigRole> role = RoleOf(part)) {
            // The entry carries the same name as the object made above; both come from
            // info.objectName and must stay equal. Only legs get a phase from the gait, other
            // parts start at 0.
            rig.parts.push_back(
                {std::string(info.objectName), *role, IsLeg(part) ? gait.PhaseOf(part) : 0.0f});
        }
    }
    // Must follow the loop: ShowDirt works through the dirt handles that Add fills in, and skips
    // those still null.
    visual.ShowDirt(false, false);
    rig.idle = gait.idle;
    rig.walk = gait.walk;
    rig.run = gait.run;
    visual.rig = &rig;
    visual.animator = &root.AddComponent<Animator>();
    return visual;
}

}  // namespace qb
