/*
 * Creates the pet roster component and lays out what the player uses to buy pets for it. A
 * purchase runs through the pieces in turn: a row's buy button calls the roster's
 * ShowConfirmation, the confirm button adds the pet, writes a greeting and shows the received-pet
 * screen, and that screen's button goes back to the pet shop. The helpers store the controls they
 * make in the roster's fields, and the click handlers hold plain references to the roster, the
 * game state manager and the controls, so these must live as long as the buttons do.
 */
#include "app/scenes/PetShopBuilder.h"

#include <string>

#include "app/art/PetScreensArt.h"
#include "app/scenes/UiKit.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterSpawner.h"
#include "pets/CharacterTemplate.h"
#include "pets/PetCatalogue.h"
#include "pickups/GadgetManager.h"
#include "pickups/RewardRay.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/PhysicsSystem.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

using Face = UiKit::Face;

// Home placement, in world units: pets stand on the floor, their feet within the area's walkable box
// (from -2.64 to -1.84 over the roster's spawn steps).
constexpr Vec2 kRoomSpawnPoint{0.25f, -2.0f};
constexpr Vec2 kSpawnStep{0.55f, 0.08f};

// The shop rows, in reference pixels within the tab's content area.
constexpr float kRowPitch = 157.0f;
// A row is 148 tall and the pitch is 157, which leaves 9 pixels between neighbouring cards. Raise
// the pitch with the height, or the rows overlap.
constexpr Vec2 kRowSize{860.0f, 148.0f};
constexpr float kRowPadding = 14.0f;
constexpr Vec2 kPortraitSize{136.0f, 136.0f};
// The padding of 14 plus the portrait's 136 ends at 150, so the text starts 10 pixels past the
// picture.
constexpr float kRowTextLeft = 160.0f;
constexpr Vec2 kRowNameSize{400.0f, 64.0f};
constexpr Vec2 kRowPriceSize{300.0f, 52.0f};
constexpr float kRowCoinSide = 50.0f;
constexpr Vec2 kBuyButtonSize{230.0f, 116.0f};
constexpr TextStyle kRowName{50.0f, Palette::kInk, true};
constexpr TextStyle kPrice{44.0f, Palette::kPanelInk, true};
// The price text starts at 160 + 50 + 10 = 220, which leaves it 110 pixels before the gadget's
// picture.
constexpr float kRowGadgetLeft = 330.0f;
// The name starts at 330 + 50 + 14 = 394 and ends at 614. The buy button's left edge is at 860 -
// 14 - 230 = 616, so widening this box runs it under the button.
constexpr Vec2 kRowGadgetNameSize{220.0f, 52.0f};
constexpr TextStyle kGadgetName{36.0f, Color::Hex(0x3E8E4A), true};
constexpr const char* kRandomRowName = "Surprise pet!";

// The confirmation.
constexpr Place kConfirmPanel = Place::Centered({0.0f, -20.0f}, {820.0f, 1040.0f});
constexpr Place kConfirmPicture = Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {440.0f, 440.0f});
// The panel is stacked by hand: the picture ends at 110 + 440 = 550, this pill spans 575 to 675,
// the question 700 to 790, and the buttons begin at 1040 - 60 - 150 = 830. Moving one part means
// checking its neighbours.
constexpr Place kConfirmPrice = Place::At({0.5f, 0.0f}, {0.0f, 575.0f}, {320.0f, 100.0f});
constexpr Place kConfirmQuestion = Place::At({0.5f, 0.0f}, {0.0f, 700.0f}, {700.0f, 90.0f});
constexpr Vec2 kDialogButton{330.0f, 150.0f};
constexpr float kDialogButtonLift = 60.0f;
// The buttons' centres lie 190 to either side of the middle and half a button is 165, so 50 pixels
// stay free between them.
constexpr float kDialogButtonHalfGap = 190.0f;
constexpr TextStyle kQuestion{56.0f, Palette::kInk, true};

// The received-pet screen leaves the middle open: the bought pet walks there, in the world.
constexpr Place kReceivedBanner = Place::At({0.5f, 0.0f}, {0.0f, 270.0f}, {900.0f, 230.0f});
constexpr Place kReceivedLine = Place::At({0.5f, 0.5f}, {0.0f, 20.0f}, {800.0f, 100.0f});
constexpr Place kReceivedOk = Place::At({0.5f, 1.0f}, {0.0f, -250.0f}, {420.0f, 160.0f});
constexpr TextStyle kReceivedName{70.0f, Palette::kInk, true};
/// The ray behind the received pet, in the pet's own units (it is shown three times its home size),
/// on the layer the pets draw on.
constexpr float kReceivedRayDiameter = 3.4f;
constexpr int kReceivedRayLayer = 0;

// The Backyard counter, at the top of the home between the coins and the settings.
constexpr Place kCounterBadge = Place::At({0.5f, 0.0f}, {60.0f, 52.0f}, {250.0f, 116.0f});
constexpr TextStyle kCounterText{56.0f, Palette::kInk, true};

/// A card with a picture on the left, a name and a price beside it and a buy button on the right.
Button& ShopRow(UiKit& kit, GameObject& area, int index, const std::string& id, const std::string& buttonName,
                SpriteId picture, std::string name, std::int32_t price) {
    // The index alone sets the height: row 0 touches the top of the area and row 3 starts at 471.
    // Two rows given the same index would cover each other.
    const Place place = Place::At({0.5f, 0.0f}, {0.0f, kRowPitch * static_cast<float>(index)}, kRowSize);
    GameObject& row = kit.Box(id + "Row", area, place);
    kit.Backdrop(id + "RowCard", row, PetScreensArt::kCardSprite);
    UiImage& portrait =
        kit.Image(id + "Portrait", row, Place::At({0.0f, 0.5f}, {kRowPadding, 0.0f}, kPortraitSize), {});
    // The caller already holds a SpriteId, so the image is made without a sprite name and given
    // the picture directly.
    portrait.sprite = picture;
    UiText& label =
        kit.Text(id + "Name", row, {{0.0f, 0.0f}, {0.0f, 0.0f}, {kRowTextLeft, 12.0f}, kRowNameSize},
                 std::move(name), kRowName);
    label.horizontal = TextAlign::Start;
    label.wrap = false;
    kit.Image(id + "Coin", row,
              {{0.0f, 1.0f}, {0.0f, 1.0f}, {kRowTextLeft, -16.0f}, {kRowCoinSide, kRowCoinSide}},
              UiKit::kCoinSprite);
    UiText& cost =
        kit.Text(id + "Price", row,
                 {{0.0f, 1.0f}, {0.0f, 1.0f}, {kRowTextLeft + kRowCoinSide + 10.0f, -14.0f}, kRowPriceSize},
                 std::to_string(price), kPrice);
    cost.horizontal = TextAlign::Start;
    cost.wrap = false;
    // The button is a direct child of the row. Build counts on this when it reaches the row
    // through the button's parent to add the gadget badge.
    return kit.TextButton(buttonName, row, Place::At({1.0f, 0.5f}, {-kRowPadding, -4.0f}, kBuyButtonSize),
                          std::string(CharacterDataManager::kBuyLabel), Face::Mint);
}

/// What the pet brings to its runs, beside its price: the gadget's picture and name.
void GadgetBadge(UiKit& kit, GameObject& row, const std::string& id, const GadgetData& gadget) {
    kit.Image(
           id + "GadgetIcon", row,
           {{0.0f, 1.0f}, {0.0f, 1.0f}, {kRowGadgetLeft, -12.0f}, {kRowCoinSide + 6.0f, kRowCoinSide + 6.0f}},
           {})
        .sprite = gadget.icon;
    UiText& name = kit.Text(
        id + "GadgetName", row,
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {kRowGadgetLeft + kRowCoinSide + 14.0f, -14.0f}, kRowGadgetNameSize},
        gadget.displayName, kGadgetName);
    name.horizontal = TextAlign::Start;
    name.wrap = false;
}

// Fills the empty confirmation canvas and hands the roster the picture, price, question and
// confirm button through its fields, so the roster can change them for the pet on offer. The price
// of "0" is a placeholder. The received line must exist already, because the confirm button writes
// to it.
void BuildConfirmation(UiKit& kit, CharacterDataManager& roster, GameStateManager& flow, Canvas& canvas,
                       UiText& receivedLine) {
    roster.charShopConfirmation = &canvas;
    kit.Veil(canvas.gameObject());
    GameObject& panel = kit.Panel("charConfirmationPanel", canvas.gameObject(), kConfirmPanel, "Adopt?");
    roster.charPreview = &kit.Image("charPreview", panel, kConfirmPicture, {});
    GameObject& price = kit.Box("charPricePill", panel, kConfirmPrice);
    kit.Backdrop("charPricePillCard", price, PetScreensArt::kCardSprite);
    kit.Image("charPriceCoin", price, Place::At({0.0f, 0.5f}, {14.0f, 0.0f}, {76.0f, 76.0f}),
              UiKit::kCoinSprite);
    roster.charPriceText =
        &kit.Text("charPriceText", price, Place::At({1.0f, 0.5f}, {-20.0f, -2.0f}, {200.0f, 80.0f}), "0",
                  {60.0f, Palette::kInk, true});
    roster.charPriceText->wrap = false;
    roster.confirmationText = &kit.Text("confirmationText", panel, kConfirmQuestion,
                                        std::string(CharacterDataManager::kBuyThisOne), kQuestion);
    roster.confirmationText->wrap = false;

    roster.confirmBuy = &kit.TextButton(
        "confirmBuyButton", panel,
        {{0.5f, 1.0f}, {0.5f, 1.0f}, {kDialogButtonHalfGap, -kDialogButtonLift}, kDialogButton}, "Buy",
        Face::Mint);
    // The order matters: the greeting is read from the selection as AddNewCharacter leaves it, and
    // it is written before the screen comes up. A pet with the display name "Rex" gives "Meet
    // Rex!"; with nothing selected the line keeps its earlier text.
    roster.confirmBuy->onClick.push_back([&roster, &flow, &receivedLine] {
        roster.AddNewCharacter();
        if (roster.curCharSelected)
            receivedLine.text = "Meet " + roster.curCharSelected->characterData->displayName + "!";
        flow.showReceivedPet();
    });
    kit.TextButton("cancelBuyButton", panel,
                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {-kDialogButtonHalfGap, -kDialogButtonLift}, kDialogButton},
                   "Cancel", Face::Rose)
        .onClick.push_back([&roster] { roster.Cancel(); });
}

// Leaves the line empty and returns it, so that the confirm button can write the new pet's name
// there. The OK button hangs on the canvas rather than on the banner, which lets it sit near the
// bottom of the screen.
UiText& BuildReceived(UiKit& kit, GameStateManager& flow, Canvas& canvas) {
    GameObject& banner = kit.Panel("petReceivedPanel", canvas.gameObject(), kReceivedBanner, "Say hello!");
    UiText& line = kit.Text("petReceivedLine", banner, kReceivedLine, "", kReceivedName);
    line.wrap = false;
    kit.TextButton("petReceivedOkButton", canvas.gameObject(), kReceivedOk, "Yay!", Face::Mint)
        .onClick.push_back([&flow] { flow.Shop("PetShop"); });
    return line;
}

// Both the badge and its text go to the roster, which needs the text to change the count and the
// badge to show or hide the whole counter. It starts hidden with "0/0" as a placeholder.
void BuildBackyardCounter(UiKit& kit, CharacterDataManager& roster, GameObject& homeButtons) {
    GameObject& badge = kit.Box("backyardCounter", homeButtons, kCounterBadge);
    kit.Backdrop("backyardCounterCard", badge, PetScreensArt::kCardSprite).raycastTarget = false;
    kit.Image("backyardCounterPaw", badge, Place::At({0.0f, 0.5f}, {16.0f, -2.0f}, {84.0f, 84.0f}),
              IconArt::SpriteName(IconArt::Icon::Paw));
    UiText& text = kit.Text("maxBackyardCharCounter", badge,
                            Place::At({1.0f, 0.5f}, {-18.0f, -3.0f}, {130.0f, 80.0f}), "0/0", kCounterText);
    text.wrap = false;
    roster.maxBackyardCharCounter = &text;
    roster.backyardCounterBadge = &badge;
    badge.SetActive(false);
}

}  // namespace

// The roster's price and preview are set before the rows, since the random row reads them.
// GadgetManager must already exist for the pets to get their gadgets. Without a sprite library or
// physics system the related steps are skipped.
CharacterDataManager& PetShopBuilder::Build(Scene& scene, GameStateManager& flow, UiKit& kit,
                                            const PetCatalogue& catalogue, const Screens& screens) {
    SpriteLibrary* sprites = scene.services().sprites;
    if (PhysicsSystem* physics = scene.services().physics) {
        // Pets share one layer, and turning off its collisions with itself lets them walk through
        // one another instead of pushing.
        physics->SetLayersCollide(CharacterTemplate::kLayer, CharacterTemplate::kLayer, false);
    }
    CharacterDataManager& roster =
        scene.CreateObject("CharacterDataManager").AddComponent<CharacterDataManager>();
    roster.roomSpawnPoint = kRoomSpawnPoint;
    roster.spawnStep = kSpawnStep;
    roster.maxBackyardCharacters = catalogue.maxBackyardCharacters();
    roster.randomCharPrice = catalogue.randomCharPrice();
    if (sprites) roster.randomCharPreview = sprites->Find(PetScreensArt::kMysterySprite);

    int index = 0;
    for (const PetKind& kind : catalogue.kinds()) {
        std::vector<std::shared_ptr<const GadgetData>> gadgets;
        for (const std::string& name : kind.gadgets) {
            // A gadget name that is not found, or a missing GadgetManager, is skipped without an
            // error; the pet is still sold, just without that gadget.
            if (auto gadget = GadgetManager::i ? GadgetManager::i->Find(name) : nullptr)
                gadgets.push_back(gadget);
        }
        std::shared_ptr<CharacterData> record = CharacterTemplate::MakeRecord(kind, sprites, gadgets);
        Button& buy = ShopRow(kit, screens.shopTabArea, index++, kind.id, "buy" + kind.id, record->charSprite,
                              record->displayName, record->price);
        // The row has room for one badge, so a pet with several gadgets shows the first. The check
        // also keeps front() off an empty list.
        if (!gadgets.empty()) GadgetBadge(kit, *buy.gameObject().parent(), kind.id, *gadgets.front());
        // The button passes its own address, and the list entry below pairs that same address with
        // the pet's record, which ties the click to the right pet.
        buy.onClick.push_back([&roster, &buy] { roster.ShowConfirmation(&buy); });
        roster.character.push_back({std::move(record), &buy});
    }
    // The index now equals the number of kinds, so this row lands right below the last pet: after
    // five kinds it starts at 5 * 157 = 785.
    roster.randomBuyButton = &ShopRow(kit, screens.shopTabArea, index, "random", "randomBuyButton",
                                      roster.randomCharPreview, kRandomRowName, roster.randomCharPrice);
    roster.randomBuyButton->onClick.push_back([&roster] { roster.ShowConfirmationRandom(); });

    roster.rewardRay = RewardRay::Template(sprites, kReceivedRayDiameter, kReceivedRayLayer, 0);
    UiText& receivedLine = BuildReceived(kit, flow, screens.received);
    BuildConfirmation(kit, roster, flow, screens.confirmation, receivedLine);
    BuildBackyardCounter(kit, roster, screens.homeButtons);

    // The spawner places the first active pet whenever its object is activated; nothing in the game
    // activates it yet, so it waits switched off.
    GameObject& spawner = scene.CreateObject("CharacterSpawner");
    // Switched off before the component is added, so the spawner never sits on an active object
    // during the build.
    spawner.SetActive(false);
    spawner.AddComponent<CharacterSpawner>().spawnPoint = kRoomSpawnPoint;

    // These hooks let the game state manager reach the pets through plain functions. They hold a
    // reference to the roster, so it must outlive their use.
    flow.links.spawnActivePets = [&roster] { roster.InitializedCharacters(); };
    flow.links.petCountIn = [&roster](std::string_view area) { return roster.PetCountIn(area); };
    flow.deleteAllSteps.Register(DeleteAllSteps::Step::EmptyPetLists,
                                 [&roster] { roster.ClearCharacterData(); });
    return roster;
}

}  // namespace qb
