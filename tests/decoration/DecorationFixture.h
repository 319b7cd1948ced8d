// The home with its decorations, built as the app builds it on a store in memory: the test catalogue
// has a Bed (skins priced 0, 500, 250) and a Lamp (0, 100, 200) in the House, and a Bench (0, 300) in
// the Backyard.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/GameSceneHost.h"
#include "app/scenes/DecorationSceneBuilder.h"
#include "decoration/Decoration.h"
#include "decoration/DecorationUIManager.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiText.h"

namespace qb::test {

inline const ContentPaths kTestCatalogue{QB_TEST_DATA_DIR "/content"};

struct DecorationFixture : ::testing::Test, GameSceneHost {
    /// The decorations the scene is built with.
    ContentPaths catalogue = kTestCatalogue;

    DecorationFixture() { Launch(); }

    /// Builds the scene on the store and runs its first frame (every component starts).
    void Launch() override {
        services.sprites = &sprites;
        ui.SetSpriteLibrary(&sprites);
        OpenHome();
        DecorationSceneBuilder::Build(*scene, *flow, catalogue);
        Frames(1);
    }
    Button* FindButton(const std::string& name) const { return dynamic_cast<Button*>(ui.FindControl(name)); }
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
