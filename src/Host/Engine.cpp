/*
 * Holds the node tree and runs the game's frames: input, starts, updates, routines, tweens,
 * destruction, scene change and drawing, in that order. ScheduleDestroy only queues;
 * DestroyPending later calls the handlers and frees the objects, when the frame's component list
 * is no longer walked. Flags on each component record how far it has come, so that creation, start
 * and destruction are each handled once. Lifecycle handlers run through Guarded, so an exception
 * in one is logged and the others still run. After a frame, SecondsUntilDue tells how long the
 * next one can wait.
 */
#include "Host/Engine.h"

#include "Host/Dispatcher.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Log.h"
#include "Host/Render/SceneRenderer.h"
#include "Host/Tweens/TweenRunner.h"

#include <algorithm>
#include <cxxabi.h>
#include <limits>
#include <typeinfo>

namespace Quorvane::Kestravon::Host {

using Scene::Component;
using Scene::Node;

namespace {

// Returned by reference, so that the constructor and the destructor can replace the pointer.
Engine*& CurrentEngine()
{
    static Engine* current = nullptr;
    return current;
}

std::string Describe(const Component& component)
{
    std::string type = component.TypeName();
    if (type.empty()) {
        int status = 0;
        // The demangler allocates its result with malloc, so it is freed here. On failure the raw
        // type name is used, and freeing a null pointer does nothing.
        char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
        type = status == 0 && demangled != nullptr ? demangled : typeid(component).name();
        std::free(demangled);
        // The class name alone reads best in a log line.
        if (std::size_t colon = type.rfind("::"); colon != std::string::npos) {
            // "Controls::Text" becomes "Text".
            type = type.substr(colon + 2);
        }
    }
    return type + " on \"" + component.GetNode().Path() + "\"";
}

template <typename Handler> void Guarded(std::string_view step, Component& component, Handler&& handler)
{
    // Dispatcher calls the description only when the handler failed, so a normal call builds no
    // strings. The component and its node must still be in memory at that point.
    Dispatcher::Run(
        step, [&component] { return Describe(component); }, std::forward<Handler>(handler));
}

} // namespace

Engine::Engine(
    Host::Backend& backend, Services::Resources& resources, Services::Settings& settings, EngineOptions options)
    : backend_(backend)
    , options_(std::move(options))
    , resources_(resources)
    , settings_(settings)
    , camera_(options_.canvas)
    , pointerRouter_(std::make_unique<Input::PointerRouter>(*this))
    , layouts_(std::make_unique<Layouts::LayoutLibrary>(*this))
    , tweens_(std::make_unique<Tweens::TweenRunner>())
    , previousCurrent_(CurrentEngine())
{
    // The engine that was current has been saved in previousCurrent_ and comes back in the
    // destructor, so nested engines have to be destroyed in the reverse order of their creation.
    CurrentEngine() = this;
}

ScreenInfo Engine::Screen() const
{
    // When the backend reports no screen, the canvas size stands in for it, with the whole canvas
    // as the area.
    if (auto screen = backend_.Screen()) {
        return *screen;
    }
    const auto width = static_cast<float>(options_.canvas.width);
    const auto height = static_cast<float>(options_.canvas.height);
    return {options_.canvas.width, options_.canvas.height, {0.0f, 0.0f, width, height}};
}

Engine::~Engine()
{
    // Newest first: a scene's screens write their last changes while the helpers they write
    // through, on the older host object, are still there.
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        (*root)->Destroy();
    }
    // Runs the queued handlers while the tweens still exist and Current() still gives this engine.
    DestroyPending();
    tweens_.reset();
    CurrentEngine() = previousCurrent_;
}

Engine* Engine::Current()
{
    return CurrentEngine();
}

Node& Engine::CreateNode(std::string name, Node* parent)
{
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& node = *owned;
    node.parent_ = parent;
    // Ownership moves into the list, but the node itself stays where it is, so the reference
    // remains good. The parent is set before this, so that the list and the active state are those
    // under the new parent.
    node.Siblings().push_back(std::move(owned));
    node.RefreshActive();
    return node;
}

Node* Engine::Find(std::string_view path) const
{
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        // The first live root of that name decides, even if the rest of the path is not found
        // under it. Destroyed roots stay in the list until DestroyPending, so they are passed
        // over.
        if (root->Name() == first && !root->destroyed_) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Engine::KeepAcrossScenes(Node& node)
{
    // Scene changes look at roots only, so a child is first taken out of its parent, keeping its
    // place in the world.
    if (node.Parent() != nullptr) {
        node.SetParent(nullptr, Scene::KeepWorldPosition::Yes);
    }
    if (std::find(keptRoots_.begin(), keptRoots_.end(), &node) == keptRoots_.end()) {
        keptRoots_.push_back(&node);
    }
}

bool Engine::IsKeptAcrossScenes(const Node& node) const
{
    const Node* root = &node;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    return std::find(keptRoots_.begin(), keptRoots_.end(), root) != keptRoots_.end();
}

// --- lifecycle

void Engine::ActivateComponent(Component& component)
{
    if (component.destroyed_) {
        return;
    }
    if (!component.created_) {
        // The flags are set before each handler is called, so a handler that leads back here does
        // not start itself again.
        component.created_ = true;
        Guarded("OnCreate", component, [&] { component.OnCreate(); });
    }
    // Asked after OnCreate, which may have disabled the component or its node.
    if (component.enabled_ && !component.enableCalled_ && component.IsActiveAndEnabled()) {
        component.enableCalled_ = true;
        // Start is only queued here and comes with the next RunStarts. A component switched off
        // and on again before that is still queued and is not added twice.
        if (!component.started_ && !component.startPending_) {
            component.startPending_ = true;
            pendingStarts_.push_back(&component);
        }
        Guarded("OnEnable", component, [&] { component.OnEnable(); });
    }
}

void Engine::DeactivateComponent(Component& component)
{
    // OnDisable is called only to match an earlier OnEnable, so a second call does nothing.
    if (!component.enableCalled_) {
        return;
    }
    component.enableCalled_ = false;
    // Routines end with the enabled state, before OnDisable runs; enabling again does not bring
    // them back.
    component.StopAllRoutines();
    Guarded("OnDisable", component, [&] { component.OnDisable(); });
}

void Engine::ScheduleDestroy(Node& node)
{
    pendingNodeDestroys_.push_back(&node);
}

void Engine::ScheduleDestroy(Component& component)
{
    pendingComponentDestroys_.push_back(&component);
}

void Engine::FinishComponent(Component& component)
{
    // A component can arrive twice in one round, once with its node and once because it was queued
    // itself.
    if (component.finished_) {
        return;
    }
    component.finished_ = true;
    DeactivateComponent(component);
    // Set after OnDisable and before OnDestroy; from here on ActivateComponent turns the component
    // away.
    component.destroyed_ = true;
    if (component.startPending_) {
        component.startPending_ = false;
        // The list holds bare pointers, so the entry must go before the component is freed.
        std::erase(pendingStarts_, &component);
    }
    // OnDestroy matches OnCreate: a component that was never created gets neither.
    if (component.created_) {
        Guarded("OnDestroy", component, [&] { component.OnDestroy(); });
    }
}

void Engine::DestroyTree(Node& node)
{
    // Disable everything first (parents before children), then let everything know it is gone.
    std::vector<Node*> nodes {&node};
    // The list grows while it is walked, hence the index. Each node adds its children behind it,
    // so parents come before children.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (auto& child : nodes[i]->children_) {
            nodes.push_back(child.get());
        }
    }
    for (Node* each : nodes) {
        each->activeInHierarchy_ = false;
        // The size is read anew on each step, since a handler may add a component to the node.
        for (std::size_t i = 0; i < each->components_.size(); ++i) {
            DeactivateComponent(*each->components_[i]);
        }
    }
    for (Node* each : nodes) {
        for (std::size_t i = 0; i < each->components_.size(); ++i) {
            FinishComponent(*each->components_[i]);
        }
    }
}

void Engine::DestroyPending()
{
    // OnDestroy handlers may destroy more; a few rounds settle any sane chain.
    for (int round = 0; round < 16 && (!pendingNodeDestroys_.empty() || !pendingComponentDestroys_.empty()); ++round) {
        std::vector<Node*> nodes;
        // The queues are emptied by swapping, so whatever the handlers destroy now goes to the
        // next round and does not change the lists being walked. What is left after 16 rounds
        // stays queued for the next call.
        nodes.swap(pendingNodeDestroys_);
        std::vector<Component*> components;
        components.swap(pendingComponentDestroys_);

        for (Node* node : nodes) {
            DestroyTree(*node);
        }
        for (Component* component : components) {
            FinishComponent(*component);
        }
        // Free only after every handler ran, and only the topmost destroyed nodes: the rest
        // go with them. Components on surviving nodes are removed one by one.
        for (Component* component : components) {
            Node& owner = *component->node_;
            if (!owner.IsDestroyed()) {
                std::erase_if(owner.components_, [component](const auto& held) { return held.get() == component; });
            }
        }
        std::vector<Node*> tops;
        for (Node* node : nodes) {
            if (node->parent_ == nullptr || !node->parent_->IsDestroyed()) {
                tops.push_back(node);
            }
        }
        for (Node* node : tops) {
            // The bare pointer is dropped while the node is still there.
            std::erase(keptRoots_, node);
            node->Detach();
        }
    }
    // Also drops nodes that are no longer roots, such as one that was given a parent after it was
    // kept. Only addresses are compared.
    std::erase_if(keptRoots_, [this](const Node* kept) {
        return std::none_of(roots_.begin(), roots_.end(), [kept](const auto& root) { return root.get() == kept; });
    });
}

// --- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder)
{
    sceneBuilders_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name)
{
    // Announced before anything is torn down, so listeners still find the old scene in place.
    SceneLoadRequested(name);
    requestedScene_ = std::move(name);
    sceneRequested_ = true;
    // Inside a frame the change waits for the frame's end, because the caller may be a component
    // of the scene that is about to go. Of several requests in one frame only the last is loaded.
    if (!inFrame_) {
        ChangeScene();
    }
}

void Engine::ChangeScene()
{
    // Cleared first, so that a request made in a frame while the new scene is being built stays
    // set for the next frame.
    sceneRequested_ = false;
    // A copy, because such a request overwrites requestedScene_ while the name is still in use
    // here.
    std::string name = requestedScene_;
    auto builder = sceneBuilders_.find(name);
    std::string layout = "Scenes/" + name;
    // Checked before anything is destroyed, so an unknown name leaves the current scene running. A
    // registered builder goes before a layout of the same name.
    if (builder == sceneBuilders_.end() && !resources_.LayoutPath(layout)) {
        Log::Write("[Engine] LoadScene : no scene named \"" + name + "\"");
        return;
    }
    Log::Write("[Engine] LoadScene : " + name);
    for (auto& root : roots_) {
        if (!IsKeptAcrossScenes(*root)) {
            root->Destroy();
        }
    }
    // The old scene's handlers run and its nodes are freed before the new scene is built, so Find
    // cannot return a node of the old one.
    DestroyPending();
    sceneName_ = name;
    // An error while building is logged, and SceneLoaded is raised all the same.
    Dispatcher::Run(
        "LoadScene", [&name] { return "\"" + name + "\""; },
        [&] {
            if (builder != sceneBuilders_.end()) {
                builder->second(*this);
            } else {
                layouts_->Instantiate(layout, nullptr);
            }
        });
    Dispatcher::Run(
        "SceneLoaded", [&name] { return "\"" + name + "\""; }, [&] { SceneLoaded(name); });
}

// --- frame

void Engine::ProcessInput()
{
    input_.BeginFrame();
    events_.clear();
    backend_.PollEvents(events_);
    // The observer gets the whole batch before the first event is handled.
    if (inputObserver_) {
        inputObserver_(time_.UnscaledDeltaTime(), events_);
    }
    for (const Input::InputEvent& event : events_) {
        input_.Record(event);
        if (const auto* focus = std::get_if<Input::FocusChanged>(&event)) {
            // A repeated report of the same state is passed over, so components hear of changes
            // only.
            if (focus->focused == hasFocus_) {
                continue;
            }
            hasFocus_ = focus->focused;
            // Gathered afresh, since the list left from the last frame may point to components
            // that DestroyPending has freed since.
            CollectActiveComponents();
            for (Component* component : frameComponents_) {
                if (component->IsActiveAndEnabled()) {
                    Guarded("OnFocusChanged", *component, [&] { component->OnFocusChanged(hasFocus_); });
                }
            }
        } else if (std::holds_alternative<Input::QuitRequested>(event)) {
            quitRequested_ = true;
        } else {
            Dispatcher::Run(
                "Input", [] { return std::string("event"); }, [&] { pointerRouter_->Handle(event); });
        }
    }
}

void Engine::RunStarts()
{
    std::vector<Component*> starting;
    // Components activated by a Start go into the emptied list and are started in the next frame.
    starting.swap(pendingStarts_);
    for (Component* component : starting) {
        component->startPending_ = false;
        // One that is inactive now loses its place, but the next ActivateComponent that enables it
        // queues it again.
        if (!component->started_ && component->IsActiveAndEnabled()) {
            component->started_ = true;
            Guarded("Start", *component, [&] { component->Start(); });
        }
    }
}

void Engine::CollectActiveComponents()
{
    frameComponents_.clear();
    std::vector<Node*> stack;
    // Pushed in reverse, so that the stack gives roots and children back in their own order, each
    // node before its children.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        // Skipping the node skips everything below it, since its children are never pushed.
        if (!node->activeInHierarchy_ || node->destroyed_) {
            continue;
        }
        for (auto& component : node->components_) {
            if (component->enabled_ && !component->destroyed_) {
                frameComponents_.push_back(component.get());
            }
        }
        for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
}

void Engine::RunUpdates()
{
    for (Component* component : frameComponents_) {
        // Checked at the moment of the call, as an earlier Update may have switched this component
        // off. One that has not had its Start yet waits.
        if (component->started_ && component->IsActiveAndEnabled()) {
            Guarded("Update", *component, [&] { component->Update(); });
        }
    }
}

void Engine::RunRoutines()
{
    // Uses the list gathered before the updates, so a routine that a listed component starts in
    // its Update is first ticked in the same frame.
    for (Component* component : frameComponents_) {
        if (!component->routines_.empty() && component->IsActiveAndEnabled()) {
            component->TickRoutines();
        }
    }
}

void Engine::RunFrame(float realDeltaSeconds)
{
    // Stays set until after the scene change, so that LoadScene only notes the request in the
    // meantime.
    inFrame_ = true;
    time_.BeginFrame(realDeltaSeconds);
    ProcessInput();
    RunStarts();
    // Comes after input and starts, so nodes they created are in the list; what an Update creates
    // waits for the next frame.
    CollectActiveComponents();
    RunUpdates();
    RunRoutines();
    // Read before the destruction step: the frame's component list still points at live ones.
    routinesDue_ = RoutinesDue();
    tweens_->Advance(time_.DeltaTime(), time_.UnscaledDeltaTime());
    DestroyPending();
    if (sceneRequested_) {
        ChangeScene();
    }
    inFrame_ = false;
    Present();
}

void Engine::Present()
{
    presented_ = false;
    if (!backend_.ScreenShown()) {
        // No list is built while nothing is shown. The flag makes the next shown frame draw even
        // if its list equals the last one.
        screenStale_ = true;
        return;
    }
    // Building the list is cheap next to drawing it: a frame that changed nothing visible is
    // found by comparing, and costs no drawing.
    BuildDrawList();
    if (!screenStale_ && drawList_ == shownDrawList_) {
        return;
    }
    screenStale_ = false;
    presented_ = true;
    shownDrawList_ = drawList_; // element-wise: reuses the strings' storage from frame to frame
    backend_.Present(drawList_);
}

double Engine::SecondsUntilDue() const
{
    // Another frame is wanted at once when the last one drew something new or work is still
    // queued. Otherwise the earlier time counts: routines due in 2 seconds and a tween in 0.5 give
    // 0.5.
    if (presented_ || !pendingStarts_.empty() || sceneRequested_ || !pendingNodeDestroys_.empty()
        || !pendingComponentDestroys_.empty()) {
        return 0.0;
    }
    return std::min(routinesDue_, tweens_->SecondsUntilMoving(time_.TimeScale()));
}

double Engine::RoutinesDue() const
{
    // Stays infinite when no routine gives a time, so the tweens alone decide.
    double due = std::numeric_limits<double>::infinity();
    const float timeScale = time_.TimeScale();
    for (const Component* component : frameComponents_) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        for (const auto& routine : component->routines_) {
            if (routine->CurrentStatus() != Scene::RoutineState::Status::Running) {
                continue;
            }
            switch (routine->WaitingFor()) {
            // These waits have no time to count down, so one of them is enough to ask for the next
            // frame.
            case Scene::Wait::Kind::Frame:
            case Scene::Wait::Kind::Until:
            case Scene::Wait::Kind::Done:
                return 0.0;
            case Scene::Wait::Kind::RealSeconds:
                due = std::min(due, static_cast<double>(routine->SecondsLeft()));
                break;
            case Scene::Wait::Kind::GameSeconds:
                // Turns game time into real time: 3 game seconds at a time scale of 0.5 take 6
                // real ones. At a scale of 0 game time stands still, so the routine gives no
                // reason to wake.
                if (timeScale > 0.0f) {
                    due = std::min(due, static_cast<double>(routine->SecondsLeft() / timeScale));
                }
                break;
            }
        }
    }
    // A wait that has already run out may be below zero and counts as due now.
    return std::max(due, 0.0);
}

void Engine::BuildDrawList()
{
    Render::SceneRenderer::Build(*this, drawList_);
}

} // namespace Quorvane::Kestravon::Host
