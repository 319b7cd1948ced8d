// A bare scene with the interface attached, and builders for canvases, panels and buttons.
#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"

namespace qb::test {

struct UiFixture {
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    Scene scene{services};

    UiFixture() { ui.Attach(scene); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
    /// A finger down in one frame and up in the next, at the given points.
    void Tap(Vec2 down, Vec2 up) {
        services.input.FingerDown(0, down);
        Frames(1);
        services.input.FingerUp(0, up);
        Frames(1);
    }
    void Tap(Vec2 at) { Tap(at, at); }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = scene.CreateObject(name).AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    /// An object pinned by its top left corner at `rect` within the parent's top left corner.
    GameObject& MakePanel(const std::string& name, GameObject& parent, ScreenRect rect) {
        GameObject& panel = scene.CreateObject(name, &parent);
        panel.AddComponent<UiRect>().Pin({0, 0}, {0, 0}, rect.position, rect.size);
        return panel;
    }
    static constexpr SpriteId kButtonSprite{1};

    /// A button with an image and a child label filling it.
    Button& MakeButton(const std::string& name, GameObject& parent, ScreenRect rect,
                       std::string label = "OK") {
        GameObject& object = MakePanel(name, parent, rect);
        object.AddComponent<UiImage>().sprite = kButtonSprite;
        auto& button = object.AddComponent<Button>();
        scene.CreateObject(name + "Label", &object).AddComponent<UiText>().text = std::move(label);
        return button;
    }
    DrawList Draw() const {
        DrawList list;
        ui.FillDrawList(list);
        return list;
    }
};

}  // namespace qb::test
