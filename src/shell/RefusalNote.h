// A short note saying why a control cannot be used, shown for a moment by it when a tap lands on it.
#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"

namespace qb {

class Canvas;
class GameObject;
class Scene;
class UiText;
struct ScreenRect;

/// Sits on the note's canvas, which takes no taps. A new note replaces the one shown.
class RefusalNote : public Component {
public:
    /// Unscaled seconds a note stays.
    static constexpr float kShowSeconds = 1.8f;

    Canvas* canvas = nullptr;
    /// The note's pill, placed under the control (over it, near the screen's bottom), and its text.
    GameObject* pill = nullptr;
    UiText* text = nullptr;

    /// Shows `why` by the control at `control` (reference pixels).
    void Show(const std::string& why, const ScreenRect& control);
    /// Shows `why` by the control on the scene's note, if it has one.
    static void ShowIn(const Scene& scene, const std::string& why, const GameObject& control);

protected:
    void Update() override;

private:
    std::optional<double> shownAt_;
};

}  // namespace qb
