// The interface as a whole: draws the shown canvases, routes the pointer and typing to their
// controls, answers whether a point is over the interface, and finds controls by name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ObjectId.h"
#include "platform/UiControl.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;
class InputField;
class Scene;
class SpriteLibrary;
class UiTransition;
struct UiPlacement;

/// A control as the script driver lists it.
struct ControlInfo {
    std::string name;   ///< the object's name
    std::string label;  ///< a button's label text, a field's content
    ControlKind kind = ControlKind::Button;
    bool usable = false;
    std::string whyNot;  ///< what a tap says while it is not usable
    bool operator==(const ControlInfo&) const = default;
};

/// Owned by the app, attached to one scene at a time. A press goes to the topmost interface
/// element under it: elements draw (and stack) by canvas order, then hierarchy order. An element
/// is an image or text that is a raycast target, a button or a text field, enabled and on an
/// active object of a shown canvas. The press reaches the nearest button or field at or above
/// that element; a tap clicks a button when released over it (a button not yet settled takes the
/// press and does nothing), focuses a field at once, and ends
/// the editing of any other focused field. Whether a press is the interface's is decided as it
/// lands (Input::IsPointerOverInterface); a press on a control is marked taken by it
/// (Input::PressTakenByControl), so a quick click that hides its button in the frame of the press
/// still reaches nothing else.
class UiSystem {
public:
    UiSystem() = default;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// Takes the scene's interface stage (presses, releases and typing, every frame) and the
    /// input's interface hit test. Attach to the next scene once the old one is gone; Detach first
    /// when the UiSystem goes before its scene.
    void Attach(Scene& scene);
    void Detach();
    /// Called with the control when a press lands on it while it cannot be used and it says why.
    void SetRefusalNote(std::function<void(const UiControl&)> note) { refusalNote_ = std::move(note); }
    /// Sprite sizes, for images that keep their aspect; without them such images fill their rect.
    void SetSpriteLibrary(const SpriteLibrary* sprites) { sprites_ = sprites; }

    /// Whether the reference point is over an interface element.
    bool IsOverInterface(Vec2 point) const { return TopmostAt(point) != nullptr; }
    /// Whether a press at the reference point would focus a text field: a phone must open its
    /// keyboard while the tap is still being handled, before the game sees the press.
    bool IsTextFieldAt(Vec2 point) const;
    /// Adds every shown image, text and field of the canvases drawn over the world, in drawing
    /// order; call after the world is drawn.
    void FillDrawList(DrawList& list) const;
    /// The same for the canvases drawn within the world, by the world layer they go under.
    std::map<int, DrawList> FillWithinWorld() const;
    /// The sprites of the shown images, in drawing order, without painting any.
    std::vector<SpriteId> ShownSprites() const;
    /// The sprites of every image, shown or hidden, in the scene's order, without painting any: the
    /// screens that may be opened next.
    std::vector<SpriteId> EverySprite() const;
    /// The control on an object of this name: a shown one first, else a hidden one (which
    /// refuses to be used); nullptr when there is none.
    UiControl* FindControl(std::string_view name) const;
    /// The shown controls a finger could reach, in drawing order: one slid or placed wholly off the
    /// reference screen is left out.
    std::vector<ControlInfo> ShownControls() const;
    /// Whether any of the control's settled rect lies on the reference screen.
    static bool IsOnScreen(const UiControl& control);

private:
    struct HeldButton {
        ObjectId button;
        int fingerId = 0;
    };

    /// Calls visit(object, placement, alpha) for every active object on a shown canvas, in drawing
    /// order. Taps are found on the settled layout, so a tap lands where a control is going even
    /// while it still moves; `drawing` adds the motion: buttons at their press feedback (the held
    /// one `pressed`), panels where their canvas's transition has them, and the canvases still
    /// fading out after being hidden.
    template <class Visit>
    void WalkShown(Visit&& visit, ObjectId pressed = {}, bool drawing = false) const;
    /// The same for the canvases `include` takes.
    template <class Visit, class Include>
    void WalkShown(Visit&& visit, ObjectId pressed, bool drawing, Include&& include) const;
    /// Adds what the canvases `include` takes draw.
    template <class Include>
    void FillCanvases(DrawList& list, Include&& include) const;
    template <class Visit>
    void WalkBelow(GameObject& object, const UiPlacement& placement, ObjectId pressed,
                   const UiTransition* transition, bool drawing, float alpha, Visit& visit) const;
    GameObject* TopmostAt(Vec2 point) const;
    UiControl* ControlAt(Vec2 point) const;
    InputField* FocusedField() const;

    /// The scene's interface stage: a new press, then releases on held buttons and typing.
    bool HandleFrame(bool pressBegan);
    bool HandlePress();
    void FinishHeldButton();
    void DeliverTyping();

    Scene* scene_ = nullptr;
    const SpriteLibrary* sprites_ = nullptr;
    std::function<void(const UiControl&)> refusalNote_;
    std::optional<HeldButton> held_;
    ObjectId focusedField_;
};

}  // namespace qb
