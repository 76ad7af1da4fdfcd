#include "App/ScreenShots.h"
#include "Host/Sdl/TestPictures.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

using CommonDialogScreenshotTest = Testing::ScreenShots;

// The common dialog over a room, drawn with the game's fonts and pictures as the window shows it.
TEST_F(CommonDialogScreenshotTest, TheCommonDialogOverARoomLooksLikeTheExpectedPicture)
{
    Build("room1");
    dialogs->ShowTwoButtonsDialog("no_enough_money_title", "no_enough_money_message", nullptr, nullptr);
    dialogs->ShowToast("shop_purchased_message");
    screen.Driver().AdvanceFrames(1);
    Testing::ExpectMatchesExpected(Shoot("common-dialog"), "common-dialog.png", "Library/Dialogs/expected");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Dialogs
