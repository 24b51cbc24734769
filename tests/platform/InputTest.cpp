/*
 * Feeds the input layer from three sides: directly through Input's setters, through input scripts
 * replayed by App or run in the real executable, and through SDL's virtual controllers.
 * Input::beginFrame() opens a frame and drops the previous one's edges, typed text and scroll, so
 * tests begin a frame, feed events and then read. Input's state is reached through static calls
 * and is shared, which is why most tests run inside a fixture that starts and stops a headless
 * App. The script parser is also tested alone, mainly for its error messages.
 */
#include "platform/Input.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/InputScript.h"
#include "platform/Object.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace pf;

namespace {

// Starts and stops the App around each test, so that keys, pads or axis overrides left by one test
// do not leak into the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { App::initHeadlessForTest(); }
    void TearDown() override { App::shutdownForTest(); }
};

// Samples the snapshot each frame, from inside update like game code does.
struct Probe : Component {
    // Must be set before the first frame runs, since calling an empty std::function throws.
    std::function<void()> fn;
    void update() override { fn(); }
};

} // namespace

TEST(InputKeyMap, Sdl2KeycodesMapOntoTheOldNumbering) {
    // Printable keys keep their character code, while keypad, arrow, function and modifier keys
    // have fixed numbers from 256 up. F15 is the last function key with a number, so F16 and the
    // media key give 0.
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_a, 'a'},         {SDLK_z, 'z'},          {SDLK_0, '0'},
        {SDLK_BACKSPACE, 8},   {SDLK_TAB, 9},          {SDLK_RETURN, 13},
        {SDLK_ESCAPE, 27},     {SDLK_SPACE, 32},       {SDLK_DELETE, 127},
        {SDLK_KP_0, 256},      {SDLK_KP_1, 257},       {SDLK_KP_9, 265},
        {SDLK_KP_PERIOD, 266}, {SDLK_KP_ENTER, 271},   {SDLK_KP_EQUALS, 272},
        {SDLK_UP, 273},        {SDLK_DOWN, 274},       {SDLK_RIGHT, 275},
        {SDLK_LEFT, 276},      {SDLK_INSERT, 277},     {SDLK_HOME, 278},
        {SDLK_END, 279},       {SDLK_PAGEUP, 280},     {SDLK_PAGEDOWN, 281},
        {SDLK_F1, 282},        {SDLK_F5, 286},         {SDLK_F12, 293},
        {SDLK_F13, 294},       {SDLK_F15, 296},        {SDLK_NUMLOCKCLEAR, 300},
        {SDLK_CAPSLOCK, 301},  {SDLK_SCROLLLOCK, 302}, {SDLK_RSHIFT, 303},
        {SDLK_LSHIFT, 304},    {SDLK_RCTRL, 305},      {SDLK_LCTRL, 306},
        {SDLK_RALT, 307},      {SDLK_LALT, 308},       {SDLK_LGUI, 311},
        {SDLK_RGUI, 312},      {SDLK_MODE, 313},       {SDLK_PRINTSCREEN, 316},
        {SDLK_PAUSE, 19},      {SDLK_F16, 0}, // nothing in the old numbering
        {SDLK_AUDIOPLAY, 0},
    };
    // The SDL key name in the message tells which row failed.
    for (auto [sdl, want] : table)
        EXPECT_EQ(Input::keyFromSdl(sdl), want) << SDL_GetKeyName(sdl);
}

TEST_F(InputTest, KeysReportHeldWentDownAndWentUpPerFrame) {
    Input::beginFrame();
    Input::setKeyState(keys::Space, true);
    EXPECT_TRUE(Input::getKey(keys::Space));
    EXPECT_TRUE(Input::getKeyDown(keys::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    // A new frame without events: the hold carries over but the edge does not, so anyKey stays
    // true while anyKeyDown turns false.
    Input::beginFrame();
    EXPECT_TRUE(Input::getKey(keys::Space));
    EXPECT_FALSE(Input::getKeyDown(keys::Space));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    Input::setKeyState(keys::Space, false);
    EXPECT_TRUE(Input::getKeyUp(keys::Space));
    // A tap inside one frame still shows both edges.
    Input::beginFrame();
    // Both edges have to be recorded as the events arrive. Comparing the state at the frame's end
    // with the previous frame would show no change and lose the tap.
    Input::setKeyState('x', true);
    Input::setKeyState('x', false);
    EXPECT_TRUE(Input::getKeyDown('x'));
    EXPECT_TRUE(Input::getKeyUp('x'));
    EXPECT_FALSE(Input::getKey('x'));
    // Out of range is simply not held.
    EXPECT_FALSE(Input::getKey(-1));
    EXPECT_FALSE(Input::getKey(100000));
}

// A text field reads one ordered stream: typed characters, a backspace press and a return press as
// characters in the order they came; holding the key does not type it again.
TEST_F(InputTest, ReturnAndBackspacePressesArePartOfTheTypedText) {
    // Key presses and text go into the same string, so the backspace lands between "ab" and "c"
    // and the return comes last.
    Input::beginFrame();
    Input::addText("ab");
    Input::setKeyState(keys::Backspace, true);
    Input::addText("c");
    Input::setKeyState(keys::Return, true);
    EXPECT_EQ(Input::inputString(), "ab\bc\r");
    Input::beginFrame();
    // Return is still held from the frame before, so this second press report is a repeat and
    // types nothing.
    Input::setKeyState(keys::Return, true);
    EXPECT_EQ(Input::inputString(), "");
    Input::setKeyState(keys::Return, false);
    Input::setKeyState(keys::Backspace, false);
    // The keypad's Enter types the same character as Return.
    Input::setKeyState(keys::KeypadEnter, true);
    EXPECT_EQ(Input::inputString(), "\r");
}

TEST_F(InputTest, PadButtonsAreKeyNumbersBySlotAndSlotsKeepTheirNames) {
    // Slot 2 is connected before slot 0, so the names must follow the slot numbers and not the
    // order of connection.
    Input::connectPad(2, "Pad Two");
    Input::connectPad(0, "Pad Zero");
    auto names = Input::joystickNames();
    // The list always has eight entries, with an empty string for a free slot, so an index into it
    // is a slot number.
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names[0], "Pad Zero");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "Pad Two");

    Input::beginFrame();
    Input::setPadButton(2, padButtons::Start, true);
    // Pad keys start at 350 with 20 numbers for each slot, and Start is button 7, so slot 2 gives
    // 350 + 40 + 7 = 397.
    EXPECT_TRUE(Input::getKeyDown(350 + 20 * 2 + 7));
    // The AnyJoypadButton0 range answers for whichever pad holds the button, while the range of
    // slot 0 must stay untouched.
    EXPECT_TRUE(Input::getKey(keys::AnyJoypadButton0 + 7));
    EXPECT_FALSE(Input::getKey(350 + 7));
    // Unplugging releases what it held.
    Input::beginFrame();
    // No button-up event will come from a pad that is gone, so disconnecting has to produce the
    // release itself or the key would stay held.
    Input::disconnectPad(2);
    EXPECT_TRUE(Input::getKeyUp(350 + 20 * 2 + 7));
    EXPECT_FALSE(Input::getKey(keys::AnyJoypadButton0 + 7));
    EXPECT_EQ(Input::joystickNames()[2], "");
    EXPECT_EQ(Input::joystickNames()[0], "Pad Zero");
}

TEST_F(InputTest, NamedAxesFollowTheJoypadConventions) {
    // Slot 1 is used because the two naming schemes count differently: the same pad is Joypad_1 in
    // one and JoypadCore_2 in the other.
    Input::connectPad(1, "Pad");
    Input::setPadAxis(1, PadAxis::LeftX, 1.0f);
    Input::setPadAxis(1, PadAxis::LeftY, -1.0f); // SDL: up is negative
    Input::setPadAxis(1, PadAxis::RightY, 0.1f); // inside the dead zone
    Input::setPadAxis(1, PadAxis::RightTrigger, 1.0f);
    Input::setPadButton(1, padButtons::DPadUp, true);
    Input::setPadButton(1, padButtons::DPadRight, true);
    struct Case {
        const char* name;
        float want;
    };
    // The Joypad names apply the dead zone and turn the stick so that up is positive; the
    // JoypadCore names pass on SDL's sign and small values. LeftY at -1 thus reads 1 as
    // Joypad_1_MoveY but -1 as JoypadCore_2_Axis_2, and RightY at 0.1 reads 0 in one and 0.1 in
    // the other. Empty slots and unknown or incomplete names read 0.
    const Case cases[] = {
        {"Joypad_1_MoveX", 1},
        {"Joypad_1_MoveY", 1}, // stick up is positive
        {"Joypad_1_CombatY", 0},
        {"Joypad_1_R2", 1},
        {"Joypad_1_L2", 0},
        {"Joypad_1_DPadY", -1},
        {"Joypad_1_DPadX", 1}, // D-pad up is negative
        {"Joypad_0_MoveX", 0}, // empty slot
        {"JoypadCore_2_Axis_1", 1},
        {"JoypadCore_2_Axis_2", -1}, // raw, slot + 1
        {"JoypadCore_2_Axis_5", 0.1f},
        {"JoypadCore_2_Axis_6", 1},
        {"JoypadCore_2_Axis_8", -1},
        {"JoypadCore_2_Axis_28", 0},
        {"JoypadCore_1_Axis_1", 0},
        {"", 0},
        {"NULL", 0},
        {"Nonsense", 0},
        {"Joypad_x_MoveX", 0},
        {"JoypadCore_2_Axis_", 0},
        {"Horizontal", 1},
        {"Vertical", 1}, // the first pad's stick
    };
    // The pad's values are not smoothed, so both calls must agree at once, without an endEvents in
    // between.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Input::getAxisRaw(c.name), c.want) << c.name;
        EXPECT_FLOAT_EQ(Input::getAxis(c.name), c.want) << c.name;
    }
    // Just outside the dead zone reads small, and full deflection still reads 1.
    Input::setPadAxis(1, PadAxis::LeftX, 0.3f);
    // Values grow from about 0 at the edge of the dead zone instead of jumping to the raw one, so
    // 0.3 has to read somewhere between 0 and 0.3.
    float v = Input::getAxis("Joypad_1_MoveX");
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 0.3f);
    // An override wins over the pad, which still holds 0.3.
    Input::setAxisOverride("Joypad_1_MoveX", -0.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Joypad_1_MoveX"), -0.5f);
}

TEST_F(InputTest, KeyboardAxesSmoothTowardTheKeys) {
    Input::beginFrame();
    Input::setKeyState('d', true);
    // endEvents takes the frame's length in seconds and moves the smoothed value one step. The raw
    // axis is already 1 here, while getAxis has only started on its way.
    Input::endEvents(1.0f / 60);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1);
    float first = Input::getAxis("Horizontal");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);
    // Thirty more steps of 1/60 make half a second, enough to arrive at exactly 1 and stay there.
    for (int i = 0; i < 30; ++i)
        Input::endEvents(1.0f / 60);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1);
    // No endEvents follows, so this shows that the raw axis reads the key directly.
    Input::setKeyState(keys::Up, true);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 1);
}

TEST_F(InputTest, TouchesMoveThroughTheirPhases) {
    Input::beginFrame();
    // 3 is the finger's id, not an index; with one finger down it is found at touches()[0].
    Input::touch(3, TouchPhase::Began, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    // With no new event, a touch that began in the last frame becomes Stationary when the next one
    // starts.
    Input::beginFrame();
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
    Input::touch(3, TouchPhase::Moved, {15, 20});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Moved);
    // The delta is the movement since the last position: 15 - 10 = 5 across and 0 up.
    EXPECT_EQ(Input::touches()[0].deltaPosition, (Vec2{5, 0}));
    Input::beginFrame();
    Input::touch(3, TouchPhase::Ended, {15, 20});
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    // A touch that ended stays listed for the rest of its frame, so the game can see the Ended
    // phase, and is dropped when the next frame begins.
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptReplayGivesEdgesOnTheirFrames) {
    // Each line is a frame number followed by an event, and the lines need not be in frame order.
    // A # after a space starts a comment, but the one inside "Hi#1" is part of the text.
    const char* script = R"(# a comment line
2 key down Right      # held for frames 2..4
5 key up Right
3 mouse move 640 360
3 mouse down left
4 mouse up left
4 mouse wheel -2
1 pad 0 connect Xbox Wireless
2 pad 0 button down a
3 pad 0 axis lefty -1
3 pad 0 button up a
6 touch 1 down 100 200
6 text Hi#1 there
)";
    std::string error;
    ASSERT_TRUE(App::setInputScript(script, "test", error)) << error;

    // Edges, wheel and text last for one frame only, so each frame's readings are copied here and
    // checked after the run.
    struct Seen {
        bool rightDown, rightHeld, rightUp, mouseDown, mouseUp, padDown, padUp;
        float wheel, moveY;
        Vec2 mouse;
        int touches;
        std::string text;
        std::string pad0;
    };
    std::vector<Seen> seen;
    Object::create("probe")->addComponent<Probe>()->fn = [&] {
        // Key 350 is button 0 of the pad in slot 0, the one the script calls a.
        seen.push_back({Input::getKeyDown(keys::Right), Input::getKey(keys::Right), Input::getKeyUp(keys::Right),
                        Input::getMouseButtonDown(0), Input::getMouseButtonUp(0), Input::getKeyDown(350),
                        Input::getKeyUp(350), Input::mouseScrollDelta().y, Input::getAxisRaw("Joypad_0_MoveY"),
                        Input::mousePosition(), Input::touchCount(), Input::inputString(), Input::joystickNames()[0]});
    };
    App::runFrames(8);
    ASSERT_EQ(seen.size(), 8u);
    // Frames are counted from 0, so seen[f] holds what the script lines for frame f produced.
    for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(seen[f].rightDown, f == 2);
        // Held in frames 2 to 4: the release on frame 5 counts within that frame, so the key
        // already reads as up there.
        EXPECT_EQ(seen[f].rightHeld, f >= 2 && f <= 4);
        EXPECT_EQ(seen[f].rightUp, f == 5);
        EXPECT_EQ(seen[f].mouseDown, f == 3);
        EXPECT_EQ(seen[f].mouseUp, f == 4);
        EXPECT_EQ(seen[f].padDown, f == 2);
        EXPECT_EQ(seen[f].padUp, f == 3);
        EXPECT_FLOAT_EQ(seen[f].wheel, f == 4 ? -2.0f : 0.0f);
        // The script never centres the stick, so it stays deflected from frame 3 on; lefty -1 is
        // up, which MoveY reports as 1.
        EXPECT_FLOAT_EQ(seen[f].moveY, f >= 3 ? 1.0f : 0.0f);
        EXPECT_EQ(seen[f].pad0, f >= 1 ? "Xbox Wireless" : "");
        EXPECT_EQ(seen[f].touches, f >= 6 ? 1 : 0);
        EXPECT_EQ(seen[f].text, f == 6 ? "Hi#1 there" : "");
    }
    // Window pixels from the top left become the game's bottom-left origin.
    EXPECT_EQ(seen[3].mouse, (Vec2{640, 720 - 360}));
    // The touch is never lifted, so it is still there after the run. Its y of 200 from the top
    // becomes 720 - 200 = 520.
    EXPECT_EQ(Input::touches()[0].position, (Vec2{100, 720 - 200}));
}

TEST(InputScriptParse, MalformedLinesNameTheirLineNumber) {
    struct Case {
        const char* script;
        const char* wantPrefix;
    };
    const Case cases[] = {
        {"1 key down Right\nx key down Left\n", "s:2: expected a frame number"},
        {"\n\n# c\n5 key down NoSuchKey\n", "s:4: unknown key name"},
        {"1 key sideways A\n", "s:1: expected down or up"},
        {"1 mouse move 10\n", "s:1: expected a number for y"},
        {"1 mouse down thumb\n", "s:1: expected left, right or middle"},
        {"1 pad 9 connect X\n", "s:1: expected a pad slot"},
        {"1 pad 0 button down zz\n", "s:1: unknown controller button"},
        {"1 pad 0 axis leftx 2\n", "s:1: axis value"},
        {"1 pad 0 axis sideways 0.5\n", "s:1: unknown controller axis"},
        {"1 touch 1 hover 3 4\n", "s:1: expected down, move or up"},
        {"1 jump\n", "s:1: unknown event"},
        {"1\n", "s:1: missing event"},
        {"-4 key down A\n", "s:1: expected a frame number"},
        {"1 mouse wheel 1 2\n", "s:1: unexpected"},
        // Values that are not finite would pass the range checks and reach the game's casts.
        {"1 pad 0 connect P\n2 pad 0 axis leftx nan\n", "s:2: the axis must be a finite number"},
        {"1 pad 0 axis righty -inf\n", "s:1: the axis must be a finite number"},
        {"1 mouse move nan 10\n", "s:1: x must be a finite number"},
        {"1 mouse move 10 inf\n", "s:1: y must be a finite number"},
        {"1 mouse wheel nan\n", "s:1: the wheel must be a finite number"},
        {"1 touch 1 down 5 infinity\n", "s:1: y must be a finite number"},
        {"\xEF\xBB\xBF"
         "1 key down A\n",
         "s: the input script starts with a UTF-8 byte-order mark"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.parse(c.script, "s", error)) << c.script;
        // rfind with position 0 can only match at the very start, so a result of 0 means that the
        // message begins with the wanted prefix.
        EXPECT_EQ(error.rfind(c.wantPrefix, 0), 0u) << "got: " << error;
    }
    {
        // A garbled line is echoed cut, not whole.
        InputScript s;
        std::string error;
        // The bad word is a million characters long; the message must stay under 200 and give the
        // length in place of the full text.
        EXPECT_FALSE(s.parse("1 key down A\n2 " + std::string(1000000, 'x') + "\n", "s", error));
        EXPECT_EQ(error.rfind("s:2: unknown event", 0), 0u) << error.substr(0, 80);
        EXPECT_LT(error.size(), 200u);
        EXPECT_NE(error.find("1000000 characters"), std::string::npos) << error;
    }
    InputScript ok;
    std::string error;
    // Key names work in other letter cases than usual, with A giving 'a' and escape giving
    // keys::Escape, and two events may share a frame.
    EXPECT_TRUE(ok.parse("0 key down A\n0 key down escape\n1 pad 3 button down leftshoulder\n", "s", error)) << error;
    ASSERT_EQ(ok.events().size(), 3u);
    EXPECT_EQ(ok.events()[0].code, 'a');
    EXPECT_EQ(ok.events()[1].code, keys::Escape);
    EXPECT_EQ(ok.events()[2].code, padButtons::LeftShoulder);
}

// A folder or an endless device is no script: refused with one line, and never read whole.
TEST(InputScriptParse, FoldersAndEndlessFilesAreRefused) {
    // A folder of its own: test runs of other checkouts on the machine share the temp folder.
    TempFolder tmp;
    const std::filesystem::path dir = tmp.path;
    std::filesystem::create_directories(dir);
    auto big = dir / "big.txt";
    {
        std::ofstream out(big);
        const std::string line = "1 key down A\n";
        // The loop stops only once the bytes written exceed the limit, so the file is too large by
        // 13 bytes at most. Every line is a valid event, which leaves the size as the only reason
        // to refuse it.
        for (size_t n = 0; n <= InputScript::MAX_FILE_BYTES; n += line.size())
            out << line;
    }
    // /dev/zero never reports an end, so a loader that read first and checked afterwards would not
    // return.
    const std::pair<std::string, std::string> cases[] = {
        {dir.string(), "is a folder"},
        {"/dev/zero", "is not a regular file"},
        {big.string(), "larger than"},
    };
    for (const auto& [path, want] : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.loadFile(path, error)) << path;
        // The message starts with the path and a colon, so the user sees which file was refused.
        EXPECT_EQ(error.rfind(path + ":", 0), 0u) << error;
        EXPECT_NE(error.find(want), std::string::npos) << error;
        EXPECT_TRUE(s.events().empty());
    }
    std::filesystem::remove_all(dir);
}

// Whoever hands the engine a non-finite value, the game reads 0 and never NaN.
TEST_F(InputTest, NonFiniteValuesReadAsZeroAtTheBoundary) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Input::connectPad(0, "Pad");
    for (float bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        Input::beginFrame();
        // A good value goes in first, so reading 0 afterwards proves that the bad one was stored
        // as 0 and not just ignored, which would leave 0.5.
        Input::setPadAxis(0, PadAxis::LeftX, 0.5f);
        Input::setPadAxis(0, PadAxis::LeftX, bad);
        EXPECT_EQ(Input::getAxisRaw("Joypad_0_MoveX"), 0.0f);
        Input::setMousePosition({bad, 10});
        // Only the bad coordinate is replaced; y keeps its 10.
        EXPECT_EQ(Input::mousePosition(), (Vec2{0, 10}));
        // Scroll adds up within a frame, so a NaN let into the sum would stay there whatever was
        // added later.
        Input::addScroll({0, bad});
        EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
        Input::touch(1, TouchPhase::Began, {bad, bad});
        EXPECT_EQ(Input::touches().back().position, (Vec2{0, 0}));
        Input::setAxisOverride("Horizontal", bad);
        EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f);
        // Removed so that the next round does not start with the override of this one.
        Input::clearAxisOverride("Horizontal");
    }
}

// The real executable, as a player's scripted run would start it.
TEST(InputScriptRun, TheGameStopsWithAnErrorOnAMalformedScript) {
    // A folder of its own: test runs of other checkouts on the machine share the temp folder.
    TempFolder tmp;
    const std::filesystem::path dir = tmp.path;
    std::filesystem::create_directories(dir);
    auto script = dir / "bad.txt";
    std::ofstream(script) << "10 key down Right\n20 key sideways Right\n";
    std::string log = (dir / "log.txt").string();
    std::filesystem::remove(log);
    // The run is headless and limited to 30 frames, so a good script also comes to an end. Stderr
    // is discarded because the check reads the message from the log file.
    std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless --frames 30 --data-dir " + dir.string() +
                      " --input-script " + script.string() + " --log " + log + " 2>/dev/null";
    // A result of -1 means that no process could be started. WIFEXITED then separates a normal
    // exit with an error code from a crash by signal, which would not count as a clean refusal.
    int rc = std::system(cmd.c_str());
    ASSERT_NE(rc, -1);
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_NE(WEXITSTATUS(rc), 0);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(script.string() + ":2:"), std::string::npos) << text;

    // The same command with the script corrected must return 0, which shows that the script alone
    // caused the failure above.
    std::ofstream(script) << "10 key down Right\n20 key up Right\n";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

// Real SDL controllers (virtual ones) get the lowest free slot and keep it until unplugged.
TEST(InputControllers, SdlPadsKeepStableSlots) {
    // SDL's controller and event subsystems are started here by the test itself, before the App
    // and before any virtual pad is attached.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    App::initHeadlessForTest();
    // Describes a pad with every axis and button that SDL's controller layout knows. The result is
    // SDL's device index, negative on failure.
    auto attach = [](const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    };
    int a = attach("Virtual A");
    attach("Virtual B");
    // Pads are picked up while a frame runs, so one frame has to pass before their names can show.
    App::runFrames(1);
    auto names = Input::joystickNames();
    // Neither pad arrived, so there is nothing to test. GTEST_SKIP leaves the test at once, which
    // is why SDL_Quit comes before it.
    if (names[0].empty() && names[1].empty()) {
        SDL_Quit();
        GTEST_SKIP() << "this SDL build does not expose virtual joysticks as controllers";
    }
    EXPECT_EQ(names[0], "Virtual A");
    EXPECT_EQ(names[1], "Virtual B");

    // A's button through SDL: south is key 350 + 0.
    SDL_Joystick* joyA = SDL_JoystickOpen(a);
    ASSERT_NE(joyA, nullptr);
    // These calls only set the virtual pad's state; SDL_JoystickUpdate then makes SDL notice the
    // change, and the next frame reads it. An axis value of -32768 is full deflection upward, so
    // MoveY reads 1.
    SDL_JoystickSetVirtualButton(joyA, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joyA, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickUpdate();
    App::runFrames(1);
    EXPECT_TRUE(Input::getKey(350));
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Joypad_0_MoveY"), 1);
    // Gives back only the handle opened by this test; the pad stays attached until it is detached
    // below.
    SDL_JoystickClose(joyA);

    // Unplug A: B stays in slot 1; a new pad takes the free slot 0.
    SDL_JoystickDetachVirtual(a);
    App::runFrames(1);
    names = Input::joystickNames();
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "Virtual B");
    // The button was still down when the pad was pulled, so its key has to be released with it.
    EXPECT_FALSE(Input::getKey(350));
    // Device indices in SDL shift when a pad goes away, so slots cannot simply follow them: B has
    // to stay in slot 1 while C fills the gap at 0.
    attach("Virtual C");
    App::runFrames(1);
    names = Input::joystickNames();
    EXPECT_EQ(names[0], "Virtual C");
    EXPECT_EQ(names[1], "Virtual B");
    App::shutdownForTest();
    // Controller handles belong to SDL and have to be closed before SDL_Quit shuts it down.
    Input::closeControllers();
    SDL_Quit();
}
