// A bare scene (no physics, no store) ticked at the game's frame rate.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace qb::test {

struct SceneFixture {
    Services services;
    Scene scene{services};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
};

/// Records its lifecycle calls into a shared log as "name:Call".
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { log_.push_back(name_ + ":" + call); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace qb::test
