#include "app/scenes/TitleScreensBuilder.h"

#include <string>

#include "app/art/PetScreensArt.h"
#include "app/art/SceneryArt.h"
#include "app/scenes/UiKit.h"
#include "pets/CharacterDataManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/Agreement.h"
#include "shell/GameStateManager.h"
#include "shell/StartingScreenScript.h"
#include "shell/TitleScreenScript.h"

namespace qb {
namespace {

using Face = UiKit::Face;

// The title, in reference pixels; the name and the medal hang below the emblem.
constexpr Place kEmblem = Place::At({0.5f, 0.0f}, {0.0f, 170.0f}, {660.0f, 660.0f});
// Anchored to the emblem's bottom edge, so a positive y hangs it lower. Its bottom is 200 below
// that edge and it is 230 tall, so its top overlaps the emblem by 30. It sits left of centre to
// make room for the medal: name and medal together span -475 to 467.
constexpr Place kGameName = Place::At({0.5f, 1.0f}, {-95.0f, 200.0f}, {760.0f, 230.0f});
constexpr Place kMedal = Place::At({0.5f, 1.0f}, {352.0f, 170.0f}, {230.0f, 230.0f});
// The box is 30 pixels smaller than the medal, so its bottom sits 14 higher to keep the centres
// together: 170 - 115 = 55 for the medal and 156 - 100 = 56 here. Move or resize the two as a
// pair.
constexpr Place kMedalNumber = Place::At({0.5f, 1.0f}, {352.0f, 156.0f}, {200.0f, 200.0f});
constexpr Place kTapHint = Place::At({0.5f, 1.0f}, {0.0f, -330.0f}, {900.0f, 110.0f});
constexpr TextStyle kNameStyle{210.0f, Color::White(), true, Palette::kInk, 14.0f};
constexpr TextStyle kMedalStyle{170.0f, Color::White(), true, Palette::kGoldInk, 10.0f};
constexpr TextStyle kHintStyle{64.0f, Color::White(), true, Palette::kInk.WithAlpha(0.85f), 6.0f};
constexpr const char* kGameNameText = "Quillby";
constexpr const char* kSequelNumber = "2";
constexpr const char* kTapHintText = "Tap anywhere to start";

// The agreement.
constexpr Place kAgreementPanel = Place::Centered({0.0f, 0.0f}, {940.0f, 1120.0f});
constexpr Place kPolicyText = Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {820.0f, 820.0f});
constexpr Place kAgreeButton = Place::At({0.5f, 1.0f}, {0.0f, -70.0f}, {520.0f, 160.0f});
constexpr TextStyle kPolicyStyle{40.0f, Palette::kPanelInk, false};
constexpr const char* kPolicy =
    "Quillby 2 keeps everything on this phone: your pets and the names you give them, their moods, "
    "your coins, what you have bought and your settings.\n\n"
    "At its first start the game signs in once to your game-services account, which keeps your "
    "achievements and best score; sign out any time with the account button at home. Nothing else "
    "leaves the phone, and we never ask who you are.\n\n"
    "Want a fresh start? Open Settings and choose \"Delete all data\", and everything the game keeps "
    "is gone. Removing the game removes it too.\n\n"
    "Tap \"I agree\" and let's meet your first pet!";

// The starting choice: starter cards in rows of three.
constexpr Place kChoicePanel = Place::Centered({0.0f, -60.0f}, {1000.0f, 780.0f});
constexpr Place kChoiceLine = Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {880.0f, 110.0f});
constexpr int kCardsPerRow = 3;
constexpr Vec2 kCardSize{290.0f, 430.0f};
// Three cards take 2 × 310 + 290 = 910 of the panel's 1000 pixels.
constexpr float kCardPitchX = 310.0f;
constexpr float kCardPitchY = 450.0f;
// The first row ends at 260 + 430 = 690 in a panel 780 tall. A second would start at 710, so a
// roster with more than three starters needs a taller panel.
constexpr float kCardsTop = 260.0f;
constexpr Place kCardPortrait = Place::At({0.5f, 0.0f}, {0.0f, 24.0f}, {250.0f, 250.0f});
constexpr Place kCardName = Place::At({0.5f, 1.0f}, {0.0f, -48.0f}, {250.0f, 90.0f});
constexpr TextStyle kCardNameStyle{58.0f, Palette::kInk, true};

void BuildTitle(UiKit& kit, GameStateManager& flow, GameObject& title, Canvas& startingChoice) {
    kit.Backdrop("titleBackdrop", title, SceneryArt::kBackyardSprite);
    TitleScreenScript& script = title.AddComponent<TitleScreenScript>();
    // Read once, here, so the flow must have its play area before this runs; a later change to the
    // flow's field does not reach the script.
    script.playArea = flow.playArea;
    script.startingCharacterSelection = &startingChoice;

    UiImage& emblem = kit.Image("gameLogo", title, kEmblem, PetScreensArt::kEmblemSprite);
    script.gameLogo = &emblem;
    // The name, medal and number become children of the emblem, so they are placed against it and
    // move with it. The tap hint belongs to the title itself and stays put.
    GameObject& logo = emblem.gameObject();
    kit.Text("gameName", logo, kGameName, kGameNameText, kNameStyle).wrap = false;
    kit.Image("gameLogoMedal", logo, kMedal, PetScreensArt::kMedalSprite);
    kit.Text("gameLogoNumber", logo, kMedalNumber, kSequelNumber, kMedalStyle).wrap = false;
    kit.Text("tapToStartHint", title, kTapHint, kTapHintText, kHintStyle).wrap = false;
}

// The agreement is reached in two ways: its button accepts the policy, and the delete-all step
// registered at the end shows it again. That step keeps a reference, so the agreement must remain
// for as long as the flow can run it.
void BuildAgreement(UiKit& kit, GameStateManager& flow, GameObject& object) {
    Agreement& agreement = object.AddComponent<Agreement>();
    kit.Veil(object);
    GameObject& panel = kit.Panel("agreementPanel", object, kAgreementPanel, "Before we play");
    UiText& policy = kit.Text("agreementText", panel, kPolicyText, kPolicy, kPolicyStyle);
    // Both alignments are set to the start so that the long text reads from the top left of its
    // box.
    policy.horizontal = TextAlign::Start;
    policy.vertical = TextAlign::Start;
    kit.TextButton("agreeButton", panel, kAgreeButton, "I agree", Face::Mint).onClick.push_back([&agreement] {
        agreement.AgreeOnThePolicy();
    });
    // Deleting all data brings the agreement back: the flow activates it, then it shows itself.
    flow.deleteAllSteps.Register(DeleteAllSteps::Step::ShowAgreement,
                                 [&agreement] { agreement.Initialized(); });
}

void BuildStartingChoice(UiKit& kit, const CharacterDataManager& roster, Canvas& canvas) {
    StartingScreenScript& script = canvas.gameObject().AddComponent<StartingScreenScript>();
    kit.Veil(canvas.gameObject());
    GameObject& panel = kit.Panel("startingCharacterPanel", canvas.gameObject(), kChoicePanel, "Pick a pet");
    kit.Text("startingCharacterLine", panel, kChoiceLine, "Who will be your first friend?", UiKit::kBody)
        .wrap = false;

    int slot = 0;
    for (const Character& row : roster.character) {
        // A plain pointer that the card's handler keeps, while the roster goes on owning the data.
        const CharacterData* pet = row.characterData.get();
        // Entries without data and pets that are not starters are passed over before the slot is
        // counted, so they leave no gap between cards.
        if (!pet || !pet->starter) continue;
        const int column = slot % kCardsPerRow;
        const int line = slot / kCardsPerRow;
        ++slot;
        // Centres a full row on the panel: columns 0, 1 and 2 give -310, 0 and 310. A shorter row
        // fills from the left, so two starters would stand at -310 and 0.
        const float x = (static_cast<float>(column) - (kCardsPerRow - 1) * 0.5f) * kCardPitchX;
        GameObject& card = kit.Box(
            "choose" + pet->name, panel,
            Place::At({0.5f, 0.0f}, {x, kCardsTop + kCardPitchY * static_cast<float>(line)}, kCardSize));
        kit.Backdrop("choose" + pet->name + "Card", card, PetScreensArt::kCardSprite);
        // The portrait comes from the pet's own data, so it is set on the finished image instead
        // of being looked up by name.
        kit.Image("choose" + pet->name + "Portrait", card, kCardPortrait, {}).sprite = pet->charSprite;
        kit.Text("choose" + pet->name + "Name", card, kCardName, pet->displayName, kCardNameStyle).wrap =
            false;
        // The button is on the card's box, so the backdrop, portrait and name act as one control.
        // The pet's pointer is captured by value, which gives each card its own pet after the loop
        // has moved on.
        card.AddComponent<Button>().onClick.push_back(
            [&script, pet] { script.ChooseStartingCharacter(*pet); });
    }
}

}  // namespace

// The title is given the choice's canvas before that canvas is filled. This works because it just
// stores the address; the cards are added by the last call.
void TitleScreensBuilder::Build(GameStateManager& flow, UiKit& kit, const CharacterDataManager& roster,
                                const Screens& screens) {
    BuildTitle(kit, flow, screens.title, screens.startingChoice);
    BuildAgreement(kit, flow, screens.agreement);
    BuildStartingChoice(kit, roster, screens.startingChoice);
}

}  // namespace qb
