// How a canvas comes and goes: its panel pops or slides in when it is shown and out when it is
// hidden, while everything on it fades.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/ObjectId.h"
#include "platform/Vec2.h"

namespace qb {

class GameObject;

/// Sits on a Canvas object. The interface draws the canvas through it: a canvas just shown takes
/// taps at once (the motion never stands between a player and a button), and a canvas just hidden
/// goes on being drawn, without taking taps, until it has faded. Runs on unscaled time, so menus
/// over a paused run move too. The first state seen is taken as settled: nothing plays at start.
class UiTransition : public Component {
public:
    enum class Style {
        Pop,    ///< the panel grows from a little smaller with a slight overshoot
        Slide,  ///< the panel rises from below the screen's bottom edge
    };

    static constexpr float kInSeconds = 0.18f;
    static constexpr float kOutSeconds = 0.12f;
    static constexpr float kPopFromScale = 0.82f;
    static constexpr float kSlideDistance = 260.0f;  ///< reference pixels

    Style style = Style::Pop;

    /// The object that pops or slides; everything else on the canvas only fades.
    void SetPanel(const GameObject& panel);
    bool IsPanel(const GameObject& object) const;

    /// Still to be drawn, fading, although the canvas is hidden.
    bool IsClosing() const { return closing_; }
    /// Opacity of everything on the canvas.
    float Alpha() const;
    /// The panel's extra scale about its pivot and its offset in reference pixels.
    float PanelScale() const;
    Vec2 PanelOffset() const;

protected:
    void LateUpdate() override;

private:
    /// 0 at the start of the motion, 1 at its end.
    float Progress() const;

    ObjectId panel_;
    std::optional<bool> wasDrawn_;
    bool opening_ = false;
    bool closing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace qb
