/*
 * Builds the living part of the home screen from its tuning file: the feeding menu, the pet info
 * panel, the droppings and the strips around the pets' area. Build reads the tuning before it
 * creates anything, registers the art, builds the parts and finally lets Connect join them to the
 * food inventory, the food shop and the run. The managers keep pointers to the controls made here,
 * and the controls call back into the managers or the flow through lambdas that hold references,
 * so these objects must live as long as each other. The food objects and the play area have to
 * exist beforehand, because Connect skips those it cannot find.
 */
#include "app/scenes/HomeLifeSceneBuilder.h"

#include <string>

#include "app/scenes/UiKit.h"
#include "audiofx/EffectArt.h"
#include "home/FeedingManager.h"
#include "home/FoodDataManager.h"
#include "home/FoodShopManager.h"
#include "home/HomeLifeArt.h"
#include "home/HomeLifeSettings.h"
#include "home/HomeTuning.h"
#include "home/PoopManager.h"
#include "home/PoopTemplate.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteArt.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "run/PlayAreaManager.h"
#include "shell/GameStateManager.h"
#include "shell/RefusalNote.h"

namespace qb {
namespace {

using Face = UiKit::Face;
using Icon = IconArt::Icon;

constexpr std::string_view kPlateSprite = "ui/round/cream";
constexpr std::string_view kChipSprite = "ui/button/cream";
constexpr std::string_view kBarTrackSprite = "home/bar/track";
constexpr std::string_view kMoodBarSprite = "home/bar/mood";
constexpr std::string_view kHygieneBarSprite = "home/bar/hygiene";
// Size of the drawn bar pictures in pixels, and also of the bars on the panel in layout units, so
// changing it alters both. The status words start at 750, which is 20 past the bar's right end
// (250 + 480).
constexpr int kBarPixelsWide = 480;
constexpr int kBarPixelsHigh = 56;

constexpr TextStyle kValue{50.0f, Palette::kInk, true};
constexpr TextStyle kCaptionText{44.0f, Palette::kPanelInk, true};
constexpr TextStyle kBadge{40.0f, Color::White(), true, Palette::kInk.WithAlpha(0.8f), 3.0f};

// The feeding menu: a sheet across the top of the screen, leaving the floor free for taps.
constexpr Place kFeedSheet = Place::At({0.5f, 0.0f}, {0.0f, 200.0f}, {1000.0f, 480.0f});
constexpr Place kFeedPlate = Place::At({0.5f, 0.0f}, {0.0f, 78.0f}, {210.0f, 210.0f});
constexpr Vec2 kFeedIcon{176.0f, 176.0f};
// Relative to the plate, not to the sheet: from its top right corner the badge sticks out 20 to
// the right and 6 above.
constexpr Place kFeedCount = Place::At({1.0f, 0.0f}, {20.0f, -6.0f}, {110.0f, 64.0f});
constexpr Place kFeedName = Place::At({0.5f, 0.0f}, {0.0f, 300.0f}, {560.0f, 64.0f});
constexpr Place kFeedHint = Place::At({0.5f, 0.0f}, {0.0f, 384.0f}, {900.0f, 56.0f});
constexpr Place kFeedPosition = Place::At({0.0f, 0.0f}, {50.0f, 96.0f}, {160.0f, 56.0f});
constexpr Vec2 kArrowSize{130.0f, 130.0f};
// Lines the arrows up with the middle of the plate: 118 + 130 / 2 = 183, the same as 78 + 210 / 2.
// Move the plate or resize the arrows and this must follow.
constexpr float kArrowTop = 118.0f;
constexpr float kArrowSpread = 250.0f;
// This line covers 120 to 250 from the top, where the plate covers 78 to 288, so the message and
// the food card must not be shown together.
constexpr Place kNoFoodLine = Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {860.0f, 130.0f});
constexpr Place kBuyMoreFood = Place::At({0.5f, 0.0f}, {0.0f, 280.0f}, {460.0f, 140.0f});

// The pet info panel, also across the top: the pet it belongs to stays in view on the floor.
constexpr Place kPetSheet = Place::At({0.5f, 0.0f}, {0.0f, 250.0f}, {1000.0f, 1000.0f});
constexpr Place kPetPlate = Place::At({0.0f, 0.0f}, {50.0f, 96.0f}, {230.0f, 230.0f});
constexpr Vec2 kPetIcon{200.0f, 200.0f};
constexpr Place kPetName = Place::At({0.0f, 0.0f}, {310.0f, 100.0f}, {560.0f, 90.0f});
constexpr Place kNameField = Place::At({0.0f, 0.0f}, {310.0f, 206.0f}, {630.0f, 110.0f});
constexpr int kNameLimit = 16;
constexpr float kChipTop = 340.0f;
constexpr float kChipHeight = 100.0f;
constexpr float kRowLeft = 50.0f;
constexpr float kCaptionWidth = 200.0f;
constexpr float kLovesTop = 458.0f;
constexpr float kBarLeft = 250.0f;
// Rows are 76 high and start 84 apart from here to the next one, which leaves 8 between them.
constexpr float kMoodTop = 546.0f;
constexpr float kHygieneTop = 630.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kStatusLeft = 750.0f;
constexpr float kActionTop = 730.0f;
constexpr Vec2 kActionSize{290.0f, 140.0f};
// From slot to slot. Starting at 40, the three buttons of 290 lie at 40, 355 and 670 with gaps of
// 25, and the last ends at 960, leaving 40 free on a sheet 1000 wide.
constexpr float kActionSpacing = 315.0f;
constexpr float kPriceTop = 876.0f;
// What the pet brings to its runs, beside the grooming price.
constexpr float kGadgetLeft = 345.0f;
constexpr float kGadgetTop = 862.0f;
constexpr Vec2 kGadgetSize{610.0f, 96.0f};
constexpr TextStyle kGadgetText{34.0f, Color::Hex(0x3E8E4A), true};

// The track is a bar drawn with a fill of 0 and the two coloured bars are drawn completely full.
// The current value is shown by scaling a full bar over the track, so no picture has to be redrawn
// when it changes.
void RegisterArt(SpriteLibrary& library) {
    HomeLifeArt::RegisterAll(library);
    library.Register(kBarTrackSprite, {[] { return SpriteArt::Bar(kBarPixelsWide, kBarPixelsHigh, 0.0f); }});
    library.Register(kMoodBarSprite,
                     {[] { return SpriteArt::Bar(kBarPixelsWide, kBarPixelsHigh, 1.0f, Palette::kRose); }});
    library.Register(kHygieneBarSprite,
                     {[] { return SpriteArt::Bar(kBarPixelsWide, kBarPixelsHigh, 1.0f, Palette::kSky); }});
}

/// The four trigger strips that ring the area from outside, under the flow's area-bounds object.
void BuildBounds(Scene& scene, GameObject& holder, const HomeTuning::Area& area) {
    // Expects right above left and top above bottom, as the sizes come from their differences.
    // Each strip lies outside the area with its inner edge on the border, and the extra 2t in
    // length closes the corners. For an area from -10 to 10 across and -5 to 5 up with t = 1, the
    // top strip is 22 by 1 centred at (0, 5.5), and the right one is 1 by 12 centred at (10.5, 0).
    const float t = area.thickness;
    const float midX = (area.left + area.right) * 0.5f, midY = (area.top + area.bottom) * 0.5f;
    const Vec2 across{area.right - area.left + 2.0f * t, t};
    const Vec2 along{t, area.top - area.bottom + 2.0f * t};
    struct Border {
        std::string_view name;
        Vec2 center, size;
    };
    const Border borders[] = {
        {CharacterAI::kBoundTop, {midX, area.top + t * 0.5f}, across},
        {CharacterAI::kBoundBottom, {midX, area.bottom - t * 0.5f}, across},
        {CharacterAI::kBoundLeft, {area.left - t * 0.5f, midY}, along},
        {CharacterAI::kBoundRight, {area.right + t * 0.5f, midY}, along},
    };
    for (const Border& border : borders) {
        GameObject& strip = scene.CreateObject(std::string(border.name), &holder);
        // The shared tag marks a strip as a border and the object's name tells which side it is.
        // Both come from CharacterAI's constants, so they stay in step with it.
        strip.SetTag(std::string(CharacterAI::kBoundTag));
        strip.transform().SetPosition(border.center);
        // A trigger reports contact but does not push back, so a strip alone will not stop a body
        // that moves into it.
        strip.AddComponent<BoxCollider2D>(border.size, ColliderDef{.isTrigger = true});
    }
}

ParticleBurst& AddBurst(Scene& scene, const char* name, GameObject& parent,
                        void (*style)(ParticleBurst&, const SpriteLibrary*)) {
    ParticleBurst& burst = scene.CreateObject(name, &parent).AddComponent<ParticleBurst>();
    style(burst, scene.services().sprites);
    return burst;
}

/// The element's own rect, moved and resized.
void Repin(GameObject& object, const Place& place) {
    // Works for a panel that was already in the scene as well as for a new one, adding a rect if
    // the object has none. Its children stay as they are.
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) rect = &object.AddComponent<UiRect>();
    rect->Pin(place.anchor, place.pivot, place.offset, place.size);
}

/// A round plate with a picture on it.
UiImage& Plate(UiKit& kit, const std::string& name, GameObject& parent, const Place& place,
               Vec2 pictureSize) {
    // Returns the picture, which starts without a sprite, and not the plate. A caller that needs
    // the whole plate takes the picture's parent, as the feeding menu does for its food card.
    GameObject& plate = kit.Box(name + "Plate", parent, place);
    kit.Backdrop(name + "PlateBackground", plate, kPlateSprite).raycastTarget = false;
    return kit.Image(name, plate, Place::Centered({0.0f, -4.0f}, pictureSize), {});
}

// Without a feed menu the manager is still returned, with its two effects but none of its menu
// fields set, so Build and Connect can use the reference in either case.
FeedingManager& BuildFeeding(Scene& scene, UiKit& kit, GameStateManager& flow) {
    GameObject& root = scene.CreateObject("FeedingManager");
    FeedingManager& feeding = root.AddComponent<FeedingManager>();
    feeding.dropFoodEffects = &AddBurst(scene, "dropFoodEffects", root, EffectArt::StyleTap);
    feeding.eatingEffects = &AddBurst(scene, "eatingEffects", root, EffectArt::StyleHit);
    if (!flow.feedMenu) return feeding;

    // The menu's placeholder and its veil go: taps must reach the floor below it.
    GameObject& canvas = flow.feedMenu->gameObject();
    GameObject* panel = canvas.FindChild("feedMenuPanel");
    // Runs before a missing panel is created; the other way round, with the pointer still empty,
    // the new panel would be switched off as well. Children are hidden and not removed, so the
    // list stays intact while it is walked.
    for (Transform* child : canvas.transform().children()) {
        if (&child->gameObject() != panel) child->gameObject().SetActive(false);
    }
    if (!panel) panel = &kit.Panel("feedMenuPanel", canvas, kFeedSheet, "Feeding");
    for (const char* placeholder : {"feedMenuIcon", "feedMenuLine"}) {
        if (GameObject* old = panel->FindChild(placeholder)) old->SetActive(false);
    }
    Repin(*panel, kFeedSheet);

    feeding.foodPreview = &Plate(kit, "foodPreview", *panel, kFeedPlate, kFeedIcon);
    // The card is the plate box that holds the background, the picture and the amount badge, so
    // hiding it hides all three.
    feeding.foodCard = feeding.foodPreview->gameObject().parent();
    GameObject& badge = kit.Box("foodAmountBadge", *feeding.foodCard, kFeedCount);
    kit.Backdrop("foodAmountBadgeBackground", badge, "ui/button/sky").raycastTarget = false;
    feeding.foodAmount =
        &kit.Text("foodAmount", badge, Place::Centered({0.0f, -3.0f}, kFeedCount.size), "x0", kBadge);
    feeding.foodName = &kit.Text("foodName", *panel, kFeedName, "", kValue);
    feeding.instructions =
        &kit.Text("instructions", *panel, kFeedHint, "Tap the floor to drop a treat!", UiKit::kBody);
    feeding.inventoryAmount = &kit.Text("inventoryAmount", *panel, kFeedPosition, "0/0", kCaptionText);
    feeding.inventoryAmount->horizontal = TextAlign::Start;
    // These hold one short line each; without wrapping, a long food name runs on sideways and does
    // not break into a second line over its neighbours.
    for (UiText* text :
         {feeding.foodAmount, feeding.foodName, feeding.instructions, feeding.inventoryAmount}) {
        text->wrap = false;
    }

    feeding.scrollBack =
        &kit.IconButton("scrollBack", *panel, Place::At({0.5f, 0.0f}, {-kArrowSpread, kArrowTop}, kArrowSize),
                        Icon::Back, Face::Sky);
    feeding.scrollNext =
        &kit.IconButton("scrollNext", *panel, Place::At({0.5f, 0.0f}, {kArrowSpread, kArrowTop}, kArrowSize),
                        Icon::Play, Face::Sky);
    // Steps through the food list, -1 for the previous entry and 1 for the next. The lambdas refer
    // to the manager itself, so it must not be destroyed before the buttons.
    feeding.scrollBack->onClick.push_back([&feeding] { feeding.Navigate(-1); });
    feeding.scrollNext->onClick.push_back([&feeding] { feeding.Navigate(1); });

    feeding.noFoodText = &kit.Text("noFoodText", *panel, kNoFoodLine,
                                   "No treats left! Get some more in the shop.", UiKit::kBody);
    feeding.buyMoreFood =
        &kit.TextButton("buyMoreFood", *panel, kBuyMoreFood, "Buy food", Face::Mint, Icon::Shop);
    feeding.buyMoreFood->onClick.push_back([&flow] { flow.Shop("FoodShop"); });
    // The empty-inventory message and its button start hidden; the manager holds pointers to both
    // and can bring them up.
    feeding.noFoodText->gameObject().SetActive(false);
    feeding.buyMoreFood->gameObject().SetActive(false);
    return feeding;
}

/// A rounded chip with a caption and a value beside it; returns the value.
UiText& Chip(UiKit& kit, const std::string& name, GameObject& panel, float left, float width,
             std::string caption) {
    // The box gets the name with "Chip" added, while the value text carries the plain name, so a
    // lookup by that name finds the text. The value's width follows the chip's: 370 leaves 240 for
    // the number.
    GameObject& chip =
        kit.Box(name + "Chip", panel, Place::At({0.0f, 0.0f}, {left, kChipTop}, {width, kChipHeight}));
    kit.Backdrop(name + "ChipBackground", chip, kChipSprite).raycastTarget = false;
    UiText& label = kit.Text(name + "Caption", chip, Place::At({0.0f, 0.5f}, {24.0f, -6.0f}, {90.0f, 60.0f}),
                             std::move(caption), kCaptionText);
    label.horizontal = TextAlign::Start;
    UiText& value =
        kit.Text(name, chip, Place::At({1.0f, 0.5f}, {-24.0f, -6.0f}, {width - 130.0f, 64.0f}), "", kValue);
    value.horizontal = TextAlign::End;
    value.wrap = false;
    return value;
}

/// A row of the panel: a caption, a bar in its track, and the bar's word label. Returns the bar.
UiImage& BarRow(UiKit& kit, const std::string& name, GameObject& panel, float top, std::string caption,
                std::string_view fill, UiText*& status) {
    UiText& label = kit.Text(name + "Caption", panel,
                             Place::At({0.0f, 0.0f}, {kRowLeft, top}, {kCaptionWidth, kRowHeight}),
                             std::move(caption), kCaptionText);
    label.horizontal = TextAlign::Start;
    const Vec2 barSize{static_cast<float>(kBarPixelsWide), static_cast<float>(kBarPixelsHigh)};
    // Centres the bar in its row: (76 - 56) / 2 = 10, so the mood row at 546 has its bar at 556.
    const float barTop = top + (kRowHeight - barSize.y) * 0.5f;
    UiImage& track = kit.Image(name + "Track", panel, Place::At({0.0f, 0.0f}, {kBarLeft, barTop}, barSize),
                               kBarTrackSprite);
    track.preserveAspect = false;
    // Pivoted on its left end, so its horizontal scale fills it from the left.
    UiImage& bar = kit.Image(
        name, panel, {{0.0f, 0.0f}, {0.0f, 0.5f}, {kBarLeft, barTop + barSize.y * 0.5f}, barSize}, fill);
    // With the aspect preserved, a changed width would not fill the rect, and the bar must follow
    // its scale freely.
    bar.preserveAspect = false;
    // Drops the last three letters of the name, so "moodBar" gives "moodStatus" and "hygieneBar"
    // gives "hygieneStatus". A new row therefore needs a name that ends in "Bar". The text goes
    // back through the reference parameter, straight into the panel manager's field.
    status = &kit.Text(name.substr(0, name.size() - 3) + "Status", panel,
                       Place::At({0.0f, 0.0f}, {kStatusLeft, top}, {230.0f, kRowHeight}), "", kValue);
    status->horizontal = TextAlign::Start;
    status->wrap = false;
    return bar;
}

// Builds onto the flow's character info object if there is one and otherwise onto a new object. An
// existing panel is kept and resized, and the controls are added to it in either case. The
// returned manager is what Connect reads the chosen pet from.
CharacterInfoUIManager& BuildPetPanel(Scene& scene, UiKit& kit, GameStateManager& flow,
                                      std::int32_t groomingCost) {
    GameObject& root =
        flow.characterInfo ? flow.characterInfo->gameObject() : scene.CreateObject("characterInfo");
    CharacterInfoUIManager& panelManager = root.AddComponent<CharacterInfoUIManager>();
    panelManager.groomingCost = groomingCost;
    GameObject* panel = root.FindChild("characterInfoPanel");
    if (!panel) panel = &kit.Panel("characterInfoPanel", root, kPetSheet, "Your pet");
    Repin(*panel, kPetSheet);
    // The close button is taken over from the panel, not made here; if no child has this name, the
    // field keeps its default.
    if (GameObject* close = panel->FindChild("characterInfoCloseButton")) {
        panelManager.closeButton = close->GetComponent<Button>();
    }

    panelManager.charIcon = &Plate(kit, "charIcon", *panel, kPetPlate, kPetIcon);
    panelManager.charName = &kit.Text("charName", *panel, kPetName, "", {70.0f, Palette::kInk, true});
    panelManager.charName->horizontal = TextAlign::Start;
    panelManager.charName->wrap = false;

    GameObject& field = kit.Box("nameInput", *panel, kNameField);
    // Without a sprite library the field simply has no background picture; typing does not depend
    // on it.
    if (const SpriteLibrary* sprites = scene.services().sprites) {
        field.AddComponent<UiImage>().sprite = sprites->Find(kChipSprite);
    }
    InputField& input = field.AddComponent<InputField>();
    input.placeholder = "Give a new name";
    input.characterLimit = kNameLimit;
    input.fontSize = 46.0f;
    input.textColor = Palette::kInk;
    input.placeholderColor = Palette::kPanelInk.WithAlpha(0.6f);
    input.padding = 32.0f;
    // The name is handed over when editing ends, not letter by letter.
    input.onEndEdit.push_back([&panelManager](const std::string& name) { panelManager.InputPetName(name); });
    // Letters the field turns down bring up a note beside it, so a player who reaches the 16
    // characters learns why typing has stopped. The lambda refers to the scene and to the field.
    input.onLettersRefused.push_back(
        [&scene, &input] { RefusalNote::ShowIn(scene, input.LimitNote(), input.gameObject()); });
    panelManager.nameInput = &input;

    // The three chips fill one line with gaps of 25: 50 to 300, 325 to 695 and 720 to 950.
    // Widening one means moving those after it.
    panelManager.charLevelUI = &Chip(kit, "charLevelUI", *panel, kRowLeft, 250.0f, "Lv");
    panelManager.charExpUI = &Chip(kit, "charExpUI", *panel, kRowLeft + 275.0f, 370.0f, "XP");
    panelManager.charHP = &Chip(kit, "charHP", *panel, kRowLeft + 670.0f, 230.0f, "HP");

    UiText& loves = kit.Text("favFoodTypeCaption", *panel,
                             Place::At({0.0f, 0.0f}, {kRowLeft, kLovesTop}, {kCaptionWidth, kRowHeight}),
                             "Loves", kCaptionText);
    loves.horizontal = TextAlign::Start;
    panelManager.favFoodType =
        &kit.Text("favFoodType", *panel, Place::At({0.0f, 0.0f}, {kBarLeft, kLovesTop}, {480.0f, kRowHeight}),
                  "", kValue);
    panelManager.favFoodType->horizontal = TextAlign::Start;

    panelManager.moodBar =
        &BarRow(kit, "moodBar", *panel, kMoodTop, "Mood", kMoodBarSprite, panelManager.moodStatus);
    panelManager.hygieneBar = &BarRow(kit, "hygieneBar", *panel, kHygieneTop, "Clean", kHygieneBarSprite,
                                      panelManager.hygieneStatus);

    // Slot 0 starts at 50 - 10 = 40, slot 1 at 355 and slot 2 at 670.
    auto action = [&](int slot) {
        return Place::At({0.0f, 0.0f},
                         {kRowLeft - 10.0f + kActionSpacing * static_cast<float>(slot), kActionTop},
                         kActionSize);
    };
    panelManager.groomCharButton =
        &kit.TextButton("groomCharButton", *panel, action(0), "Groom", Face::Lavender);
    panelManager.groomCharButton->onClick.push_back(
        [&panelManager] { panelManager.GroomSelectedCharacter(); });
    // Same left edge and width as the groom button, 6 below it, so the price reads as part of that
    // button. Inside, the coin covers 60 to 116 and the number starts at 128.
    GameObject& price = kit.Box(
        "groomPrice", *panel, Place::At({0.0f, 0.0f}, {kRowLeft - 10.0f, kPriceTop}, {kActionSize.x, 60.0f}));
    kit.Image("groomPriceCoin", price, Place::At({0.0f, 0.5f}, {60.0f, 0.0f}, {56.0f, 56.0f}),
              UiKit::kCoinSprite);
    // Icon and text share one box, so a single switch shows or hides the gadget line. It starts
    // hidden.
    GameObject& gadget =
        kit.Box("gadgetInfo", *panel, Place::At({0.0f, 0.0f}, {kGadgetLeft, kGadgetTop}, kGadgetSize));
    panelManager.gadgetIcon =
        &kit.Image("gadgetIcon", gadget, Place::At({0.0f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}), {});
    panelManager.gadgetIcon->preserveAspect = true;
    panelManager.gadgetText = &kit.Text(
        "gadgetText", gadget,
        Place::At({0.0f, 0.5f}, {100.0f, 0.0f}, {kGadgetSize.x - 100.0f, kGadgetSize.y}), "", kGadgetText);
    panelManager.gadgetText->horizontal = TextAlign::Start;
    panelManager.gadgetInfo = &gadget;
    gadget.SetActive(false);
    panelManager.groomPriceText = &kit.Text(
        "groomPriceText", price, Place::At({0.0f, 0.5f}, {128.0f, -2.0f}, {140.0f, 56.0f}), "0", kValue);
    panelManager.groomPriceText->horizontal = TextAlign::Start;

    // This button and the next share slot 1 and cover each other exactly, so one of them has to be
    // hidden whenever the panel shows.
    panelManager.transferToBackyard =
        &kit.TextButton("transferToBackyard", *panel, action(1), "Backyard", Face::Sky);
    panelManager.transferToRoom = &kit.TextButton("transferToRoom", *panel, action(1), "House", Face::Sky);
    // The transfer, then the pet leaves the area shown and the panel closes.
    panelManager.transferToBackyard->onClick.push_back([&panelManager, &flow] {
        panelManager.TransferToBackyard();
        panelManager.RemoveChar();
        flow.CloseCharacterInfoPanel();
    });
    panelManager.transferToRoom->onClick.push_back([&panelManager, &flow] {
        panelManager.TransferToRoom();
        panelManager.RemoveChar();
        flow.CloseCharacterInfoPanel();
    });

    panelManager.startJumping =
        &kit.TextButton("startJumping", *panel, action(2), "Play", Face::Gold, Icon::Play);
    // No pet is passed along: the run asks for it through the selectedPet link that Connect sets,
    // which reads this panel's current pet.
    panelManager.startJumping->onClick.push_back([&flow] { flow.PlayArea(); });
    return panelManager;
}

// The house and the backyard each start with their own timer value from the tuning, while the
// spawn time and the maximum are set once for the manager.
PoopManager& BuildPoop(Scene& scene, GameStateManager& flow, const HomeTuning::Poop& tuning) {
    PoopManager& poops = scene.CreateObject("PoopManager").AddComponent<PoopManager>();
    poops.poopPrefab = PoopTemplate::Make({.sprite = std::string(HomeLifeArt::kPoopSprite)});
    poops.maxPoop = tuning.maxPoop;
    poops.spawnTime = tuning.spawnTime;
    poops.spawnCurTimeOnHouse = tuning.firstPoopOnHouse;
    poops.spawnCurTimeOnBackyard = tuning.firstPoopOnBackyard;
    // Hooks the droppings into deleting all data. The step refers to the manager, so the manager
    // must live as long as the flow can run it.
    flow.deleteAllSteps.Register(DeleteAllSteps::Step::ClearPoopData, [&poops] { poops.ClearPoopData(); });
    return poops;
}

/// The feeding menu works on the food inventory's list and follows the shop's purchases; the run
/// takes the pet whose panel started it.
void Connect(Scene& scene, GameStateManager& flow, FeedingManager& feeding,
             const CharacterInfoUIManager& panel) {
    // Inventory and shop are looked up separately, and one that is missing just leaves its links
    // unset. Neither gets a pointer to the feeding manager, just functions that call it.
    if (auto* data = scene.FindComponent<FoodDataManager>(true)) {
        data->links.initializeFeeding = [&feeding] { feeding.Initialize(); };
    }
    if (auto* shop = scene.FindComponent<FoodShopManager>(true)) {
        shop->links.updateCurFood = [&feeding] { feeding.UpdateCurFood(); };
        shop->links.updateFeedingUI = [&feeding] { feeding.UpdateFeedingUI(); };
    }
    auto* run = flow.playArea ? flow.playArea->GetComponent<PlayAreaManager>() : nullptr;
    if (run) {
        // Puts the panel's pet in front of whatever source the run had before. The old function is
        // copied into the lambda before the link is replaced, so the fallback cannot end up
        // calling itself. The panel is read at the moment of the call: with a pet in it that pet
        // runs, without one the old source decides, and with neither the result is null.
        run->links.selectedPet = [&panel, fallback = run->links.selectedPet]() -> const CharacterData* {
            if (panel.curCharData) return panel.curCharData;
            return fallback ? fallback() : nullptr;
        };
    }
}

}  // namespace

void HomeLifeSceneBuilder::Build(Scene& scene, GameStateManager& flow, const ContentPaths& content) {
    // Comes before the first object is created, so an exception from loading or reading leaves the
    // scene untouched.
    const HomeTuning tuning = HomeTuning::Read(ContentFile::Load(content, HomeTuning::kFile));
    // The plates and bars ask for their sprites by name as they are built, so the art has to be in
    // the library by now.
    if (SpriteLibrary* sprites = scene.services().sprites) RegisterArt(*sprites);

    HomeLifeSettings& settings = scene.CreateObject("HomeLifeSettings").AddComponent<HomeLifeSettings>();
    settings.pets = tuning.pets;

    // Without a bounds object the strips are left out, but the drop area below is still set from
    // the same tuning.
    if (flow.houseAreaBounds) BuildBounds(scene, *flow.houseAreaBounds, tuning.area);
    UiKit kit(scene, scene.services().sprites);
    FeedingManager& feeding = BuildFeeding(scene, kit, flow);
    const HomeTuning::Area& area = tuning.area;
    // Given as the lower left and upper right corners. The upper limit is floorTop and not the top
    // used for the border strips, so the place for dropping food can end lower than the area the
    // strips enclose.
    feeding.dropArea = {{area.left, area.bottom}, {area.right, area.floorTop}};
    const CharacterInfoUIManager& panel = BuildPetPanel(scene, kit, flow, tuning.groomingCost);
    BuildPoop(scene, flow, tuning.poop);
    // Last of the wiring, because its callbacks need both the feeding manager and the pet panel.
    Connect(scene, flow, feeding, panel);
    // A line for diagnostics, not for players.
    if (flow.debugger) flow.debugger->gameObject().SetActive(false);
}

}  // namespace qb
