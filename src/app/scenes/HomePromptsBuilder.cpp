/*
 * Builds the home's small extras under canvases the flow already owns and stores what the flow
 * must later show or hide in its public fields. Build creates a short-lived Builder and runs its
 * steps in turn; each one reads popupUi, mainMenu, gameUI or a menu from the flow, so those have
 * to be set beforehand. Taps travel through Bind, which ties a button to a GameStateManager
 * method, so the buttons hold no game logic of their own. The daily reward is the exception: its
 * canvas carries a DailyRewardPanel that receives pointers to its parts.
 */
#include "app/scenes/HomePromptsBuilder.h"

#include <functional>
#include <string>

#include "app/scenes/UiKit.h"
#include "pickups/RewardRay.h"
#include "pickups/RewardRaySpin.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/DailyRewardPanel.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

// Drawing order: the screenshot buttons with the home's, the reward over the menus.
constexpr int kScreenshotOrder = 11;
// Lies between HomeSceneBuilder's coin display at 30 and its dialogs at 40, so an open reward
// covers the coins but not a purchase dialog.
constexpr int kRewardOrder = 35;

// Layout, in reference pixels (1080 × 1920, y down).
constexpr float kMargin = 40.0f;
constexpr Vec2 kPromptButton{130.0f, 130.0f};
constexpr float kPromptTop = 220.0f;
// With buttons 130 high, rows 0, 1 and 2 start at 220, 410 and 600, which leaves 60 pixels under
// each.
constexpr float kPromptSpacing = 190.0f;  // room for each prompt's caption
constexpr float kCameraTop = 650.0f;      // the right column, under the game-services buttons
constexpr Place kHintPlace = Place::At({0.5f, 1.0f}, {0.0f, -430.0f}, {760.0f, 110.0f});
constexpr Place kBackyardHintPlace = Place::At({0.5f, 0.0f}, {0.0f, 640.0f}, {900.0f, 420.0f});
constexpr Vec2 kHintButton{300.0f, 120.0f};
constexpr Place kPromptIconPlace = Place::At({0.5f, 0.0f}, {0.0f, 170.0f}, {300.0f, 300.0f});
constexpr Place kPromptLinePlace = Place::At({0.5f, 0.0f}, {0.0f, 520.0f}, {800.0f, 240.0f});
constexpr Vec2 kPromptAnswer{560.0f, 160.0f};
constexpr float kPromptAnswerTop = 820.0f;
// The two answers start at 820 and 1020; each is 160 high, so 40 pixels stay between them.
constexpr float kPromptAnswerSpacing = 200.0f;
constexpr Vec2 kShutterButton{220.0f, 220.0f};
constexpr Vec2 kRay{1000.0f, 1000.0f};
constexpr Vec2 kPileCoin{170.0f, 170.0f};
constexpr TextStyle kHintStyle{46.0f, Palette::kInk, true};
constexpr TextStyle kRewardAmount{130.0f, Palette::kGoldLight, true, Palette::kInk.WithAlpha(0.85f), 8.0f};

using Action = std::function<void(GameStateManager&)>;

// Holds only references and lives for a single Build call. A callback that outlasts it must not
// capture this; Bind captures the flow's address instead.
class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow, UiKit& kit) : scene_(scene), flow_(flow), kit_(kit) {}

    // Puts the three prompt buttons in a column on the left of popupUi. The row number alone sets
    // a button's height on the screen, so a new prompt needs a row of its own.
    void Prompts() {
        GameObject& overlay = flow_.popupUi->gameObject();
        auto prompt = [&](const char* name, int row, Icon icon, const char* caption, Action action) {
            Button& button = kit_.IconButton(
                name, overlay,
                Place::At({0.0f, 0.0f}, {kMargin, kPromptTop + kPromptSpacing * static_cast<float>(row)},
                          kPromptButton),
                icon, Face::Gold, caption);
            Bind(button, std::move(action));
            button.gameObject().SetActive(false);  // each shows by its own rule on entering the home
            return &button;
        };
        flow_.dailyRewardButton = prompt("dailyRewardButton", 0, Icon::Gift, "Gift", [](auto& f) { f.DailyReward(); });
        flow_.rateButton = prompt("rateButton", 1, Icon::Star, "Rate", [](auto& f) { f.Rate(); });
        flow_.quillbyCrossPromotionButton =
            prompt("quillbyCrossPromotionButton", 2, Icon::Play, "Games", [](auto& f) { f.QuillbyCrossPromotion(); });
    }

    // Makes both hints on popupUi and hands them to the flow. Only the backyard card is switched
    // off here and has a button to dismiss it; the pill has no button.
    void Hints() {
        GameObject& overlay = flow_.popupUi->gameObject();
        GameObject& pill = kit_.Box("startJumpingInstructions", overlay, kHintPlace);
        // The backdrop takes no taps, so it does not block a touch meant for a pet behind the
        // hint.
        kit_.Backdrop("startJumpingInstructionsBack", pill, UiKit::FaceSprite(Face::Cream)).raycastTarget = false;
        kit_.Text("startJumpingInstructionsText", pill, Place::Centered({0.0f, -6.0f}, {700.0f, 80.0f}),
                  "Tap a pet to start jumping!", kHintStyle);
        flow_.startJumpingInstructions = &pill;

        GameObject& card = kit_.Panel("backyardInstructions", overlay, kBackyardHintPlace, "The Backyard");
        kit_.Text("backyardInstructionsLine", card, Place::At({0.5f, 0.0f}, {0.0f, 70.0f}, {820.0f, 180.0f}),
                  "Pets out here play on their own. Move a pet here or back from its panel.", UiKit::kBody);
        Bind(kit_.TextButton("backyardInstructionsButton", card,
                             Place::At({0.5f, 1.0f}, {0.0f, -50.0f}, kHintButton), "Got it", Face::Mint),
             [](GameStateManager& flow) { flow.RemoveBackyardInstructions(); });
        card.SetActive(false);
        flow_.backyardInstructions = &card;
    }

    /// A prompt's screen: its picture and line, a button that takes the player to the store (its link is
    /// added with the services) and marks the prompt done, and one for later.
    void PromptScreen(Canvas* menu, Icon icon, const char* line, const char* go, Action done) {
        // A flow without this menu simply gets no screen for the prompt; the rest of the build
        // goes on.
        if (!menu) return;
        const std::string name = menu->gameObject().name();
        // The panel is found by name, because the flow keeps only the canvas: RateMenu leads to
        // RateMenuPanel. If either name changes, the lookup finds nothing and the menu silently
        // stays without its picture and buttons.
        GameObject* panel = scene_.Find(name + "Panel", true);
        if (!panel) return;
        kit_.Image(name + "Icon", *panel, kPromptIconPlace, IconArt::SpriteName(icon));
        kit_.Text(name + "Line", *panel, kPromptLinePlace, line, UiKit::kBody);
        // done runs before StartMainMenu, so the prompt is already marked when the home is entered
        // and each prompt button's own rule decides whether it shows.
        Bind(kit_.TextButton(name + "GoButton", *panel, Place::At({0.5f, 0.0f}, {0.0f, kPromptAnswerTop}, kPromptAnswer),
                             go, Face::Gold, Icon::Star),
             [done = std::move(done)](GameStateManager& flow) {
                 done(flow);
                 flow.StartMainMenu();
             });
        // Goes home without calling done, so the prompt is not marked and may be offered again.
        Bind(kit_.TextButton(name + "LaterButton", *panel,
                             Place::At({0.5f, 0.0f}, {0.0f, kPromptAnswerTop + kPromptAnswerSpacing}, kPromptAnswer),
                             "Maybe later", Face::Cream),
             [](GameStateManager& flow) { flow.StartMainMenu(); });
    }

    // Adds the camera button to the home itself, and the mode's two controls to a separate canvas,
    // so they do not depend on the home canvas being shown.
    void Screenshot() {
        GameObject& home = flow_.mainMenu->gameObject();
        Bind(kit_.IconButton("screenshotButton", home,
                             Place::At({1.0f, 0.0f}, {-kMargin, kCameraTop}, kPromptButton), Icon::Camera, Face::Sky),
             [](GameStateManager& flow) { flow.Screenshot(); });

        // Shown only in screenshot mode, over nothing but the world.
        Canvas& mode = kit_.AddCanvas("screenshotUi", flow_.gameUI, kScreenshotOrder, true);
        flow_.takeScreenShotButton =
            &kit_.IconButton("takeScreenShotButton", mode.gameObject(),
                             Place::At({0.5f, 1.0f}, {0.0f, -120.0f}, kShutterButton), Icon::Camera, Face::Gold);
        flow_.screenshotBackButton =
            &kit_.IconButton("screenshotBackButton", mode.gameObject(),
                             Place::At({0.0f, 0.0f}, {kMargin, 50.0f}, kPromptButton), Icon::Back, Face::Cream);
        Bind(*flow_.screenshotBackButton, [](GameStateManager& flow) { flow.StartMainMenu(); });
        // The canvas is created shown, so these flags are what keep the two controls out of sight
        // until something sets them active.
        for (Button* button : {flow_.takeScreenShotButton, flow_.screenshotBackButton})
            button->gameObject().SetActive(false);
    }

    // Builds the reward on a hidden canvas and gives the DailyRewardPanel pointers to the canvas,
    // card, pile and amount text. The panel sits on the canvas's own object, above the parts it
    // points to.
    void DailyReward() {
        Canvas& canvas = kit_.AddCanvas("dailyRewardPanel", flow_.gameUI, kRewardOrder, false);
        DailyRewardPanel& panel = canvas.gameObject().AddComponent<DailyRewardPanel>();
        panel.canvas = &canvas;
        GameObject& card = kit_.Filler("dailyRewardCard", canvas.gameObject());
        kit_.Veil(card);
        // The reward ray turns behind the coins.
        if (SpriteLibrary* sprites = scene_.services().sprites) RewardRay::Register(*sprites);
        // Shares the centre (0, -60) with the coin pile, so the rays turn around the coins. The
        // sprite is asked for by name, which is why the art is registered just before.
        kit_.Image("dailyRewardRay", card, Place::Centered({0.0f, -60.0f}, kRay), RewardRay::kSprite)
            .gameObject()
            .AddComponent<RewardRaySpin>();
        GameObject& pile = kit_.Box("dailyRewardPile", card, Place::Centered({0.0f, -60.0f}, {360.0f, 260.0f}));
        // Two coins side by side with a third raised between them. Centres 160 apart with coins
        // 170 wide make the lower pair overlap by 10, and the whole group, 330 by 240, fits the
        // 360 by 260 box.
        for (const Vec2 at : {Vec2{-80.0f, 30.0f}, Vec2{80.0f, 30.0f}, Vec2{0.0f, -40.0f}})
            kit_.Image("dailyRewardPileCoin", pile, Place::Centered(at, kPileCoin), UiKit::kCoinSprite);
        panel.amountText = &kit_.Text("dailyRewardAmount", card, Place::Centered({0.0f, 190.0f}, {700.0f, 170.0f}),
                                      "", kRewardAmount);
        kit_.Text("dailyRewardLine", card, Place::Centered({0.0f, 330.0f}, {860.0f, 90.0f}),
                  "Your daily gift! Come back tomorrow for more.", UiKit::kLabel);
        panel.card = &card;
        panel.pile = &pile;
    }

private:
    // Captures the flow's address and its own copy of the action, never the Builder, which is gone
    // once Build returns. The flow must therefore outlive the button. The handler is appended, so
    // others on the same button stay.
    void Bind(Button& button, Action action) {
        button.onClick.push_back([flow = &flow_, action = std::move(action)] { action(*flow); });
    }

    Scene& scene_;
    GameStateManager& flow_;
    UiKit& kit_;
};

}  // namespace

// Prompts and Hints dereference popupUi and Screenshot dereferences mainMenu without a check, so
// the home canvases must exist by now. Only the two prompt menus may be null.
void HomePromptsBuilder::Build(Scene& scene, GameStateManager& flow, UiKit& kit) {
    Builder builder(scene, flow, kit);
    builder.Prompts();
    builder.Hints();
    builder.PromptScreen(flow.RateMenu, Icon::Star, "Enjoying your pets? A few stars help Quillby find new friends!",
                         "Rate Quillby 2", [](GameStateManager& f) { f.RemoveRate(); });
    builder.PromptScreen(flow.quillby1CrossPromotionMenu, Icon::Paw,
                         "Meet the first Quillby! Another hedgehog, another tower to climb.", "Get Quillby",
                         [](GameStateManager& f) { f.RemoveQuillbyCrossPromotion(); });
    builder.Screenshot();
    builder.DailyReward();
}

}  // namespace qb
