/*
 * Turns a table of switch rows into labelled on/off buttons and adds the delete-all button with
 * its question, wiring them all to one settings manager. The manager is added to the menu object
 * first, because the helpers store pointers to the finished controls in it and the click handlers
 * capture it by reference. It must therefore live as long as the buttons do. Taps go straight to
 * the manager; nothing here reads or writes a saved value.
 */
#include "app/scenes/SettingsMenuBuilder.h"

#include <iterator>
#include <string>

#include "app/scenes/UiKit.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiText.h"
#include "shell/SaveKeys.h"
#include "shell/SettingsUIManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

/// One switch of the menu, top to bottom.
struct SwitchRow {
    // Toggle receives this tag and the row's object names begin with it, so two rows sharing a tag
    // would switch the same setting.
    std::string_view saveTag;
    const char* label;
    Icon icon;
    bool onWhenAbsent = true;
};
constexpr SwitchRow kSwitches[] = {
    {SaveKeys::kMusic, "Music", Icon::Music},
    {SaveKeys::kSfx, "Sound effects", Icon::Sound},
    {SaveKeys::kVibration, "Vibration", Icon::Vibration},
    {SaveKeys::kGhost, "Best run's ghost", Icon::Podium},
    {SaveKeys::kReduceMotion, "Reduce motion", Icon::Star, false},
};

// Layout within the menu's panel, in reference pixels (y down).
constexpr float kFirstRowTop = 130.0f;
// Rows are 140 tall, so this pitch leaves 25 pixels between them. The fifth row runs from 130 + 4
// × 165 = 790 to 930.
constexpr float kRowSpacing = 165.0f;
constexpr Vec2 kRowSize{840.0f, 140.0f};
constexpr Vec2 kRowIcon{110.0f, 110.0f};
constexpr float kRowLabelLeft = 140.0f;
constexpr Vec2 kSwitchButton{240.0f, 120.0f};
constexpr TextStyle kRowLabel{52.0f, Palette::kInk, true};
// The question's answers never sit under the finger that asked: "Keep" takes the delete button's
// place, and "Delete" stands above it, taking taps only once the question has been up a moment.
constexpr Place kDeleteButtonPlace = Place::At({0.5f, 1.0f}, {0.0f, -80.0f}, {600.0f, 150.0f});
// Measured up from the panel's bottom edge, the delete button covers 80 to 230, this one 250 to
// 380 and the question 390 to 510, so none of them overlap.
constexpr Place kDeleteYesPlace = Place::At({0.5f, 1.0f}, {0.0f, -250.0f}, {420.0f, 130.0f});
constexpr Place kDeleteQuestionPlace = Place::At({0.5f, 1.0f}, {0.0f, -390.0f}, {820.0f, 120.0f});
constexpr float kDeleteYesSettleSeconds = 0.5f;
constexpr const char* kDeleteQuestion = "Delete everything? Your pets, coins and progress will be gone for good.";

void AddSwitch(UiKit& kit, SettingsUIManager& settings, GameObject& panel, const SwitchRow& row, int index) {
    const std::string name = std::string(row.saveTag) + "Setting";
    GameObject& box = kit.Box(name + "Row", panel,
                              Place::At({0.5f, 0.0f}, {0.0f, kFirstRowTop + kRowSpacing * static_cast<float>(index)},
                                        kRowSize));
    kit.Image(name + "Icon", box, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, kRowIcon}, IconArt::SpriteName(row.icon));
    // The label runs from 140 to 580 across the 840-wide row, and the switch begins at 840 - 240 =
    // 600.
    UiText& label = kit.Text(name + "Label", box,
                             {{0.0f, 0.5f}, {0.0f, 0.5f}, {kRowLabelLeft, -4.0f}, {kRowSize.x - 400.0f, 80.0f}},
                             row.label, kRowLabel);
    label.horizontal = TextAlign::Start;
    // The on text and mint face are just the look it is built with, even for the row whose default
    // is off. The manager gets the label, the image and that default below.
    Button& toggle = kit.TextButton(name + "Toggle", box, {{1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, kSwitchButton},
                                    std::string(SettingsUIManager::kOnText), Face::Mint);
    toggle.onClick.push_back([&settings, tag = std::string(row.saveTag)] { settings.Toggle(tag); });
    settings.switches.push_back({std::string(row.saveTag), toggle.label(), toggle.targetImage(), row.onWhenAbsent});
}

void AddDeleteAll(UiKit& kit, SettingsUIManager& settings, GameObject& panel) {
    settings.deleteData = &kit.TextButton("deleteDataButton", panel, kDeleteButtonPlace, "Delete all data", Face::Rose);
    settings.deleteData->onClick.push_back([&settings] { settings.DeleteDataStart(); });
    settings.deleteConfirmationText =
        &kit.Text("deleteConfirmationText", panel, kDeleteQuestionPlace, kDeleteQuestion, UiKit::kBody);
    settings.deleteDataYes = &kit.TextButton("deleteDataYesButton", panel, kDeleteYesPlace, "Delete", Face::Rose);
    settings.deleteDataYes->settleSeconds = kDeleteYesSettleSeconds;
    settings.deleteDataYes->onClick.push_back([&settings] { settings.DeleteDataConfirm(); });
    settings.deleteDataNo = &kit.TextButton("deleteDataNoButton", panel, kDeleteButtonPlace, "Keep", Face::Mint);
    settings.deleteDataNo->onClick.push_back([&settings] { settings.DeleteDataCancel(); });
    // Comes after the question, both answers and the delete button are stored, so the manager has
    // them all when it resets.
    settings.DeleteDataCancel();  // not asking until the button is pressed
}

}  // namespace

SettingsUIManager& SettingsMenuBuilder::Build(UiKit& kit, GameObject& menu, GameObject& panel) {
    SettingsUIManager& settings = menu.AddComponent<SettingsUIManager>();
    if (const SpriteLibrary* sprites = menu.scene().services().sprites) {
        settings.onFace = sprites->Find(UiKit::FaceSprite(Face::Mint));
        settings.offFace = sprites->Find(UiKit::FaceSprite(Face::Cream));
    }
    // The index sets the row's height as well as its entry. A new entry extends the list
    // downwards, while the delete area stays fixed to the panel's bottom edge.
    for (std::size_t row = 0; row < std::size(kSwitches); ++row)
        AddSwitch(kit, settings, panel, kSwitches[row], static_cast<int>(row));
    AddDeleteAll(kit, settings, panel);
    return settings;
}

}  // namespace qb
