// The card of the notice that progress is not being saved holds its lines: every reason the save
// store gives, with the promise after it, is drawn inside the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "../support/GameSceneHost.h"
#include "../support/RefusingStore.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/sdl/OffscreenTarget.h"

namespace qb::test {
namespace {

struct SaveNoticeCard : ::testing::Test, GameSceneHost {
    /// Frames for the card to come in and settle, well before it folds.
    static constexpr int kCardShown = 30;
    /// The card's rim and shadow at its edges, in reference pixels.
    static constexpr float kCardBorder = 16.0f;

    std::optional<std::string> reason;
    RefusingStore refusing{reason};
    OffscreenTarget target{sprites};

    void Launch() override {
        services.sprites = &sprites;
        OpenHome();
        services.store = &refusing;
        Frames(1);
    }

    /// The rows of the output where the command draws on its own, in reference pixels.
    std::pair<float, float> InkRows(const DrawCommand& command) {
        DrawList list;
        list.clearColor = Color::Black();
        if (command.kind == DrawCommand::Kind::Text) {
            list.Add(command.text);
        } else {
            list.Add(command.sprite);
        }
        target.renderer().Draw(list);
        const PixelImage frame = target.renderer().CaptureFrame();
        int top = frame.height(), bottom = -1;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const PixelImage::Pixel p = frame.At(x, y);
                if (p.r + p.g + p.b < 60) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        const float scale = Input::kReferenceSize.y / static_cast<float>(frame.height());
        return {top * scale, (bottom + 1) * scale};
    }
};

TEST_F(SaveNoticeCard, EveryReasonAndItsPromiseStayInsideTheCard) {
    Launch();
    for (const char* refused :
         {"The disk is full.", "The save file is read-only.",
          "Another copy of the game is using the save file.", "The save file cannot be written."}) {
        SCOPED_TRACE(refused);
        reason = refused;
        Frames(kCardShown);
        GameObject* card = scene->Find("saveNoticeCard");
        ASSERT_TRUE(card && card->activeInHierarchy());
        const UiText* line = scene->Find("saveNoticeReason")->GetComponent<UiText>();
        ASSERT_TRUE(line->text.starts_with(refused));
        DrawList drawn;
        ui.FillDrawList(drawn);
        const SpriteId panel = card->GetComponent<UiImage>()->sprite;
        const Vec2 size = card->GetComponent<UiRect>()->RectOnScreen().size;
        const auto& commands = drawn.commands();
        const auto cardDrawn = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
            return c.kind == DrawCommand::Kind::Sprite && c.sprite.sprite == panel && c.sprite.size == size;
        });
        const auto text = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
            return c.kind == DrawCommand::Kind::Text && !c.text.runs.empty() &&
                   c.text.runs[0].text == line->text;
        });
        ASSERT_NE(cardDrawn, commands.end());
        ASSERT_NE(text, commands.end());
        const auto [cardTop, cardBottom] = InkRows(*cardDrawn);
        const auto [textTop, textBottom] = InkRows(*text);
        EXPECT_GT(textTop, cardTop + kCardBorder);
        EXPECT_LT(textBottom, cardBottom - kCardBorder) << "the text runs past the card's lower edge";
    }
}

}  // namespace
}  // namespace qb::test
