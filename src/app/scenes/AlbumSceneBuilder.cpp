#include "app/scenes/AlbumSceneBuilder.h"

#include "album/AlbumRecorder.h"
#include "pets/CharacterDataManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"

namespace qb {

void AlbumSceneBuilder::Build(Scene& scene) {
    GameObject& object = scene.CreateObject("AlbumRecorder");
    object.SetActive(false);  // it wakes once it knows the pets
    AlbumRecorder& recorder = object.AddComponent<AlbumRecorder>();
    if (const auto* roster = scene.FindComponent<CharacterDataManager>(true)) {
        for (const Character& row : roster->character) recorder.petIds.push_back(row.characterData->name);
    }
    object.SetActive(true);
}

void AlbumSceneBuilder::DescribeState(nlohmann::json& state) {
    const AlbumRecorder* recorder = AlbumRecorder::i;
    if (!recorder) return;
    const KeyValueStore& store = *recorder->services().store;
    nlohmann::json& album = state["album"] = nlohmann::json::object();
    for (const std::string& petId : recorder->petIds) {
        if (store.HasKey(petId)) album[petId] = nlohmann::json::parse(recorder->Page(petId).ToJson());
    }
}

}  // namespace qb
