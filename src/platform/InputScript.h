#pragma once

#include "platform/Input.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// Timed input for scripted runs (--input-script). One event a line, the frame number first (frames count from 0,
// like Time::frameCount()); `#` at the start of a line or after a blank starts a comment:
//   120 key down Right            SDL key names (SDL_GetKeyFromName)
//   200 mouse move 640 360        window pixels, origin top left
//   201 mouse down left           left, right, middle; "mouse up ..." likewise; "mouse wheel 1"
//   240 pad 0 connect Xbox        slot 0..7, then a name (rest of the line)
//   241 pad 0 button down a       SDL controller button names; "button up"
//   250 pad 0 axis leftx 0.8      leftx, lefty, rightx, righty, lefttrigger, righttrigger; -1..1 (SDL: down +)
//   255 pad 0 disconnect
//   260 touch 1 down 100 200      finger id, down|move|up, window pixels origin top left
//   300 text Hello                the rest of the line
// Events of frame F apply at the start of frame F, after that frame's SDL events, in file order.
class InputScript {
public:
    // The largest script file read; a longer one (or an endless device) is refused.
    static constexpr size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    enum class Kind {
        Key,
        MouseMove,
        MouseButton,
        MouseWheel,
        PadConnect,
        PadDisconnect,
        PadButton,
        PadAxis,
        Touch,
        Text
    };
    struct Event {
        int64_t frame = 0;
        int line = 0;
        Kind kind = Kind::Key;
        int code = 0; // key number, mouse button, pad button, pad axis, finger id
        int slot = 0; // pad slot
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        float x = 0, y = 0, value = 0;
        std::string text; // pad name or typed text
    };

    // Parses the whole script. On the first malformed line: false, and error = "<source>:<line>: <what>".
    bool parse(const std::string& text, const std::string& sourceName, std::string& error);
    bool loadFile(const std::string& path, std::string& error);
    // Applies the events of this frame (call once per frame, frames in increasing order).
    void apply(int64_t frame);
    const std::vector<Event>& events() const { return mEvents; }
    bool finished() const { return mNext >= mEvents.size(); }

private:
    std::vector<Event> mEvents; // sorted by frame, file order within a frame
    size_t mNext = 0;
};

} // namespace pf
