// The home with its decorations, built as the app builds it on a store in memory: the test catalogue
// has a Bed (skins priced 0, 500, 250) and a Lamp (0, 100, 200).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DecorationSceneBuilder.h"
#include "app/HomeSceneBuilder.h"
#include "decoration/Decoration.h"
#include "decoration/DecorationUIManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb::test {

inline const ContentPaths kTestCatalogue{QB_TEST_DATA_DIR "/content"};

struct DecorationFixture : ::testing::Test {
    MemoryStore store;
    SpriteLibrary sprites;
    Services services;
    UiSystem ui;  // before the scene, so the scene goes first
    std::unique_ptr<Scene> scene;
    GameStateManager* flow = nullptr;

    DecorationFixture() { Launch(); }
    ~DecorationFixture() override { Close(); }

    /// Builds the scene on the store and runs its first frame (every component starts).
    void Launch() {
        services.store = &store;
        services.sprites = &sprites;
        scene = std::make_unique<Scene>(services);
        ui.SetSpriteLibrary(&sprites);
        ui.Attach(*scene);
        scene->CreateObject("Main Camera").AddComponent<Camera>();
        flow = &HomeSceneBuilder::Build(*scene, ContentPaths{QB_CONTENT_DIR});
        DecorationSceneBuilder::Build(*scene, *flow, kTestCatalogue);
        Frames(1);
    }
    void Close() {
        if (!scene) return;
        scene->Quit();
        ui.Detach();
        scene.reset();
    }
    void Relaunch() {
        Close();
        services.time = {};
        Launch();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene->Tick(GameTime::kFrameSeconds);
            scene->FinishFrame();
        }
    }
    void Back() {
        services.input.BackKey();
        Frames(1);
    }
    Button* FindButton(const std::string& name) const { return dynamic_cast<Button*>(ui.FindControl(name)); }
    /// Clicks the control as the script driver does; fails the test when it cannot be used.
    void Press(const std::string& name) {
        Button* button = FindButton(name);
        ASSERT_NE(button, nullptr) << "no button " << name;
        ASSERT_TRUE(button->Click()) << name << " is not usable";
        Frames(1);
    }
    bool Shown(const std::string& name) const { return FindButton(name) && FindButton(name)->IsShown(); }
    bool Usable(const std::string& name) const { return FindButton(name) && FindButton(name)->IsUsable(); }

    /// Into the home, as a tap on the title does once a starting pet is chosen.
    void EnterHome() {
        flow->gameUI->SetActive(true);
        flow->StartMainMenu();
        Frames(1);
    }
    /// From the home, through the decoration list, into the editor on the decoration.
    void OpenEditor(const std::string& decoration) {
        EnterHome();
        Press("decorateButton");
        Press("edit" + decoration + "Button");
    }

    Decoration& Deco(const std::string& name) const {
        GameObject* object = scene->Find(name, true);
        EXPECT_NE(object, nullptr) << "no decoration " << name;
        return *object->GetComponent<Decoration>();
    }
    /// The name of the sprite the decoration's renderer draws.
    std::string Drawn(const std::string& name) const {
        return sprites.Name(Deco(name).gameObject().GetComponent<SpriteRenderer>()->sprite);
    }
    static DecorationUIManager& Editor() { return *DecorationUIManager::i; }
    static std::string Text(const UiText* text) { return text ? text->text : "<no text>"; }
    static bool Visible(const Component* element) {
        return element && element->gameObject().activeInHierarchy();
    }
};

}  // namespace qb::test
