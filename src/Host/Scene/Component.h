#pragma once

#include "Host/Forward.h"
#include "Host/Scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host::Scene {

// Behaviour attached to a node. The engine calls the On... steps through its dispatcher (an
// error is logged and the game goes on); each default does nothing, so a component overrides
// only what it needs. Order for one node that becomes active, component by component in the
// order they were added, parents before children:
//   OnCreate (once, the first time the node is active) -> OnEnable (when enabled)
// then, before the component's first frame, Start (once); every frame Update while active and
// enabled; OnDisable when it or its node stops being active; OnDestroy (once, if OnCreate ran)
// at the end of the frame in which it or its node was destroyed. OnFocusChanged reaches every
// active, enabled component when the application loses or regains focus.
//
// Components are copied with their node (Node::Clone): concrete components derive from
// ComponentOf<Self> (ComponentRegistry.h), whose copy keeps every field, re-points references to
// nodes and components inside the copied tree and drops event handlers.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    Scene::Node& GetNode() const { return *node_; }
    Host::Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Removes this component from its node at the end of the frame.
    void Destroy();
    // The component's name as registered (the class name), "" for an unregistered one.
    virtual std::string TypeName() const { return {}; }

    // Ends with this component: pass it to Event::Add so that a handler never outlives it.
    std::weak_ptr<const void> LifeToken() const { return lifeToken_; }

    // Routines run after every Update of the frame, and stop when the component is disabled
    // or destroyed. The first step runs at once, inside StartRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls action after delay seconds of game time, then every interval seconds (never again
    // when interval <= 0). A routine: stopped like one.
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);

    virtual void OnCreate() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnFocusChanged(bool /*hasFocus*/) { }

    // Copying support for Node::Clone; see ComponentOf.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const ReferenceMap&) { }

protected:
    Component();
    // For copies (ComponentOf::Clone): copies the enabled flag only; the copy belongs to no node,
    // has not run any step and has no routines.
    Component(const Component& other);

private:
    friend class Scene::Node;
    friend class Host::Engine;

    void TickRoutines();

    Scene::Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startPending_ = false;
    bool finished_ = false;
    std::shared_ptr<const int> lifeToken_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

} // namespace Quorvane::Kestravon::Host::Scene
