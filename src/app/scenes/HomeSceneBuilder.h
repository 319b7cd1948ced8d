// Builds the game's scene: the managers, the home and run scenery, every canvas with its controls,
// and which operation each control calls.
#pragma once

#include <functional>
#include <string>

#include "app/scenes/UiKit.h"
#include "platform/ContentFile.h"

namespace qb {

class Canvas;
class CharacterDataManager;
class GameObject;
class GameStateManager;
class PetCatalogue;
class Scene;

class HomeSceneBuilder {
public:
    /// Builds everything into the scene, whose services must hold the store; the interface art is
    /// registered in the services' sprite library when there is one. The content files are read
    /// first: a bad one throws ContentError before any object exists. Returns the game state manager.
    static GameStateManager& Build(Scene& scene, const ContentPaths& content);

private:
    HomeSceneBuilder(Scene& scene, GameStateManager& flow);

    void BuildWorld();
    void BuildTitle(const CharacterDataManager& roster);
    void BuildHome();
    void BuildCoinDisplay();
    void BuildShop();
    void BuildHomeMenus();
    CharacterDataManager& BuildPets(const PetCatalogue& catalogue);
    void BuildRun();
    void BuildPauseAndExit();
    void BuildSaveNotice();

    /// A hidden canvas under the interface root.
    Canvas& AddCanvas(const std::string& name, int sortingOrder, bool shown = false);
    /// A menu: a veil over the home and a panel with its title.
    GameObject& MenuPanel(Canvas& canvas, const Place& place, std::string title);
    /// A round close button at the panel's top right corner.
    Button& CloseButton(const std::string& name, GameObject& panel);
    /// Makes the button call `action` on the game state manager when clicked.
    void Bind(Button& button, std::function<void(GameStateManager&)> action);

    Scene& scene_;
    GameStateManager& flow_;
    UiKit kit_;
    GameObject* interface_ = nullptr;
    /// The pet shop tab's content area, filled with the shop's rows.
    GameObject* petShopArea_ = nullptr;
};

}  // namespace qb
