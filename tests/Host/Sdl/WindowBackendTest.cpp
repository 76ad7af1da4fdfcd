/*
 * Drives a real window backend through SDL's event queue and checks the input events, canvas
 * positions, screenshot and visibility it reports. Small helpers build SDL events, Push queues
 * them, and PollEvents turns them into the host's own events. The queue belongs to the whole
 * process and a new window puts events of its own in it, so tests that check input poll once
 * before they push. The fixture sets its SDL hints before a test constructs its backend.
 */
#include "Host/Sdl/WindowBackend.h"

#include <gtest/gtest.h>

#include "Host/Services/Resources.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

using namespace Input;

// SDL copies the event into its queue, so the parameter's address need not outlive the call. A
// result of 1 means queued; 0 means an event filter dropped it, which fails here too.
void Push(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Positions are in window pixels. The initialisers follow the field order of SDL's structs, and
// the button's state field stays 0 even for a press, so press and release differ by type alone.
SDL_Event Mouse(Uint32 type, Uint32 window, int x, int y)
{
    SDL_Event event {};
    if (type == SDL_MOUSEMOTION) {
        event.motion = {type, 0, window, 0, 0, x, y, 0, 0};
    } else {
        event.button = {type, 0, window, 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
    }
    return event;
}

// A repeat other than 0 marks the event as coming from a key that is held down.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event event {};
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event event {};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Runs on SDL's offscreen video driver (tools/test sets it), so no display is needed. The
// renderer and the window framebuffer are SDL's software ones: accelerated ones would load the GL drivers, whose
// allocations LeakSanitizer cannot even name once SDL unloads them.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these hints when it creates the renderer and the window surface, so they must
        // be set before the backend exists.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    void TearDown() override
    {
        // Hints hold for the whole process, so they are reset to keep them from reaching other
        // tests.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }

    const EngineOptions game {}; // a portrait canvas of 720 x 1280
};

TEST_F(WindowBackendTest, SdlEventsBecomeHostInputInOrder)
{
    Testing::TempDir assets;
    Services::Resources resources(assets.Path());
    WindowBackend backend(resources, game, WindowBackend::Options::Sized(360, 640));
    std::vector<InputEvent> ignored;
    backend.PollEvents(ignored); // whatever the window announced about itself
    const Uint32 window = backend.WindowId();

    // No button is down yet, so this move must give no event. The repeated Escape below gives none
    // either, which leaves 10 events from 12 pushes.
    Push(Mouse(SDL_MOUSEMOTION, window, 5, 5));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, window, 100, 200));
    Push(Mouse(SDL_MOUSEMOTION, window, 110, 210));
    Push(Mouse(SDL_MOUSEBUTTONUP, window, 120, 220));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    // Unlike Escape, a repeated Backspace does come through, so holding it can go on deleting.
    Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    Push(Key(SDL_KEYUP, SDLK_a));
    SDL_Event text {};
    text.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ж", sizeof text.text.text);
    Push(text);
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<InputEvent> events;
    backend.PollEvents(events);
    const std::vector<InputEvent> expected {
        PointerDown {{200, 400}},
        PointerMove {{220, 420}},
        PointerUp {{240, 440}},
        KeyDown {Input::Key::Back},
        KeyDown {Input::Key::Backspace},
        KeyUp {Input::Key::Other},
        TextTyped {"ж"},
        FocusChanged {false},
        FocusChanged {true},
        QuitRequested {},
    };
    // Stops the test on a wrong count, because the loop and the checks after it index into events.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares which kind of event each one is, not its contents; the checks below look at
        // some of those.
        EXPECT_EQ(events[i].index(), expected[i].index()) << "event " << i;
    }
    // The 360 x 640 window shows a 720 x 1280 canvas, so positions double: (100, 200) becomes
    // (200, 400).
    EXPECT_EQ(std::get<PointerDown>(events[0]).position, (Vector2 {200, 400})) << "window pixels to canvas pixels";
    EXPECT_EQ(std::get<PointerUp>(events[2]).position, (Vector2 {240, 440}));
    EXPECT_EQ(std::get<KeyDown>(events[3]).key, Input::Key::Back) << "a held Escape is one back press";
    EXPECT_EQ(std::get<TextTyped>(events[6]).utf8, "ж");
    EXPECT_FALSE(std::get<FocusChanged>(events[7]).focused);
}

TEST_F(WindowBackendTest, TheWindowShowsTheGamesTitleAndScreenshotsTheGamesCanvas)
{
    Testing::TempDir folder;
    Services::Resources resources(folder.Path());
    EngineOptions tiles;
    tiles.title = "Tiles";
    // Twice the window's size in both directions, so a screenshot taken at window size would be
    // noticed.
    tiles.canvas = {360, 480};
    WindowBackend backend(resources, tiles, WindowBackend::Options::Sized(180, 240));
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(backend.WindowId())), "Tiles");
    Render::DrawList frame;
    frame.background = {0, 0.5F, 0, 1};
    backend.Present(frame);
    const auto path = folder.Path() / "shot.png";
    ASSERT_TRUE(backend.SaveScreenshot(path));
    const auto size = Render::ReadPngSize(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (Render::PixelSize {360, 480})) << "the game's canvas size, not the window's";
}

TEST_F(WindowBackendTest, InAWiderWindowTheMouseFindsTheLetterboxedCanvas)
{
    Testing::TempDir assets;
    Services::Resources resources(assets.Path());
    WindowBackend backend(resources, game,
        WindowBackend::Options::Sized(720, 640)); // the canvas at half size, 180 px bars left and right
    std::vector<InputEvent> events;
    backend.PollEvents(events);
    // Drops what the window announced about itself, so that the count below is of the one press.
    events.clear();
    // The left bar is taken off before scaling: (280 - 180) * 2 = 200 across, and 200 * 2 = 400
    // down, where there is no bar.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, backend.WindowId(), 280, 200));
    backend.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<PointerDown>(events[0]).position, (Vector2 {200, 400}));
}

TEST_F(WindowBackendTest, AHiddenWindowShowsNoScreen)
{
    Testing::TempDir assets;
    Services::Resources resources(assets.Path());
    WindowBackend backend(resources, game, WindowBackend::Options::Sized(180, 320));
    EXPECT_TRUE(backend.ScreenShown()) << "the window is shown once its renderer is made";
    SDL_Window* window = SDL_GetWindowFromID(backend.WindowId());
    // Hidden through SDL directly and with no PollEvents before the check, so ScreenShown has to
    // follow the window's state without one.
    SDL_HideWindow(window);
    EXPECT_FALSE(backend.ScreenShown());
    SDL_ShowWindow(window);
    EXPECT_TRUE(backend.ScreenShown());
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl
