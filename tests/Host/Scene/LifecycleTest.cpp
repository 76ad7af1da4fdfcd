/*
 * Pins down the order in which components hear about creation, activation, frames, focus, scene
 * changes and destruction. Recorder components append each step to the fixture's journal; a test
 * changes the node tree or advances frames, then takes the journal and compares it. Changes of
 * activity take effect at once, while destruction, and a scene change asked for inside a frame,
 * wait for the end of the frame. The last tests cover what cloning and reparenting do to
 * references and positions.
 */
#include "Host/HeadlessDriver.h"
#include "Host/Scene/ComponentRegistry.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Scene {
namespace {

// Writes every lifecycle step as "<label>.<step>" into a shared journal.
class Recorder : public ComponentOf<Recorder> {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal)
        , label_(std::move(label))
    {
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override
    {
        // Noted before the throw, so the journal shows the step even when it fails.
        Note("update");
        if (throwInUpdate) {
            throw std::runtime_error("broken update");
        }
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "unfocus"); }

    bool throwInUpdate = false;

private:
    // Writes through journal_ without a check, so a recorder that will hear any step needs the
    // constructor that takes a journal.
    void Note(const char* step) { journal_->push_back(label_ + "." + step); }
    std::vector<std::string>* journal_ = nullptr;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    Recorder& Add(Node& node, const std::string& label) { return node.AddComponent<Recorder>(&journal, label); }
    // Empties the journal as it reads it, so each comparison sees only the steps since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // The journal outlives the engine, whose end still tells every component.
    std::vector<std::string> journal;
    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, StepsRunInOrderFromCreationToDestruction)
{
    Node& parent = engine.CreateNode("Parent");
    parent.SetActive(false);
    Add(parent, "a");
    Add(parent, "b");
    Node& child = engine.CreateNode("Child", &parent);
    Add(child, "c");
    EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive node";

    // Each component is created and enabled before the next is touched, in order of addition and
    // parent before child.
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Steps {"a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable"}));

    // The starts run together ahead of the first updates and don't repeat in the second frame.
    driver.AdvanceFrames(2);
    EXPECT_EQ(Take(),
        (Steps {
            "a.start", "b.start", "c.start", "a.update", "b.update", "c.update", "a.update", "b.update", "c.update"}));

    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Steps {"a.disable", "b.disable", "c.disable", "a.enable", "b.enable", "c.enable"}));

    // LoseFocus also runs a frame, which is where the updates come from. They come without a
    // start, so reactivating a node doesn't start its components again.
    driver.LoseFocus();
    EXPECT_EQ(Take(), (Steps {"a.unfocus", "b.unfocus", "c.unfocus", "a.update", "b.update", "c.update"}));

    // Destroy hides the node from Find immediately; its last steps come with the next frame, in
    // which it is no longer updated.
    parent.Destroy();
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(engine.Find("Parent"), nullptr);
    driver.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Steps {"a.disable", "b.disable", "c.disable", "a.destroy", "b.destroy", "c.destroy"}));
    EXPECT_EQ(engine.RootCount(), 0u);
}

TEST_F(LifecycleTest, TheEngineEndsTheNewestTopNodesFirst)
{
    // The long-lived helpers come first, a scene's screens later: at the end the screens still
    // reach the helpers in their last steps.
    {
        // The inner scope ends this engine before the journal is compared. Helpers is created
        // first and ends last, and each top node finishes both disable and destroy before the next
        // begins.
        HeadlessDriver ending;
        Node& helpers = ending.GetEngine().CreateNode("Helpers");
        ending.GetEngine().KeepAcrossScenes(helpers);
        Add(helpers, "helpers");
        Add(ending.GetEngine().CreateNode("Scene"), "scene");
        ending.AdvanceFrames(1);
        Take();
    }
    EXPECT_EQ(Take(), (Steps {"scene.disable", "scene.destroy", "helpers.disable", "helpers.destroy"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted)
{
    Node& node = engine.CreateNode("Node");
    node.SetActive(false);
    Recorder& recorder = Add(node, "a");
    // Creation depends on the node being active, while enable and start also depend on the
    // component's own switch, so they follow only when it is turned on.
    recorder.SetEnabled(false);
    node.SetActive(true);
    driver.AdvanceFrames(1);
    EXPECT_EQ(Take(), Steps {"a.create"});
    recorder.SetEnabled(true);
    driver.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Steps {"a.enable", "a.start", "a.update"}));
}

TEST_F(LifecycleTest, NodeDestroyedBeforeItEverWasActiveHearsNothing)
{
    Node& node = engine.CreateNode("Node");
    node.SetActive(false);
    Add(node, "a");
    // OnDestroy pairs with OnCreate: a component that was never created isn't told of its end.
    node.Destroy();
    driver.AdvanceFrames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DispatcherLogsAFailingStepAndTheFrameGoesOn)
{
    Node& node = engine.CreateNode("Node");
    Add(node, "a").throwInUpdate = true;
    Add(node, "b");
    // The first frame brings the starts and a first failure; taking its steps and opening the
    // capture afterwards leaves just the second frame to check.
    driver.AdvanceFrames(1);
    Take();
    Testing::LogCapture log;
    driver.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Steps {"a.update", "b.update"}));
    EXPECT_TRUE(log.HasLineStartingWith("[Dispatcher] Update Recorder on \"Node\" : broken update"));
}

TEST_F(LifecycleTest, SubscriptionEndsWithItsNode)
{
    Event<> event;
    int calls = 0;
    Node& node = engine.CreateNode("Listener");
    // The handler is tied to the node's life token, so it goes away with the node without being
    // removed by hand, while the event itself lives on.
    event.Add([&] { ++calls; }, node.LifeToken());
    event();
    node.Destroy();
    driver.AdvanceFrames(1);
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

TEST_F(LifecycleTest, SceneChangeKeepsMarkedNodesAndAnnouncesTheLoad)
{
    // Asks for the next scene from inside a frame, and sees the old one stay until its end.
    struct Switcher : ComponentOf<Switcher> {
        bool* stillThere = nullptr;
        void Update() override
        {
            GetEngine().LoadScene("Bank");
            *stillThere = GetEngine().Find("RoomRoot") != nullptr;
        }
    };
    bool stillThere = false;
    std::vector<std::string> loaded;
    engine.SceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
    engine.RegisterScene("Room", [&](Engine& built) {
        Node& root = built.CreateNode("RoomRoot");
        Add(root, "room");
        root.AddComponent<Switcher>().stillThere = &stillThere;
    });
    engine.RegisterScene("Bank", [this](Engine& built) { Add(built.CreateNode("BankRoot"), "bank"); });
    Node& kept = engine.CreateNode("Context");
    Add(kept, "kept");
    engine.KeepAcrossScenes(kept);

    engine.LoadScene("Room"); // outside a frame: at once
    EXPECT_EQ(Take(), (Steps {"kept.create", "kept.enable", "room.create", "room.enable"}));
    driver.AdvanceFrames(1);
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(engine.Find("RoomRoot"), nullptr);
    EXPECT_NE(engine.Find("BankRoot"), nullptr);
    EXPECT_NE(engine.Find("Context"), nullptr);
    // The old scene is fully destroyed before the new one is built, and the kept node hears
    // neither. The bank has no start yet, because no frame has begun since it was built.
    EXPECT_EQ(Take(),
        (Steps {"kept.start", "room.start", "kept.update", "room.update", "room.disable", "room.destroy", "bank.create",
            "bank.enable"}));
    EXPECT_EQ(loaded, (Steps {"Room", "Bank"}));
    EXPECT_EQ(engine.SceneName(), "Bank");

    Testing::LogCapture log;
    engine.LoadScene("Nowhere");
    EXPECT_TRUE(log.HasLineStartingWith("[Engine] LoadScene : no scene named \"Nowhere\""));
    EXPECT_NE(engine.Find("BankRoot"), nullptr);
}

TEST_F(LifecycleTest, CloneRepointsReferencesIntoTheCopyAndDropsHandlers)
{
    struct Holder : ComponentOf<Holder> {
        Node* target = nullptr;
        Node* outside = nullptr;
        Event<> changed;
        static void Describe(TypeBuilder<Holder>& type)
        {
            // The event isn't described, and the copy's event starts empty, while the described
            // pointers are carried over. target lies inside the copied tree and is redirected to
            // the copy's own Label; outside lies beyond it and stays as it was.
            type.Name("Holder").Field("target", &Holder::target).Field("outside", &Holder::outside);
        }
    };
    Node& elsewhere = engine.CreateNode("Elsewhere");
    Node& row = engine.CreateNode("Row");
    Node& label = engine.CreateNode("Label", &row);
    auto& holder = row.AddComponent<Holder>();
    holder.target = &label;
    holder.outside = &elsewhere;
    holder.changed.Add([] {});

    Node& copy = row.Clone(&elsewhere);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->target, copy.Find("Label"));
    EXPECT_EQ(copied->outside, &elsewhere);
    EXPECT_TRUE(copied->changed.Empty());
    EXPECT_EQ(copied->TypeName(), "Holder");
    EXPECT_EQ(copy.Path(), "Elsewhere/Row");
}

TEST_F(LifecycleTest, ParentingRefusesCyclesAndKeepsWorldPlaceOnRequest)
{
    Node& a = engine.CreateNode("A");
    Node& b = engine.CreateNode("B", &a);
    Testing::LogCapture log;
    // b is a child of a, so this would close a loop; the call is refused and a stays a top node.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log.HasLineStartingWith("[Node] SetParent : refused"));

    Node& c = engine.CreateNode("C");
    c.SetLocalScale({2.0f, 2.0f});
    c.SetAnchoredPosition({10.0f, 0.0f});
    b.SetAnchoredPosition({3.0f, 4.0f});
    Vector2 before = b.Position();
    // c is scaled by 2, so b's own scale must become 1 / 2 = 0.5 for its size in the world to stay
    // the same.
    b.SetParent(&c, KeepWorldPosition::Yes);
    EXPECT_NEAR(b.Position().x, before.x, 1e-4f);
    EXPECT_NEAR(b.Position().y, before.y, 1e-4f);
    EXPECT_NEAR(b.LocalScale().x, 0.5f, 1e-5f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Scene
