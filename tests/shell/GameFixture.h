// The game's own scene, built as the app builds it, on a store in memory, ticked frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/GameSceneHost.h"
#include "platform/Canvas.h"

namespace qb::test {

struct GameFixture : ::testing::Test, GameSceneHost {
    GameFixture() { Launch(); }

    /// Builds the scene on the store and runs its first frame (every component starts).
    void Launch() override {
        OpenHome();
        Frames(1);
    }
    /// Into the home as from the title: the agreement accepted when it is up, a tap on the title, and
    /// the first starter pet chosen when the game asks for one.
    void EnterHome() {
        if (flow->agreement->activeInHierarchy()) Press("agreeButton");
        Tap(kTitleTapPoint);
        if (Drawn(flow->startingCharacterSelection)) Press("chooseQuillby");
    }
    static constexpr Vec2 kTitleTapPoint{540.0f, 1500.0f};

    static bool Drawn(const Canvas* canvas) { return canvas && canvas->IsDrawn(); }
};

}  // namespace qb::test
