// Where "+N" popups appear: a full-screen canvas that makes a rising text for each win.
#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Palette.h"
#include "platform/Vec2.h"

namespace qb {

class UiText;

/// On a canvas object. The one instance is `i`, set when it is created.
class PopupTexts : public Component {
public:
    static inline PopupTexts* i = nullptr;

    static constexpr Color kCoinColor = Palette::kGoldLight;
    static constexpr Color kScoreColor = Color::White();
    static constexpr float kFontSize = 72.0f;
    /// How far above its world point a popup starts, in reference pixels.
    static constexpr float kLift = 90.0f;

    /// A popup rising from the world point.
    UiText& Show(Vec2 worldPoint, std::string text, Color color = kCoinColor);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qb
