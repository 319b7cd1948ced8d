/*
 * Turns the food catalogue file into data, a shop tab with one card per food, and the shared
 * particle bursts. Build hands the parsed list to a FoodDataManager, and BuildShop then lays out a
 * grid from that manager's list. BuildCard makes the widgets of one food and returns them as a row
 * for FoodShopManager, whose BuyFood the card's button calls. The rows keep pointers into the
 * manager's list, so the catalogue has to be set before the shop is built and must not be replaced
 * or resized afterwards.
 */
#include "app/scenes/FoodSceneBuilder.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/scenes/UiKit.h"
#include "audiofx/EffectArt.h"
#include "audiofx/ParticleEffectsManager.h"
#include "audiofx/TapEffect.h"
#include "home/FoodArt.h"
#include "home/FoodDataManager.h"
#include "home/FoodShopManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/Transform.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

// The grid of food cards inside the shop frame, in reference pixels (y down). It takes the place of
// the tab's placeholder, below the tab buttons.
constexpr Place kGridPlace = Place::At({0.5f, 0.0f}, {0.0f, 556.0f}, {880.0f, 1096.0f});
// Three columns in a grid 880 wide, less two gaps of 20, make each card 280 wide.
constexpr int kColumns = 3;
constexpr float kCardGap = 20.0f;
// Three rows fill the grid exactly: (1096 - 2 * 20) / 3 = 352. With fewer rows this cap keeps the
// cards from stretching.
constexpr float kMaxCardHeight = 352.0f;
constexpr Color kCardTint = Color::Hex(0xFFEAD2);

// Inside a card, from its top.
constexpr float kPlateTop = 14.0f;
constexpr float kPlateSize = 168.0f;
constexpr float kIconSize = 150.0f;
// At the full card height there is no room to spare: the name ends at 186 + 48 = 234, and the buy
// button starts at 352 - 18 - 100 = 234.
constexpr float kNameTop = 186.0f;
constexpr Vec2 kNameSize{250.0f, 48.0f};
constexpr TextStyle kNameStyle{40.0f, Palette::kInk, true};
constexpr Place kBadgePlace{{1.0f, 0.0f}, {1.0f, 0.0f}, {-10.0f, 12.0f}, {92.0f, 58.0f}};
constexpr TextStyle kBadgeStyle{36.0f, Color::White(), true, Palette::kInk.WithAlpha(0.8f), 3.0f};
constexpr float kBadgeTextLift = 3.0f;  // the pill's darker lip takes the bottom
constexpr std::string_view kPlateSprite = "ui/round/cream";
constexpr std::string_view kBadgeSprite = "ui/button/sky";

// The buy button: a coin, then the price as its label.
constexpr Vec2 kBuySize{232.0f, 100.0f};
constexpr float kBuyBottomGap = 18.0f;
constexpr float kCoinSize = 62.0f;
constexpr float kCoinInset = 22.0f;
constexpr float kPriceInset = 18.0f;
constexpr float kLabelLift = 6.0f;  // the button's darker lip takes the bottom
constexpr float kPriceHeightShare = 0.7f;

/// Object names from the food's name: "Drumstick" gives "drumstickCard", ..., and "buyDrumstickButton".
std::string CardName(const FoodData& food) {
    // Spaces are dropped and the first letter is lowered, so "Ice Cream" gives "iceCream". Names
    // that differ only in spaces or in the case of the first letter end up with the same object
    // names.
    std::string name = food.name;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold. An empty name is left alone.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}
// Starts from CardName, so the spaces are already gone: "Ice Cream" gives "buyIceCreamButton".
std::string ButtonName(const FoodData& food) {
    std::string name = CardName(food);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "buy" + name + "Button";
}

/// The card of one food, in the grid; returns its shop row.
FoodShopManager::Food BuildCard(UiKit& kit, GameObject& grid, const Place& place, FoodData& food) {
    const std::string name = CardName(food);
    GameObject& card = kit.Panel(name + "Card", grid, place, "");
    if (auto* background = card.GetComponent<UiImage>()) background->color = kCardTint;
    kit.Image(name + "Plate", card, Place::At({0.5f, 0.0f}, {0.0f, kPlateTop}, {kPlateSize, kPlateSize}),
              kPlateSprite);
    // Centres the icon on the plate: 14 + (168 - 150) / 2 = 23 from the card's top.
    const float iconTop = kPlateTop + (kPlateSize - kIconSize) * 0.5f;
    kit.Image(name + "Icon", card, Place::At({0.5f, 0.0f}, {0.0f, iconTop}, {kIconSize, kIconSize}),
              food.icon);
    kit.Text(name + "Name", card, Place::At({0.5f, 0.0f}, {0.0f, kNameTop}, kNameSize), food.name, kNameStyle)
        .wrap = false;

    GameObject& badge = kit.Box(name + "Badge", card, kBadgePlace);
    // The badge is decoration, so its picture must not catch taps.
    kit.Backdrop(name + "BadgeBackground", badge, kBadgeSprite).raycastTarget = false;
    UiText& count = kit.Text(name + "Count", badge,
                             Place::Centered({0.0f, -kBadgeTextLift}, kBadgePlace.size), "x0", kBadgeStyle);
    count.wrap = false;

    // The "0" here and the "x0" on the badge are only starting texts. The row returned below gives
    // the shop the pointers through which it can replace them.
    Button& buy =
        kit.TextButton(ButtonName(food), card, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kBuyBottomGap}, kBuySize},
                       "0", UiKit::Face::Mint);
    UiText* price = buy.label();
    // A button without a label is tolerated: the layout is skipped and the row carries a null
    // price.
    if (auto* rect = price ? price->gameObject().GetComponent<UiRect>() : nullptr) {
        // The coin takes the first 22 + 62 = 84 of the button. That leaves the price 232 - 84 - 18
        // = 130 wide and 70 high.
        const float left = kCoinInset + kCoinSize;
        rect->Pin({0.0f, 0.5f}, {0.0f, 0.5f}, {left, -kLabelLift},
                  {kBuySize.x - left - kPriceInset, kBuySize.y * kPriceHeightShare});
    }
    kit.Image(ButtonName(food) + "Coin", buy.gameObject(),
              Place::At({0.0f, 0.5f}, {kCoinInset, -kLabelLift}, {kCoinSize, kCoinSize}), UiKit::kCoinSprite);
    // Filled by position, so the order must match the fields of FoodShopManager::Food.
    return {&food, &count, &buy, price};
}

void BuildShop(Scene& scene, Canvas& tab, FoodDataManager& data) {
    // The tab's own contents until now were a placeholder.
    for (Transform* child : tab.gameObject().transform().children()) child->gameObject().SetActive(false);

    UiKit kit(scene, scene.services().sprites);
    GameObject& grid = kit.Box("foodShopGrid", tab.gameObject(), kGridPlace);
    // Sits on the tab's own object, which the loop above leaves active.
    FoodShopManager& shop = tab.gameObject().AddComponent<FoodShopManager>();

    const std::span<FoodData> foods = data.catalogue();
    // Division rounded up: 7 foods give (7 + 2) / 3 = 3 rows. An empty catalogue counts as one
    // row, so the height below never divides by zero.
    const int rows = std::max(1, (static_cast<int>(foods.size()) + kColumns - 1) / kColumns);
    // Four rows would give (1096 - 3 * 20) / 4 = 259 high, while one or two rows stop at the cap
    // of 352.
    const Vec2 card{
        (kGridPlace.size.x - kCardGap * (kColumns - 1)) / kColumns,
        std::min(kMaxCardHeight, (kGridPlace.size.y - kCardGap * static_cast<float>(rows - 1)) / rows)};
    for (std::size_t index = 0; index < foods.size(); ++index) {
        // Fills row by row. Index 4 lands in column 1 of row 1, at x = 300 and y = 372 when the
        // cards are 280 by 352.
        const float column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
        const Place place =
            Place::At({0.0f, 0.0f}, {column * (card.x + kCardGap), row * (card.y + kCardGap)}, card);
        shop.food.push_back(BuildCard(kit, grid, place, foods[index]));
        // The button's own pointer is captured, not a reference to the row: a later push_back may
        // move the rows in memory, but the button stays where it is.
        Button* button = shop.food.back().buyButton;
        button->onClick.push_back([&shop, button] { shop.BuyFood(button); });
    }
}

ParticleBurst& AddBurst(Scene& scene, const char* name, GameObject& parent,
                        void (*style)(ParticleBurst&, const SpriteLibrary*)) {
    // The style function supplies all the settings. It is handed the library even when that is
    // null.
    ParticleBurst& burst = scene.CreateObject(name, &parent).AddComponent<ParticleBurst>();
    style(burst, scene.services().sprites);
    return burst;
}

void BuildEffects(Scene& scene) {
    GameObject& shared = scene.CreateObject("ParticleEffectsManager");
    ParticleEffectsManager& effects = shared.AddComponent<ParticleEffectsManager>();
    effects.projectileHitEffects = &AddBurst(scene, "projectileHitEffects", shared, EffectArt::StyleHit);
    effects.smolPoofEffects = &AddBurst(scene, "smolPoofEffects", shared, EffectArt::StylePoof);

    // The tap burst has an object of its own, so it does not depend on the manager's object being
    // active.
    GameObject& tap = scene.CreateObject("TapEffect");
    tap.AddComponent<TapEffect>().TapEffectObject =
        &AddBurst(scene, "TapEffectObject", tap, EffectArt::StyleTap);
}

}  // namespace

void FoodSceneBuilder::Build(Scene& scene, GameStateManager& flow, const ContentPaths& content) {
    const ContentFile catalogueFile = ContentFile::Load(content, FoodDataManager::kCatalogueFile);
    std::vector<FoodData> catalogue = FoodDataManager::ReadCatalogue(catalogueFile);

    // The art is registered before any card asks for a sprite by name.
    if (SpriteLibrary* sprites = scene.services().sprites) {
        FoodArt::RegisterAll(*sprites);
        EffectArt::RegisterAll(*sprites);
    }

    FoodDataManager& data = scene.CreateObject("FoodDataManager").AddComponent<FoodDataManager>();
    // Gives the manager the list before BuildShop takes pointers into it. The local vector must
    // not be read after the move.
    data.SetCatalogue(std::move(catalogue));
    // Holds a reference to the component, so the food manager must live for as long as this step
    // can be run.
    flow.deleteAllSteps.Register(DeleteAllSteps::Step::EmptyFoodList, [&data] { data.ClearFoodInventory(); });

    // A flow without a food shop canvas still gets the food data, the delete step and the effects.
    if (flow.foodShop) BuildShop(scene, *flow.foodShop, data);
    BuildEffects(scene);
}

}  // namespace qb
