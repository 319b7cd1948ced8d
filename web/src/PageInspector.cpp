/*
 * Gathers the session's state, the scene's objects, the shown controls and the store into one JSON
 * text. It builds everything afresh on each call, so the result describes the moment of the call.
 */
#include "PageInspector.h"

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/UiRect.h"

namespace qb {

std::string InspectForPage(GameSession& session, const KeyValueStore& store, const PixelRect& gameArea) {
    using nlohmann::json;
    Scene& scene = session.scene();
    json state = json::object();
    if (session.describeState) session.describeState(state);

    json canvases = json::array();
    json pets = json::array();
    scene.ForEachObject([&](GameObject& o) {
        // Canvases are collected before the filter below, so a drawn canvas is listed whatever its
        // tag.
        if (Canvas* canvas = o.GetComponent<Canvas>(); canvas && canvas->IsDrawn()) canvases.push_back(o.name());
        if (!o.activeInHierarchy() || o.IsDestroyed() || !o.CompareTag("Characters") || !scene.mainCamera()) return;
        const Vec2 at = scene.mainCamera()->WorldToScreen(o.transform().position());
        pets.push_back({{"name", o.name()}, {"x", at.x}, {"y", at.y}});
    });

    json controls = json::array();
    for (const ControlInfo& info : session.ui().ShownControls()) {
        const UiControl* control = session.ui().FindControl(info.name);
        const Vec2 middle = UiRect::PlacementOf(control->gameObject()).Screen().center();
        controls.push_back({{"name", info.name}, {"label", info.label}, {"usable", info.usable},
                            {"x", middle.x}, {"y", middle.y}});
    }

    json entries = json::object();
    for (const auto& entry : store.Entries()) {
        // Visiting the variant writes each value as its own JSON type, so a stored number does not
        // turn into a string.
        std::visit([&](const auto& v) { entries[entry.first] = v; }, entry.second);
    }
    const json area{
        {"x", gameArea.x}, {"y", gameArea.y}, {"width", gameArea.width}, {"height", gameArea.height}};
    // The replace handler puts a replacement character where text is not valid UTF-8; the default
    // handler would throw.
    return json{{"state", state}, {"canvases", canvases}, {"controls", controls}, {"pets", pets},
                {"store", entries}, {"gameArea", area}}
        .dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace qb
