/*
 * Lays out, draws and serves the interface of one attached scene. Drawing and hit testing share
 * one walk: canvases in sorting order, then parents before children, so what is visited later lies
 * on top and the last hit wins. On a frame the scene calls in, a new press is matched to a
 * control, a held button is followed until its touch ends, and typing goes to the focused field.
 * The held button and the focused field are kept between frames as object ids and looked up again
 * before use, because their objects may go in the meantime. Attach must come before the frame
 * handling, which uses the scene unchecked.
 */
#include "platform/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/UiTransition.h"

namespace qb {
namespace {

bool IsLive(const Component* c) {
    return c && c->isActiveAndEnabled();
}

// A live control takes taps by itself, even with no picture or text that is a raycast target. A
// disabled image or text doesn't count, whatever its raycastTarget says.
bool IsHitTarget(const GameObject& object) {
    const auto* image = object.GetComponent<UiImage>();
    const auto* text = object.GetComponent<UiText>();
    return (IsLive(image) && image->raycastTarget) || (IsLive(text) && text->raycastTarget) ||
           IsLive(object.GetComponent<UiControl>());
}

/// The live control at or above the object, within its canvas.
UiControl* ControlOf(GameObject& object) {
    // A tap usually lands on a label or picture inside a button, so the search climbs from there.
    // The canvas object itself is still checked before the climb stops, and a control that isn't
    // live is passed over in favour of one further up.
    for (GameObject* o = &object; o; o = o->parent()) {
        if (auto* control = o->GetComponent<UiControl>(); IsLive(control)) return control;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

/// A text is drawn dimmed when it is the label of a button that is not interactable.
bool IsDimmedLabel(const UiText& text) {
    for (const GameObject* o = &text.gameObject(); o; o = o->parent()) {
        // The nearest button above decides, even when the answer is no: a text inside a button
        // that isn't its label keeps full strength.
        if (const auto* button = o->GetComponent<Button>())
            return !button->interactable() && button->label() == &text;
        if (o->GetComponent<Canvas>()) break;
    }
    return false;
}

/// The size of a field's count of its limit against its text's.
constexpr float kFieldCountScale = 0.7f;

// Touching an edge isn't enough: a rect whose right edge is at x = 0 is off screen, while one
// ending at x = 1 counts if it also overlaps vertically.
bool OnScreen(const ScreenRect& rect) {
    const Vec2 end = rect.max();
    return end.x > 0.0f && end.y > 0.0f && rect.position.x < Input::kReferenceSize.x &&
           rect.position.y < Input::kReferenceSize.y;
}

// Font sizes, outlines and padding follow the vertical scale alone. The absolute value keeps them
// positive when the object is mirrored.
float TextScale(const UiPlacement& placement) {
    return std::abs(placement.mapScale.y);
}

// Shrinks about the centre and stops at zero: 100 x 40 with margin 10 gives 80 x 20, and with
// margin 25 gives 50 x 0, still centred, rather than a negative height.
ScreenRect Inset(const ScreenRect& rect, float margin) {
    const Vec2 size{std::max(rect.size.x - 2 * margin, 0.0f), std::max(rect.size.y - 2 * margin, 0.0f)};
    return {rect.center() - size * 0.5f, size};
}

SpriteDraw ImageDraw(const UiImage& image, const UiPlacement& placement, const SpriteLibrary* sprites) {
    const ScreenRect rect = placement.Screen();
    SpriteDraw draw;
    draw.sprite = image.sprite;
    draw.pivot = {0.0f, 0.0f};
    draw.position = rect.position;
    draw.size = rect.size;
    draw.tint = image.color;
    // Screen() keeps sizes positive, so the mirroring of a negative scale has to be carried over
    // as flips.
    draw.flipX = placement.mapScale.x < 0.0f;
    draw.flipY = placement.mapScale.y < 0.0f;
    // Stays zero without a library or a sprite, which makes the aspect fit below fall back to
    // filling the rect and avoids dividing by zero.
    const Vec2 native = sprites && image.sprite ? sprites->WorldSize(image.sprite) : Vec2{};
    if (image.preserveAspect && native.x > 0.0f && native.y > 0.0f) {
        // The tighter side sets the size and the pivot shares out what is left over. A 2 x 2
        // sprite in a 200 x 100 rect fits at min(100, 50) = 50, so it is drawn 100 x 100; with a
        // pivot of 0.5 it starts 50 pixels in from the left.
        const float fit = std::min(rect.size.x / native.x, rect.size.y / native.y);
        const auto* uiRect = image.gameObject().GetComponent<UiRect>();
        const Vec2 pivot = uiRect ? uiRect->pivot : Vec2{0.5f, 0.5f};
        draw.size = native * fit;
        draw.position = rect.position + Vec2::Scale(rect.size - draw.size, pivot);
    }
    if (placement.rotation != 0.0f) {
        // About the picture's middle; the screen turns clockwise where transforms turn the other way.
        draw.pivot = {0.5f, 0.5f};
        // The position was the top left corner; with the pivot now in the middle it must move by
        // half the size, or the picture would shift as soon as it turned.
        draw.position += draw.size * 0.5f;
        draw.rotation = -placement.rotation;
    }
    return draw;
}

TextDraw LabelDraw(const UiText& text, const UiPlacement& placement) {
    const ScreenRect rect = placement.Screen();
    const float scale = TextScale(placement);
    TextDraw draw;
    draw.runs = text.Runs();
    draw.boxPosition = rect.position;
    draw.boxSize = rect.size;
    draw.fontSize = text.fontSize * scale;
    draw.horizontal = text.horizontal;
    draw.vertical = text.vertical;
    draw.wrap = text.wrap;
    draw.alpha = IsDimmedLabel(text) ? UiControl::kUnusableLabelAlpha : 1.0f;
    draw.outline = text.outline;
    draw.outlineWidth = text.outlineWidth * scale;
    return draw;
}

// The padding is scaled with the text, so the gap keeps its proportion to the letters. Unlike a
// label, a field is dimmed by its own interactable state.
TextDraw FieldDraw(const InputField& field, const UiPlacement& placement) {
    const float scale = TextScale(placement);
    const ScreenRect box = Inset(placement.Screen(), field.padding * scale);
    TextDraw draw;
    draw.runs = field.DisplayRuns();
    draw.boxPosition = box.position;
    draw.boxSize = box.size;
    draw.fontSize = field.fontSize * scale;
    draw.horizontal = field.horizontal;
    draw.vertical = TextAlign::Center;
    draw.wrap = false;
    draw.alpha = field.interactable() ? 1.0f : UiControl::kUnusableLabelAlpha;
    return draw;
}

}  // namespace

// Both callbacks hold a pointer to this object, so Detach must run before it is destroyed or moves
// on to another scene. Any hold or focus from an earlier scene is dropped, since its ids mean
// nothing here.
void UiSystem::Attach(Scene& scene) {
    scene_ = &scene;
    held_.reset();
    focusedField_ = {};
    scene.SetInterfaceStage([this](bool pressBegan) { return HandleFrame(pressBegan); });
    scene.services().input.SetInterfaceHitTest([this](Vec2 point) { return IsOverInterface(point); });
}

void UiSystem::Detach() {
    if (!scene_) return;
    scene_->SetInterfaceStage(nullptr);
    scene_->services().input.SetInterfaceHitTest(nullptr);
    scene_ = nullptr;
}

// Takes every canvas that is shown; the overload below lets the caller choose among them.
template <class Visit>
void UiSystem::WalkShown(Visit&& visit, ObjectId pressed, bool drawing) const {
    WalkShown(std::forward<Visit>(visit), pressed, drawing, [](const Canvas&) { return true; });
}

template <class Visit, class Include>
void UiSystem::WalkShown(Visit&& visit, ObjectId pressed, bool drawing, Include&& include) const {
    if (!scene_) return;
    std::vector<std::pair<int, GameObject*>> canvases;
    scene_->ForEachObject([&](GameObject& object) {
        const auto* canvas = object.GetComponent<Canvas>();
        if (!canvas || !include(*canvas)) return;
        const auto* transition = object.GetComponent<UiTransition>();
        // A closing canvas may no longer count as drawn, yet has to stay visible until its
        // transition ends. This holds for drawing walks only, so a walk for anything else doesn't
        // find a canvas that is merely fading out.
        const bool fadingOut = drawing && transition && transition->IsClosing() && object.activeInHierarchy();
        if (canvas->IsDrawn() || fadingOut) canvases.emplace_back(canvas->sortingOrder, &object);
    });
    // Stable, so canvases with equal sorting orders keep the scene's object order; otherwise their
    // overlap could change between walks.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const std::pair<int, GameObject*>& entry : canvases) {
        GameObject& canvas = *entry.second;
        const UiPlacement root = UiRect::Root();
        const UiTransition* transition = drawing ? canvas.GetComponent<UiTransition>() : nullptr;
        const float alpha = transition ? transition->Alpha() : 1.0f;
        // The canvas object is visited too, at the full reference screen, so an image or control
        // placed directly on it works and lies beneath its children.
        visit(canvas, root, alpha);
        WalkBelow(canvas, root, pressed, transition, drawing, alpha, visit);
    }
}

template <class Visit>
void UiSystem::WalkBelow(GameObject& object, const UiPlacement& placement, ObjectId pressed,
                         const UiTransition* transition, bool drawing, float alpha, Visit& visit) const {
    for (Transform* childTransform : object.transform().children()) {
        GameObject& child = childTransform->gameObject();
        // A canvas below is a screen of its own, drawn in its own turn.
        if (!child.activeInHierarchy() || child.GetComponent<Canvas>()) continue;
        const auto* button = child.GetComponent<Button>();
        // Press feedback and transition scaling are left out of walks that don't draw, so layout
        // and hit areas hold still while a picture shrinks or slides.
        float scale = button && drawing ? button->FeedbackScale(child.id() == pressed) : 1.0f;
        Vec2 offset;
        if (transition && transition->IsPanel(child)) {
            // The factors multiply: a button that is also the panel, at feedback 0.9 and panel
            // scale 0.5, is drawn at 0.45. Children inherit the result through the placement.
            scale *= transition->PanelScale();
            offset = transition->PanelOffset();
        }
        const UiPlacement childPlacement = UiRect::Place(child, placement, scale, offset);
        visit(child, childPlacement, alpha);
        WalkBelow(child, childPlacement, pressed, transition, drawing, alpha, visit);
    }
}

GameObject* UiSystem::TopmostAt(Vec2 point) const {
    GameObject* topmost = nullptr;
    // Each later hit replaces the earlier one, which leaves the one drawn last. Plain pictures and
    // texts count as well, so they can cover a control beneath them.
    WalkShown([&](GameObject& object, const UiPlacement& placement, float) {
        if (IsHitTarget(object) && placement.Screen().Contains(point)) topmost = &object;
    });
    return topmost;
}

UiControl* UiSystem::ControlAt(Vec2 point) const {
    GameObject* hit = TopmostAt(point);
    return hit ? ControlOf(*hit) : nullptr;
}

bool UiSystem::IsTextFieldAt(Vec2 point) const {
    const UiControl* control = ControlAt(point);
    return control && control->kind() == ControlKind::InputField && control->IsUsable();
}

// Null when nothing has focus, no scene is attached, or the focused object or its field has gone.
InputField* UiSystem::FocusedField() const {
    GameObject* object = focusedField_ && scene_ ? scene_->Resolve(focusedField_) : nullptr;
    return object ? object->GetComponent<InputField>() : nullptr;
}

void UiSystem::FillDrawList(DrawList& list) const {
    FillCanvases(list, [](const Canvas& canvas) { return !canvas.worldLayer; });
}

// Gives one list for each world layer that a canvas names, so the caller can draw it between the
// world's own layers. A layer whose canvases are all hidden still gets an entry, with an empty
// list.
std::map<int, DrawList> UiSystem::FillWithinWorld() const {
    std::map<int, DrawList> byLayer;
    if (!scene_) return byLayer;
    scene_->ForEachObject([&](GameObject& object) {
        const auto* canvas = object.GetComponent<Canvas>();
        if (canvas && canvas->worldLayer) byLayer.try_emplace(*canvas->worldLayer);
    });
    for (auto& entry : byLayer) {
        const int layer = entry.first;
        // A canvas without a world layer never equals a number here, so it stays in the list that
        // FillDrawList makes.
        FillCanvases(entry.second, [layer](const Canvas& canvas) { return canvas.worldLayer == layer; });
    }
    return byLayer;
}

template <class Include>
void UiSystem::FillCanvases(DrawList& list, Include&& include) const {
    const ObjectId pressed = held_ ? held_->button : ObjectId{};
    WalkShown(
        [&](GameObject& object, const UiPlacement& placement, float alpha) {
            const auto* control = object.GetComponent<UiControl>();
            const bool unusableLook = control && !control->interactable();
            // On one object the picture goes in first, then text, then field content, so that
            // words lie over their own background.
            if (const auto* image = object.GetComponent<UiImage>(); IsLive(image) && image->sprite) {
                SpriteDraw draw = ImageDraw(*image, placement, sprites_);
                // The dimming factors combine: an opaque picture on an unusable control at
                // transition alpha 0.5 is drawn at 0.5 * 0.5 = 0.25. Only the draw's copy of the
                // tint changes, not the image's colour.
                if (unusableLook) draw.tint.a *= UiControl::kUnusableImageAlpha;
                draw.tint.a *= alpha;
                list.Add(draw);
            }
            if (const auto* text = object.GetComponent<UiText>(); IsLive(text) && !text->text.empty()) {
                TextDraw draw = LabelDraw(*text, placement);
                draw.alpha *= alpha;
                list.Add(draw);
            }
            if (const auto* field = object.GetComponent<InputField>(); IsLive(field)) {
                TextDraw draw = FieldDraw(*field, placement);
                draw.alpha *= alpha;
                list.Add(draw);
                // The count reuses the field's draw, keeping its box and its already faded alpha,
                // and changes only text, side and size: a field at font size 40 shows its count at
                // 28.
                if (std::string count = field->CountText(); !count.empty()) {
                    draw.runs = {{std::move(count), field->placeholderColor}};
                    draw.horizontal = TextAlign::End;
                    draw.fontSize *= kFieldCountScale;
                    list.Add(draw);
                }
            }
        },
        pressed, true, include);
}

std::vector<SpriteId> UiSystem::ShownSprites() const {
    std::vector<SpriteId> sprites;
    WalkShown([&](GameObject& object, const UiPlacement&, float) {
        if (const auto* image = object.GetComponent<UiImage>(); IsLive(image) && image->sprite) {
            sprites.push_back(image->sprite);
        }
    });
    return sprites;
}

// Unlike ShownSprites, this includes images that are hidden or disabled.
std::vector<SpriteId> UiSystem::EverySprite() const {
    std::vector<SpriteId> sprites;
    if (!scene_) return sprites;
    scene_->ForEachObject([&](GameObject& object) {
        if (const auto* image = object.GetComponent<UiImage>(); image && image->sprite) {
            sprites.push_back(image->sprite);
        }
    });
    return sprites;
}

// Names may repeat, for instance on several screens, so a shown control wins over a hidden one
// wherever it comes in the order. Among equals the first found is returned.
UiControl* UiSystem::FindControl(std::string_view name) const {
    if (!scene_) return nullptr;
    UiControl* shown = nullptr;
    UiControl* hidden = nullptr;
    scene_->ForEachObject([&](GameObject& object) {
        if (shown || object.name() != name) return;
        UiControl* control = object.GetComponent<UiControl>();
        if (!control) return;
        if (control->IsShown()) {
            shown = control;
        } else if (!hidden) {
            hidden = control;
        }
    });
    return shown ? shown : hidden;
}

bool UiSystem::IsOnScreen(const UiControl& control) {
    return OnScreen(UiRect::PlacementOf(control.gameObject()).Screen());
}

std::vector<ControlInfo> UiSystem::ShownControls() const {
    std::vector<ControlInfo> controls;
    WalkShown([&](GameObject& object, const UiPlacement& placement, float) {
        // Being on a shown canvas isn't enough: a control scrolled or moved wholly outside the
        // reference screen is left out. Unusable ones stay in, with their reason.
        if (const UiControl* control = object.GetComponent<UiControl>();
            IsLive(control) && OnScreen(placement.Screen())) {
            controls.push_back({object.name(), control->LabelText(), control->kind(), control->IsUsable(),
                                control->whyNotInteractable()});
        }
    });
    return controls;
}

bool UiSystem::HandlePress() {
    Input& input = scene_->services().input;
    // The press is the interface's when it landed on it, even if what it landed on has gone since.
    const bool landedOnInterface = input.IsPointerOverInterface();
    GameObject* hit = landedOnInterface ? TopmostAt(input.PointerPosition()) : nullptr;
    UiControl* control = hit ? ControlOf(*hit) : nullptr;
    // Pressing anywhere but on the focused field ends its edit, including a press on the world, so
    // this comes before the early return. Pressing the same field again leaves the edit running.
    if (InputField* focused = FocusedField(); focused && focused != control) focused->EndEdit();
    if (!landedOnInterface) return false;
    if (control) input.MarkPressTakenByControl();
    // An unusable control still takes the press, so the world below doesn't react to it. A note is
    // given only if the control has a reason to tell and a handler is set.
    if (!control || !control->IsUsable()) {
        if (control && control->IsShown() && !control->whyNotInteractable().empty() && refusalNote_)
            refusalNote_(*control);
        return true;
    }
    if (control->kind() == ControlKind::Button) {
        // A button that hasn't settled takes the press without being held, so letting go won't
        // click it.
        if (!static_cast<Button*>(control)->IsSettled()) return true;
        // Nothing is clicked yet. The finger is remembered along with the button, so that another
        // finger's release can't finish this hold; the touch list must have an entry here.
        held_ = HeldButton{control->gameObject().id(), input.Touches().front().fingerId};
    } else {
        static_cast<InputField*>(control)->Focus();
        focusedField_ = control->gameObject().id();
    }
    return true;
}

bool UiSystem::HandleFrame(bool pressBegan) {
    // The press comes first, so a tap that begins and ends within one frame is held here and
    // clicked by the next call. A field focused by this press likewise gets this frame's typing.
    const bool taken = pressBegan && HandlePress();
    FinishHeldButton();
    DeliverTyping();
    return taken;
}

void UiSystem::FinishHeldButton() {
    if (!held_) return;
    const auto& touches = scene_->services().input.Touches();
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& t) { return t.fingerId == held_->fingerId; });
    if (touch != touches.end() && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
        return;  // still held
    }
    // Copied because the reset destroys the stored value. The hold is over before Click runs, so
    // whatever the click sets off finds no button held.
    const HeldButton released = *held_;
    held_.reset();
    // A touch that vanished or was cancelled is no click; only a proper release goes on.
    if (touch == touches.end() || touch->phase == TouchPhase::Canceled) return;
    GameObject* object = scene_->Resolve(released.button);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    // The release must land on the same button again, so sliding off before letting go calls the
    // click off, as does something else now covering that spot.
    if (button && ControlAt(touch->position) == button) button->Click();
}

void UiSystem::DeliverTyping() {
    if (!focusedField_) return;
    Input& input = scene_->services().input;
    InputField* field = FocusedField();
    // There is no field left to end the edit, so text input has to be switched off here.
    if (!field) {  // the field's object went while it was being edited
        focusedField_ = {};
        input.SetTextInputWanted(false);
        return;
    }
    // A field that was hidden or made unusable during the edit ends it instead of taking more
    // typing.
    if (!field->IsUsable()) {
        field->EndEdit();
    } else {
        field->ApplyTyping(input);
    }
    // Covers the ways an edit can end: here, during ApplyTyping, or in HandlePress earlier in the
    // frame.
    if (!field->focused()) focusedField_ = {};
}

}  // namespace qb
