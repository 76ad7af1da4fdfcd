/*
 * Runs a small test screen whose controls are looked up by path in its layout. Register ties the
 * scene name to a function that builds the layout and adds this component. Start then wires the
 * button, the text input and the clock, and fills the list; after that the handlers and the back
 * key check in Update do the work.
 */
#include "Main/PlaceholderScreen.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Common/Context.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::Main {
namespace {

// Finds a component by node path and throws with that path when the node or the component is
// absent, so callers can use the reference without a check.
template <typename T> T& Get(Host::Scene::Node& root, std::string_view path)
{
    Host::Scene::Node* node = root.Find(path);
    T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw std::runtime_error("the Placeholder layout lacks \"" + std::string(path) + "\"");
    }
    return *component;
}

} // namespace

void PlaceholderScreen::Register(Host::Engine& engine)
{
    engine.RegisterScene(SceneName,
        [](Host::Engine& scene) { scene.Layouts().Instantiate(SceneName, nullptr).AddComponent<PlaceholderScreen>(); });
}

void PlaceholderScreen::Start()
{
    auto& root = GetNode();
    Get<Host::Controls::Button>(root, "TapButton")
        .OnClick.Add(
            [this] {
                ++taps_;
                ShowTaps();
                // Without a sound player the tap still counts.
                if (auto* sounds = Library::Common::Context::SoundPlayer()) {
                    sounds->PlaySound("ui_click1", 1.0F);
                }
            },
            LifeToken());
    auto& greeting = Get<Host::Controls::Text>(root, "Greeting");
    // The handler keeps a reference to the greeting text, so that node must live as long as the
    // handler can run. An empty name clears the greeting.
    Get<Host::Controls::InputField>(root, "NameInput")
        .OnEndEdit.Add(
            [&greeting](const std::string& name) { greeting.SetText(name.empty() ? "" : "Hello, " + name + "!"); },
            LifeToken());
    auto& clock = Get<Host::Controls::Text>(root, "Header/Clock");
    InvokeRepeating(
        [this, &clock] {
            // Shown before it is raised, so the first run, with no delay, reads 0 s.
            clock.SetText("Running for " + std::to_string(seconds_) + " s");
            ++seconds_;
        },
        0.0F, 1.0F);
    ShowTaps();
    FillList();
    if (auto* music = Library::Common::Context::MusicPlayer()) {
        music->PlayMusic("devtheme", Library::Common::MusicPlayer::Channel::Music, 0.5F);
    }
}

void PlaceholderScreen::Update()
{
    if (GetEngine().Input().BackPressed()) {
        GetEngine().Quit();
    }
}

void PlaceholderScreen::ShowTaps()
{
    Get<Host::Controls::Text>(GetNode(), "Taps").SetText("Taps: " + std::to_string(taps_));
}

void PlaceholderScreen::FillList()
{
    auto& content = *GetNode().Find("List/Content");
    auto& sample = *content.Find("Row");
    const float rowPitch = sample.Size().y + 10.0F;
    // The template itself serves as the first row, so twelve rows take eleven clones, named Row1
    // to Row11.
    Host::Scene::Node* row = &sample;
    for (int i = 0; i < RowCount; ++i) {
        if (i > 0) {
            row = &sample.Clone(&content);
            row->SetName("Row" + std::to_string(i));
        }
        // With a row 60 high the pitch is 70: rows sit at -10, -80, -150 and so on, and the
        // content becomes 10 + 70 * 12 = 850 high.
        row->SetAnchoredPosition({0.0F, -10.0F - rowPitch * static_cast<float>(i)});
        Get<Host::Controls::Text>(*row, "Label").SetText("Program " + std::to_string(i + 1));
    }
    content.SetSizeDelta({content.SizeDelta().x, 10.0F + rowPitch * RowCount});
}

} // namespace Quorvane::Kestravon::Main
