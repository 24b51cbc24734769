/*
 * Collects keyboard, mouse, touch, text and pad input into one static snapshot per frame and
 * answers queries from it. A frame runs beginFrame, then the events through handleSdlEvent or the
 * injection setters, then endEvents, and after that the readers. Mouse and pad buttons share the
 * key tables, so setKeyState is where presses and releases of every kind are recorded. Pads live
 * in two arrays with the same slot index: sPads holds the state that queries read, gControllers
 * the SDL handles behind it. Named axes are worked out on demand from that state.
 */
#include "platform/Input.h"

#include "platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace pf {

namespace {

// Values from outside (scripts, drivers, callers) that are not finite read as 0: a NaN would pass every
// range check and reach the float-to-int casts of the game.
float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

Vec2 finiteOrZero(Vec2 v) {
    return {finiteOrZero(v.x), finiteOrZero(v.y)};
}

// Open SDL handles, owned here and closed on removal or in closeControllers. A scripted pad is
// connected in sPads while its entry here stays null.
std::array<SDL_GameController*, Input::MaxPads> gControllers{};

// State of one slot. The axes are stored clamped but without a dead zone, which namedAxis applies
// when it reads them.
struct Pad {
    bool connected = false;
    std::string name;
    std::array<float, size_t(PadAxis::Count)> axes{};
    std::array<bool, padButtons::Count> buttons{};
    int32_t sdlInstance = -1; // -1 when scripted or empty
};
std::array<Pad, Input::MaxPads> sPads{};

// Guards the indexing of the key tables. It also refuses 0, the answer of keyFromSdl for an
// unknown key, so such keys are dropped without a check at the caller.
bool validKey(int code) {
    return code > 0 && code < keys::Count;
}

// Dead zone with the rest of the range stretched so full deflection still reads 1.
float deadZone(float v, float dz) {
    float a = std::fabs(v);
    if (a <= dz) return 0;
    // With a dead zone of 0.19, a deflection of 0.595 gives 0.405 / 0.81 = 0.5, and the value
    // rises from 0 at the edge instead of jumping. dz must stay below 1.
    float out = (a - dz) / (1 - dz);
    if (out > 1) out = 1;
    return v < 0 ? -out : out;
}

// Moves toward the target like a keyboard axis: back to 0 at `gravity`, toward the key at `sensitivity`,
// snapping through 0 when the direction flips.
float smoothToward(float current, float target, float dt) {
    constexpr float sensitivity = 3.0f;
    constexpr float gravity = 3.0f;
    // A flip restarts from 0 and still takes its step in this call: 0.6 toward -1 with dt 0.1
    // gives -0.3.
    if (target != 0 && current != 0 && (target > 0) != (current > 0)) current = 0;
    float rate = target == 0 ? gravity : sensitivity;
    // At 3 per second, full deflection takes a third of a second. The min and max below stop at
    // the target, so a long frame cannot overshoot.
    float step = rate * dt;
    if (current < target)
        current = std::min(target, current + step);
    else if (current > target)
        current = std::max(target, current - step);
    return current;
}

// Accepts a number only if it fills the whole text: "3x", "+3" and values too large for int all
// fail. A minus sign is accepted, so callers must still check the range.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// On a tie the first argument wins, which for Horizontal and Vertical is the keyboard.
float maxMagnitude(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

} // namespace

bool Input::getKey(int code) {
    return validKey(code) && sHeld[code];
}
bool Input::getKeyDown(int code) {
    return validKey(code) && sDown[code];
}
bool Input::getKeyUp(int code) {
    return validKey(code) && sUp[code];
}

// Looks at the whole table, so a held mouse or pad button counts as well.
bool Input::anyKey() {
    for (int i = 1; i < keys::Count; ++i)
        if (sHeld[i]) return true;
    return false;
}

bool Input::anyKeyDown() {
    return sAnyDown;
}

std::vector<std::string> Input::joystickNames() {
    std::vector<std::string> out;
    out.reserve(MaxPads);
    for (auto& p : sPads)
        out.push_back(p.connected ? p.name : std::string());
    return out;
}

bool Input::padConnected(int slot) {
    return slot >= 0 && slot < MaxPads && sPads[slot].connected;
}

// Gives the stored value without a dead zone, and 0 for an empty or out-of-range slot.
// PadAxis::Count is refused because it would index one past the array.
float Input::padAxis(int slot, PadAxis axis) {
    if (!padConnected(slot) || axis == PadAxis::Count) return 0;
    return sPads[slot].axes[size_t(axis)];
}

void Input::setCursorVisible(bool visible) {
    sCursorVisible = visible;
    // The wish is stored even while SDL's video is not running, so cursorVisible answers the same
    // without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Input::takeThisFramesPresses() {
    // The pad's own button (its D-pad reads as an axis) goes with its key number.
    for (int slot = 0; slot < MaxPads; ++slot)
        for (int b = 0; b < padButtons::Count; ++b)
            if (sDown[keys::JoypadButtonBase + 20 * slot + b]) sPads[slot].buttons[b] = false;
    // Must come after the pad loop, which still needs the sDown entries cleared here. The any-pad
    // numbers are ordinary entries of the table and go with the rest.
    for (int i = 1; i < keys::Count; ++i)
        if (sDown[i]) {
            sDown[i] = 0;
            // Not held for anyone else, so its release makes no went-up either: the press never reached them.
            sHeld[i] = 0;
        }
    sAnyDown = false;
    sText.clear();
    sScroll = {};
}

// Opposite keys cancel to 0, and an arrow held together with its letter still counts once.
float Input::keyboardAxisRaw(bool horizontal) {
    float v = 0;
    if (horizontal) {
        if (getKey(keys::Right) || getKey('d')) v += 1;
        if (getKey(keys::Left) || getKey('a')) v -= 1;
    } else {
        if (getKey(keys::Up) || getKey('w')) v += 1;
        if (getKey(keys::Down) || getKey('s')) v -= 1;
    }
    return v;
}

float Input::namedAxis(std::string_view name, bool smoothed) {
    if (name.empty() || name == "NULL") return 0;
    // An override wins over every device, for the smoothed and the raw reading alike. The empty
    // name and "NULL" have already returned 0, so they cannot be overridden.
    if (!sOverrides.empty()) {
        auto it = sOverrides.find(name);
        if (it != sOverrides.end()) return it->second;
    }
    if (name == "Horizontal" || name == "Vertical") {
        bool h = name == "Horizontal";
        float key = smoothed ? (h ? sSmoothH : sSmoothV) : keyboardAxisRaw(h);
        for (int s = 0; s < MaxPads; ++s)
            if (sPads[s].connected) {
                // The stored stick has down positive while this axis has up positive, hence the
                // minus for the vertical one.
                float stick = h ? sPads[s].axes[size_t(PadAxis::LeftX)] : -sPads[s].axes[size_t(PadAxis::LeftY)];
                // Returns at the first connected pad, even if its stick is at rest, so pads in
                // higher slots do not count here. A key at 0.6 against a stick at -1 gives -1.
                return maxMagnitude(key, deadZone(stick, StickDeadZone));
            }
        return key;
    }
    if (name == "Mouse ScrollWheel") return sScroll.y;
    if (name == "Mouse X") return sMouseDelta.x;
    if (name == "Mouse Y") return sMouseDelta.y;

    constexpr std::string_view joy = "Joypad_";
    constexpr std::string_view core = "JoypadCore_";
    if (name.substr(0, core.size()) == core) {
        // JoypadCore_<n>_Axis_<k>
        std::string_view rest = name.substr(core.size());
        size_t us = rest.find("_Axis_");
        int n = 0, k = 0;
        // The 6 is the length of "_Axis_". "JoypadCore_2_Axis_7" gives n 2 and k 7: the D-pad's x
        // of slot 1.
        if (us == std::string_view::npos || !parseInt(rest.substr(0, us), n) || !parseInt(rest.substr(us + 6), k))
            return 0;
        int slot = n - 1;
        // Also catches n = 0, which gives slot -1.
        if (!padConnected(slot)) return 0;
        const Pad& p = sPads[slot];
        auto ax = [&](PadAxis a) { return p.axes[size_t(a)]; };
        auto btn = [&](int b) { return p.buttons[b] ? 1.0f : 0.0f; };
        switch (k) {
        case 1:
            return ax(PadAxis::LeftX);
        case 2:
            return ax(PadAxis::LeftY);
        case 3:
            return ax(PadAxis::LeftTrigger);
        case 4:
            return ax(PadAxis::RightX);
        case 5:
            return ax(PadAxis::RightY);
        case 6:
            return ax(PadAxis::RightTrigger);
        case 7:
            return btn(padButtons::DPadRight) - btn(padButtons::DPadLeft);
        case 8:
            return btn(padButtons::DPadDown) - btn(padButtons::DPadUp);
        default:
            return 0;
        }
    }
    if (name.substr(0, joy.size()) == joy) {
        // Joypad_<i>_<Part>
        std::string_view rest = name.substr(joy.size());
        size_t us = rest.find('_');
        int slot = 0;
        // "Joypad_0_MoveX" splits into slot 0 and the part "MoveX". A missing underscore, a bad
        // number or an empty slot reads 0.
        if (us == std::string_view::npos || !parseInt(rest.substr(0, us), slot) || !padConnected(slot)) return 0;
        std::string_view part = rest.substr(us + 1);
        const Pad& p = sPads[slot];
        auto ax = [&](PadAxis a) { return p.axes[size_t(a)]; };
        auto btn = [&](int b) { return p.buttons[b] ? 1.0f : 0.0f; };
        if (part == "MoveX") return deadZone(ax(PadAxis::LeftX), StickDeadZone);
        if (part == "MoveY") return -deadZone(ax(PadAxis::LeftY), StickDeadZone);
        if (part == "CombatX") return deadZone(ax(PadAxis::RightX), StickDeadZone);
        if (part == "CombatY") return -deadZone(ax(PadAxis::RightY), StickDeadZone);
        if (part == "DPadX") return btn(padButtons::DPadRight) - btn(padButtons::DPadLeft);
        if (part == "DPadY") return btn(padButtons::DPadDown) - btn(padButtons::DPadUp);
        if (part == "L2") return std::max(0.0f, deadZone(ax(PadAxis::LeftTrigger), TriggerDeadZone));
        if (part == "R2") return std::max(0.0f, deadZone(ax(PadAxis::RightTrigger), TriggerDeadZone));
        return 0;
    }
    return 0;
}

// Smoothing only touches the keyboard part of "Horizontal" and "Vertical"; for other names getAxis
// and getAxisRaw agree.
float Input::getAxis(std::string_view name) {
    return namedAxis(name, true);
}
float Input::getAxisRaw(std::string_view name) {
    return namedAxis(name, false);
}

// ---------------------------------------------------------------- injection

void Input::reset() {
    sHeld.fill(0);
    sDown.fill(0);
    sUp.fill(0);
    sAnyDown = false;
    sMousePosition = {};
    sMouseDelta = {};
    sMouseKnown = false;
    sScroll = {};
    sTouches.clear();
    sText.clear();
    for (auto& p : sPads)
        p = Pad{};
    sOverrides.clear();
    sSmoothH = sSmoothV = 0;
    sCursorVisible = true;
    sScreenWidth = 1280;
    sScreenHeight = 720;
}

// Held keys, the mouse position, pad state and overrides carry over, since events report changes
// only. Clearing them here would drop a key that is still down.
void Input::beginFrame() {
    sDown.fill(0);
    sUp.fill(0);
    sAnyDown = false;
    sScroll = {};
    sMouseDelta = {};
    sText.clear();
    // Ended touches are removed only now, so readers of the previous frame could see the end once.
    sTouches.erase(
        std::remove_if(sTouches.begin(), sTouches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        sTouches.end());
    // A finger that sends no event this frame keeps this phase and a zero delta; touch() changes
    // both when one arrives.
    for (auto& t : sTouches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Has to follow the events, because it steps toward the keys as they are held now. Each call
// advances the smoothing, so a second one in a frame would make the axes move faster.
void Input::endEvents(float unscaledDt) {
    sSmoothH = smoothToward(sSmoothH, keyboardAxisRaw(true), unscaledDt);
    sSmoothV = smoothToward(sSmoothV, keyboardAxisRaw(false), unscaledDt);
}

// Records changes only: a repeated down or up does nothing. A key pressed and released within one
// frame has both went-down and went-up set while getKey reads false, so a quick tap is not lost to
// readers of getKeyDown.
void Input::setKeyState(int code, bool down) {
    if (!validKey(code)) return;
    if (down && !sHeld[code]) {
        sHeld[code] = 1;
        sDown[code] = 1;
        sAnyDown = true;
        // Typed text carries the return and backspace presses as characters, so a text field reads one
        // ordered stream of what was typed this frame.
        if (code == keys::Return || code == keys::KeypadEnter)
            addText("\r");
        else if (code == keys::Backspace)
            addText("\b");
    } else if (!down && sHeld[code]) {
        sHeld[code] = 0;
        sUp[code] = 1;
    }
}

void Input::setMousePosition(Vec2 p) {
    p = finiteOrZero(p);
    // Movement adds up over the events of a frame: 100 to 110 to 130 gives 30. The first position
    // known only sets the starting point, otherwise it would count as a jump from the origin.
    if (sMouseKnown) sMouseDelta += p - sMousePosition;
    sMouseKnown = true;
    sMousePosition = p;
}

void Input::addScroll(Vec2 notches) {
    notches = finiteOrZero(notches);
    sScroll += notches;
}

void Input::touch(int fingerId, TouchPhase phase, Vec2 p) {
    p = finiteOrZero(p);
    auto it = std::find_if(sTouches.begin(), sTouches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        // Drops an entry left over from the same finger, so an id appears at most once in the
        // list.
        if (it != sTouches.end()) sTouches.erase(it);
        sTouches.push_back(Touch{fingerId, p, {}, TouchPhase::Began});
        return;
    }
    if (it == sTouches.end()) {
        // A move or end without its start (the finger came down before we were listening): start it now.
        if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary)
            sTouches.push_back(Touch{fingerId, p, {}, TouchPhase::Began});
        return;
    }
    // Needs the old position, so it must come before the next assignment. The deltas of several
    // moves in one frame add up.
    it->deltaPosition += p - it->position;
    it->position = p;
    // A touch that began this frame reports Began even if it also moved; an end always wins.
    if (phase == TouchPhase::Moved && it->phase != TouchPhase::Began)
        it->phase = TouchPhase::Moved;
    else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        it->phase = phase;
}

void Input::addText(std::string_view utf8) {
    sText.append(utf8);
}

void Input::connectPad(int slot, std::string name) {
    if (slot < 0 || slot >= MaxPads) return;
    Pad& p = sPads[slot];
    // Lets go of whatever the old pad held, so those keys get their went-up, and resets
    // sdlInstance to -1.
    if (p.connected) disconnectPad(slot);
    p.connected = true;
    // joystickNames uses an empty string for an empty slot, so a connected pad must have some
    // name.
    p.name = name.empty() ? std::string("Joypad") : std::move(name);
    p.axes.fill(0);
    p.buttons.fill(false);
}

void Input::disconnectPad(int slot) {
    if (slot < 0 || slot >= MaxPads || !sPads[slot].connected) return;
    // The buttons are released while the slot still counts as connected, because setPadButton
    // ignores an unconnected one. Clearing the flag first would leave their key numbers held.
    for (int b = 0; b < padButtons::Count; ++b)
        setPadButton(slot, b, false);
    Pad& p = sPads[slot];
    p.connected = false;
    p.name.clear();
    p.axes.fill(0);
    p.sdlInstance = -1;
}

void Input::setPadButton(int slot, int button, bool down) {
    if (slot < 0 || slot >= MaxPads || button < 0 || button >= padButtons::Count || !sPads[slot].connected) return;
    sPads[slot].buttons[button] = down;
    // Button 3 of slot 2 becomes 350 + 40 + 3 = 393. The highest, button 19 of slot 7, is 509 and
    // still fits the 512 entries.
    setKeyState(keys::JoypadButtonBase + 20 * slot + button, down);
    // The any-pad key stays held until the last pad lets go. With the same button down on two
    // pads, releasing one makes no went-up, and the second press made no new went-down.
    bool any = false;
    for (auto& p : sPads)
        any = any || (p.connected && p.buttons[button]);
    setKeyState(keys::AnyJoypadButton0 + button, any);
}

void Input::setPadAxis(int slot, PadAxis axis, float value) {
    if (slot < 0 || slot >= MaxPads || axis == PadAxis::Count || !sPads[slot].connected) return;
    bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // NaN passes every comparison, so it must go before the clamp can be trusted.
    value = std::clamp(finiteOrZero(value), trigger ? 0.0f : -1.0f, 1.0f);
    sPads[slot].axes[size_t(axis)] = value;
}

bool Input::setPadAxis(int slot, std::string_view axisName, float value) {
    // SDL wants a terminated string, which a string_view does not promise.
    std::string n(axisName);
    SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(n.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID || a >= SDL_CONTROLLER_AXIS_MAX) return false;
    // SDL's axis order is ours.
    setPadAxis(slot, PadAxis(int(a)), value);
    // True means the name was known, not that a value was stored: an unconnected slot ignores it.
    return true;
}

// The value is not limited to -1..1, only kept finite.
void Input::setAxisOverride(const std::string& name, float value) {
    sOverrides[name] = finiteOrZero(value);
}

void Input::clearAxisOverride(const std::string& name) {
    sOverrides.erase(name);
}

// Mouse heights are flipped and finger positions scaled with this size, so it should be current
// before the events are fed in. Zero or negative sizes become 1.
void Input::setScreenSize(int w, int h) {
    sScreenWidth = w > 0 ? w : 1;
    sScreenHeight = h > 0 ? h : 1;
}

// ---------------------------------------------------------------- SDL

int Input::padButtonFromSdl(int b) {
    // The two numberings part after the four face buttons: SDL's BACK is 4, which is LeftShoulder
    // here. Buttons without a counterpart give -1, and handleSdlEvent drops them.
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return padButtons::South;
    case SDL_CONTROLLER_BUTTON_B:
        return padButtons::East;
    case SDL_CONTROLLER_BUTTON_X:
        return padButtons::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return padButtons::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return padButtons::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return padButtons::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
        return padButtons::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return padButtons::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return padButtons::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return padButtons::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return padButtons::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return padButtons::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return padButtons::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return padButtons::DPadRight;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return padButtons::Guide;
    default:
        return -1;
    }
}

int Input::keyFromSdl(int32_t k) {
    // Printable keys and the control characters share their ASCII codes in both numberings.
    if (k > 0 && k < 128) return k;
    if (k >= SDLK_F1 && k <= SDLK_F12) return keys::F1 + (k - SDLK_F1);
    // SDL's codes for F13 to F15 do not follow on from F12, so they need their own range: F13
    // gives 282 + 12 = 294.
    if (k >= SDLK_F13 && k <= SDLK_F15) return keys::F1 + 12 + (k - SDLK_F13);
    // SDL places keypad 0 after 9, so the range starts at 1 and 0 is handled in the switch. Keypad
    // 1 gives 257, keypad 9 gives 265.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return keys::Keypad0 + 1 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_KP_0:
        return keys::Keypad0;
    case SDLK_KP_PERIOD:
        return keys::KeypadPeriod;
    case SDLK_KP_DIVIDE:
        return keys::KeypadDivide;
    case SDLK_KP_MULTIPLY:
        return keys::KeypadMultiply;
    case SDLK_KP_MINUS:
        return keys::KeypadMinus;
    case SDLK_KP_PLUS:
        return keys::KeypadPlus;
    case SDLK_KP_ENTER:
        return keys::KeypadEnter;
    case SDLK_KP_EQUALS:
        return keys::KeypadEquals;
    case SDLK_UP:
        return keys::Up;
    case SDLK_DOWN:
        return keys::Down;
    case SDLK_RIGHT:
        return keys::Right;
    case SDLK_LEFT:
        return keys::Left;
    case SDLK_INSERT:
        return keys::Insert;
    case SDLK_HOME:
        return keys::Home;
    case SDLK_END:
        return keys::End;
    case SDLK_PAGEUP:
        return keys::PageUp;
    case SDLK_PAGEDOWN:
        return keys::PageDown;
    case SDLK_NUMLOCKCLEAR:
        return keys::NumLock;
    case SDLK_CAPSLOCK:
        return keys::CapsLock;
    case SDLK_SCROLLLOCK:
        return keys::ScrollLock;
    case SDLK_RSHIFT:
        return keys::RightShift;
    case SDLK_LSHIFT:
        return keys::LeftShift;
    case SDLK_RCTRL:
        return keys::RightControl;
    case SDLK_LCTRL:
        return keys::LeftControl;
    case SDLK_RALT:
        return keys::RightAlt;
    case SDLK_LALT:
        return keys::LeftAlt;
    case SDLK_LGUI:
        return keys::LeftSuper;
    case SDLK_RGUI:
        return keys::RightSuper;
    case SDLK_MODE:
        return keys::Mode;
    case SDLK_HELP:
        return keys::Help;
    case SDLK_PRINTSCREEN:
        return keys::Print;
    case SDLK_SYSREQ:
        return keys::SysReq;
    case SDLK_PAUSE:
        return keys::Pause;
    case SDLK_CLEAR:
        return keys::Clear;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return keys::Menu;
    case SDLK_POWER:
        return keys::Power;
    case SDLK_UNDO:
        return keys::Undo;
    default:
        return 0;
    }
}

namespace {
// Controller events name a pad by its instance id, which is not the slot. Scripted pads have no
// handle and are not found here.
int slotOfInstance(SDL_JoystickID id) {
    for (int s = 0; s < Input::MaxPads; ++s)
        if (gControllers[s] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gControllers[s])) == id) return s;
    return -1;
}

// SDL counts left, middle, right; the game's numbers go left, right, middle. Unknown buttons give
// -1.
int mouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}
} // namespace

void Input::handleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Key repeat is not a new press.
        if (e.key.repeat == 0) setKeyState(keyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        addText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        // SDL measures y from the top, the snapshot from the bottom: on a height of 720, y 100
        // becomes 620.
        setMousePosition({float(e.motion.x), float(sScreenHeight - e.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break; // the finger events report touches themselves
        int i = mouseButtonIndex(e.button.button);
        // The position is set before the button, so a press is stored together with the place
        // where it happened.
        setMousePosition({float(e.button.x), float(sScreenHeight - e.button.y)});
        if (i >= 0) setMouseButton(i, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL: {
        float dx = float(e.wheel.x), dy = float(e.wheel.y);
        // A flipped wheel reports its values with the opposite sign, so they are turned back.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        addScroll({dx, dy});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window: (0.25, 0.25) at 1280x720 becomes (320,
        // 540).
        Vec2 p{e.tfinger.x * float(sScreenWidth), (1.0f - e.tfinger.y) * float(sScreenHeight)};
        TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                        : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                 : TouchPhase::Moved;
        touch(int(e.tfinger.fingerId), ph, p);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
        if (!gc) {
            logWarning(fmt::format("Could not open game controller {}: {}", e.cdevice.which, SDL_GetError()));
            break;
        }
        // In this event, which is a device index; the other controller events carry the instance
        // id, so that is what gets looked up and remembered.
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        if (slotOfInstance(id) >= 0) {
            SDL_GameControllerClose(gc); // already known (SDL reports pads present at start-up once more)
            break;
        }
        int slot = -1;
        for (int s = 0; s < MaxPads; ++s)
            if (!gControllers[s] && !sPads[s].connected) {
                slot = s;
                break;
            }
        if (slot < 0) {
            logWarning("A ninth game controller was connected; only eight are used");
            SDL_GameControllerClose(gc);
            break;
        }
        gControllers[slot] = gc;
        const char* name = SDL_GameControllerName(gc);
        connectPad(slot, name ? name : "Game controller");
        // Must follow connectPad, which may have reset the id to -1. SDL may have no name for a
        // pad, hence the fallback in that call.
        sPads[slot].sdlInstance = id;
        logInfo(fmt::format("Joypad slot {}: \"{}\" connected", slot, sPads[slot].name));
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        int slot = slotOfInstance(e.cdevice.which);
        if (slot < 0) break;
        // Logged first, because disconnectPad clears the name.
        logInfo(fmt::format("Joypad slot {}: \"{}\" disconnected", slot, sPads[slot].name));
        disconnectPad(slot);
        SDL_GameControllerClose(gControllers[slot]);
        // Frees the slot for the next pad and keeps slotOfInstance from asking a closed handle.
        gControllers[slot] = nullptr;
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int slot = slotOfInstance(e.cbutton.which);
        int b = padButtonFromSdl(e.cbutton.button);
        if (slot >= 0 && b >= 0) setPadButton(slot, b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        int slot = slotOfInstance(e.caxis.which);
        if (slot >= 0 && e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
            // The raw range is -32768..32767, so each side is divided by its own limit and both
            // ends reach exactly 1 in size.
            float v = e.caxis.value < 0 ? float(e.caxis.value) / 32768.0f : float(e.caxis.value) / 32767.0f;
            setPadAxis(slot, PadAxis(int(e.caxis.axis)), v);
        }
        break;
    }
    default:
        break;
    }
}

// Releases each pad's buttons before closing its handle. It has to run while SDL's controller
// support is still up; a second call finds only null entries and does nothing. Scripted pads stay
// connected.
void Input::closeControllers() {
    for (int s = 0; s < MaxPads; ++s)
        if (gControllers[s]) {
            disconnectPad(s);
            SDL_GameControllerClose(gControllers[s]);
            gControllers[s] = nullptr;
        }
}

} // namespace pf
