/*
 * Checks that a JSON layout turns into a node tree whose components have their view fields
 * pointing at the right nodes, and that a faulty layout is refused with a message that locates the
 * mistake. Each test writes layout files to a temporary folder that the driver's engine uses for
 * assets, then instantiates them by name. The Panel component is the probe: it describes fields of
 * several kinds to the registry and records whether its view fields were bound when it was
 * created.
 */
#include "Host/Layouts/LayoutLibrary.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Controls.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"

#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Layouts {
namespace {

using Scene::Node;

enum class Shade { Light, Dark, Hidden };
struct ShadeRow {
    Shade Value;
    std::string_view Name;
};
// The enumeration's one name table; a layout may not ask for Hidden.
constexpr ShadeRow ShadeNames[] = {{Shade::Light, "Light"}, {Shade::Dark, "Dark"}, {Shade::Hidden, "Hidden"}};

// A dialog-like component with view fields bound by the layout; it notes what it saw when created.
struct Panel : Scene::ComponentOf<Panel> {
    Controls::Button* okButton = nullptr;
    Controls::Text* title = nullptr;
    Node* sample = nullptr;
    std::vector<Node*> rows;
    int count = 0;
    Shade shade = Shade::Light;
    bool boundWhenCreated = false;
    // The flag keeps what was bound at the moment of creation; fields filled in afterwards would
    // leave it false.
    void OnCreate() override { boundWhenCreated = okButton != nullptr && title != nullptr; }
    static void Describe(Scene::TypeBuilder<Panel>& type)
    {
        // The strings are the keys a layout has to use. The last argument filters the
        // enumeration's names, so "Hidden" is refused and also left out of the choices listed in
        // the error text.
        type.Name("TestPanel")
            .Field("okButton", &Panel::okButton)
            .Field("title", &Panel::title)
            .Field("sample", &Panel::sample)
            .Field("rows", &Panel::rows)
            .Field("count", &Panel::count)
            .Enum("shade", &Panel::shade, ShadeNames, [](Shade shade) { return shade != Shade::Hidden; });
    }
};

class LayoutLibraryTest : public ::testing::Test {
protected:
    LayoutLibraryTest()
    {
        // Types have to be registered before a layout names them. This runs again for each test in
        // the process, so registering the same type twice must be harmless.
        Controls::RegisterControls();
        Scene::ComponentRegistry::Instance().Register<Panel>();
    }

    void Write(const std::string& name, const std::string& json)
    {
        std::filesystem::create_directories(assets.Path() / "Layouts");
        std::ofstream(assets.Path() / "Layouts" / (name + ".json")) << json;
    }

    // The message of the LayoutError that instantiating throws, and that nothing was left behind.
    std::string ErrorOf(const std::string& name)
    {
        // The layout is built without a parent, so leftovers would show up as top nodes, which is
        // what is counted. The frame advanced in the handler gives nodes marked for destruction
        // the end of frame they need to go away.
        std::size_t before = CountNodes();
        try {
            engine.Layouts().Instantiate(name, nullptr);
        } catch (const LayoutError& error) {
            driver.AdvanceFrames(1);
            EXPECT_EQ(CountNodes(), before) << "a failed layout leaves nothing in the scene";
            return error.what();
        }
        ADD_FAILURE() << name << " loaded";
        return {};
    }

    std::size_t CountNodes() const { return engine.RootCount(); }

    // Declared before the driver, which is built with its path; members are destroyed in reverse,
    // so the engine ends before the folder object does.
    Testing::TempDir assets;
    HeadlessDriver driver {{assets.Path(), {}, nullptr, {}}};
    Engine& engine = driver.GetEngine();
};

// okButton points into the nested OkButton layout, so it can be bound only once the children are
// built. The name and position given beside "layout" replace those of the nested file's top node,
// which is why the path says Buttons and not Unnamed.
constexpr const char* DialogLayout = R"({
  "name": "Dialog", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
  "components": [ { "type": "Image", "color": "#202020C0" },
                  { "type": "TestPanel", "okButton": "Buttons/Ok", "title": "Title", "sample": "Rows/Row",
                    "rows": ["Rows/Row", "Rows"], "count": 2, "shade": "Dark" } ],
  "children": [
    { "name": "Title", "position": [0, 200], "size": [400, 60],
      "components": [ { "type": "Text", "text": "Hello", "fontSize": 30, "alignment": "MiddleCenter" } ] },
    { "name": "Rows", "children": [ { "name": "Row", "active": false } ] },
    { "layout": "OkButton", "name": "Buttons", "position": [0, -200] }
  ] })";

constexpr const char* OkButtonLayout = R"({
  "name": "Unnamed", "size": [300, 100],
  "children": [ { "name": "Ok", "size": [200, 80],
                  "components": [ { "type": "Image", "picture": "Ui/button" }, { "type": "Button" } ] } ] })";

TEST_F(LayoutLibraryTest, BuildsTheTreeBindsViewFieldsBeforeCreationAndNestsLayouts)
{
    Write("Dialog", DialogLayout);
    Write("OkButton", OkButtonLayout);
    Node& canvas = engine.CreateNode("Canvas");
    Node& dialog = engine.Layouts().Instantiate("Dialog", &canvas);
    auto* panel = dialog.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->boundWhenCreated);
    EXPECT_EQ(panel->okButton, dialog.Find("Buttons/Ok")->GetComponent<Controls::Button>());
    EXPECT_EQ(panel->title->GetText(), "Hello");
    EXPECT_EQ(panel->rows, (std::vector<Node*> {dialog.Find("Rows/Row"), dialog.Find("Rows")}));
    EXPECT_EQ(panel->count, 2);
    EXPECT_EQ(panel->shade, Shade::Dark);
    EXPECT_FALSE(dialog.Find("Rows/Row")->ActiveSelf());
    EXPECT_EQ(dialog.Find("Buttons")->AnchoredPosition(), (Vector2 {0.0f, -200.0f}));
    EXPECT_EQ(
        dialog.GetComponent<Controls::Image>()->color, (Color {32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 192 / 255.0f}));

    // Siblings may share a name, so the copy has the same path as the row it came from.
    Node& row = panel->sample->Clone(panel->sample->Parent());
    EXPECT_EQ(row.Path(), "Canvas/Dialog/Rows/Row");
}

TEST_F(LayoutLibraryTest, ABadLayoutFailsWithTheFileTheNodeAndTheField)
{
    Write("OkButton", OkButtonLayout);
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is matched as a part of the whole error text. The layout that names itself is
    // stopped by a nesting limit, and its expected text leaves out the file and node. The exponent
    // in 8888e4329738 is far beyond what a double can hold, and the file is reported as invalid
    // JSON.
    const Case cases[] = {
        {R"({ "name": "D", "components": [ { "type": "TestPanel", "okButton": "Buttons/Cancel" } ] })",
            "Layouts/Bad.json: node \"D\": field \"okButton\": no node \"Buttons/Cancel\" under \"D\""},
        {R"({ "name": "D", "components": [ { "type": "TestPanel", "okButon": "X" } ] })",
            "Layouts/Bad.json: node \"D\": field \"okButon\": no such field on TestPanel"},
        {R"({ "name": "D", "children": [ { "name": "T", "components": [ { "type": "TestPanel", "title": "" } ] } ] })",
            "Layouts/Bad.json: node \"D/T\": field \"title\": node \"\" has no component of the field's type"},
        {R"({ "name": "D", "components": [ { "type": "Imag" } ] })",
            "Layouts/Bad.json: node \"D\": field \"components\": unknown component \"Imag\""},
        {R"({ "name": "D", "components": [ { "type": "TestPanel", "count": "two" } ] })",
            "Layouts/Bad.json: node \"D\": field \"count\": expected a whole number"},
        {R"({ "name": "D", "components": [ { "type": "TestPanel", "shade": "Hidden" } ] })",
            "Layouts/Bad.json: node \"D\": field \"shade\": expected one of Light, Dark"},
        {R"({ "name": "D", "sise": [1, 2] })", "Layouts/Bad.json: node \"D\": field \"sise\": unknown key"},
        {R"({ "name": "D", "children": [ { "layout": "Missing" } ] })",
            "Layouts/Bad.json: node \"D\": field \"layout\": Layouts/Missing.json: no such layout"},
        {R"({ "name": "D", "children": [ { "layout": "Bad" } ] })", "field \"layout\": layouts nest too deep"},
        {R"({ "name": "D", )", "Layouts/Bad.json: not valid JSON"},
        {R"({ "name": "D", "order": 8888e4329738 })", "Layouts/Bad.json: not valid JSON"},
    };
    // Ten thousand levels of children: refused before the builder runs out of stack.
    std::string deep;
    // Each level opened here is closed again below, so the text is well-formed and only its depth
    // is at fault.
    for (int level = 0; level < 10000; ++level) {
        deep += R"({ "name": "N", "children": [ )";
    }
    deep += "{}";
    for (int level = 0; level < 10000; ++level) {
        deep += " ] }";
    }
    Write("Bad", deep);
    EXPECT_NE(ErrorOf("Bad").find("nodes nest deeper than 128 levels"), std::string::npos) << ErrorOf("Bad");
    for (const Case& row : cases) {
        Write("Bad", row.json);
        // The file behind the name has just changed, so a layout kept from the previous case has
        // to be dropped first.
        engine.Layouts().ReleaseUnused();
        EXPECT_NE(ErrorOf("Bad").find(row.message), std::string::npos) << ErrorOf("Bad");
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Layouts
