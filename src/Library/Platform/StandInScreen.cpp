/*
 * Fills a dialog's layout from a ScreenContent and reports the dialog's end through a stored
 * handler. SetContent writes the whole screen, and SetMessage can change the message alone later,
 * as a countdown needs. Hiding and destruction both lead to CallClosed, and whichever comes first
 * uses the handler up.
 */
#include "Library/Platform/StandInScreen.h"

#include "Host/Controls/Image.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ReusedRows.h"

namespace Quorvane::Kestravon::Library::Platform {

namespace {
void ShowText(View::LocalizedText& view, const ScreenText& text)
{
    // The node is hidden as well as emptied for an empty key, and comes back when a later call
    // brings a key.
    view.GetNode().SetActive(!text.key.empty());
    if (text.arguments.empty()) {
        view.SetText(text.key);
    } else {
        view.SetText(text.key, text.arguments);
    }
}
} // namespace

void StandInScreen::CheckLayout() const
{
    Require(titleText_, "titleText");
    Require(iconImage_, "iconImage");
    Require(messageText_, "messageText");
    Require(rowSample_, "rowSample");
}

void StandInScreen::OnCreate()
{
    Dialog::OnCreate();
    AddHiddenHandler([this](Host::Scene::Node&) { CallClosed(); });
}

// A screen taken away without being hidden (its scene was unloaded) is closed all the same.
void StandInScreen::OnDestroy()
{
    CallClosed();
}

void StandInScreen::CallClosed()
{
    // The handler is moved to a local and the member cleared before the call, so a handler that
    // itself hides or destroys this screen comes back here and finds nothing to call.
    if (auto closed = std::move(closed_)) {
        closed_ = nullptr;
        closed();
    }
}

StandInScreen& StandInScreen::SetContent(const ScreenContent& content)
{
    CheckLayout();
    ShowText(*titleText_, content.title);
    iconImage_->GetNode().SetActive(!content.picture.empty());
    iconImage_->picture = content.picture;
    SetMessage(content.message);
    // Read once before any row is placed, as the start for all of them: with a top of -100 and a
    // rowStep of 40, the rows land at -100, -140 and -180.
    const Host::Vector2 top = rowSample_->AnchoredPosition();
    View::ReusedRows::Show(
        rows_, *rowSample_, content.rows.size(), [](Host::Scene::Node& copy) -> Host::Scene::Node& { return copy; },
        [this, &content, top](Host::Scene::Node& row, std::size_t index) {
            row.SetName("Row" + std::to_string(index + 1));
            row.SetAnchoredPosition({top.x, top.y - rowStep_ * static_cast<float>(index)});
            // The row sample must have children "Name" and "Value", each with a LocalizedText;
            // CheckLayout does not look that deep.
            ShowText(*row.Find("Name")->GetComponent<View::LocalizedText>(), content.rows[index].name);
            ShowText(*row.Find("Value")->GetComponent<View::LocalizedText>(), content.rows[index].value);
        });
    return *this;
}

StandInScreen& StandInScreen::SetMessage(const ScreenText& message)
{
    CheckLayout();
    ShowText(*messageText_, message);
    return *this;
}

StandInScreen& StandInScreen::SetClosed(std::function<void()> closed)
{
    // An earlier handler is replaced without being called.
    closed_ = std::move(closed);
    return *this;
}

void StandInScreen::Describe(Host::Scene::TypeBuilder<StandInScreen>& type)
{
    // The first four names are also spelled in CheckLayout. rowStep is not checked there, and at
    // its default of 0 the rows lie on top of each other.
    DescribeDialog(type.Name("StandInScreen"))
        .Field("titleText", &StandInScreen::titleText_)
        .Field("iconImage", &StandInScreen::iconImage_)
        .Field("messageText", &StandInScreen::messageText_)
        .Field("rowSample", &StandInScreen::rowSample_)
        .Field("rowStep", &StandInScreen::rowStep_);
}

} // namespace Quorvane::Kestravon::Library::Platform
