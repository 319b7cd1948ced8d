/*
 * Places a layer at its base height plus a share of the camera's height each fixed step and, for a
 * looping layer, shifts that base by one sprite length when the camera has drifted further than
 * that from it.
 */
#include "run/Parallax.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"

namespace qb {

void Parallax::Start() {
    startpos = transform().position().y;
    const auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    const SpriteLibrary* sprites = services().sprites;
    if (!sprite) return;
    const float drawn =
        sprite->size ? sprite->size->y : (sprites ? sprites->WorldSize(sprite->sprite).y : 0.0f);
    length = drawn * transform().lossyScale().y;
}

void Parallax::FixedUpdate() {
    if (!cam) return;
    const float camY = cam->transform().position().y;
    const Vec2 at = transform().position();
    transform().SetPosition({at.x, camY * parallaxEffect + startpos});
    if (!isLooping || length <= 0.0f) return;
    // With effect 0.5, length 20 and base 0, a camera at 42 gives 21, so the base becomes 20 and
    // is used from the next step.
    const float behind = camY * (1.0f - parallaxEffect);
    if (behind > startpos + length) {
        startpos += length;
    } else if (behind < startpos - length) {
        startpos -= length;
    }
}

}  // namespace qb
