/*
 * Builds the pet album's objects, wires their buttons and reports the album's state to the script
 * driver. A short-lived Builder creates the recorder, then the page screen, the photo viewer, the
 * buttons that open the screen and the extras of screenshot mode. The components keep pointers to
 * the widgets made here and fill them later, so many texts and pictures start empty. The click
 * handlers hold the components, not the Builder, which is gone once Build returns. DescribeState
 * works separately: it reaches the live components through their static `i` pointers and reads the
 * photo list and the album folder afresh.
 */
#include "app/scenes/AlbumSceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "album/AlbumCamera.h"
#include "album/AlbumPhotoViewer.h"
#include "album/AlbumPhotos.h"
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
#include "platform/Services.h"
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
// The tops below are fixed by hand, so each part must end before the next begins. The names'
// caption ends at 318 + 60 = 378, and three lines of 54 end at 540, above Loves at 560; a fourth
// would reach 594 and run into it.
constexpr float kNamesTop = 318.0f;
constexpr float kLineHeight = 54.0f;
constexpr float kLovesTop = 560.0f;
constexpr float kLevelsTop = 632.0f;
constexpr Vec2 kLevelChip{160.0f, 184.0f};
// A chip is 160 wide, which leaves a gap of 15. Five chips fill the text column exactly: the fifth
// starts at 50 + 4 × 175 = 750 and ends at 910, which is kLeft + kWidth.
constexpr float kLevelChipSpacing = 175.0f;
// The level chips start at 632 + 60 + 10 = 702 and end at 886, two pixels above this. The runs'
// caption and two lines then take 60 + 2 × 54 = 168 pixels and end at 1056, just where the photos
// begin, so there is no slack for a third line.
constexpr float kRunsTop = 888.0f;
constexpr float kPhotosTop = 1056.0f;
constexpr Vec2 kThumb{124.0f, 220.0f};
// Leaves 22 pixels between thumbnails. Six fit the column: the sixth starts at 50 + 5 × 146 = 780
// and ends at 904, while a seventh would end at 1050, past the page's width of 960.
constexpr float kThumbSpacing = 146.0f;
constexpr Place kNoPhotosLine = Place::At({0.0f, 0.0f}, {kLeft, kPhotosTop + 80.0f}, {kWidth, 160.0f});
// The viewer: the photo at twice its pixel size, its day, the way round and out.
constexpr int kViewerOrder = 24;
constexpr Place kViewerPlace = Place::At({0.5f, 0.0f}, {0.0f, 250.0f}, {960.0f, 1440.0f});
constexpr Place kViewerPhoto = Place::At({0.5f, 0.0f}, {0.0f, 90.0f}, {540.0f, 960.0f});
constexpr Place kViewerDay = Place::At({0.5f, 0.0f}, {0.0f, 1066.0f}, {700.0f, 70.0f});
// Centres the arrows on the photo's height: 505 + 130 / 2 = 570, and the photo's middle is 90 +
// 960 / 2 = 570. Change it together with kViewerPhoto.
constexpr float kViewerArrowsTop = 505.0f;
// Measured from the panel's middle to each arrow's middle. The inner edge is at 375 - 65 = 310,
// clear of the photo's half width of 270, and the outer edge at 440 stays inside the panel's 480.
constexpr float kViewerArrowSpread = 375.0f;
constexpr Vec2 kViewerButton{380.0f, 140.0f};
// Screenshot mode: the keep button beside the capture button, and the line saying what it did.
constexpr Place kKeepButton = Place::At({1.0f, 1.0f}, {-30.0f, -150.0f}, {380.0f, 140.0f});
constexpr Place kKeepNotice = Place::At({0.5f, 1.0f}, {0.0f, -400.0f}, {980.0f, 140.0f});
constexpr float kCaptionHeight = 60.0f;
// In canvas pixels, not page pixels: the page ends at 250 + 1480 = 1730, so the arrows stand 35
// pixels below it.
constexpr float kArrowsTop = 1765.0f;
constexpr float kArrowSpread = 300.0f;

constexpr std::string_view kChipSprite = "ui/button/cream";
constexpr std::string_view kPlateSprite = "ui/round/cream";
constexpr TextStyle kNameStyle{66.0f, Palette::kInk, true};
constexpr TextStyle kLine{42.0f, Palette::kInk, false};
constexpr TextStyle kCaption{44.0f, Palette::kPanelInk, true};
constexpr TextStyle kChipLevel{52.0f, Palette::kInk, true};
constexpr TextStyle kChipDay{30.0f, Palette::kPanelInk, false};
constexpr TextStyle kThumbDay{27.0f, Palette::kPanelInk, false};
constexpr TextStyle kViewerDayStyle{50.0f, Palette::kInk, true};

// Makes a single-line label that starts at the left edge of its place. Wrapping is off, so a
// caller that needs several lines must turn it on again, as Header does for the arrival text.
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
    // Returning the bottom of the caption lets the callers place their content relative to it, so
    // a new caption height moves the content along.
    return top + kCaptionHeight;
}

// Lives only while Build runs. Handlers that outlast it must capture the scene or a component by
// reference, never `this`.
class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow)
        : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

    AlbumRecorder& Recorder() {
        GameObject& object = scene_.CreateObject("AlbumRecorder");
        object.SetActive(false);  // it wakes once it knows the pets
        AlbumRecorder& recorder = object.AddComponent<AlbumRecorder>();
        // The pets' identifiers come from the roster's character data, in roster order. With no
        // roster in the scene the list stays empty, and DescribeState then reports an album
        // without pages.
        if (const auto* roster = scene_.FindComponent<CharacterDataManager>(true)) {
            for (const Character& row : roster->character) recorder.petIds.push_back(row.characterData->name);
        }
        object.SetActive(true);
        return recorder;
    }

    // Builds the screen's canvas and fills the component's widget pointers part by part. Header,
    // Story and Photos place their parts on the page panel, while Arrows uses the canvas because
    // its buttons lie below the page.
    AlbumScreen& Screen() {
        Canvas& canvas = kit_.AddCanvas("albumScreen", flow_.gameUI, kAlbumOrder, false);
        AlbumScreen& screen = canvas.gameObject().AddComponent<AlbumScreen>();
        screen.canvas = &canvas;
        GameObject& page = kit_.MenuPanel(canvas, kPagePlace, "Album");
        kit_.CloseButton("albumCloseButton", page).onClick.push_back([&screen] { screen.Close(); });
        Header(screen, page);
        Story(screen, page);
        Photos(screen, page);
        Arrows(screen, canvas.gameObject());
        return screen;
    }

    // Adds the two ways into the album: the home button opens it for all pets, the pet panel's
    // button for the pet shown there. Both handlers keep a reference to the screen, which must
    // therefore exist first and live as long as the buttons.
    void Openers(AlbumScreen& screen) {
        if (flow_.mainMenu) {
            kit_.IconButton("albumButton", flow_.mainMenu->gameObject(),
                            Place::At({1.0f, 0.0f}, {-kMargin, kHomeButtonTop}, kRoundSmall), Icon::Album,
                            Face::Lavender)
                .onClick.push_back([&screen] { screen.OpenAll(); });
        }
        GameObject* panel = scene_.Find("characterInfoPanel", true);
        const CharacterInfoUIManager* info = scene_.FindComponent<CharacterInfoUIManager>(true);
        // Without the pet panel or its manager only this second button is left out; the home
        // button above has already been added.
        if (!panel || !info) return;
        kit_.IconButton("petAlbumButton", *panel, kPanelButton, Icon::Album, Face::Lavender)
            .onClick.push_back([&screen, info] {
                // The current pet is read at the click, not when the button is built, so the
                // button follows whichever pet the panel shows. With no pet chosen the click does
                // nothing.
                if (info->curCharData) screen.OpenFor(info->curCharData->name);
            });
    }

    void Header(AlbumScreen& screen, GameObject& page) {
        GameObject& plate = kit_.Box("albumPetPlate", page, kPlate);
        kit_.Backdrop("albumPetPlateBackground", plate, kPlateSprite).raycastTarget = false;
        screen.petIcon = &kit_.Image("albumPetIcon", plate, Place::Centered({0.0f, -4.0f}, kHead), {});
        screen.petName = &LeftText(kit_, "albumPetName", page, kName, {}, kNameStyle);
        screen.arrival = &LeftText(kit_, "albumArrival", page, kArrival, {}, kLine);
        // Undoes the single-line setting of LeftText: the place is 110 pixels high, enough for two
        // lines of the 42 pixel text.
        screen.arrival->wrap = true;
    }

    void Story(AlbumScreen& screen, GameObject& page) {
        auto line = [&](const std::string& name, float top) -> UiText& {
            return LeftText(kit_, name, page, Place::At({0.0f, 0.0f}, {kLeft, top}, {kWidth, kLineHeight}),
                            {}, kLine);
        };
        const float names = Section(kit_, "albumNames", page, kNamesTop, "Names");
        // The screen's own array sets how many lines are built, so a longer array adds lines here
        // without any check that they still fit above Loves.
        for (std::size_t n = 0; n < screen.nameLines.size(); ++n)
            screen.nameLines[n] =
                &line("albumName" + std::to_string(n), names + kLineHeight * static_cast<float>(n));

        // Placed by hand rather than through Section, because the favourite stands on the same
        // line as its caption instead of under it.
        LeftText(kit_, "albumLovesCaption", page,
                 Place::At({0.0f, 0.0f}, {kLeft, kLovesTop}, {200.0f, kCaptionHeight}), "Loves", kCaption);
        screen.favourite =
            &LeftText(kit_, "albumLoves", page,
                      Place::At({0.0f, 0.0f}, {230.0f, kLovesTop}, {680.0f, kCaptionHeight}), {}, kLine);

        const float levels = Section(kit_, "albumLevels", page, kLevelsTop, "Levels");
        for (std::size_t n = 0; n < screen.levelChips.size(); ++n) {
            // Object names count from 1 while the slots count from 0, so albumLevel1 belongs to
            // levelChips[0].
            const std::string name = "albumLevel" + std::to_string(n + 1);
            const float left = kLeft + kLevelChipSpacing * static_cast<float>(n);
            GameObject& chip =
                kit_.Box(name, page, Place::At({0.0f, 0.0f}, {left, levels + 10.0f}, kLevelChip));
            UiImage& background = kit_.Backdrop(name + "Background", chip, kChipSprite);
            background.raycastTarget = false;
            AlbumScreen::LevelChip& slot = screen.levelChips[n];
            // Points to the background's object, not to the box around it. The number and the day
            // are built on the box, so switching this object off does not switch them off; their
            // texts have to be cleared separately.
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

    void Photos(AlbumScreen& screen, GameObject& page) {
        const float top = Section(kit_, "albumPhotos", page, kPhotosTop, "Photos");
        // Builds a fixed row of slots once; the screen reuses them for whichever pet it shows. The
        // frame carries both the picture and the button, so the whole thumbnail is the click
        // target.
        for (std::size_t n = 0; n < screen.photoSlots.size(); ++n) {
            const std::string name = "albumPhoto" + std::to_string(n + 1);
            const float left = kLeft + kThumbSpacing * static_cast<float>(n);
            AlbumScreen::PhotoSlot& slot = screen.photoSlots[n];
            GameObject& frame = kit_.Box(name, page, Place::At({0.0f, 0.0f}, {left, top + 8.0f}, kThumb));
            slot.picture = &frame.AddComponent<UiImage>();
            slot.picture->preserveAspect = true;
            slot.button = &frame.AddComponent<Button>();
            // Captures the slot's index by value, since `n` changes with the loop. It is a
            // position in the row, and ViewPhoto has to work out which photo that stands for.
            slot.button->onClick.push_back([&screen, n] { screen.ViewPhoto(n); });
            slot.more =
                &kit_.Text(name + "More", frame, Place::Centered({0.0f, 0.0f}, kThumb), {}, UiKit::kRibbon);
            slot.day = &kit_.Text(name + "Day", frame,
                                  Place::At({0.5f, 1.0f}, {0.0f, 66.0f}, {kThumb.x, 64.0f}), {}, kThumbDay);
            // Slots start hidden, so one that has no photo leaves no empty frame. Hiding the frame
            // hides its day and its "More" text too.
            frame.SetActive(false);
        }
        screen.noPhotos = &kit_.Text(
            "albumNoPhotos", page, kNoPhotosLine,
            "No photos yet. Keep one in screenshot mode: the camera button of the home.", UiKit::kBody);
    }

    // Builds the large view on a canvas of its own, with order 24 against the album page's 22, so
    // that it draws over the page. Nothing is returned: DescribeState finds the viewer through
    // AlbumPhotoViewer::i.
    void Viewer() {
        Canvas& canvas = kit_.AddCanvas("albumPhotoViewer", flow_.gameUI, kViewerOrder, false);
        AlbumPhotoViewer& viewer = canvas.gameObject().AddComponent<AlbumPhotoViewer>();
        viewer.canvas = &canvas;
        GameObject& root = kit_.MenuPanel(canvas, kViewerPlace, "Photo");
        viewer.picture = &kit_.Image("albumViewerPhoto", root, kViewerPhoto, {});
        viewer.picture->preserveAspect = true;
        viewer.day = &kit_.Text("albumViewerDay", root, kViewerDay, {}, kViewerDayStyle);
        viewer.previousButton =
            &kit_.IconButton("albumViewerPrevious", root,
                             Place::At({0.5f, 0.0f}, {-kViewerArrowSpread, kViewerArrowsTop}, kRoundSmall),
                             Icon::Back, Face::Sky);
        viewer.previousButton->onClick.push_back([&viewer] { viewer.Turn(-1); });
        viewer.nextButton =
            &kit_.IconButton("albumViewerNext", root,
                             Place::At({0.5f, 0.0f}, {kViewerArrowSpread, kViewerArrowsTop}, kRoundSmall),
                             Icon::Play, Face::Sky);
        viewer.nextButton->onClick.push_back([&viewer] { viewer.Turn(1); });
        // Both answers share one callback, and its flag tells them apart: true for the second
        // answer, Remove, and false for the first, Back. Swapping the two answers without swapping
        // the branches would make Back delete the photo.
        kit_.AnswerRow("albumViewerAnswers", root, 800.0f, kViewerButton, {"albumViewerClose", "Back"},
                       {"albumRemovePhoto", "Remove"},
                       [&viewer](bool remove) { remove ? viewer.RemoveShown() : viewer.Close(); });
    }

    void Camera() {
        Button* capture = flow_.takeScreenShotButton;
        // Screenshot mode is found as the parent of the capture button. If the button or its
        // parent is missing, the album simply gets no keep button, and AlbumCamera is never added.
        GameObject* mode = capture ? capture->gameObject().parent() : nullptr;
        if (!mode) return;
        AlbumCamera& camera = mode->AddComponent<AlbumCamera>();
        camera.keepButton = &kit_.TextButton("keepInAlbumButton", *mode, kKeepButton,
                                             std::string(AlbumCamera::kKeepLabel), Face::Lavender);
        camera.keepButton->onClick.push_back([&camera] { camera.KeepPhoto(); });
        // The button and the notice start hidden, and the camera component holds pointers to both
        // so that it can show them when they apply.
        camera.keepButton->gameObject().SetActive(false);
        GameObject& notice = kit_.Box("keepInAlbumNotice", *mode, kKeepNotice);
        kit_.Backdrop("keepInAlbumNoticeBackground", notice, kChipSprite).raycastTarget = false;
        camera.noticeText = &kit_.Text("keepInAlbumNoticeText", notice,
                                       Place::Centered({0.0f, -6.0f}, {920.0f, 110.0f}), {}, kLine);
        camera.notice = &notice;
        notice.SetActive(false);
    }

    void DeleteAll() {
        // Adds the photos to the step of "delete all" that removes the saved keys. The handler
        // captures the scene itself through an init capture, because `this` would dangle after
        // Build, and it looks up AlbumPhotos only when the step runs.
        flow_.deleteAllSteps.Register(DeleteAllSteps::Step::DeleteKeys,
                                      [&scene = scene_] { AlbumPhotos::Of(scene.services()).DeleteAll(); });
    }

    // Turning is relative: -1 for the previous page and +1 for the next. The page number's middle,
    // 1765 + 20 + 45 = 1830, matches the arrows' middle, 1765 + 65.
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

private:
    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
};

}  // namespace

void AlbumSceneBuilder::Build(Scene& scene, GameStateManager& flow) {
    Builder builder(scene, flow);
    builder.Recorder();
    // The screen must come before Openers, which binds its buttons to it.
    AlbumScreen& screen = builder.Screen();
    builder.Viewer();
    builder.Openers(screen);
    builder.Camera();
    builder.DeleteAll();
}

void AlbumSceneBuilder::DescribeState(nlohmann::json& state) {
    const AlbumRecorder* recorder = AlbumRecorder::i;
    // Without a recorder the state is left untouched, so the album's keys are absent rather than
    // null.
    if (!recorder) return;
    const KeyValueStore& store = *recorder->services().store;
    nlohmann::json& album = state["album"] = nlohmann::json::object();
    const AlbumPhotos photos = AlbumPhotos::Of(recorder->services());
    for (const std::string& petId : recorder->petIds) {
        // A pet counts as owned when the store has a key under its identifier; the others get no
        // page at all.
        if (!store.HasKey(petId)) continue;
        nlohmann::json& page = album[petId] = nlohmann::json::parse(recorder->Page(petId).ToJson());
        // Added after the parse, because assigning the parsed page replaces whatever the entry
        // held before.
        nlohmann::json& list = page["photos"] = nlohmann::json::array();
        for (const AlbumPhotos::Photo& photo : photos.List(petId))
            list.push_back({{"file", photo.file}, {"day", photo.day}});
    }
    const AlbumScreen* screen = AlbumScreen::i;
    state["albumShown"] = screen && screen->IsOpen() ? nlohmann::json(screen->shownPet()) : nlohmann::json();
    const AlbumPhotoViewer* viewer = AlbumPhotoViewer::i;
    state["albumPhotoShown"] =
        viewer && viewer->IsOpen() ? nlohmann::json(viewer->shownFile()) : nlohmann::json();
    nlohmann::json& files = state["albumFiles"] = nlohmann::json::array();
    std::error_code error;
    const std::filesystem::path& folder = recorder->services().albumFolder;
    // The error code forms keep a missing or unreadable folder from throwing here; the list of
    // files then stays an empty array.
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so sorting keeps the driver's output the same from run
        // to run.
        std::sort(names.begin(), names.end());
        for (std::string& name : names) files.push_back(std::move(name));
    }
    const AlbumCamera* camera = AlbumCamera::i;
    const bool noticed = camera && camera->notice && camera->noticeText && camera->notice->activeSelf();
    state["albumNotice"] = noticed ? nlohmann::json(camera->noticeText->text) : nlohmann::json();
}

}  // namespace qb
