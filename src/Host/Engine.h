#pragma once

#include "Host/Backend.h"
#include "Host/Camera.h"
#include "Host/EngineOptions.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Input/InputState.h"
#include "Host/Scene/Node.h"
#include "Host/Services/Resources.h"
#include "Host/Services/Settings.h"
#include "Host/Time.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host {

// The engine: owns the tree of nodes, runs the frame, routes input and produces the draw list.
//
// One frame (RunFrame):
//   1. input: backend events -> input state, pointer routing to controls, focus changes
//   2. Start of components enabled since the last frame
//   3. Update of every active, enabled component (tree order)
//   4. routines, then tweens
//   5. destruction of what was destroyed during the frame (OnDisable, then OnDestroy)
//   6. a requested scene change
//   7. layout of canvases and texts, the draw list, Backend::Present when it differs from the
//      last one shown (nothing is built while the backend's screen is hidden)
// Every handler runs through the Dispatcher. Nodes are only freed in step 5 (or 6), so a
// pointer to a node or component stays valid until the end of the frame it was destroyed in.
class Engine {
public:
    Engine(Host::Backend& backend, Services::Resources& resources, Services::Settings& settings,
        EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that was made last and still lives; for static game helpers.
    static Engine* Current();

    Host::Backend& Backend() { return backend_; }
    const EngineOptions& Options() const { return options_; }
    // The backend's screen, else the whole canvas.
    ScreenInfo Screen() const;
    Services::Resources& Resources() { return resources_; }
    Services::Settings& Settings() { return settings_; }
    Host::Time& Time() { return time_; }
    Host::Camera& Camera() { return camera_; }
    Input::InputState& Input() { return input_; }
    Layouts::LayoutLibrary& Layouts() { return *layouts_; }
    Tweens::TweenRunner& Tweens() { return *tweens_; }
    Input::PointerRouter& Pointer() { return *pointerRouter_; }
    // The folder for the save, the settings file, the log and shared files.
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // --- nodes
    Scene::Node& CreateNode(std::string name, Scene::Node* parent = nullptr);
    std::size_t RootCount() const { return roots_.size(); }
    Scene::Node& Root(std::size_t index) const { return *roots_.at(index); }
    // A node by path from the top ("Canvas/Panel/Ok"); nullptr if none.
    Scene::Node* Find(std::string_view path) const;
    // Moves the node to the top and keeps it (with everything under it) across scene changes.
    void KeepAcrossScenes(Scene::Node& node);
    bool IsKeptAcrossScenes(const Scene::Node& node) const;

    // --- scenes
    using SceneBuilder = std::function<void(Engine&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Replaces every node not kept across scenes with the named scene at the end of this frame
    // (at once when no frame is running). A scene with no builder is the layout "Scenes/<name>"
    // if one ships; otherwise the request is logged and nothing changes.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }
    // Raised after a scene's nodes were created and enabled, before their Start.
    Event<const std::string&> SceneLoaded;
    // Raised by every LoadScene call, with the name asked for.
    Event<const std::string&> SceneLoadRequested;

    // --- frame
    void RunFrame(float realDeltaSeconds);
    // Called in every frame right after the backend's events were polled, with the frame's real
    // seconds and those events: what a recording of the run keeps. One observer at a time.
    using InputObserver = std::function<void(float realDeltaSeconds, const std::vector<Input::InputEvent>& events)>;
    void SetInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
    bool InFrame() const { return inFrame_; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool HasFocus() const { return hasFocus_; }
    const Render::DrawList& LastDrawList() const { return drawList_; }
    // Whether the last frame showed something new: its draw list went to Backend::Present.
    bool LastFramePresented() const { return presented_; }
    // For the frame loop, after a frame: how many real seconds may pass before the next frame is
    // due. 0 while something moves (the screen changed, a tween moves, a routine waits for the
    // next frame or a condition, starts or a scene change are pending); else the time until the
    // first timed routine wait or tween delay ends (game time at the current time scale);
    // infinity when nothing is due. Input is due at once, whatever this says.
    double SecondsUntilDue() const;
    // Lays out and draws the tree into the draw list without running a frame (for the driver).
    void BuildDrawList();

private:
    friend class Scene::Node;
    friend class Scene::Component;
    friend class Input::PointerRouter;

    // Lifecycle walks, called by Node and Component.
    void ActivateComponent(Scene::Component& component);
    void DeactivateComponent(Scene::Component& component);
    void ScheduleDestroy(Scene::Node& node);
    void ScheduleDestroy(Scene::Component& component);

    void ProcessInput();
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void DestroyPending();
    void DestroyTree(Scene::Node& node);
    void FinishComponent(Scene::Component& component);
    void ChangeScene();
    void CollectActiveComponents();
    void Present();
    double RoutinesDue() const;

    Host::Backend& backend_;
    EngineOptions options_;
    Services::Resources& resources_;
    Services::Settings& settings_;
    Host::Time time_;
    Host::Camera camera_;
    Input::InputState input_;
    std::vector<std::unique_ptr<Scene::Node>> roots_;
    std::vector<const Scene::Node*> keptRoots_;
    std::vector<Scene::Component*> pendingStarts_;
    std::vector<Scene::Node*> pendingNodeDestroys_;
    std::vector<Scene::Component*> pendingComponentDestroys_;
    std::vector<Scene::Component*> frameComponents_;
    std::vector<Input::InputEvent> events_;
    InputObserver inputObserver_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::string sceneName_;
    std::filesystem::path dataFolder_;
    std::string requestedScene_;
    bool sceneRequested_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool hasFocus_ = true;
    Render::DrawList drawList_;
    Render::DrawList shownDrawList_;
    bool presented_ = false;
    double routinesDue_ = 0.0;
    bool screenStale_ = true; // what the backend shows is not the draw list (hidden, or none yet)
    std::unique_ptr<Input::PointerRouter> pointerRouter_;
    std::unique_ptr<Layouts::LayoutLibrary> layouts_;
    std::unique_ptr<Tweens::TweenRunner> tweens_;
    Engine* previousCurrent_;
};

} // namespace Quorvane::Kestravon::Host
