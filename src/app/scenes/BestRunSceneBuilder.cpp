/*
 * Hangs the run's record components under the play area and hands them the objects they drive.
 * Build registers the art first, then makes the recorder, since the ghost and the game-over
 * summary keep pointers to it, and the summary points to the ghost as well. The ghost's look, the
 * marks, the flash and the banner start hidden and wait for their components to show them.
 * DescribeState finds the components again by walking the children of the active play area, so the
 * parent given to each one here matters to it.
 */
#include "app/scenes/BestRunSceneBuilder.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/UiKit.h"
#include "pets/CharacterTemplate.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "run/BestRunGhost.h"
#include "run/NewBestMoment.h"
#include "run/PlayAreaManager.h"
#include "run/RecordArt.h"
#include "run/RecordMarks.h"
#include "run/RunLayers.h"
#include "run/RunRecorder.h"
#include "run/RunSummary.h"
#include "run/RunTuning.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

// Layout, in reference pixels (1080 × 1920, y down).
constexpr Vec2 kMarkLabelSize{420.0f, 60.0f};
constexpr TextStyle kMarkLabelStyle{40.0f, Color::White(), true, Palette::kInk.WithAlpha(0.8f), 4.0f};
constexpr TextStyle kBannerStyle{120.0f, Palette::kGoldLight, true, Palette::kInk.WithAlpha(0.9f), 9.0f};
constexpr float kBannerTop = 370.0f;   // just under the HUD's band, over the bonus popups
constexpr float kSummaryTop = 670.0f;  // in the game-over panel
// Space between the caption's bottom edge and the picture: the caption ends at 670 - 8 = 662 and,
// being 50 high, starts at 612.
constexpr float kSummaryCaptionGap = 8.0f;
/// The marks draw over the tower's walls and ledges, under everything on the floors.
constexpr int kMarkOrder = 100;
/// The flag stands this far in from the right wall's inner face, in world units.
constexpr float kFlagInset = 1.4f;

class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow)
        : scene_(scene), flow_(flow), kit_(scene, scene.services().sprites) {}

    // The stamp is stored with the recorder and given to the ghost as well. Build passes both the
    // same value, so that a recording and the floors being climbed can be compared.
    RunRecorder& Recorder(std::uint32_t contentStamp) {
        RunRecorder& recorder =
            scene_.CreateObject("RunRecorder", flow_.playArea).AddComponent<RunRecorder>();
        recorder.contentStamp = contentStamp;
        return recorder;
    }

    BestRunGhost& Ghost(const RunRecorder& recorder, std::uint32_t contentStamp, float runnerScale) {
        GameObject& root = scene_.CreateObject("BestRunGhost", flow_.playArea);
        BestRunGhost& ghost = root.AddComponent<BestRunGhost>();
        // Only a pointer is kept, so the recorder has to live as long as the ghost.
        ghost.recorder = &recorder;
        ghost.contentStamp = contentStamp;
        ghost.rootScale = runnerScale;
        ghost.lookScale = CharacterTemplate::kLookScale;
        // The picture sits on a child object. It can then be switched off while the ghost's own
        // object stays active and its component keeps running.
        auto& look = scene_.CreateObject("BestRunGhostLook", &root).AddComponent<SpriteRenderer>();
        look.sortingLayer = RunDrawLayers::kGhost;
        look.gameObject().SetActive(false);
        ghost.look = &look;
        return ghost;
    }

    void Marks(const TowerTuning& tower) {
        SpriteLibrary* sprites = scene_.services().sprites;
        GameObject& root = scene_.CreateObject("RecordMarks", flow_.playArea);
        RecordMarks& marks = root.AddComponent<RecordMarks>();
        marks.camera = scene_.mainCamera();
        // Half of the wall's thickness reaches inwards from halfWidth. With a half width of 5 and
        // walls 1 thick, the inner face is at 4.5, the flag at 4.5 - 1.4 = 3.1 and the line is 9
        // wide.
        const float inner = tower.halfWidth - tower.wallThickness * 0.5f;
        marks.flagX = inner - kFlagInset;
        // The line's sprite depends on the tower's inner width, so it is requested here rather
        // than by a fixed name. Without a sprite library the name stays empty and is not looked
        // up; the renderers below get a default SpriteId.
        const std::string line = sprites ? RecordArt::LineSprite(*sprites, inner * 2.0f) : std::string();
        // The labels belong to the world: drawn within it, so the HUD's band covers them as it covers
        // their marks.
        Canvas& labels = kit_.AddCanvas("recordMarkLabels", &flow_.playAreaUI->gameObject(),
                                        flow_.playAreaUI->sortingOrder, true);
        labels.worldLayer = RunDrawLayers::kRunner;
        // Both marks are built alike, and comparing the pointer with marks.best only decides the
        // name. The pointers lead into the component, so the assignments below fill its own
        // fields.
        for (RecordMarks::Mark* mark : {&marks.best, &marks.today}) {
            const std::string name = mark == &marks.best ? "bestMark" : "todayMark";
            GameObject& object = scene_.CreateObject(name, &root);
            mark->line = &object.AddComponent<SpriteRenderer>(sprites ? sprites->Find(line) : SpriteId{});
            GameObject& flag = scene_.CreateObject(name + "Flag", &object);
            flag.transform().SetLocalPosition({marks.flagX, 0.0f});
            mark->flag =
                &flag.AddComponent<SpriteRenderer>(sprites ? sprites->Find(RecordArt::kFlag) : SpriteId{});
            for (SpriteRenderer* sprite : {mark->line, mark->flag}) {
                sprite->sortingLayer = RunDrawLayers::kTower;
                sprite->sortingOrder = kMarkOrder;
            }
            object.SetActive(false);
            // The pivot {1, 0.5} puts the label's right edge, at half its height, on the point it
            // is moved to. With the text aligned to the end, the words finish there whatever their
            // length.
            UiText& label = kit_.Text(name + "Label", labels.gameObject(),
                                      {{0.0f, 0.0f}, {1.0f, 0.5f}, {}, kMarkLabelSize}, "", kMarkLabelStyle);
            label.horizontal = TextAlign::End;
            label.wrap = false;
            label.raycastTarget = false;
            // Hidden separately from the mark, because the label belongs to the canvas and not to
            // the mark's object; whoever shows or hides a mark must switch both.
            label.gameObject().SetActive(false);
            mark->label = &label;
        }
    }

    // The component stands under the play area while the flash and the banner are on the run's
    // controls, so it reaches them through pointers. Neither takes touches, which would otherwise
    // be kept from the controls beneath.
    void Moment() {
        GameObject& controls = flow_.playAreaUI->gameObject();
        NewBestMoment& moment =
            scene_.CreateObject("NewBestMoment", flow_.playArea).AddComponent<NewBestMoment>();
        UiImage& flash = kit_.Backdrop("newBestFlash", controls, RecordArt::kFlash);
        flash.raycastTarget = false;
        moment.flash = &flash;
        UiText& banner = kit_.Text("newBestBanner", controls,
                                   Place::At({0.5f, 0.0f}, {0.0f, kBannerTop}, {960.0f, 150.0f}), "New best!",
                                   kBannerStyle);
        banner.wrap = false;
        banner.raycastTarget = false;
        moment.banner = &banner;
        flash.gameObject().SetActive(false);
        banner.gameObject().SetActive(false);
    }

    void Summary(const RunRecorder& recorder, const BestRunGhost& ghost) {
        GameObject* panel = scene_.Find("gameOverPanel", true);
        // Without the game-over panel there is no summary; the recorder, the ghost and the marks
        // work without it.
        if (!panel) return;
        // The picture's box takes its size from RunSummary's own constants, so a change there
        // resizes the box and the caption's width together.
        const Vec2 size{static_cast<float>(RunSummary::kWidth), static_cast<float>(RunSummary::kHeight)};
        UiText& caption =
            kit_.Text("gameOverClimbCaption", *panel,
                      {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, kSummaryTop - kSummaryCaptionGap}, {size.x, 50.0f}},
                      "", UiKit::kBody);
        caption.richText = true;
        caption.fontSize = 36.0f;
        RunSummary& summary = panel->AddComponent<RunSummary>();
        summary.caption = &caption;
        summary.recorder = &recorder;
        summary.ghost = &ghost;
        summary.picture =
            &kit_.Image("gameOverClimb", *panel, Place::At({0.5f, 0.0f}, {0.0f, kSummaryTop}, size), "");
    }

private:
    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
};

}  // namespace

void BestRunSceneBuilder::Build(Scene& scene, GameStateManager& flow, const RunTuning& tuning,
                                std::uint32_t contentStamp) {
    // Must come before Marks and Moment, which refer to this art by name.
    if (SpriteLibrary* sprites = scene.services().sprites) RecordArt::RegisterAll(*sprites);
    Builder builder(scene, flow);
    RunRecorder& recorder = builder.Recorder(contentStamp);
    BestRunGhost& ghost = builder.Ghost(recorder, contentStamp, tuning.runner.scale);
    builder.Marks(tuning.tower);
    builder.Moment();
    builder.Summary(recorder, ghost);
}

void BestRunSceneBuilder::DescribeState(nlohmann::json& state) {
    const PlayAreaManager* area = PlayAreaManager::i;
    // Outside a run the state gets no "records" key at all, rather than an empty one.
    if (!area || !area->isActiveAndEnabled()) return;
    nlohmann::json records;
    // Looks at direct children only, so a component moved deeper in the hierarchy would drop out
    // of the state without any error.
    for (const Transform* part : area->transform().children()) {
        const GameObject& child = part->gameObject();
        if (const auto* ghost = child.GetComponent<BestRunGhost>()) {
            nlohmann::json about = {{"shown", ghost->shown()},
                                    {"poses", ghost->recording() ? ghost->recording()->poses.size() : 0}};
            // The position is reported only while the ghost is drawn, so readers must expect x and
            // y to be missing.
            if (ghost->shown()) {
                const Vec2 at = child.transform().position();
                about["x"] = at.x;
                about["y"] = at.y;
            }
            records["ghost"] = about;
        }
        if (const auto* recorder = child.GetComponent<RunRecorder>())
            records["recorded"] = {{"poses", recorder->recording().poses.size()},
                                   {"hits", recorder->recording().hits.size()},
                                   {"seconds", recorder->runSeconds()}};
        if (const auto* marks = child.GetComponent<RecordMarks>()) {
            records["best"] = {{"score", marks->best.score}, {"passed", marks->best.passed}};
            records["today"] = {{"score", marks->today.score}, {"passed", marks->today.passed}};
        }
        if (const auto* moment = child.GetComponent<NewBestMoment>())
            records["newBest"] = {{"toBeat", moment->bestToBeat()}, {"raised", moment->raised()}};
    }
    state["records"] = records;
}

}  // namespace qb
