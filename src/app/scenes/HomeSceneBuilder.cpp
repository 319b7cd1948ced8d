#include "app/scenes/HomeSceneBuilder.h"

#include "app/art/PetScreensArt.h"
#include "app/art/SceneryArt.h"
#include "app/scenes/HomePromptsBuilder.h"
#include "app/scenes/PetShopBuilder.h"
#include "app/scenes/SettingsMenuBuilder.h"
#include "app/scenes/TitleScreensBuilder.h"
#include "pets/CharacterDataManager.h"
#include "pets/PetCatalogue.h"
#include "pickups/GadgetCatalogue.h"
#include "pickups/GadgetManager.h"
#include "pickups/GadgetPrefabs.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/AchievementsManager.h"
#include "shell/DayManager.h"
#include "shell/FPSLimit.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SaveNotice.h"
#include "shell/TouchManager.h"
#include "wallet/CoinCounter.h"
#include "wallet/CoinShopManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

/// The pet whose face is on the game's logo; the first pet of the catalogue when it has none by this id.
constexpr std::string_view kMascotPet = "Quillby";
constexpr std::string_view kPillSprite = "ui/button/cream";

// Drawing order of the canvases, bottom to top.
constexpr int kHomeOrder = 10;     // home buttons, run controls
constexpr int kOverlayOrder = 12;  // home prompts
constexpr int kMenuOrder = 20;     // shop, feeding, decoration, settings, prompt menus
// Also clears the shop's tabs, which draw at kMenuOrder + 1, that is 21. Anything placed between
// the menus and this panel has to allow for them.
constexpr int kPetPanelOrder = 25;
constexpr int kCoinsOrder = 30;    // the coin display stays above the menus
constexpr int kDialogOrder = 40;   // purchase dialogs, game over
constexpr int kPauseOrder = 50;    // pause and exit
constexpr int kStartOrder = 60;    // starting-pet choice
constexpr int kTitleOrder = 70;
constexpr int kAgreementOrder = 80;
constexpr int kNoticeOrder = 90;   // the unsaved-progress notice shows over everything
// Negative, so the room and backyard pictures lie behind sprites on layer 0 and above.
constexpr int kWorldBackdropLayer = -1;

// Layout, in reference pixels (1080 × 1920, y down).
constexpr float kMargin = 40.0f;
constexpr float kTopRow = 50.0f;
constexpr float kRunStatusTop = 190.0f;  // below the coin display, which stays up in runs
constexpr Vec2 kRoundSmall{130.0f, 130.0f};
constexpr Vec2 kRoundLarge{190.0f, 190.0f};
constexpr float kBottomRowLift = 100.0f;  // room under the bottom buttons for their captions
constexpr float kBottomRowSpacing = 210.0f;
// The row stands left of the middle, leaving the right end to the toggle that slides it away, so no
// control of the home sits over the floor where pets walk and poops lie.
constexpr float kBottomRowShift = -90.0f;
constexpr Vec2 kWideButton{440.0f, 160.0f};
constexpr Vec2 kDialogButton{360.0f, 150.0f};
constexpr float kDialogButtonLift = 60.0f;
constexpr float kDialogButtonHalfGap = 200.0f;
constexpr Place kMenuPlace = Place::At({0.5f, 0.0f}, {0.0f, 300.0f}, {960.0f, 1440.0f});
constexpr Place kSheetPlace = Place::At({0.5f, 1.0f}, {0.0f, -60.0f}, {1000.0f, 640.0f});
constexpr Place kDialogPlace = Place::Centered({0.0f, -40.0f}, {860.0f, 660.0f});
constexpr Place kFeatureIconPlace = Place::At({0.5f, 0.0f}, {0.0f, 200.0f}, {260.0f, 260.0f});
constexpr Place kFeatureLinePlace = Place::At({0.5f, 0.0f}, {0.0f, 500.0f}, {800.0f, 160.0f});
constexpr Vec2 kCoinPill{400.0f, 120.0f};
constexpr Vec2 kTabButton{280.0f, 120.0f};
constexpr float kTabSpacing = 300.0f;
constexpr float kTabRowCentre = 450.0f;  // screen y of the shop tabs' centres
constexpr Place kTabContentPlace = Place::At({0.5f, 0.0f}, {0.0f, 560.0f}, {860.0f, 1100.0f});
constexpr float kLowerToggleLift = kBottomRowLift + (kRoundLarge.y - kRoundSmall.y) * 0.5f;
// The unsaved-progress notice: a card low on the screen, clear of the home's bottom row and of the
// title's call to tap.
// The reason under the title takes up to two lines (the store's longest reason and the promise).
constexpr float kNoticeReasonTop = 94.0f;
constexpr float kNoticeReasonHeight = 104.0f;
constexpr Place kNoticePlace =
    Place::At({0.5f, 1.0f}, {0.0f, -440.0f}, {960.0f, kNoticeReasonTop + kNoticeReasonHeight + 36.0f});
constexpr Vec2 kNoticeIcon{132.0f, 132.0f};
// Folded, the notice is a badge in the top row, between the score and the pause button in a run and
// between the coins and the settings at home.
constexpr Place kNoticeBadgePlace = Place::At({0.5f, 0.0f}, {260.0f, kTopRow}, kRoundSmall);
constexpr float kNoticeTextLeft = 200.0f;
constexpr TextStyle kNoticeTitle{46.0f, Palette::kInk, true};
constexpr TextStyle kNoticeLine{38.0f, Palette::kPanelInk, false};

/// What an empty tab or menu shows until its contents arrive: an icon and a friendly line.
struct Placeholder {
    // Empty means that the tab or menu has no placeholder; the loops test this field alone and
    // then skip the line too. It is a view, so the name it refers to must outlive the table.
    std::string_view sprite;
    std::string line;
};

}  // namespace

// Reads and checks the content before creating the first object, so a file that fails to load
// leaves the scene as it was. The flow it returns is a component of a scene object, so the scene
// owns it and the reference is good only as long as that object lives.
GameStateManager& HomeSceneBuilder::Build(Scene& scene, const ContentPaths& content) {
    const ContentFile achievementsFile = ContentFile::Load(content, AchievementsManager::kFile);
    std::vector<achievement> achievements = AchievementsManager::ReadList(achievementsFile);
    // The pet catalogue reports failure through an empty optional and a message, not by throwing,
    // so it is turned into a ContentError here.
    std::string petsError;
    const std::optional<PetCatalogue> pets = PetCatalogue::Load(content, petsError);
    if (!pets) throw ContentError(petsError);
    const GadgetCatalogue gadgets = GadgetCatalogue::Read(ContentFile::Load(content, GadgetCatalogue::kFile));
    // The pets file is loaded again as raw content, because the gadgets it mentions can be checked
    // only once the gadget catalogue has been read.
    PetCatalogue::CheckGadgets(ContentFile::Load(content, PetCatalogue::kFile), gadgets.Names());
    // Null when the catalogue has no such pet. It points to a kind held by pets, so it must not be
    // kept beyond this function.
    const PetKind* mascot = pets->Find(kMascotPet);

    // The library may be absent; the scene is then built without registering art. Registration
    // comes before the first object, so that sprites are there when controls ask for them by name.
    // The mascot fallback takes the first kind, so the catalogue must hold at least one pet.
    if (SpriteLibrary* sprites = scene.services().sprites) {
        UiKit::RegisterArt(*sprites);
        SceneryArt::RegisterAll(*sprites);
        PetScreensArt::RegisterAll(*sprites, (mascot ? *mascot : pets->kinds().front()).appearance);
    }

    scene.CreateObject("FPSLimit").AddComponent<FPSLimit>();
    scene.CreateObject("DayManager").AddComponent<DayManager>();
    GameStateManager& flow = scene.CreateObject("GameStateManager").AddComponent<GameStateManager>();
    // Before the pets, whose records and runner templates list the gadgets they bring.
    scene.CreateObject("GadgetManager").AddComponent<GadgetManager>().GadgetList =
        GadgetPrefabs(scene.services().sprites).MakeRecords(gadgets);
    scene.CreateObject("AchievementsForGooglePlay").AddComponent<AchievementsForGooglePlay>();
    AchievementsManager& progress = scene.CreateObject("AchievementsManager").AddComponent<AchievementsManager>();
    progress.achievementList = std::move(achievements);
    // The step keeps a reference to the achievements component, which therefore has to exist for
    // as long as the step can be run.
    flow.deleteAllSteps.Register(DeleteAllSteps::Step::ClearAchievements, [&progress] { progress.ClearAchievements(); });

    HomeSceneBuilder builder(scene, flow);
    builder.BuildWorld();
    // AddCanvas puts its canvases under interface_, so this object has to exist before BuildHome.
    // BuildWorld creates plain scene objects and can run without it.
    builder.interface_ = &scene.CreateObject("gameUI");
    flow.gameUI = builder.interface_;
    builder.BuildHome();
    builder.BuildCoinDisplay();
    builder.BuildShop();
    builder.BuildHomeMenus();
    // Runs after BuildHome, which makes mainMenu and popupUi, and after BuildHomeMenus, which
    // makes the rate and cross-promotion menus it fills.
    HomePromptsBuilder::Build(scene, flow, builder.kit_);
    // Must follow BuildShop, which sets petShopArea_, and precede BuildTitle, which receives the
    // roster for the title screens.
    const CharacterDataManager& roster = builder.BuildPets(*pets);
    builder.BuildRun();
    builder.BuildPauseAndExit();
    builder.BuildTitle(roster);
    builder.BuildSaveNotice();
    scene.CreateObject("TouchManager").AddComponent<TouchManager>();
    return flow;
}

// interface_ is not set here; Build assigns it after the world is made.
HomeSceneBuilder::HomeSceneBuilder(Scene& scene, GameStateManager& flow)
    : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

// For canvases that belong to the game interface and go off with it. One that must be seen while
// the title is up calls kit_.AddCanvas with a null parent instead, as the starting choice and the
// save notice do.
Canvas& HomeSceneBuilder::AddCanvas(const std::string& name, int sortingOrder, bool shown) {
    return kit_.AddCanvas(name, interface_, sortingOrder, shown);
}

GameObject& HomeSceneBuilder::MenuPanel(Canvas& canvas, const Place& place, std::string title) {
    return kit_.MenuPanel(canvas, place, std::move(title));
}

Button& HomeSceneBuilder::CloseButton(const std::string& name, GameObject& panel) {
    return kit_.CloseButton(name, panel);
}

void HomeSceneBuilder::Bind(Button& button, std::function<void(GameStateManager&)> action) {
    // The manager outlives every control; the builder does not.
    button.onClick.push_back([flow = &flow_, action = std::move(action)] { action(*flow); });
}

// Creates the named objects that the flow switches between home and run. The house starts in view:
// room is active, while the backyard and the run's objects are inactive.
void HomeSceneBuilder::BuildWorld() {
    const SpriteLibrary* sprites = scene_.services().sprites;
    auto object = [&](const char* name, bool active) {
        GameObject& made = scene_.CreateObject(name);
        made.SetActive(active);
        return &made;
    };
    // Without a sprite library the object is still made, only with no renderer, so the flow's
    // fields are set either way.
    auto backdrop = [&](const char* name, const char* sprite, bool active) {
        GameObject* made = object(name, active);
        if (sprites) made->AddComponent<SpriteRenderer>(sprites->Find(sprite)).sortingLayer = kWorldBackdropLayer;
        return made;
    };
    flow_.room = backdrop("room", SceneryArt::kRoomSprite, true);
    flow_.backyard = backdrop("backyard", SceneryArt::kBackyardSprite, false);
    // A bare object at this point; HomeLifeSceneBuilder adds the borders around it later.
    flow_.houseAreaBounds = object("houseAreaBounds", true);
    flow_.playArea = object("playArea", false);
    flow_.playAreaBG = object("playAreaBG", false);
    flow_.movingShadowHazard = object("movingShadowHazard", false);
    flow_.fallingParticle = object("fallingParticle", false);
}

// Makes the title, the agreement and the starting-pet choice as three separate canvases, then
// passes them to TitleScreensBuilder to be filled. Their orders, 60 for the choice, 70 for the
// title and 80 for the agreement, put the agreement on top.
void HomeSceneBuilder::BuildTitle(const CharacterDataManager& roster) {
    GameObject& title = scene_.CreateObject("titleScreen");
    title.AddComponent<Canvas>().sortingOrder = kTitleOrder;
    flow_.titleScreen = &title;

    // The agreement shows itself at start until it is accepted.
    GameObject& agreement = scene_.CreateObject("agreement");
    agreement.AddComponent<Canvas>().sortingOrder = kAgreementOrder;
    // Only the canvas is hidden. The object stays active, which leaves the agreement able to show
    // itself.
    agreement.GetComponent<Canvas>()->SetShown(false);
    flow_.agreement = &agreement;

    // Outside the game interface, which the title switches off until the home opens.
    Canvas& starting = kit_.AddCanvas("startingCharacterSelection", nullptr, kStartOrder, false);
    flow_.startingCharacterSelection = &starting;

    TitleScreensBuilder::Build(flow_, kit_, roster, {title, agreement, starting});
}

void HomeSceneBuilder::BuildSaveNotice() {
    // Outside the game interface, which the title switches off, so it shows on every screen. The card
    // takes no taps, so the game goes on below it; the badge shows the card again.
    Canvas& canvas = kit_.AddCanvas("saveNotice", nullptr, kNoticeOrder, false);
    SaveNotice& notice = canvas.gameObject().AddComponent<SaveNotice>();
    notice.canvas = &canvas;

    GameObject& card = kit_.Panel("saveNoticeCard", canvas.gameObject(), kNoticePlace, {});
    card.GetComponent<UiImage>()->raycastTarget = false;
    kit_.Image("saveNoticeIcon", card, Place::At({0.0f, 0.5f}, {36.0f, 0.0f}, kNoticeIcon),
               IconArt::SpriteName(Icon::Unsaved));
    const float textWidth = kNoticePlace.size.x - kNoticeTextLeft - kMargin;
    UiText& title = kit_.Text("saveNoticeTitle", card,
                              {{0.0f, 0.0f}, {0.0f, 0.0f}, {kNoticeTextLeft, 28.0f}, {textWidth, 60.0f}},
                              "Your progress isn't being saved", kNoticeTitle);
    title.horizontal = TextAlign::Start;
    notice.reasonText = &kit_.Text(
        "saveNoticeReason", card,
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {kNoticeTextLeft, kNoticeReasonTop}, {textWidth, kNoticeReasonHeight}},
        {}, kNoticeLine);
    notice.reasonText->horizontal = TextAlign::Start;
    notice.reasonText->vertical = TextAlign::Start;
    notice.card = &card;

    Button& badge = kit_.IconButton("saveNoticeBadge", canvas.gameObject(), kNoticeBadgePlace, Icon::Unsaved,
                                    Face::Cream);
    badge.onClick.push_back([&notice] { notice.ShowCard(); });
    notice.badge = &badge.gameObject();
}

void HomeSceneBuilder::BuildHome() {
    Canvas& home = AddCanvas("mainMenu", kHomeOrder);
    flow_.mainMenu = &home;
    GameObject& root = home.gameObject();

    Bind(kit_.IconButton("settingsButton", root, Place::At({1.0f, 0.0f}, {-kMargin, kTopRow}, kRoundSmall),
                         Icon::Settings, Face::Cream),
         [](GameStateManager& flow) { flow.SettingsMenu(); });

    // The bottom row: shop, feed, decorate, and the area switch in the last place. Each button sits in a
    // slot of its own at its anchored (0, 0), from where the row slides down out of view and back.
    auto bottom = [&](const char* name, int slot, Icon icon, Face face, const char* caption) -> Button& {
        const float x = (static_cast<float>(slot) - 1.5f) * kBottomRowSpacing + kBottomRowShift;
        GameObject& holder = kit_.Box(std::string(name) + "Slot", root,
                                      {{0.5f, 1.0f}, {0.5f, 1.0f}, {x, -kBottomRowLift}, kRoundLarge});
        return kit_.IconButton(name, holder, Place::Centered({0.0f, 0.0f}, kRoundLarge), icon, face, caption);
    };
    flow_.shopButton = &bottom("shopButton", 0, Icon::Shop, Face::Lavender, "Shop");
    Bind(*flow_.shopButton, [](GameStateManager& flow) { flow.Shop("PetShop"); });
    flow_.feedButton = &bottom("feedButton", 1, Icon::Food, Face::Mint, "Feed");
    Bind(*flow_.feedButton, [](GameStateManager& flow) { flow.FeedingMenu(); });
    flow_.decorateButton = &bottom("decorateButton", 2, Icon::Decorate, Face::Peach, "Decorate");
    Bind(*flow_.decorateButton, [](GameStateManager& flow) { flow.Decorate(); });
    flow_.backyardButton = &bottom("backyardButton", 3, Icon::Backyard, Face::Sky, "Backyard");
    flow_.houseButton = &bottom("houseButton", 3, Icon::Home, Face::Sky, "House");
    // Only RespawnChars creates the pets of the area shown.
    for (auto [button, area] : {std::pair{flow_.backyardButton, SaveKeys::kBackyard},
                                std::pair{flow_.houseButton, SaveKeys::kHouse}}) {
        Bind(*button, [area = area](GameStateManager& flow) {
            flow.AreaChange(area);
            flow.RespawnChars();
        });
    }
    flow_.houseButton->gameObject().SetActive(false);

    // An arrow that points where the row will go: down while it shows, up while it is away. It ends
    // the row and stays where it is when the row goes.
    flow_.lowerUiToggle = &kit_.IconButton(
        "lowerUiToggle", root, Place::At({1.0f, 1.0f}, {-kMargin, -kLowerToggleLift}, kRoundSmall), Icon::Back, Face::Cream);
    flow_.lowerUiToggle->transform().SetLocalRotation(GameStateManager::kLowerUiShownTurn);
    Bind(*flow_.lowerUiToggle, [](GameStateManager& flow) { flow.ToggleLowerUi(); });
    flow_.debugger =
        &kit_.Text("debugger", root, Place::At({0.5f, 0.0f}, {0.0f, 190.0f}, {900.0f, 50.0f}), "", {32.0f, Palette::kInk});

    // The home's prompts and hints (filled by their own builder), over the home buttons.
    flow_.popupUi = &AddCanvas("popupUi", kOverlayOrder, true);
}

// Lays out the coin pill from left to right: the coin covers 10 to 114, the count starts at 124,
// and the plus button hangs from the right edge. The canvas is separate from mainMenu, so the
// count can stay up over menus and during runs.
void HomeSceneBuilder::BuildCoinDisplay() {
    Canvas& coins = AddCanvas("coinsUI", kCoinsOrder);
    flow_.coinsUI = &coins;
    GameObject& pill = kit_.Box("coinPill", coins.gameObject(), Place::At({0.0f, 0.0f}, {kMargin, kTopRow}, kCoinPill));
    kit_.Backdrop("coinPillBackground", pill, kPillSprite).raycastTarget = false;
    kit_.Image("coinIcon", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, -4.0f}, {104.0f, 104.0f}}, UiKit::kCoinSprite);
    UiText& text = kit_.Text("coinCounter", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {124.0f, -6.0f}, {170.0f, 80.0f}}, "0",
                             {60.0f, Palette::kInk, true});
    text.horizontal = TextAlign::Start;
    // Keeps a large amount on one line. With the start alignment, the number grows to the right
    // from the coin and its first digit stays put.
    text.wrap = false;
    // Sits on the text's own object and is given the plus button, so the count and the way to buy
    // more are handled together.
    CoinCounter& counter = text.gameObject().AddComponent<CoinCounter>();
    counter.addCoinButton = &kit_.IconButton("addCoinButton", pill,
                                             {{1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, -4.0f}, {100.0f, 100.0f}}, Icon::Plus,
                                             Face::Mint);
    Bind(*counter.addCoinButton, [](GameStateManager& flow) { flow.Shop("CoinShop"); });
}

// Builds the shop frame and its three tabs from a table. Each row names its objects and points to
// the flow fields that receive the button and canvas, so adding a tab means adding a row and
// checking the centring below.
void HomeSceneBuilder::BuildShop() {
    Canvas& shop = AddCanvas("shopMenu", kMenuOrder);
    flow_.shopMenu = &shop;
    GameObject& panel = MenuPanel(shop, kMenuPlace, "Shop");
    Bind(CloseButton("shopCloseButton", panel), [](GameStateManager& flow) { flow.StartMainMenu(); });

    struct Tab {
        const char* button;
        const char* canvas;
        const char* menu;
        const char* label;
        // field and tab point into the flow, so the loop can store each button and canvas without
        // a branch for every tab.
        Button** field;
        Canvas** tab;
        Placeholder placeholder;
    };
    const Tab tabs[] = {
        {"petShopButton", "characterShop", "PetShop", "Pets", &flow_.petShopButton, &flow_.characterShop, {}},
        {"foodShopButton", "foodShop", "FoodShop", "Food", &flow_.foodShopButton, &flow_.foodShop,
         {IconArt::SpriteName(Icon::Food), "Fresh treats are being baked!"}},
        {"coinShopButton", "coinShop", "CoinShop", "Coins", &flow_.coinShopButton, &flow_.coinShop, {}},
    };
    for (std::size_t index = 0; index < std::size(tabs); ++index) {
        const Tab& tab = tabs[index];
        // Tabs 0, 1 and 2 land at -300, 0 and 300. The 1.0 is the middle index of three.
        const float x = (static_cast<float>(index) - 1.0f) * kTabSpacing;
        Button& button = kit_.TextButton(tab.button, shop.gameObject(),
                                         {{0.5f, 0.0f}, {0.5f, 0.5f}, {x, kTabRowCentre}, kTabButton}, tab.label,
                                         Face::Mint);
        // The handler owns a copy of the menu name, so it needs nothing from the local table after
        // this method returns.
        Bind(button, [menu = std::string(tab.menu)](GameStateManager& flow) { flow.Shop(menu); });
        *tab.field = &button;

        // Each tab is a canvas of its own, shown inside the shop frame.
        Canvas& content = kit_.AddCanvas(tab.canvas, &shop.gameObject(), kMenuOrder + 1, false);
        *tab.tab = &content;
        const std::string name = tab.canvas;
        GameObject& area = kit_.Box(name + "Content", content.gameObject(), kTabContentPlace);
        // The pet tab is recognised by the address of its flow field. Its content area is kept for
        // BuildPets, which dereferences petShopArea_ without a check.
        if (tab.tab == &flow_.characterShop) petShopArea_ = &area;
        // The pet and coin tabs are filled by their own builders.
        if (tab.placeholder.sprite.empty()) continue;
        kit_.Image(name + "Icon", area, Place::Centered({0.0f, -120.0f}, kFeatureIconPlace.size), tab.placeholder.sprite);
        kit_.Text(name + "Line", area, Place::Centered({0.0f, 120.0f}, kFeatureLinePlace.size), tab.placeholder.line,
                  UiKit::kBody);
    }
    // Has to wait for the loop, which is what sets coinShop.
    flow_.coinShop->gameObject().AddComponent<CoinShopManager>();
}

// Makes the simple menus from a table, then the decoration editor and the pet panel by hand,
// because those two use the low sheet and close in their own ways.
void HomeSceneBuilder::BuildHomeMenus() {
    struct Menu {
        const char* name;
        Canvas** field;
        const char* title;
        Placeholder placeholder;
    };
    const Menu menus[] = {
        {"feedMenu", &flow_.feedMenu, "Feeding",
         {IconArt::SpriteName(Icon::Food), "Pick a treat and drop it for your pets."}},
        {"decorateSubmenu", &flow_.decorateSubmenu, "Decorate",
         {IconArt::SpriteName(Icon::Decorate), "Choose something in the House to make over."}},
        // Filled by their own builders.
        {"settingsMenu", &flow_.settingsMenu, "Settings", {}},
        {"quillby1CrossPromotionMenu", &flow_.quillby1CrossPromotionMenu, "More games", {}},
        {"RateMenu", &flow_.RateMenu, "Rate us", {}},
    };
    for (const Menu& menu : menus) {
        Canvas& canvas = AddCanvas(menu.name, kMenuOrder);
        *menu.field = &canvas;
        const std::string name = menu.name;
        // Panel names follow from canvas names, and HomePromptsBuilder later looks up RateMenu and
        // quillby1CrossPromotionMenu by adding "Panel". Renaming a menu in the table changes what
        // that lookup has to find.
        GameObject& panel = MenuPanel(canvas, kMenuPlace, menu.title);
        // Settings are filled at once, while the panel is at hand. The prompt menus get their
        // contents after this method has returned.
        if (menu.field == &flow_.settingsMenu) SettingsMenuBuilder::Build(kit_, canvas.gameObject(), panel);
        Bind(CloseButton(name + "CloseButton", panel), [](GameStateManager& flow) { flow.StartMainMenu(); });
        if (menu.placeholder.sprite.empty()) continue;
        kit_.Image(name + "Icon", panel, kFeatureIconPlace, menu.placeholder.sprite);
        kit_.Text(name + "Line", panel, kFeatureLinePlace, menu.placeholder.line, UiKit::kBody);
    }

    // The decoration editor sits low, so the House stays in view while a look is chosen.
    Canvas& editor = AddCanvas("decorate", kMenuOrder);
    flow_.decorate = &editor;
    GameObject& sheet = kit_.Panel("decoratePanel", editor.gameObject(), kSheetPlace, "Decorating");
    kit_.Text("decorateLine", sheet, Place::Centered({0.0f, 0.0f}, {860.0f, 140.0f}), "Tap a look to try it on.",
              UiKit::kBody);
    // Back returns to the decorate menu and ends the edit with SaveDecorationEdit, so the editor
    // needs no separate confirm button.
    Bind(kit_.IconButton("decorateBackButton", sheet, {{0.0f, 0.0f}, {0.5f, 0.5f}, {36.0f, 36.0f}, kRoundSmall},
                         Icon::Back, Face::Sky),
         [](GameStateManager& flow) {
             flow.Decorate();
             flow.SaveDecorationEdit();
         });

    Canvas& petPanel = AddCanvas("characterInfo", kPetPanelOrder);
    flow_.characterInfo = &petPanel;
    GameObject& info = kit_.Panel("characterInfoPanel", petPanel.gameObject(), kSheetPlace, "Your pet");
    // Closes just the panel through its own method; unlike the menus above, it does not go through
    // StartMainMenu.
    Bind(CloseButton("characterInfoCloseButton", info), [](GameStateManager& flow) { flow.CloseCharacterInfoPanel(); });
}

// Creates the two dialogs first, because PetShopBuilder takes them by reference together with the
// shop's pet area and the home object. BuildShop and BuildHome must both have run, or the pointers
// dereferenced below are not set.
CharacterDataManager& HomeSceneBuilder::BuildPets(const PetCatalogue& catalogue) {
    Canvas& confirmation = AddCanvas("charConfirmation", kDialogOrder);
    flow_.charConfirmation = &confirmation;
    Canvas& received = AddCanvas("petReceived", kDialogOrder);
    flow_.petReceived = &received;
    return PetShopBuilder::Build(scene_, flow_, kit_, catalogue,
                                 {*petShopArea_, confirmation, received, flow_.mainMenu->gameObject()});
}

// Builds the run's controls, its status pill and the game-over dialog. Controls and status are
// separate canvases at the home's order, so the flow can show either without the other.
void HomeSceneBuilder::BuildRun() {
    Canvas& controls = AddCanvas("playAreaUI", kHomeOrder);
    flow_.playAreaUI = &controls;
    Bind(kit_.IconButton("pauseButton", controls.gameObject(), Place::At({1.0f, 0.0f}, {-kMargin, kTopRow}, kRoundSmall),
                         Icon::Pause, Face::Cream),
         [](GameStateManager& flow) { flow.Pause(); });

    Canvas& status = AddCanvas("playAreaCharInfo", kHomeOrder);
    flow_.playAreaCharInfo = &status;
    GameObject& pill =
        kit_.Box("runStatus", status.gameObject(), Place::At({0.0f, 0.0f}, {kMargin, kRunStatusTop}, {520.0f, 130.0f}));
    kit_.Backdrop("runStatusBackground", pill, kPillSprite).raycastTarget = false;
    kit_.Image("runStatusPaw", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, -4.0f}, {100.0f, 100.0f}},
               IconArt::SpriteName(Icon::Paw));
    // The paw ends at 114 and the bar covers 128 to 488, inside the pill's width of 520.
    kit_.Image("runStatusBar", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {128.0f, -6.0f}, {360.0f, 64.0f}}, UiKit::kBarSprite);

    Canvas& over = AddCanvas("gameOver", kDialogOrder);
    flow_.gameOver = &over;
    GameObject& panel = MenuPanel(over, kDialogPlace, "Game Over");
    kit_.Text("gameOverLine", panel, Place::Centered({0.0f, -40.0f}, {720.0f, 160.0f}), "What a climb!", UiKit::kTitle);
    Bind(kit_.TextButton("gameOverHomeButton", panel,
                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kDialogButtonLift}, kDialogButton}, "Home", Face::Mint,
                         Icon::Home),
         [](GameStateManager& flow) {
             // The run removed every pet; going home brings them back.
             flow.StartMainMenu();
             flow.RespawnChars();
         });
}

// Both menus draw at 50, above the game-over and purchase dialogs at 40. The pause menu's buttons
// undo the pause through Resume; the exit menu has no such step.
void HomeSceneBuilder::BuildPauseAndExit() {
    Canvas& pause = AddCanvas("PauseMenu", kPauseOrder);
    flow_.PauseMenu = &pause;
    GameObject& paused = MenuPanel(pause, kDialogPlace, "Paused");
    Bind(kit_.TextButton("resumeButton", paused, Place::Centered({0.0f, -40.0f}, kWideButton), "Resume", Face::Mint,
                         Icon::Play),
         [](GameStateManager& flow) { flow.Resume(); });
    // Starts 60 pixels under Resume: in the 660-high panel, Resume covers 210 to 370 from the top
    // and this button 430 to 590.
    Bind(kit_.TextButton("pauseHomeButton", paused, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, kWideButton}, "Home",
                         Face::Sky, Icon::Home),
         [](GameStateManager& flow) {
             // StartMainMenu leaves the time scale alone, so time starts again first.
             flow.Resume();
             flow.StartMainMenu();
             flow.RespawnChars();
         });

    Canvas& exit = AddCanvas("ExitGameMenu", kPauseOrder);
    flow_.ExitGameMenu = &exit;
    GameObject& leave = MenuPanel(exit, kDialogPlace, "Leaving?");
    kit_.Text("exitLine", leave, Place::Centered({0.0f, -60.0f}, {720.0f, 160.0f}), "Your pets will miss you!",
              UiKit::kBody);
    Bind(kit_.TextButton("exitStayButton", leave,
                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {-kDialogButtonHalfGap, -kDialogButtonLift}, kDialogButton},
                         "Stay", Face::Mint),
         [](GameStateManager& flow) {
             // The exit menu is taken down first, then the home is entered afresh. Pets are not
             // respawned here, unlike on the way home from a run.
             flow.HideExitMenu();
             flow.StartMainMenu();
         });
    Bind(kit_.TextButton("exitQuitButton", leave,
                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {kDialogButtonHalfGap, -kDialogButtonLift}, kDialogButton},
                         "Quit", Face::Rose),
         [](GameStateManager& flow) { flow.ExitGame(); });
}

}  // namespace qb
