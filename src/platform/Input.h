#pragma once

#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace pf {

// Key numbers the game uses: the SDL 1.2 numbering. Letters are lower-case ASCII; other printable keys their
// ASCII code.
namespace keys {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12;
inline constexpr int Return = 13;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int Keypad0 = 256; // ..Keypad9 = 265
inline constexpr int KeypadPeriod = 266;
inline constexpr int KeypadDivide = 267;
inline constexpr int KeypadMultiply = 268;
inline constexpr int KeypadMinus = 269;
inline constexpr int KeypadPlus = 270;
inline constexpr int KeypadEnter = 271;
inline constexpr int KeypadEquals = 272;
inline constexpr int Up = 273;
inline constexpr int Down = 274;
inline constexpr int Right = 275;
inline constexpr int Left = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
inline constexpr int F1 = 282; // ..F15 = 296
inline constexpr int NumLock = 300;
inline constexpr int CapsLock = 301;
inline constexpr int ScrollLock = 302;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;
inline constexpr int RightMeta = 309;
inline constexpr int LeftMeta = 310;
inline constexpr int LeftSuper = 311;
inline constexpr int RightSuper = 312;
inline constexpr int Mode = 313;
inline constexpr int Help = 315;
inline constexpr int Print = 316;
inline constexpr int SysReq = 317;
inline constexpr int Menu = 319;
inline constexpr int Power = 320;
inline constexpr int Undo = 322;
inline constexpr int Mouse0 = 323; // + button: 0 left, 1 right, 2 middle, 3/4 side buttons
// Button b held on any pad.
inline constexpr int AnyJoypadButton0 = 330;
// Button b of the pad in slot s: JoypadButtonBase + 20 * s + b.
inline constexpr int JoypadButtonBase = 350;
inline constexpr int Count = 512;
} // namespace keys

// Raw pad buttons in the numbering of the default joypad mapping.
namespace padButtons {
inline constexpr int South = 0;
inline constexpr int East = 1;
inline constexpr int West = 2;
inline constexpr int North = 3;
inline constexpr int LeftShoulder = 4;
inline constexpr int RightShoulder = 5;
inline constexpr int Back = 6;
inline constexpr int Start = 7;
inline constexpr int LeftStick = 8;
inline constexpr int RightStick = 9;
inline constexpr int DPadUp = 10;
inline constexpr int DPadDown = 11;
inline constexpr int DPadLeft = 12;
inline constexpr int DPadRight = 13;
inline constexpr int Guide = 14;
inline constexpr int Count = 20;
} // namespace padButtons

// Raw pad axes, SDL's game-controller convention: sticks -1..1 with down positive, triggers 0..1.
enum class PadAxis { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // pixels, origin bottom-left
    Vec2 deltaPosition; // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

// The raw input snapshot of one frame: keys (held, went down, went up), named axes, mouse, touches, text, pads.
//
// Named axes:
// - "Joypad_<i>_MoveX/_MoveY" left stick, "_CombatX/_CombatY" right stick (stick up positive), "_DPadX/_DPadY" the
//   D-pad (right and down positive, so up is negative), "_L2/_R2" triggers 0..1; i is the pad slot, 0-based (0..7).
//   Each has a dead zone, rescaled so the value still reaches 1.
// - "JoypadCore_<n>_Axis_<k>": raw values without dead zone; n is the slot + 1 (1..8), k 1..28 in the Linux
//   joystick order: 1 left x, 2 left y (down +), 3 left trigger, 4 right x, 5 right y (down +), 6 right trigger,
//   7 D-pad x, 8 D-pad y (down +); other k read 0.
// - "Horizontal"/"Vertical": arrows or WASD (up positive), or the first connected pad's left stick, whichever is
//   larger; getAxis smooths the keyboard part, getAxisRaw does not.
// - "Mouse ScrollWheel" the wheel notches this frame, "Mouse X"/"Mouse Y" the mouse movement in pixels.
// - Empty, "NULL" and unknown names read 0.
class Input {
public:
    Input() = delete;

    static bool getKey(int code);
    static bool getKeyDown(int code);
    static bool getKeyUp(int code);
    static bool anyKey();
    static bool anyKeyDown();

    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);

    static Vec2 mousePosition() { return sMousePosition; }
    static bool getMouseButton(int button) { return getKey(keys::Mouse0 + button); }
    static bool getMouseButtonDown(int button) { return getKeyDown(keys::Mouse0 + button); }
    static bool getMouseButtonUp(int button) { return getKeyUp(keys::Mouse0 + button); }
    static Vec2 mouseScrollDelta() { return sScroll; }

    static const std::vector<Touch>& touches() { return sTouches; }
    static int touchCount() { return int(sTouches.size()); }
    static const std::string& inputString() { return sText; }
    // 8 entries, "" for an empty slot.
    static std::vector<std::string> joystickNames();
    static bool padConnected(int slot);
    static float padAxis(int slot, PadAxis axis);

    static void setCursorVisible(bool visible);
    // The platform's own windows over the game take this frame's presses: the keys and buttons that went down,
    // the typed text and the wheel are gone from the snapshot for whatever reads it later in the frame, and a key
    // taken reads up (with no went-up when it is let go) until it is pressed again. Keys held from before stay.
    static void takeThisFramesPresses();
    static bool cursorVisible() { return sCursorVisible; }
    static int screenWidth() { return sScreenWidth; }
    static int screenHeight() { return sScreenHeight; }

    // ---- Injection: the App (SDL events, --input-script) and tests ----
    // Clears everything (tests, App start). Screen size returns to 1280x720.
    static void reset();
    // Start of a frame, before its events: went-down/up, wheel, text and ended touches are cleared.
    static void beginFrame();
    // After the frame's events: advances the smoothed axes by dt.
    static void endEvents(float unscaledDt);
    static void setKeyState(int code, bool down);
    static void setMousePosition(Vec2 bottomLeftPixels);
    static void setMouseButton(int button, bool down) { setKeyState(keys::Mouse0 + button, down); }
    static void addScroll(Vec2 notches);
    static void touch(int fingerId, TouchPhase phase, Vec2 bottomLeftPixels);
    static void addText(std::string_view utf8);
    static void connectPad(int slot, std::string name);
    static void disconnectPad(int slot);
    // button in the default mapping numbering (padButtons).
    static void setPadButton(int slot, int button, bool down);
    // axisName: SDL's "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger". False when unknown.
    static bool setPadAxis(int slot, std::string_view axisName, float value);
    static void setPadAxis(int slot, PadAxis axis, float value);
    // A fixed value for a named axis until cleared with clearAxisOverride / reset (tests).
    static void setAxisOverride(const std::string& name, float value);
    static void clearAxisOverride(const std::string& name);
    static void setScreenSize(int w, int h);

    // SDL side (App): feeds one event into the snapshot; opens/closes game controllers.
    static void handleSdlEvent(const SDL_Event& event);
    // Closes every open SDL controller (App shutdown).
    static void closeControllers();
    // SDL2 keycode -> SDL 1.2 number (0 when the game has no number for it).
    static int keyFromSdl(int32_t sdlKeycode);
    // SDL game-controller button -> default mapping number (-1 when none).
    static int padButtonFromSdl(int sdlButton);

    static constexpr int MaxPads = 8;
    static constexpr float StickDeadZone = 0.19f;
    static constexpr float TriggerDeadZone = 0.05f;

private:
    static float namedAxis(std::string_view name, bool smoothed);
    static float keyboardAxisRaw(bool horizontal);

    inline static std::array<uint8_t, keys::Count> sHeld{};
    inline static std::array<uint8_t, keys::Count> sDown{};
    inline static std::array<uint8_t, keys::Count> sUp{};
    inline static bool sAnyDown = false;
    inline static Vec2 sMousePosition;
    inline static Vec2 sMouseDelta;
    inline static bool sMouseKnown = false;
    inline static Vec2 sScroll;
    inline static std::vector<Touch> sTouches;
    inline static std::string sText;
    inline static std::map<std::string, float, std::less<>> sOverrides;
    inline static float sSmoothH = 0;
    inline static float sSmoothV = 0;
    inline static bool sCursorVisible = true;
    inline static int sScreenWidth = 1280;
    inline static int sScreenHeight = 720;
};

} // namespace pf
