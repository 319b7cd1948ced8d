// What one frame draws, in reference pixels (1080 x 1920, y down), in drawing order.
#include "platform/DrawList.h"

#include "platform/Input.h"
#include "platform/SpriteLibrary.h"

namespace qb {

// Copies the commands only; this list's clearColor and worldCommands stay as they were.
void DrawList::Append(const DrawList& other) {
    commands_.insert(commands_.end(), other.commands_.begin(), other.commands_.end());
}

DrawList::Edges DrawList::EdgesReached(const SpriteDraw& draw) {
    // A turned draw or one without a sprite reaches no edge, so SpansScreen and CoversScreen are
    // false for it too.
    if (!draw.sprite || draw.rotation != 0.0f) return {};
    const Vec2 topLeft = draw.position - Vec2::Scale(draw.pivot, draw.size);
    const Vec2 bottomRight = topLeft + draw.size;
    // An edge counts only when the box runs its full length. A 1080 x 200 box centred at (540,
    // 100) runs from (0, 0) to (1080, 200): across holds, down does not, so only top is set.
    const bool across = topLeft.x <= 0.0f && bottomRight.x >= Input::kReferenceSize.x;
    const bool down = topLeft.y <= 0.0f && bottomRight.y >= Input::kReferenceSize.y;
    return {.left = down && topLeft.x <= 0.0f,
            .top = across && topLeft.y <= 0.0f,
            .right = down && bottomRight.x >= Input::kReferenceSize.x,
            .bottom = across && bottomRight.y >= Input::kReferenceSize.y};
}

bool DrawList::SpansScreen(const SpriteDraw& draw) {
    const Edges edges = EdgesReached(draw);
    return edges.left && edges.top && edges.right && edges.bottom;
}

bool DrawList::CoversScreen(const SpriteDraw& draw, const SpriteLibrary& sprites) {
    return draw.tint.a >= 1.0f && SpansScreen(draw) && sprites.Opaque(draw.sprite);
}

bool DrawList::OpensWithCover(const SpriteLibrary& sprites) const {
    return !commands_.empty() && commands_.front().kind == DrawCommand::Kind::Sprite &&
           CoversScreen(commands_.front().sprite, sprites);
}

bool DrawList::DropHidden(const SpriteLibrary& sprites) {
    // Searching from the back finds the last cover, which hides the most.
    for (auto cover = commands_.rbegin(); cover != commands_.rend(); ++cover) {
        if (cover->kind == DrawCommand::Kind::Sprite && CoversScreen(cover->sprite, sprites)) {
            // base() is one past the cover, so the cover itself stays and becomes the first
            // command. With the cover at index 3, commands 0 to 2 go.
            commands_.erase(commands_.begin(), cover.base() - 1);
            return true;
        }
    }
    return false;
}

}  // namespace qb
