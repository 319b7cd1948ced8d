#include "app/scenes/DecorationSceneBuilder.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/art/IconArt.h"
#include "app/scenes/UiKit.h"
#include "decoration/Decoration.h"
#include "decoration/DecorationArt.h"
#include "decoration/DecorationCatalogue.h"
#include "decoration/DecorationType.h"
#include "decoration/DecorationUIManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ParticleBurst.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"
#include "shell/SettingsUIManager.h"

namespace qb {
namespace {

using Icon = IconArt::Icon;
using Face = UiKit::Face;

// Decorations draw over the room's backdrop (layer -1, order 0) and under the pets (layer 0).
constexpr int kDecorationLayer = -1;
constexpr std::string_view kArrowBackSprite = "deco/arrowBack";

// The puff of smoke when the room shows another skin.
constexpr int kSmokeCount = 12;
constexpr float kSmokeMinSpeed = 0.8f, kSmokeMaxSpeed = 2.0f;
constexpr float kSmokeMinLifetime = 0.35f, kSmokeMaxLifetime = 0.6f;
constexpr float kSmokeStartSize = 0.8f, kSmokeEndSize = 0.3f;
constexpr float kSmokeSpin = 90.0f;
constexpr Color kSmokeColor = Color::White().WithAlpha(0.95f);

// The list of decorations: two columns of picture cards.
constexpr int kListColumns = 2;
constexpr Vec2 kCardSize{400.0f, 330.0f};
// Distance between the centres of neighbouring cards; less the card's own size it leaves a gap of
// 40 pixels both ways. It has to grow along with kCardSize or the cards will touch.
constexpr Vec2 kCardSpacing{440.0f, 370.0f};
constexpr float kCardsTop = 130.0f;
constexpr float kCardPictureInset = 34.0f;
constexpr float kCardLabelHeight = 70.0f;
constexpr float kCardLabelLift = 40.0f;
constexpr float kCardGap = 10.0f;  // between the picture and the name

// The editor's sheet, in its panel's pixels.
constexpr Place kTypeNamePlace = Place::At({0.5f, 0.0f}, {0.0f, 72.0f}, {560.0f, 76.0f});
constexpr Place kStagePlace = Place::At({0.5f, 0.0f}, {0.0f, 156.0f}, {300.0f, 220.0f});
constexpr float kStageInset = 14.0f;
constexpr Vec2 kArrowSize{150.0f, 150.0f};
constexpr float kArrowReach = 290.0f;  // from the middle to each arrow's centre
constexpr float kArrowCentreY = 266.0f;
constexpr Place kSkinNamePlace = Place::At({0.5f, 0.0f}, {0.0f, 382.0f}, {700.0f, 56.0f});
constexpr Place kCounterPlace = Place::At({0.5f, 0.0f}, {0.0f, 436.0f}, {200.0f, 40.0f});
constexpr float kActionRowY = 538.0f;  // centre of the buy, select and selected buttons
constexpr Vec2 kActionSize{340.0f, 116.0f};
constexpr float kBuyShift = 130.0f;  // the buy button leaves room for the price on its left
// Select takes Buy's place once a skin is bought: the second click of a quick double click on Buy
// must not choose the skin as well.
constexpr float kSelectSettleSeconds = 0.35f;
constexpr Vec2 kPriceSize{200.0f, 80.0f};
constexpr float kPriceShift = -190.0f;
constexpr float kPriceCoinSize = 84.0f;
constexpr TextStyle kTypeNameStyle{64.0f, Palette::kInk, true};
constexpr TextStyle kSkinNameStyle{50.0f, Palette::kPanelInk, true};
constexpr TextStyle kCounterStyle{38.0f, Palette::kPanelInk};
constexpr TextStyle kPriceStyle{62.0f, Palette::kInk, true};

// Copies each pixel to the opposite column and leaves the source as it was: in an image 4 wide,
// column 0 goes to 3 and column 1 to 2. Writing into a second image keeps columns from being
// overwritten before they are read.
PixelImage Mirrored(const PixelImage& image) {
    PixelImage mirrored(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) mirrored.Set(image.width() - 1 - x, y, image.At(x, y));
    }
    return mirrored;
}

class Builder {
public:
    Builder(Scene& scene, GameStateManager& flow)
        : scene_(scene), flow_(flow), sprites_(scene.services().sprites), kit_(scene, sprites_) {}

    void RegisterArt(const std::vector<DecorationDef>& decorations) {
        // Without a library nothing is registered, and the later steps that look sprites up test
        // the same pointer.
        if (!sprites_) return;
        for (const DecorationDef& decoration : decorations) {
            for (const DecorationSkins& skin : decoration.skins) DecorationArt::RegisterSkin(*sprites_, skin);
        }
        DecorationArt::RegisterEditorArt(*sprites_);
        // The recipe captures nothing, so it does not depend on the builder still being there when
        // it is run.
        sprites_->Register(kArrowBackSprite,
                           {[] { return Mirrored(IconArt::Draw(Icon::Play, IconArt::kPaintedSize)); }});
    }

    /// Each decoration under its area's scenery, configured before it wakes so it restores its saved skin.
    /// It wakes before it joins the scenery: the area not shown at launch restores its skins then too.
    void PlaceDecorations(const std::vector<DecorationDef>& decorations) {
        for (const DecorationDef& def : decorations) {
            GameObject& scenery = Scenery(def.area);
            GameObject& object = scene_.CreateObject(def.name);
            object.SetActive(false);
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sortingLayer = kDecorationLayer;
            renderer.sortingOrder = def.sortingOrder;
            Decoration& decoration = object.AddComponent<Decoration>();
            decoration.decorationSkins = def.skins;
            object.SetActive(true);
            object.SetParent(&scenery, false);
            object.transform().SetLocalPosition(def.position);
            object.transform().SetLocalScale({def.scale, def.scale});
            placed_.push_back({&decoration, def.area == SaveKeys::kBackyard});
            topOrder_ = std::max(topOrder_, def.sortingOrder);
        }
    }

    void BuildChooser() { chooser_ = &scene_.CreateObject("DecorationType").AddComponent<DecorationType>(); }

    /// The lists of decorations, one for each area: a card for each decoration, with its look, that
    /// opens the editor on it. The decorate button shows the list of the area the home shows.
    void FillList() {
        GameObject& panel = PanelOf(*flow_.decorateSubmenu);
        HidePlaceholders(panel, {"decorateSubmenuIcon", "decorateSubmenuLine"});
        GameObject& houseList = kit_.Filler("houseDecorationList", panel);
        GameObject& backyardList = kit_.Filler("backyardDecorationList", panel);
        backyardList.SetActive(false);
        int houseCards = 0, backyardCards = 0;
        for (const auto& [decoration, inBackyard] : placed_) {
            AddCard(inBackyard ? backyardList : houseList, *decoration,
                    inBackyard ? backyardCards++ : houseCards++);
        }
        if (flow_.decorateButton) {
            flow_.decorateButton->onClick.push_back([flow = &flow_, &houseList, &backyardList] {
                houseList.SetActive(!flow->OnBackyard);
                backyardList.SetActive(flow->OnBackyard);
            });
        }
    }

    /// The editor: the decoration's name, its previewed skin between two arrows, the skin's name and
    /// position, and the price with buy, select or selected below.
    void FillEditor() {
        GameObject& sheet = PanelOf(*flow_.decorate);
        HidePlaceholders(sheet, {"decorateLine"});

        GameObject& host = scene_.CreateObject("DecorationUIManager", &flow_.decorate->gameObject());
        host.SetActive(false);
        DecorationUIManager& editor = host.AddComponent<DecorationUIManager>();
        editor.sheet = sheet.GetComponent<UiRect>();
        editor.decoTypeName = &kit_.Text("decoTypeName", sheet, kTypeNamePlace, "", kTypeNameStyle);

        GameObject& stage = kit_.Box("decoStage", sheet, kStagePlace);
        kit_.Backdrop("decoStageBackground", stage, DecorationArt::kStageSprite).raycastTarget = false;
        editor.decoSkinPreview = &kit_.Image(
            "decoSkinPreview", stage,
            Place::Centered({}, kStagePlace.size - Vec2{2.0f * kStageInset, 2.0f * kStageInset}), "");

        editor.scrollBack = &Arrow("decoScrollBack", sheet, -1, editor);
        editor.scrollNext = &Arrow("decoScrollNext", sheet, +1, editor);
        editor.decoSkinName = &kit_.Text("decoSkinName", sheet, kSkinNamePlace, "", kSkinNameStyle);
        editor.decoSkinName->wrap = false;
        editor.decoCounter = &kit_.Text("decoCounter", sheet, kCounterPlace, "", kCounterStyle);

        editor.currentDecorationPrice =
            &kit_.Text("decoPrice", sheet, ActionPlace(kPriceShift, kPriceSize), "", kPriceStyle);
        editor.currentDecorationPrice->horizontal = TextAlign::Start;
        editor.currentDecorationPrice->wrap = false;
        kit_.Image("decoPriceCoin", editor.currentDecorationPrice->gameObject(),
                   {{0.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, -2.0f}, {kPriceCoinSize, kPriceCoinSize}},
                   UiKit::kCoinSprite);

        editor.buyButton = &kit_.TextButton("decoBuyButton", sheet, ActionPlace(kBuyShift, kActionSize),
                                            "Buy", Face::Gold, Icon::Shop);
        editor.buyButton->onClick.push_back([&editor] { editor.BuyDeco(); });
        editor.selectButton = &kit_.TextButton("decoSelectButton", sheet, ActionPlace(0.0f, kActionSize),
                                               "Select", Face::Mint, Icon::Paw);
        editor.selectButton->onClick.push_back([&editor] { editor.SelectDeco(); });
        editor.selectButton->settleSeconds = kSelectSettleSeconds;
        editor.selectedButton = &kit_.TextButton("decoSelectedButton", sheet, ActionPlace(0.0f, kActionSize),
                                                 "Selected", Face::Mint);
        editor.selectedButton->gameObject().SetActive(false);

        editor.smokeEffect = &Smoke();
        host.SetActive(true);
    }

private:
    /// The index-th card of a list: the decoration's selected look over its name.
    void AddCard(GameObject& list, Decoration& decoration, int index) {
        GameObject& object = decoration.gameObject();
        const int column = index % kListColumns, row = index / kListColumns;
        const Vec2 centre{(static_cast<float>(column) - 0.5f) * kCardSpacing.x,
                          kCardsTop + kCardSize.y * 0.5f + kCardSpacing.y * static_cast<float>(row)};
        const std::string name = "edit" + object.name() + "Button";
        Button& card = kit_.TextButton(name, list, {{0.5f, 0.0f}, {0.5f, 0.5f}, centre, kCardSize},
                                       object.name(), Face::Cream);
        // The name sits at the bottom of the card, under the decoration's picture.
        if (UiText* label = card.label()) {
            label->gameObject().GetComponent<UiRect>()->Pin(
                {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kCardLabelLift},
                {kCardSize.x - 2.0f * kCardPictureInset, kCardLabelHeight});
        }
        UiImage& picture = kit_.Image(
            name + "Picture", card.gameObject(),
            Place::At({0.5f, 0.0f}, {0.0f, kCardPictureInset},
                      {kCardSize.x - 2.0f * kCardPictureInset,
                       kCardSize.y - kCardLabelHeight - kCardLabelLift - kCardPictureInset - kCardGap}),
            decoration.selectedSkin);
        ShowSelectedSkin(picture, decoration);
        card.onClick.push_back([chooser = chooser_, flow = &flow_, &object] {
            chooser->OnClick(object);
            flow->Decorating();
        });
    }

    /// The scenery a decoration of the area stands in.
    GameObject& Scenery(const std::string& area) const {
        GameObject* scenery = area == SaveKeys::kBackyard ? flow_.backyard : flow_.room;
        if (!scenery)
            throw ContentError("The decorations need the home's House and Backyard; build the home first");
        return *scenery;
    }

    /// The panel the home builder put on the canvas, or the canvas itself when it has none.
    static GameObject& PanelOf(Canvas& canvas) {
        // Relies on the naming rule that a canvas called "decorate" has a child called
        // "decoratePanel". If either is renamed, the contents go straight onto the canvas.
        GameObject& root = canvas.gameObject();
        GameObject* panel = root.FindChild(root.name() + "Panel");
        return panel ? *panel : root;
    }

    /// The lines that stood in for the real contents.
    static void HidePlaceholders(GameObject& panel, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            // Placeholders are switched off rather than removed, and a name that is not found is
            // passed over.
            if (GameObject* placeholder = panel.FindChild(name)) placeholder->SetActive(false);
        }
    }

    static constexpr Place ActionPlace(float shift, Vec2 size) {
        return {{0.5f, 0.0f}, {0.5f, 0.5f}, {shift, kActionRowY}, size};
    }

    /// An arrow that steps the editor's preview by `step`; the back arrow points left.
    Button& Arrow(const std::string& name, GameObject& sheet, int step, DecorationUIManager& editor) {
        // The step sets both the side and the direction: -1 puts the arrow at x = -290 and +1 at
        // 290, and the same number later goes to Navigate.
        Button& arrow = kit_.IconButton(
            name, sheet,
            {{0.5f, 0.0f}, {0.5f, 0.5f}, {kArrowReach * static_cast<float>(step), kArrowCentreY}, kArrowSize},
            Icon::Play, Face::Sky);
        if (step < 0 && sprites_) {
            // The kit's icon is found by the button's name plus "Icon". If it is missing, or there
            // is no library, the back arrow keeps the unmirrored picture but still steps
            // backwards.
            if (GameObject* icon = arrow.gameObject().FindChild(name + "Icon")) {
                icon->GetComponent<UiImage>()->sprite = sprites_->Find(kArrowBackSprite);
            }
        }
        arrow.onClick.push_back([&editor, step] { editor.Navigate(step); });
        return arrow;
    }

    /// One puff, moved to whichever decoration changes; it flies over every decoration.
    ParticleBurst& Smoke() {
        ParticleBurst& smoke =
            scene_.CreateObject("decorationSmoke", flow_.room).AddComponent<ParticleBurst>();
        smoke.sprite = sprites_ ? sprites_->Find(DecorationArt::kSmokeSprite) : SpriteId{};
        smoke.count = kSmokeCount;
        smoke.minSpeed = kSmokeMinSpeed;
        smoke.maxSpeed = kSmokeMaxSpeed;
        smoke.minLifetime = kSmokeMinLifetime;
        smoke.maxLifetime = kSmokeMaxLifetime;
        smoke.startSize = kSmokeStartSize;
        smoke.endSize = kSmokeEndSize;
        smoke.maxSpin = kSmokeSpin;
        smoke.startColor = kSmokeColor;
        // The same colour with alpha 0, so a puff fades from 0.95 to nothing without changing hue.
        smoke.endColor = kSmokeColor.WithAlpha(0.0f);
        smoke.sortingLayer = kDecorationLayer;
        // Read when the editor is built, so a decoration placed after that with a higher order
        // would cover the smoke.
        smoke.sortingOrder = topOrder_ + 1;
        return smoke;
    }

    /// The card's picture follows the decoration's selection: after each edit and after deleting all data.
    void ShowSelectedSkin(UiImage& picture, const Decoration& decoration) {
        if (!sprites_) return;
        // Only later changes go through this; the first picture is the selectedSkin passed when
        // the image was made. The subscriptions keep references to the picture and the decoration,
        // so both must live as long as the events can fire.
        auto refresh = [&picture, &decoration, sprites = sprites_] {
            picture.sprite = sprites->Find(decoration.selectedSkin);
        };
        GameStateManager::OnDoneEditingDeco.Subscribe(refresh);
        SettingsUIManager::OnTitleScreenMenu.Subscribe(refresh);
    }

    Scene& scene_;
    GameStateManager& flow_;
    SpriteLibrary* sprites_;
    UiKit kit_;
    struct Placed {
        Decoration* decoration;
        bool inBackyard;
    };
    std::vector<Placed> placed_;
    DecorationType* chooser_ = nullptr;
    int topOrder_ = 0;
};

}  // namespace

void DecorationSceneBuilder::Build(Scene& scene, GameStateManager& flow, const ContentPaths& content) {
    // The catalogue is loaded and read before the builder touches the scene, so an exception from
    // a broken file leaves no half-built room behind.
    const ContentFile file = ContentFile::Load(content, DecorationCatalogue::kFile);
    const std::vector<DecorationDef> decorations = DecorationCatalogue::Read(file);

    Builder builder(scene, flow);
    builder.RegisterArt(decorations);
    builder.PlaceDecorations(decorations);
    builder.BuildChooser();
    builder.FillList();
    builder.FillEditor();
}

}  // namespace qb
