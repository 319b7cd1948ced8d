#include "app/scenes/AlbumSceneBuilder.h"

#include <string>

#include "album/AlbumRecorder.h"
#include "album/AlbumScreen.h"
#include "app/scenes/UiKit.h"
#include "pets/CharacterDataManager.h"
#include "pets/CharacterInfoUIManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

// Over the menus, under the pet panel and the coin display.
constexpr int kAlbumOrder = 22;

// Layout, in reference pixels (1080 × 1920, y down).
constexpr float kMargin = 40.0f;
constexpr float kHomeButtonTop = 840.0f;  // the right column, under the camera
constexpr Vec2 kRoundSmall{130.0f, 130.0f};
constexpr Place kPanelButton = Place::At({1.0f, 0.0f}, {-40.0f, 96.0f}, {104.0f, 104.0f});
constexpr Place kPagePlace = Place::At({0.5f, 0.0f}, {0.0f, 250.0f}, {960.0f, 1480.0f});
constexpr float kLeft = 50.0f;
constexpr float kWidth = 860.0f;
constexpr Place kPlate = Place::At({0.0f, 0.0f}, {kLeft, 90.0f}, {200.0f, 200.0f});
constexpr Vec2 kHead{172.0f, 172.0f};
constexpr Place kName = Place::At({0.0f, 0.0f}, {280.0f, 92.0f}, {630.0f, 90.0f});
constexpr Place kArrival = Place::At({0.0f, 0.0f}, {280.0f, 184.0f}, {630.0f, 110.0f});
constexpr float kNamesTop = 330.0f;
constexpr float kLineHeight = 58.0f;
constexpr float kLovesTop = 630.0f;
constexpr float kLevelsTop = 720.0f;
constexpr Vec2 kLevelChip{160.0f, 200.0f};
constexpr float kLevelChipSpacing = 175.0f;
constexpr float kRunsTop = 1010.0f;
constexpr float kCaptionHeight = 60.0f;
constexpr float kArrowsTop = 1765.0f;
constexpr float kArrowSpread = 300.0f;

constexpr std::string_view kChipSprite = "ui/button/cream";
constexpr std::string_view kPlateSprite = "ui/round/cream";
constexpr TextStyle kNameStyle{66.0f, Palette::kInk, true};
constexpr TextStyle kLine{42.0f, Palette::kInk, false};
constexpr TextStyle kCaption{44.0f, Palette::kPanelInk, true};
constexpr TextStyle kChipLevel{52.0f, Palette::kInk, true};
constexpr TextStyle kChipDay{30.0f, Palette::kPanelInk, false};

UiText& LeftText(UiKit& kit, const std::string& name, GameObject& parent, const Place& place,
                 std::string text, const TextStyle& style) {
    UiText& label = kit.Text(name, parent, place, std::move(text), style);
    label.horizontal = TextAlign::Start;
    label.wrap = false;
    return label;
}

/// A caption over a part of the page; returns the top of what goes under it.
float Section(UiKit& kit, const std::string& name, GameObject& page, float top, std::string caption) {
    LeftText(kit, name + "Caption", page, Place::At({0.0f, 0.0f}, {kLeft, top}, {kWidth, kCaptionHeight}),
             std::move(caption), kCaption);
    return top + kCaptionHeight;
}

class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow)
        : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

    AlbumRecorder& Recorder() {
        GameObject& object = scene_.CreateObject("AlbumRecorder");
        object.SetActive(false);  // it wakes once it knows the pets
        AlbumRecorder& recorder = object.AddComponent<AlbumRecorder>();
        if (const auto* roster = scene_.FindComponent<CharacterDataManager>(true)) {
            for (const Character& row : roster->character) recorder.petIds.push_back(row.characterData->name);
        }
        object.SetActive(true);
        return recorder;
    }

    AlbumScreen& Screen() {
        Canvas& canvas = kit_.AddCanvas("albumScreen", flow_.gameUI, kAlbumOrder, false);
        AlbumScreen& screen = canvas.gameObject().AddComponent<AlbumScreen>();
        screen.canvas = &canvas;
        GameObject& page = kit_.MenuPanel(canvas, kPagePlace, "Album");
        kit_.CloseButton("albumCloseButton", page).onClick.push_back([&screen] { screen.Close(); });
        Header(screen, page);
        Story(screen, page);
        Arrows(screen, canvas.gameObject());
        return screen;
    }

    void Openers(AlbumScreen& screen) {
        if (flow_.mainMenu) {
            kit_.IconButton("albumButton", flow_.mainMenu->gameObject(),
                            Place::At({1.0f, 0.0f}, {-kMargin, kHomeButtonTop}, kRoundSmall), Icon::Album,
                            Face::Lavender)
                .onClick.push_back([&screen] { screen.OpenAll(); });
        }
        GameObject* panel = scene_.Find("characterInfoPanel", true);
        const CharacterInfoUIManager* info = scene_.FindComponent<CharacterInfoUIManager>(true);
        if (!panel || !info) return;
        kit_.IconButton("petAlbumButton", *panel, kPanelButton, Icon::Album, Face::Lavender)
            .onClick.push_back([&screen, info] {
                if (info->curCharData) screen.OpenFor(info->curCharData->name);
            });
    }

private:
    void Header(AlbumScreen& screen, GameObject& page) {
        GameObject& plate = kit_.Box("albumPetPlate", page, kPlate);
        kit_.Backdrop("albumPetPlateBackground", plate, kPlateSprite).raycastTarget = false;
        screen.petIcon = &kit_.Image("albumPetIcon", plate, Place::Centered({0.0f, -4.0f}, kHead), {});
        screen.petName = &LeftText(kit_, "albumPetName", page, kName, {}, kNameStyle);
        screen.arrival = &LeftText(kit_, "albumArrival", page, kArrival, {}, kLine);
        screen.arrival->wrap = true;
    }

    void Story(AlbumScreen& screen, GameObject& page) {
        auto line = [&](const std::string& name, float top) -> UiText& {
            return LeftText(kit_, name, page, Place::At({0.0f, 0.0f}, {kLeft, top}, {kWidth, kLineHeight}),
                            {}, kLine);
        };
        const float names = Section(kit_, "albumNames", page, kNamesTop, "Names");
        for (std::size_t n = 0; n < screen.nameLines.size(); ++n)
            screen.nameLines[n] =
                &line("albumName" + std::to_string(n), names + kLineHeight * static_cast<float>(n));

        LeftText(kit_, "albumLovesCaption", page,
                 Place::At({0.0f, 0.0f}, {kLeft, kLovesTop}, {200.0f, kCaptionHeight}), "Loves", kCaption);
        screen.favourite =
            &LeftText(kit_, "albumLoves", page,
                      Place::At({0.0f, 0.0f}, {230.0f, kLovesTop}, {680.0f, kCaptionHeight}), {}, kLine);

        const float levels = Section(kit_, "albumLevels", page, kLevelsTop, "Levels");
        for (std::size_t n = 0; n < screen.levelChips.size(); ++n) {
            const std::string name = "albumLevel" + std::to_string(n + 1);
            const float left = kLeft + kLevelChipSpacing * static_cast<float>(n);
            GameObject& chip =
                kit_.Box(name, page, Place::At({0.0f, 0.0f}, {left, levels + 10.0f}, kLevelChip));
            UiImage& background = kit_.Backdrop(name + "Background", chip, kChipSprite);
            background.raycastTarget = false;
            AlbumScreen::LevelChip& slot = screen.levelChips[n];
            slot.chip = &background.gameObject();
            slot.level = &kit_.Text(name + "Number", chip,
                                    Place::At({0.5f, 0.0f}, {0.0f, 14.0f}, {150.0f, 64.0f}), {}, kChipLevel);
            slot.day = &kit_.Text(name + "Day", chip, Place::At({0.5f, 0.0f}, {0.0f, 84.0f}, {150.0f, 84.0f}),
                                  {}, kChipDay);
        }

        const float runs = Section(kit_, "albumRuns", page, kRunsTop, "Runs");
        screen.runs = &line("albumRunsLine", runs);
        screen.runGains = &line("albumRunGains", runs + kLineHeight);
    }

    void Arrows(AlbumScreen& screen, GameObject& canvas) {
        screen.previousButton = &kit_.IconButton(
            "albumPrevious", canvas, Place::At({0.5f, 0.0f}, {-kArrowSpread, kArrowsTop}, kRoundSmall),
            Icon::Back, Face::Sky);
        screen.previousButton->onClick.push_back([&screen] { screen.Turn(-1); });
        screen.nextButton = &kit_.IconButton("albumNext", canvas,
                                             Place::At({0.5f, 0.0f}, {kArrowSpread, kArrowsTop}, kRoundSmall),
                                             Icon::Play, Face::Sky);
        screen.nextButton->onClick.push_back([&screen] { screen.Turn(1); });
        screen.pageNumber = &kit_.Text("albumPageNumber", canvas,
                                       Place::At({0.5f, 0.0f}, {0.0f, kArrowsTop + 20.0f}, {300.0f, 90.0f}),
                                       {}, UiKit::kLabel);
    }

    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
};

}  // namespace

void AlbumSceneBuilder::Build(Scene& scene, GameStateManager& flow) {
    Builder builder(scene, flow);
    builder.Recorder();
    AlbumScreen& screen = builder.Screen();
    builder.Openers(screen);
}

void AlbumSceneBuilder::DescribeState(nlohmann::json& state) {
    const AlbumRecorder* recorder = AlbumRecorder::i;
    if (!recorder) return;
    const KeyValueStore& store = *recorder->services().store;
    nlohmann::json& album = state["album"] = nlohmann::json::object();
    for (const std::string& petId : recorder->petIds) {
        if (store.HasKey(petId)) album[petId] = nlohmann::json::parse(recorder->Page(petId).ToJson());
    }
    const AlbumScreen* screen = AlbumScreen::i;
    state["albumShown"] = screen && screen->IsOpen() ? nlohmann::json(screen->shownPet()) : nlohmann::json();
}

}  // namespace qb
