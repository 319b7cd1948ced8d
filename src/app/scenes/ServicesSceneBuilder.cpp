/*
 * Adds ads, purchases, Play Games, store links and photo sharing to a scene that already holds the
 * home and the run. The configuration is read before any object is made, then a Builder runs its
 * steps in order. Managers comes first because it sets the ads and purchase pointers that later
 * steps attach buttons to, and the grown-up check precedes the coin shop because each pack's
 * button goes through it. Handlers reach the services through captured scene components or through
 * static instances tested at the moment of the click.
 */
#include "app/scenes/ServicesSceneBuilder.h"

#include <array>
#include <string>

#include "app/scenes/RunSceneBuilder.h"
#include "app/scenes/UiKit.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/GameOverUI.h"
#include "run/PlayAreaManager.h"
#include "run/ScoreManager.h"
#include "services/AchievementsForGooglePlay.h"
#include "services/AchievementsManager.h"
#include "services/AdsController.h"
#include "services/GooglePlayInOut.h"
#include "services/GooglePlayServicesManager.h"
#include "services/GrownUpCheck.h"
#include "services/InAppsPurchaseController.h"
#include "services/LeaderboardsButton.h"
#include "services/OpenLink.h"
#include "services/ScreenShot.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

// Drawing order: the sign-in menu with the home's menus, the grown-up check over the shop.
constexpr int kMenuOrder = 20;
// The storage permission dialog uses this order too, so both lie above menus drawn at 20.
constexpr int kGrownUpOrder = 45;

// Layout, in reference pixels (1080 × 1920, y down).
constexpr float kMargin = 40.0f;
constexpr float kHomeColumnTop = 200.0f;  // under the settings button
// Buttons 130 high at this spacing leave 20 between neighbours.
constexpr float kHomeColumnSpacing = 150.0f;
constexpr Vec2 kRoundSmall{130.0f, 130.0f};
constexpr Vec2 kCardSize{860.0f, 250.0f};
constexpr Vec2 kPackSize{415.0f, 390.0f};
// The video card above is 250 high, which leaves 40 before the first row of packs.
constexpr float kPacksTop = 290.0f;
// Packs are 390 high, so rows stand 30 apart; raise this together with the pack height.
constexpr float kPackRowSpacing = 420.0f;
constexpr Vec2 kPriceButton{290.0f, 110.0f};
constexpr float kPileCoin = 104.0f;
constexpr float kPileMiddle = 50.0f;  // the pile's middle, down from the card's top
constexpr TextStyle kPackAmount{48.0f, Palette::kInk, true};
constexpr Place kSignInPlace = Place::Centered({0.0f, -40.0f}, {860.0f, 780.0f});
constexpr Vec2 kDialogButton{360.0f, 150.0f};
// Distance of each button's middle from the panel's middle: at 200 with a width of 360, the inner
// edges lie 20 either side, a gap of 40.
constexpr float kDialogButtonHalfGap = 200.0f;
// Exactly over the shop's panel it is asked from, so the shop's close button is hidden under its own.
constexpr Place kGrownUpPlace = Place::At({0.5f, 0.0f}, {0.0f, 300.0f}, {960.0f, 1440.0f});
constexpr Vec2 kKey{210.0f, 130.0f};
constexpr float kKeyColumn = 240.0f;
// The hint line ends at 660 + 60 = 720, so the keys start 40 below it. The fourth row starts at
// 760 + 3 * 150 = 1210 and ends at 1340, inside the panel's 1440.
constexpr float kKeysTop = 760.0f;
constexpr float kKeyRowSpacing = 150.0f;
constexpr TextStyle kCardTitle{56.0f, Palette::kInk, true};
constexpr TextStyle kCardLine{38.0f, Palette::kPanelInk, false};
constexpr TextStyle kQuestionStyle{96.0f, Palette::kInk, true};
constexpr TextStyle kAnswerStyle{80.0f, Palette::kInk, true};
constexpr TextStyle kHintStyle{40.0f, Palette::Darker(Palette::kRose, 0.3f), true};

/// Where the coins of each pack's pile lie around the pile's middle: a bigger pack, a bigger pile.
constexpr std::array<std::array<Vec2, 4>, 4> kPiles{{
    {{{0, 0}}},
    {{{-36, 10}, {36, -10}}},
    {{{-56, 16}, {56, 16}, {0, -18}}},
    {{{-66, 20}, {66, 20}, {-24, -16}, {32, -24}}},
}};
// How many entries of each row above are real. Shorter rows are filled up with zero vectors, which
// would draw surplus coins at the pile's middle if the loop ran over all four.
constexpr std::array<int, 4> kPileSizes{1, 2, 3, 4};

constexpr Place kPermissionPlace = Place::Centered({0.0f, -40.0f}, {860.0f, 900.0f});

/// A web address: only these reach the system's browser.
std::string WebAddress(const ContentFile::Value& value) {
    // The comparison is exact, so the scheme has to be written in lower case.
    std::string address = value.Name();
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        value.Fail("\"" + address + "\" is not a web address (https://...)");
    return address;
}

// Lives in Build for as long as the steps run, which lets Links hold pointers to its strings while
// it works.
struct Config {
    std::string adsGameId;
    bool adsTestMode = true;
    /// The store pages the rate and cross-promotion prompts lead to.
    std::string rateLink;
    std::string crossPromotionLink;

    // The values are matched to the fields by position. Both links are strings, so swapping them
    // here, or reordering the fields, would still compile and send each prompt to the other's
    // page.
    static Config Read(const ContentFile& file) {
        const ContentFile::Value ads = file.root()["ads"];
        const ContentFile::Value links = file.root()["links"];
        return {ads["gameId"].Name(), ads["testMode"].Flag(), WebAddress(links["rate"]),
                WebAddress(links["crossPromotion"])};
    }
};

// Exists for one Build call only, while the handlers it installs live on with the buttons. For
// that reason no handler captures the builder itself: they take component pointers, the flow's
// address or plain values.
class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow)
        : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

    void Managers(const Config& config) {
        ads_ = &scene_.CreateObject("AdsController").AddComponent<AdsController>();
        ads_->gameId = config.adsGameId;
        ads_->testMode = config.adsTestMode;
        purchases_ =
            &scene_.CreateObject("InAppsPurchaseController").AddComponent<InAppsPurchaseController>();
        scene_.CreateObject("GooglePlayServicesManager").AddComponent<GooglePlayServicesManager>();
        // The reporter is optional; when there is one, it is given the leaderboard and the
        // achievement list of whichever managers the scene already has, so those must be built
        // earlier.
        if (AchievementsForGooglePlay* reporter = AchievementsForGooglePlay::Instance) {
            if (const auto* score = scene_.FindComponent<ScoreManager>(true))
                reporter->highScoreLeaderboard = score->leaderboard;
            if (const auto* progress = scene_.FindComponent<AchievementsManager>(true))
                reporter->DescribeAchievements(progress->achievementList);
        }
        // The run gets a callback, not a pointer to the ads controller. The controller is looked
        // up on each call, and the call does nothing if there is none by then.
        if (auto* run = scene_.FindComponent<PlayAreaManager>(true)) {
            run->links.showVideoAd = [] {
                if (AdsController::Instance) AdsController::Instance->ShowAdNormal();
            };
        }
    }

    void GrownUpPanel() {
        Canvas& canvas = kit_.AddCanvas("grownUpCheck", flow_.gameUI, kGrownUpOrder, false);
        // The check sits on its canvas's own object and is given the three texts it works with:
        // question, answer and hint, all empty at first.
        check_ = &canvas.gameObject().AddComponent<GrownUpCheck>();
        check_->canvas = &canvas;
        GameObject& panel = kit_.MenuPanel(canvas, kGrownUpPlace, "Grown-ups only");
        kit_.CloseButton("grownUpCloseButton", panel).onClick.push_back([check = check_] { check->Cancel(); });
        kit_.Image("grownUpLock", panel, Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {160.0f, 160.0f}),
                   IconArt::SpriteName(Icon::Lock));
        kit_.Text("grownUpLine", panel, Place::At({0.5f, 0.0f}, {0.0f, 290.0f}, {760.0f, 70.0f}),
                  "Ask a grown-up to answer:", UiKit::kBody);
        check_->question =
            &kit_.Text("grownUpQuestion", panel, Place::At({0.5f, 0.0f}, {0.0f, 370.0f}, {760.0f, 120.0f}),
                       "", kQuestionStyle);
        GameObject& box =
            kit_.Box("grownUpAnswerBox", panel, Place::At({0.5f, 0.0f}, {0.0f, 510.0f}, {360.0f, 120.0f}));
        kit_.Backdrop("grownUpAnswerBack", box, "ui/button/cream").raycastTarget = false;
        check_->answer = &kit_.Text("grownUpAnswer", box, Place::Centered({0.0f, -8.0f}, {300.0f, 100.0f}),
                                    "", kAnswerStyle);
        check_->hint = &kit_.Text("grownUpHint", panel,
                                  Place::At({0.5f, 0.0f}, {0.0f, 660.0f}, {760.0f, 60.0f}), "", kHintStyle);

        // 1 2 3 / 4 5 6 / 7 8 9 / erase 0
        for (int digit = 0; digit <= 9; ++digit) {
            // Puts the digits in phone order. Digit 1 takes slot 0, the left of the top row; digit
            // 8 takes slot 7, the middle of the third; digit 0 takes slot 10, which is column 10 %
            // 3 = 1 and row 10 / 3 = 3, right under the 8.
            const int slot = digit == 0 ? 10 : digit - 1;
            const Vec2 at{kKeyColumn * static_cast<float>(slot % 3 - 1),
                          kKeysTop + kKeyRowSpacing * static_cast<float>(slot / 3)};
            kit_.TextButton("grownUpKey" + std::to_string(digit), panel, Place::At({0.5f, 0.0f}, at, kKey),
                            std::to_string(digit), Face::Cream)
                .onClick.push_back([check = check_, digit] { check->Type(digit); });
        }
        // Fills slot 9, the one the digits skip, left of the 0. Using the key height for both
        // sides makes the button square.
        kit_.IconButton(
                "grownUpErase", panel,
                Place::At({0.5f, 0.0f}, {-kKeyColumn, kKeysTop + kKeyRowSpacing * 3.0f}, {kKey.y, kKey.y}),
                Icon::Back, Face::Peach)
            .onClick.push_back([check = check_] { check->Erase(); });
    }

    // Needs the ads, purchase and check pointers, so Managers and GrownUpPanel must have run. The
    // video button calls the ads controller directly, while the pack buttons ask the grown-up
    // check first.
    void CoinShop() {
        GameObject* area = scene_.Find("coinShopContent", true);
        if (!area) throw ContentError("The coin shop needs the shop's coin tab; build the home first");

        GameObject& card = kit_.Box("coinVideoCard", *area, Place::At({0.5f, 0.0f}, {0.0f, 0.0f}, kCardSize));
        kit_.Backdrop("coinVideoCardBack", card, "ui/panel").raycastTarget = false;
        kit_.Image("coinVideoIcon", card, {{0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {170.0f, 170.0f}},
                   IconArt::SpriteName(Icon::Video));
        UiText& title =
            kit_.Text("coinVideoTitle", card, Place::At({0.0f, 0.0f}, {215.0f, 45.0f}, {320.0f, 70.0f}),
                      "Free coins!", kCardTitle);
        title.horizontal = TextAlign::Start;
        // The reward and the daily limit are fixed text here, not read from the ads controller, so
        // they have to be kept in step with it by hand.
        UiText& line =
            kit_.Text("coinVideoLine", card, Place::At({0.0f, 0.0f}, {215.0f, 120.0f}, {320.0f, 90.0f}),
                      "+200 a video, two videos a day", kCardLine);
        line.horizontal = TextAlign::Start;
        ads_->AdButton1 = &kit_.TextButton("coinVideoButton", card,
                                           {{1.0f, 0.5f}, {1.0f, 0.5f}, {-28.0f, 0.0f}, {290.0f, 130.0f}},
                                           "Watch", Face::Sky, Icon::Play);
        ads_->AdButton1->onClick.push_back([] {
            if (AdsController::Instance) AdsController::Instance->ShowAd(AdsController::kCoinsPurpose);
        });

        using Buy = void (InAppsPurchaseController::*)();
        // Everything about a pack shares one index: this purchase method, the price label, the
        // coin amount in kPacks, the pile and the button slot. Reordering one list alone would
        // make a button sell a different pack from the one it shows.
        const std::array<Buy, 4> buys{
            &InAppsPurchaseController::Buy500Coins, &InAppsPurchaseController::Buy1200Coins,
            &InAppsPurchaseController::Buy3000Coins, &InAppsPurchaseController::Buy5000Coins};
        // Addresses of the controller's own pointer fields, so that the loop can store a label in
        // each.
        const std::array<UiText**, 4> prices{&purchases_->a, &purchases_->b, &purchases_->c, &purchases_->d};
        for (std::size_t index = 0; index < buys.size(); ++index) {
            const std::string name = "coinPack" + std::to_string(index);
            // Even packs go left and odd ones right, two to a row: pack 3 lands on the right at
            // 290 + 420 * 1 = 710.
            const Vec2 anchor{index % 2 == 0 ? 0.0f : 1.0f, 0.0f};
            GameObject& pack = kit_.Box(
                name, *area,
                Place::At(anchor, {0.0f, kPacksTop + kPackRowSpacing * static_cast<float>(index / 2)},
                          kPackSize));
            kit_.Backdrop(name + "Back", pack, "ui/panel").raycastTarget = false;
            // The offsets are added to the pile's middle: for pack 1 the two coins lie at (-36,
            // 60) and (36, 40).
            for (int coin = 0; coin < kPileSizes[index]; ++coin) {
                kit_.Image(name + "Coin" + std::to_string(coin), pack,
                           Place::At({0.5f, 0.0f}, Vec2{0.0f, kPileMiddle} + kPiles[index][coin],
                                     {kPileCoin, kPileCoin}),
                           UiKit::kCoinSprite);
            }
            kit_.Text(name + "Amount", pack, Place::At({0.5f, 0.0f}, {0.0f, 190.0f}, {360.0f, 60.0f}),
                      std::to_string(InAppsPurchaseController::kPacks[index].coins) + " coins", kPackAmount);
            // The button's label is also stored as the controller's price text, so "Buy" stands
            // until a price is written over it.
            Button& buy =
                kit_.TextButton(name + "Button", pack, Place::At({0.5f, 1.0f}, {0.0f, -26.0f}, kPriceButton),
                                "Buy", Face::Gold);
            *prices[index] = buy.label();
            purchases_->packButtons[index] = &buy;
            // The press itself buys nothing: the purchase is handed to the check as a callback.
            // The method pointer is captured by value because the array it comes from ends with
            // this function.
            buy.onClick.push_back([check = check_, controller = purchases_, pay = buys[index]] {
                check->Ask([controller, pay] { (controller->*pay)(); });
            });
        }
    }

    void HomeButtons() {
        GameObject& home = flow_.mainMenu->gameObject();
        // The negative x keeps the column 40 inside the right edge; rows 0, 1 and 2 start at 200,
        // 350 and 500.
        auto column = [&](const char* name, int row, Icon icon, Face face) -> Button& {
            return kit_.IconButton(
                name, home,
                Place::At({1.0f, 0.0f},
                          {-kMargin, kHomeColumnTop + kHomeColumnSpacing * static_cast<float>(row)},
                          kRoundSmall),
                icon, face);
        };
        column("achievementsButton", 0, Icon::Trophy, Face::Gold).onClick.push_back([] {
            if (GooglePlayServicesManager::i) GooglePlayServicesManager::i->ShowAchievements();
        });
        Leaderboard(column("leaderboardButton", 1, Icon::Podium, Face::Sky));
        column("gameServicesButton", 2, Icon::Player, Face::Mint).onClick.push_back([] {
            if (GooglePlayInOut::Instance) GooglePlayInOut::Instance->OpenSignInOutMenu();
        });
    }

    void SignInMenu() {
        Canvas& canvas = kit_.AddCanvas("signInOutMenu", flow_.gameUI, kMenuOrder, false);
        GooglePlayInOut& menu = canvas.gameObject().AddComponent<GooglePlayInOut>();
        menu.signInOutMenu = &canvas;
        GameObject& panel = kit_.MenuPanel(canvas, kSignInPlace, "Play Games");
        // Taking the address of the reference member gives the manager itself, not the builder's
        // field, so the pointer stays good after the builder is gone.
        kit_.CloseButton("signInOutCloseButton", panel).onClick.push_back([flow = &flow_] {
            flow->StartMainMenu();
        });
        kit_.Image("signInOutIcon", panel, Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {170.0f, 170.0f}),
                   IconArt::SpriteName(Icon::Player));
        menu.status = &kit_.Text("signInOutStatus", panel,
                                 Place::At({0.5f, 0.0f}, {0.0f, 310.0f}, {760.0f, 180.0f}), "", UiKit::kBody);
        menu.signIn =
            &kit_.TextButton("signInButton", panel,
                             {{0.5f, 1.0f}, {0.5f, 1.0f}, {-kDialogButtonHalfGap, -60.0f}, kDialogButton},
                             "Sign in", Face::Mint);
        menu.signOut =
            &kit_.TextButton("signOutButton", panel,
                             {{0.5f, 1.0f}, {0.5f, 1.0f}, {kDialogButtonHalfGap, -60.0f}, kDialogButton},
                             "Sign out", Face::Rose);
        // The menu hid the home buttons; going home shows them again.
        menu.signIn->onClick.push_back([menu = &menu, flow = &flow_] {
            menu->SignIn();
            flow->StartMainMenu();
        });
        menu.signOut->onClick.push_back([menu = &menu, flow = &flow_] {
            menu->SignOut();
            flow->StartMainMenu();
        });
    }

    // Works on the screen the run has built and creates only the leaderboard button. A missing
    // screen, panel or revive button stops the build with an error.
    void GameOver() {
        GameOverUI* offers = scene_.FindComponent<GameOverUI>(true);
        GameObject* panel = scene_.Find("gameOverPanel", true);
        if (!offers || !offers->reviveByAdsButton || !panel)
            throw ContentError("The revive video needs the run's game-over screen; build the run first");
        ads_->AdButton2 = offers->reviveByAdsButton;
        // Appended to the button's list, so handlers the run has already put there are kept.
        ads_->AdButton2->onClick.push_back([] {
            if (AdsController::Instance) AdsController::Instance->ShowAd(AdsController::kRevivePurpose);
        });
        // In the top corner, clear of the result rows and of the buttons along the bottom.
        Leaderboard(kit_.IconButton("gameOverLeaderboardButton", *panel,
                                    Place::At({1.0f, 0.0f}, {-40.0f, 90.0f}, kRoundSmall), Icon::Podium,
                                    Face::Sky));
    }

    /// The prompts' store buttons open their pages.
    void Links(const Config& config) {
        const std::pair<const char*, const std::string*> buttons[] = {
            {"RateMenuGoButton", &config.rateLink},
            {"quillby1CrossPromotionMenuGoButton", &config.crossPromotionLink},
        };
        for (const auto& [name, link] : buttons) {
            // The names must match those given where the prompts are built: a button that is not
            // found is passed over without an error.
            if (GameObject* button = scene_.Find(name, true)) button->AddComponent<OpenLink>().Link = *link;
        }
    }

    /// The capture of screenshot mode, with the game's own word on the storage permission first.
    void Screenshot() {
        // The handlers below capture this reference, which names the component in the scene and
        // not a local object, so they remain usable after the function returns.
        ScreenShot& shot = scene_.CreateObject("ScreenShot").AddComponent<ScreenShot>();
        Canvas& canvas = kit_.AddCanvas("readWritePermissionCanvas", flow_.gameUI, kGrownUpOrder, false);
        shot.readWritePermissionCanvas = &canvas;
        shot.screenshotButton = flow_.takeScreenShotButton;
        // The flow may have no capture button; the permission dialog is built all the same.
        if (Button* capture = flow_.takeScreenShotButton) capture->onClick.push_back([&shot] { shot.TakeScreenshot(); });

        GameObject& panel = kit_.MenuPanel(canvas, kPermissionPlace, "Share a photo");
        kit_.CloseButton("readWritePermissionCloseButton", panel).onClick.push_back([&shot] {
            shot.DoNotShowPermission();
        });
        kit_.Image("readWritePermissionIcon", panel, Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {220.0f, 220.0f}),
                   IconArt::SpriteName(Icon::Camera));
        kit_.Text("readWritePermissionLine", panel, Place::At({0.5f, 0.0f}, {0.0f, 360.0f}, {760.0f, 240.0f}),
                  "To share your photo, Quillby saves it on this device first. Your phone will ask you to allow that.",
                  UiKit::kBody);
        // "Continue" passes true and goes on to the permission; "Not now" passes false and ends
        // the same way as the close button.
        kit_.AnswerRow("readWritePermissionAnswers", panel, 760.0f, kDialogButton,
                       {"readWritePermissionNo", "Not now"}, {"readWritePermissionYes", "Continue"},
                       [&shot](bool go) { go ? shot.ShowPermission() : shot.DoNotShowPermission(); });
    }

private:
    // Shared by the home's button and the game-over screen's, so both get the same component and
    // the same click.
    static void Leaderboard(Button& button) {
        button.gameObject().AddComponent<LeaderboardsButton>();
        button.onClick.push_back([] {
            if (GooglePlayServicesManager::i) GooglePlayServicesManager::i->ShowLeaderboards();
        });
    }

    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
    // Set by Managers and null until then; later steps use it and the purchase pointer without a
    // test.
    AdsController* ads_ = nullptr;
    InAppsPurchaseController* purchases_ = nullptr;
    // Set by GrownUpPanel. The shop's handlers copy its value, so a shop built earlier would keep
    // a null pointer.
    GrownUpCheck* check_ = nullptr;
};

}  // namespace

void ServicesSceneBuilder::Build(Scene& scene, GameStateManager& flow, const ContentPaths& content) {
    const Config config = Config::Read(ContentFile::Load(content, kFile));
    // The steps below use both canvases without testing them again, so they are checked once here,
    // before anything is created.
    if (!flow.mainMenu || !flow.gameUI) throw ContentError("The services need the home; build it first");
    Builder builder(scene, flow);
    builder.Managers(config);
    builder.GrownUpPanel();
    builder.CoinShop();
    builder.HomeButtons();
    builder.SignInMenu();
    builder.GameOver();
    builder.Links(config);
    builder.Screenshot();
}

}  // namespace qb
