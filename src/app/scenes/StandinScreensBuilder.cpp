#include "app/scenes/StandinScreensBuilder.h"

#include "app/scenes/UiKit.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/standin/StandinAdOverlay.h"
#include "platform/standin/StandinPermissionDialog.h"
#include "platform/standin/StandinPurchaseSheet.h"
#include "platform/standin/StandinServices.h"
#include "platform/standin/StandinServicesScreens.h"
#include "platform/standin/StandinShareScreen.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

// Over every screen of the game, the save notice included.
constexpr int kServicesScreenOrder = 94;
constexpr int kPurchaseSheetOrder = 95;
constexpr int kVideoOrder = 96;
constexpr int kBannerOrder = 97;
constexpr int kShareSheetOrder = 98;
constexpr int kPermissionOrder = 99;

// Layout, in reference pixels (1080 × 1920, y down).
constexpr Color kVideoBackdrop = Palette::kInk.WithAlpha(0.94f);
constexpr Place kVideoPanel = Place::Centered({0.0f, -40.0f}, {940.0f, 1280.0f});
constexpr Vec2 kVideoScreen{780.0f, 600.0f};
constexpr Vec2 kVideoPicture{380.0f, 380.0f};
constexpr Vec2 kCountdownBubble{150.0f, 150.0f};
// Shared by the track and the bar inside it, so a full bar covers its track exactly.
constexpr Vec2 kTrackSize{760.0f, 44.0f};
constexpr Place kSheetPlace = Place::At({0.5f, 1.0f}, {0.0f, -60.0f}, {1000.0f, 720.0f});
constexpr Vec2 kSheetButton{380.0f, 150.0f};
constexpr Place kScreenPlace = Place::Centered({0.0f, 40.0f}, {960.0f, 1560.0f});
// The last row starts at 230 + 16 × 74 = 1414 and ends at 1486, inside the trim line at 1560 - 32
// = 1528. One more row would end at 1560, on the panel's very edge, so a larger count needs a
// taller panel or a smaller spacing.
constexpr int kScreenRows = 17;
constexpr float kFirstRowTop = 230.0f;
constexpr float kRowSpacing = 74.0f;
constexpr Vec2 kRowSize{820.0f, 72.0f};
// In the game's top row, in the gap between the coins and the settings button: clear of both, of the
// menus' title ribbons below and of the agreement.
constexpr Place kBannerPlace = Place::At({0.0f, 0.0f}, {456.0f, 50.0f}, {440.0f, 120.0f});
constexpr TextStyle kCountdownStyle{64.0f, Palette::kInk, true};
constexpr TextStyle kPriceStyle{96.0f, Palette::kInk, true};
constexpr TextStyle kRowStyle{32.0f, Palette::kInk, true};
constexpr TextStyle kRowDetailStyle{26.0f, Palette::kPanelInk, false};
constexpr TextStyle kBannerStyle{34.0f, Palette::kInk, true};
constexpr Place kDialogPlace = Place::Centered({0.0f, 0.0f}, {900.0f, 640.0f});
constexpr TextStyle kPathStyle{34.0f, Palette::kPanelInk, false};
constexpr TextStyle kReasonStyle{38.0f, Palette::kPanelInk, false};
constexpr TextStyle kShareTextStyle{56.0f, Palette::kInk, true};

// Reaches a panel's ribbon text by name, since the kit returns the panel and not its title. The
// name is the panel's own plus "Title", and the result is used without a check, so call this only
// for a panel built with a title under that naming.
UiText& TitleOf(Scene& scene, const GameObject& panel) {
    return *scene.Find(panel.name() + "Title", true)->GetComponent<UiText>();
}

// The overlay keeps the parts that change while a video runs: picture, line, countdown and
// progress bar. The heading and the backdrops are fixed, so no pointer to them is kept.
void BuildVideo(UiKit& kit, StandinAds& ads) {
    Canvas& canvas = kit.AddCanvas("standinVideo", nullptr, kVideoOrder, false);
    auto& overlay = canvas.gameObject().AddComponent<StandinAdOverlay>();
    overlay.ads = &ads;
    overlay.canvas = &canvas;
    // Its raycastTarget stays as the kit sets it, while the decorative backdrops further down turn
    // theirs off so that they take no taps.
    kit.Backdrop("standinVideoBackdrop", canvas.gameObject(), UiKit::kWhiteSprite, kVideoBackdrop);
    GameObject& panel = kit.Panel("standinVideoPanel", canvas.gameObject(), kVideoPanel, "Video");
    // The tap goes to the ad service, which decides what closing means; the canvas is not touched
    // here.
    kit.CloseButton("standinVideoCloseButton", panel).onClick.push_back([&ads] { ads.Close(); });

    // The player's screen, with the video's picture pulsing on it.
    GameObject& screen = kit.Box("standinVideoScreen", panel, Place::Centered({0.0f, -140.0f}, kVideoScreen));
    kit.Backdrop("standinVideoScreenBack", screen, "ui/button/sky").raycastTarget = false;
    // The overlay is given the picture's object rather than its image, as the pulse applies to the
    // whole element.
    overlay.picture =
        &kit.Image("standinVideoPicture", screen, Place::Centered({0.0f, -20.0f}, kVideoPicture),
                   IconArt::SpriteName(Icon::Video))
             .gameObject();
    kit.Text("standinVideoTitle", panel, Place::Centered({0.0f, 250.0f}, {800.0f, 90.0f}),
             "A little video break", UiKit::kTitle);
    overlay.line = &kit.Text("standinVideoLine", panel, Place::Centered({0.0f, 360.0f}, {800.0f, 120.0f}), "",
                             UiKit::kBody);

    // The bubble's centre sits 70 pixels in from the panel's top left corner. At 150 wide it spans
    // -5 to 145, so it stands out 5 pixels past both edges.
    GameObject& bubble = kit.Box("standinVideoCountdown", panel,
                                 {{0.0f, 0.0f}, {0.5f, 0.5f}, {70.0f, 70.0f}, kCountdownBubble});
    kit.Backdrop("standinVideoCountdownBack", bubble, "ui/round/gold").raycastTarget = false;
    overlay.countdown = &kit.Text("standinVideoSeconds", bubble,
                                  Place::Centered({0.0f, -6.0f}, {120.0f, 90.0f}), "", kCountdownStyle);

    GameObject& track =
        kit.Box("standinVideoTrack", panel, Place::At({0.5f, 1.0f}, {0.0f, -80.0f}, kTrackSize));
    kit.Backdrop("standinVideoTrackBack", track, UiKit::kWhiteSprite, Palette::kBarTrack).raycastTarget =
        false;
    // Anchor and pivot are both at the left edge, so a change of width moves just the right end.
    // It is built at the full track width.
    GameObject& bar =
        kit.Box("standinVideoProgress", track, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, kTrackSize});
    kit.Backdrop("standinVideoProgressFill", bar, UiKit::kWhiteSprite, Palette::kRose).raycastTarget = false;
    overlay.progress = &bar;
}

// The sheet's title, price and line are left empty for the component to fill with the product
// being bought.
void BuildPurchaseSheet(UiKit& kit, StandinInAppStore& store) {
    Canvas& canvas = kit.AddCanvas("standinPurchase", nullptr, kPurchaseSheetOrder, false);
    auto& sheet = canvas.gameObject().AddComponent<StandinPurchaseSheet>();
    sheet.store = &store;
    sheet.canvas = &canvas;
    GameObject& panel = kit.MenuPanel(canvas, kSheetPlace, "Confirm purchase");
    kit.Image("standinPurchaseCoin", panel, Place::At({0.0f, 0.0f}, {60.0f, 110.0f}, {180.0f, 180.0f}),
              UiKit::kCoinSprite);
    // The coin covers 60 to 240 across the 1000-wide panel, and the texts beside it run from 270
    // to 950. The title's box ends at 190, exactly where the price begins.
    sheet.title = &kit.Text("standinPurchaseTitle", panel,
                            Place::At({0.0f, 0.0f}, {270.0f, 110.0f}, {680.0f, 80.0f}), "", UiKit::kTitle);
    sheet.title->horizontal = TextAlign::Start;
    sheet.price = &kit.Text("standinPurchasePrice", panel,
                            Place::At({0.0f, 0.0f}, {270.0f, 190.0f}, {680.0f, 110.0f}), "", kPriceStyle);
    sheet.price->horizontal = TextAlign::Start;
    sheet.line = &kit.Text("standinPurchaseLine", panel,
                           Place::At({0.5f, 0.0f}, {0.0f, 340.0f}, {880.0f, 80.0f}), "", UiKit::kBody);

    // Both buttons end in the same call, with true for "Buy" and false for "Cancel", so the store
    // hears of a refusal too. The row is kept as one object, which lets the sheet treat the two
    // buttons together.
    sheet.answers = &kit.AnswerRow("standinPurchaseAnswers", panel, 900.0f, kSheetButton,
                                   {"standinPurchaseCancel", "Cancel"}, {"standinPurchaseBuy", "Buy"},
                                   [&store](bool buy) { store.AnswerSheet(buy); });
}

// One screen serves both achievements and the leaderboard, so its title, picture, summary and rows
// are all handed over to be rewritten. The same component also holds the banner, which needs a
// canvas of its own to sort at 97 while the screen sorts at 94.
void BuildGameServices(Scene& scene, UiKit& kit, StandinGameServices& account) {
    Canvas& screen = kit.AddCanvas("standinServicesScreen", nullptr, kServicesScreenOrder, false);
    auto& screens = screen.gameObject().AddComponent<StandinServicesScreens>();
    screens.account = &account;
    screens.screen = &screen;
    GameObject& panel = kit.MenuPanel(screen, kScreenPlace, "Achievements");
    // "Achievements" is just the title it is built with; the component needs the text itself to
    // change it.
    screens.title = &TitleOf(scene, panel);
    kit.CloseButton("standinServicesCloseButton", panel).onClick.push_back([&account] { account.CloseScreen(); });
    UiImage& picture =
        kit.Image("standinServicesIcon", panel, Place::At({0.0f, 0.0f}, {50.0f, 100.0f}, {110.0f, 110.0f}),
                  IconArt::SpriteName(Icon::Trophy));
    screens.picture = &picture;
    // Takes the sprite the icon was just built with, which saves a second lookup of the trophy.
    screens.achievementsPicture = picture.sprite;
    // Without a library these two pictures keep the values the component declares, and the rest of
    // the screen is still built.
    if (const SpriteLibrary* library = scene.services().sprites) {
        screens.leaderboardPicture = library->Find(IconArt::SpriteName(Icon::Podium));
        screens.lockedPicture = library->Find(IconArt::SpriteName(Icon::Lock));
    }
    screens.summary = &kit.Text("standinServicesSummary", panel,
                                Place::At({0.0f, 0.0f}, {180.0f, 110.0f}, {720.0f, 90.0f}), "", UiKit::kBody);
    screens.summary->horizontal = TextAlign::Start;
    // The rows are a fixed pool, created from the top down, so rows[0] is the highest. Pushing
    // them in another order would scramble whatever list is shown in them.
    for (int row = 0; row < kScreenRows; ++row) {
        const std::string name = "standinServicesRow" + std::to_string(row);
        GameObject& box = kit.Box(
            name, panel,
            Place::At({0.5f, 0.0f}, {0.0f, kFirstRowTop + kRowSpacing * static_cast<float>(row)}, kRowSize));
        UiImage& icon =
            kit.Image(name + "Icon", box, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}},
                      IconArt::SpriteName(Icon::Trophy));
        UiText& text =
            kit.Text(name + "Text", box,
                     {{0.0f, 0.0f}, {0.0f, 0.0f}, {76.0f, 0.0f}, {kRowSize.x - 76.0f, 38.0f}}, "", kRowStyle);
        text.horizontal = TextAlign::Start;
        // Within the 72-pixel row the main text takes 0 to 38, the detail 36 to 68 and the rule 69
        // to 72. A larger font for either text has almost no room to grow.
        UiText& detail = kit.Text(name + "Detail", box,
                                  {{0.0f, 0.0f}, {0.0f, 0.0f}, {76.0f, 36.0f}, {kRowSize.x - 76.0f, 32.0f}}, "",
                                  kRowDetailStyle);
        detail.horizontal = TextAlign::Start;
        // The rule stretches the plain white sprite to 820 by 3 pixels. With its aspect preserved,
        // the sprite would keep its own proportions instead of filling that strip.
        kit.Image(name + "Rule", box, Place::At({0.5f, 1.0f}, {0.0f, 0.0f}, {kRowSize.x, 3.0f}),
                  UiKit::kWhiteSprite, Palette::kPanelEdge)
            .preserveAspect = false;
        screens.rows.push_back({&box, &icon, &text, &detail});
    }

    Canvas& banner = kit.AddCanvas("standinServicesBanner", nullptr, kBannerOrder, false);
    screens.banner = &banner;
    GameObject& pill = kit.Box("standinBannerPill", banner.gameObject(), kBannerPlace);
    // The banner appears in the game's top row, so its background takes no taps.
    kit.Backdrop("standinBannerBack", pill, "ui/button/cream").raycastTarget = false;
    kit.Image("standinBannerIcon", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, -6.0f}, {76.0f, 76.0f}},
              IconArt::SpriteName(Icon::Player));
    // The text starts at 98, past the icon's right edge at 14 + 76 = 90, and ends at 428 in the
    // 440-wide pill.
    screens.bannerText =
        &kit.Text("standinBannerText", pill, {{0.0f, 0.5f}, {0.0f, 0.5f}, {98.0f, -8.0f}, {330.0f, 80.0f}},
                  "", kBannerStyle);
    screens.bannerText->horizontal = TextAlign::Start;
}

// The system's share sheet, low on the screen as a phone shows it.
void BuildShareSheet(UiKit& kit, StandinShareSheet& sheet) {
    Canvas& canvas = kit.AddCanvas("standinShare", nullptr, kShareSheetOrder, false);
    auto& screen = canvas.gameObject().AddComponent<StandinShareScreen>();
    screen.sheet = &sheet;
    screen.canvas = &canvas;
    GameObject& panel = kit.MenuPanel(canvas, kSheetPlace, "Share with");
    // The corner button and "Done" below make the same call, so the sheet ends the same way by
    // either.
    kit.CloseButton("standinShareCloseButton", panel).onClick.push_back([&sheet] { sheet.Close(); });
    kit.Image("standinShareIcon", panel, Place::At({0.0f, 0.0f}, {60.0f, 110.0f}, {180.0f, 180.0f}),
              IconArt::SpriteName(Icon::Camera));
    screen.text = &kit.Text("standinShareText", panel, Place::At({0.0f, 0.0f}, {270.0f, 120.0f}, {680.0f, 90.0f}), "",
                            kShareTextStyle);
    screen.text->horizontal = TextAlign::Start;
    // The box is 150 tall for a 34-pixel font, so a long path has room for several lines. It ends
    // at 360, the fixed line covers 400 to 480, and the "Done" button starts at 720 - 60 - 150 =
    // 510.
    screen.file = &kit.Text("standinShareFile", panel, Place::At({0.0f, 0.0f}, {270.0f, 210.0f}, {680.0f, 150.0f}), "",
                            kPathStyle);
    screen.file->horizontal = TextAlign::Start;
    kit.Text("standinShareLine", panel, Place::At({0.5f, 0.0f}, {0.0f, 400.0f}, {880.0f, 80.0f}),
             "A test share sheet: the picture stays where it was written.", UiKit::kBody);
    kit.TextButton("standinShareDone", panel, Place::At({0.5f, 1.0f}, {0.0f, -60.0f}, kSheetButton), "Done", Face::Mint)
        .onClick.push_back([&sheet] { sheet.Close(); });
}

// The system's own permission question, over everything.
void BuildPermissionDialog(UiKit& kit, StandinPermissions& permissions) {
    Canvas& canvas = kit.AddCanvas("standinPermission", nullptr, kPermissionOrder, false);
    auto& dialog = canvas.gameObject().AddComponent<StandinPermissionDialog>();
    dialog.permissions = &permissions;
    dialog.canvas = &canvas;
    GameObject& panel = kit.MenuPanel(canvas, kDialogPlace, "Allow access?");
    dialog.question = &kit.Text("standinPermissionLine", panel,
                                Place::At({0.5f, 0.0f}, {0.0f, 90.0f}, {800.0f, 140.0f}), "", UiKit::kBody);
    // Kept apart from the question so that the two can be set separately: the question covers 90
    // to 230 and the reason 240 to 350.
    dialog.reason = &kit.Text("standinPermissionReason", panel,
                              Place::At({0.5f, 0.0f}, {0.0f, 240.0f}, {800.0f, 110.0f}), "", kReasonStyle);
    // "Allow" answers true and "Deny" false, straight to the permission service. Unlike the
    // purchase sheet, the dialog keeps no pointer to this row.
    kit.AnswerRow("standinPermissionAnswers", panel, 800.0f, kSheetButton, {"standinPermissionDeny", "Deny"},
                  {"standinPermissionAllow", "Allow"}, [&permissions](bool allow) { permissions.Answer(allow); });
}

}  // namespace

// The kit lives just for this call; the handlers written above capture services and never the kit.
// The order of the calls does not decide what lies on top, since the canvases carry their own
// sorting orders.
void StandinScreensBuilder::Build(Scene& scene, StandinServices& standins) {
    UiKit kit(scene, scene.services().sprites);
    BuildGameServices(scene, kit, standins.gameServices);
    BuildPurchaseSheet(kit, standins.store);
    BuildVideo(kit, standins.ads);
    BuildShareSheet(kit, standins.share);
    BuildPermissionDialog(kit, standins.permissions);
}

}  // namespace qb
