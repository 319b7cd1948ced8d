// The scene: owns every object, runs the frame loop in a fixed, documented order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Services.h"
#include "platform/TweenRunner.h"

namespace qb {

class Camera;

/// An object template (a prefab): builds an object tree and returns its root.
using ObjectTemplate = std::function<GameObject&(Scene&, GameObject* parent)>;

/// One frame, in this order:
///  Tick(frameSeconds):
///   1. Time advances (scaled by timeScale) and input applies what arrived since the last frame.
///   2. Start runs for components that have not started.
///   3. Physics steps of 0.02 s, as many as the accumulated scaled time holds (0, 1 or 2 at 30 fps,
///      at most 5): pending Starts, FixedUpdate of every live component in creation order, then
///      the physics world steps and delivers its contacts.
///   4. The interface handles the pointer and typing (presses, releases on buttons, text fields),
///      then a press that no interface element took goes to OnTapped of the object under it.
///   5. Update of every live component, in creation order.
///   6. Routines waiting for a frame, for time or for a condition resume, in start order.
///   7. Tweens advance.
///   8. LateUpdate of every live component.
///  (the caller draws here)
///  FinishFrame():
///   9. Routines waiting for the end of the frame resume.
///  10. Objects destroyed during the frame go: OnDisable, then OnDestroy, children first.
class Scene {
public:
    explicit Scene(Services& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Services& services() const { return services_; }
    GameTime& time() const { return services_.time; }
    RoutineRunner& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& prefab, GameObject* parent = nullptr) {
        return prefab(*this, parent);
    }
    /// Marks the object and its children; they leave at the end of the frame.
    void Destroy(GameObject& object);
    GameObject* Resolve(ObjectId id) const;

    /// First object (in creation order) with this name; inactive ones only when asked.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<GameObject*> Roots() const;
    /// Visits every object in creation order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->removed_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    Camera* mainCamera() const { return mainCamera_; }
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }
    /// The interface's input handling, run in step 4 of every frame with whether a press began in
    /// it; returns true when it took that press.
    void SetInterfaceStage(std::function<bool(bool pressBegan)> stage) { interfaceStage_ = std::move(stage); }

    void Tick(float frameSeconds);
    void FinishFrame();
    /// Runs OnApplicationQuit everywhere; the caller tears the scene down after.
    void Quit();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component) {
        component.slot_ = components_.size();
        components_.push_back(&component);
    }
    void QueueStart(Component& component) { pendingStarts_.push_back(&component); }
    void RunPendingStarts();
    void FixedStep();
    void DeliverTap();
    template <class Fn>
    void ForEachLive(Fn&& call);
    void DestroyNow(GameObject& object);
    void ApplyDestructions();

    Services& services_;
    RoutineRunner routines_;
    TweenRunner tweens_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<ObjectId, GameObject*> byId_;
    std::vector<Component*> components_;  // creation order; nullptr once destroyed
    std::vector<Component*> pendingStarts_;
    std::vector<ObjectId> doomed_;
    Camera* mainCamera_ = nullptr;
    std::function<bool(bool)> interfaceStage_;
    float stepAccumulator_ = 0.0f;
    bool tearingDown_ = false;
};

}  // namespace qb
