/*
 * Owns the objects, drives the frame and removes what was destroyed. Tick advances time, then runs
 * starts, fixed steps, the tap, updates, routines and tweens; FinishFrame must follow it, since
 * that is where destroyed objects leave. Destroy only marks an object and queues its id in
 * doomed_, so pointers to it stay usable for the rest of the frame. Components are called through
 * components_, where a removed one leaves a null slot until the list is compacted.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <atomic>

#include "platform/Camera.h"
#include "platform/Event.h"
#include "platform/PhysicsSystem.h"

namespace qb {
namespace {

// Ids are unique within the process, so an id kept across a relaunch never resolves to a newcomer.
std::atomic<std::uint64_t> nextObjectId{1};

}  // namespace

Scene::Scene(Services& services)
    : services_(services),
      routines_(services.time,
                [this](ObjectId id) {
                    const GameObject* owner = Resolve(id);
                    // Resolve gives null once the owner has been removed, so a stale id starts
                    // nothing.
                    return owner && owner->activeInHierarchy() && !owner->IsDestroyed();
                }),
      tweens_(*this) {}

Scene::~Scene() {
    tearingDown_ = true;
    // Roots() returns a list of its own, and Destroy reaches the children. Removal runs here,
    // while the scene's members still exist for OnDisable and OnDestroy to use.
    for (GameObject* root : Roots()) Destroy(*root);
    ApplyDestructions();
    Event::ClearAllHandlers();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, ObjectId{nextObjectId++}, std::move(name));
    GameObject& ref = *object;
    // Registered and owned before SetParent, so anything that reacts to the new parent can already
    // resolve the id.
    byId_[ref.id()] = &ref;
    objects_.push_back(std::move(object));
    if (parent) ref.SetParent(parent, false);
    return ref;
}

void Scene::Destroy(GameObject& object) {
    // A second request stops here, so the id is queued once and OnDestroyRequested is not
    // repeated, even when a child was destroyed before its parent.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    doomed_.push_back(object.id());
    routines_.StopOwnedBy(object.id());
    for (const auto& c : object.components_) c->OnDestroyRequested();
    for (Transform* child : object.transform().children()) Destroy(child->gameObject());
}

GameObject* Scene::Resolve(ObjectId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->name() == name && (includeInactive || o->activeInHierarchy())) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->CompareTag(tag) && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->removed_ && o->CompareTag(tag) && (includeInactive || o->activeInHierarchy())) found.push_back(o.get());
    }
    return found;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->removed_ && !o->parent()) roots.push_back(o.get());
    }
    return roots;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // Goes by index because visit may create objects and grow the vector; those are visited in the
    // same pass.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]->removed_) visit(*objects_[i]);
    }
}

template <class Fn>
void Scene::ForEachLive(Fn&& call) {
    // Components added during the pass wait for the next one; they have not started yet.
    const std::size_t count = components_.size();
    // Indexing survives growth of components_ during a call. The flags are read just before each
    // call, so a component disabled by an earlier one is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) call(*c);
    }
}

void Scene::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        // Start may queue further components. They land in the emptied pendingStarts_ and run in
        // the next round, before this method returns.
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // A component deactivated before its start is queued again when it comes back.
            if (c->live_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void Scene::Tick(float frameSeconds) {
    GameTime& t = services_.time;
    services_.input.BeginFrame();
    t.unscaledDeltaTime = frameSeconds;
    // With a time scale of 0 the scaled delta is 0, so no step time accumulates while unscaledTime
    // keeps advancing.
    t.deltaTime = frameSeconds * t.timeScale;
    t.unscaledTime += frameSeconds;
    t.time += t.deltaTime;
    ++t.frameCount;

    RunPendingStarts();

    // The remainder carries over. With 0.02 s steps and frames of 0.033 s, the first frame runs
    // one step and keeps 0.013; the second has 0.046, runs two and keeps 0.006.
    stepAccumulator_ += t.deltaTime;
    int steps = 0;
    // A small tolerance keeps float drift from turning 0.02 into a missed step.
    while (stepAccumulator_ >= GameTime::kFixedStep - 1e-6f && steps < GameTime::kMaxStepsPerFrame) {
        stepAccumulator_ -= GameTime::kFixedStep;
        ++steps;
        FixedStep();
    }
    // Drops the backlog after a slow frame. With a limit of 5 steps, a 0.5 s frame simulates 0.1 s
    // and discards the rest, so the next frame does not have to catch up.
    if (steps == GameTime::kMaxStepsPerFrame) stepAccumulator_ = 0.0f;

    DeliverTap();
    ForEachLive([](Component& c) { c.Update(); });
    routines_.ResumeFrameWaits();
    tweens_.Advance(t.deltaTime);
    ForEachLive([](Component& c) { c.LateUpdate(); });
}

void Scene::FixedStep() {
    GameTime& t = services_.time;
    // Repeated for each step, so components created in the previous step start before this step's
    // FixedUpdate.
    RunPendingStarts();
    const float frameDelta = t.deltaTime;
    t.inFixedStep = true;
    // Code that reads deltaTime during a fixed step sees the step's length; the frame's value is
    // put back afterwards for Update and the tweens.
    t.deltaTime = t.fixedDeltaTime;
    ForEachLive([](Component& c) { c.FixedUpdate(); });
    if (services_.physics) services_.physics->Step(t.fixedDeltaTime);
    ++t.fixedStepCount;
    t.deltaTime = frameDelta;
    t.inFixedStep = false;
}

void Scene::DeliverTap() {
    const Input& input = services_.input;
    const bool pressed = input.PointerPressedThisFrame();
    // Called even without a press, because the interface also handles releases and typing here.
    const bool taken = interfaceStage_ && interfaceStage_(pressed);
    if (!pressed || taken) return;
    if (input.IsPointerOverInterface() || !services_.physics || !mainCamera_) return;
    GameObject* hit = services_.physics->PickObjectAt(mainCamera_->ScreenToWorld(input.PointerPosition()));
    if (!hit) return;
    for (const auto& c : hit->components_) {
        // live_ is tested per component, since one handler may disable the next.
        if (c->live_) ComponentEvents::Tapped(*c);
    }
}

void Scene::FinishFrame() {
    // Runs before the removal, so objects these routines destroy still go in this frame.
    routines_.ResumeEndOfFrameWaits();
    ApplyDestructions();
}

void Scene::Quit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::ApplyDestructions() {
    if (doomed_.empty()) return;
    // OnDestroy may destroy more objects; keep going until nothing is left to remove.
    while (!doomed_.empty()) {
        std::vector<ObjectId> batch;
        // Swapped out, so that ids queued by OnDestroy collect for the next round instead of
        // changing the list being walked.
        batch.swap(doomed_);
        // Children go with their parent; an id already gone was such a child.
        for (ObjectId id : batch) {
            if (GameObject* o = Resolve(id)) DestroyNow(*o);
        }
    }
    // One pass each, so removing many objects at once (a floor, the whole scene) stays linear.
    std::erase(components_, nullptr);
    // DestroyNow finds a component by its slot_, so the numbers must match the compacted list:
    // after [A, null, C] becomes [A, C], C moves from slot 2 to 1.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
}

// Removes the subtree, children first. Each child detaches itself through AttachTo(nullptr), which
// is what shortens the list and ends the loop.
void Scene::DestroyNow(GameObject& object) {
    while (!object.transform().children().empty()) {
        DestroyNow(object.transform().children().back()->gameObject());
    }
    for (const auto& c : object.components_) {
        if (c->live_) {
            // Cleared before the callback, so the component already counts as not live while
            // OnDisable runs.
            c->live_ = false;
            c->OnDisable();
        }
        c->destroyed_ = true;
        // A component that never awoke gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    for (const auto& c : object.components_) {
        components_[c->slot_] = nullptr;
        // A component destroyed before its Start must leave the queue, or RunPendingStarts would
        // later use a freed pointer.
        std::erase(pendingStarts_, c.get());
    }
    object.transform().AttachTo(nullptr);
    byId_.erase(object.id());
    // The memory stays until ApplyDestructions erases the flagged objects; until then the searches
    // skip them.
    object.removed_ = true;
}

}  // namespace qb
