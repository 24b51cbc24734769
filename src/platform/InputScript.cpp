/*
 * Turns a text script of timed input into a list of events ordered by frame and plays them into
 * Input as frames pass. loadFile checks and reads the file, then hands its text to parse, which
 * cuts comments, reads the frame number and lets parseLine choose a parser by the next word. Those
 * parsers throw LineError at the first thing they cannot read, and parse turns it into a message
 * with the source and line number. apply later walks a cursor over the sorted list, so an event is
 * delivered once for each successful parse.
 */
#include "platform/InputScript.h"

#include "platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pf {

namespace {

// The result is a view into the caller's buffer, so it lives no longer than that buffer. The
// carriage return counts as a blank because getline leaves one at the end of each line of a file
// with CRLF line ends.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& s) {
    s = trim(s);
    // With no blank left, end is npos: the word is all of s and the remainder becomes empty. "down
    // Left Shift" yields "down" and leaves "Left Shift"; an empty s yields an empty word, which
    // the callers report as missing or unexpected.
    size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return w;
}

// The whole word must be the number: "12x" stops at the x, short of the end, and fails. A value
// too large for 64 bits fails through ec.
bool toInt(std::string_view s, int64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Same whole-word rule as toInt. from_chars ignores the locale, so the decimal sign is a point on
// every machine, but it also reads "inf" and "nan", which number has to refuse.
bool toFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A token echoed in an error, cut so a garbled line cannot flood the log.
std::string shown(std::string_view w) {
    // A word of 100 bytes is shown as its first 40 followed by "... (100 characters)"; one of
    // exactly 40 is shown whole.
    constexpr size_t MAX_SHOWN = 40;
    if (w.size() <= MAX_SHOWN) return std::string(w);
    return fmt::format("{}... ({} characters)", w.substr(0, MAX_SHOWN), w.size());
}

// A # inside a word is kept, so "pad 0 connect Pad#2" keeps its full name. The rule holds for
// typed text as well: "text a #b" types only "a".
std::string_view stripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// Carries only the complaint. The parsers do not know the source name, so parse adds it and the
// line number when it catches this.
struct LineError {
    std::string what;
};

// What may follow a line's event: nothing but a comment.
void needEnd(std::string_view rest) {
    if (!trim(rest).empty()) throw LineError{fmt::format("unexpected \"{}\"", shown(trim(rest)))};
}

bool downUp(std::string_view w) {
    if (w == "down") return true;
    if (w == "up") return false;
    throw LineError{fmt::format("expected down or up, got \"{}\"", shown(w))};
}

// The label serves only the error message. A missing word arrives here empty and fails like any
// other word that is no number.
float number(std::string_view w, const char* label) {
    float v = 0;
    if (!toFloat(w, v)) throw LineError{fmt::format("expected a number for {}, got \"{}\"", label, shown(w))};
    if (!std::isfinite(v)) throw LineError{fmt::format("{} must be a finite number, got \"{}\"", label, shown(w))};
    return v;
}

using Kind = InputScript::Kind;

// The key name is the whole remainder, since SDL names such as "Left Shift" contain blanks. That
// is why needEnd is not called: a stray extra word becomes part of the name and fails the lookup.
void parseKey(std::string_view rest, InputScript::Event& ev) {
    ev.kind = Kind::Key;
    ev.down = downUp(nextWord(rest));
    // SDL wants a zero-terminated string, which a view into the middle of the line is not, hence
    // the copy.
    std::string name(trim(rest));
    if (name.empty()) throw LineError{"missing key name"};
    SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    // Code 0 stands for no key here, so a name SDL does not know and a key that keyFromSdl maps to
    // 0 end in the same error.
    ev.code = k == SDLK_UNKNOWN ? 0 : Input::keyFromSdl(k);
    if (ev.code == 0) throw LineError{fmt::format("unknown key name \"{}\"", shown(name))};
}

void parseMouse(std::string_view rest, InputScript::Event& ev) {
    std::string_view sub = nextWord(rest);
    if (sub == "move") {
        ev.kind = Kind::MouseMove;
        // The coordinates stay as written, counted from the top left; apply flips y when the event
        // is played, using the screen height of that moment.
        ev.x = number(nextWord(rest), "x");
        ev.y = number(nextWord(rest), "y");
    } else if (sub == "down" || sub == "up") {
        ev.kind = Kind::MouseButton;
        ev.down = sub == "down";
        std::string_view b = nextWord(rest);
        // These codes are not SDL's button numbers, which start at 1 and put the middle button
        // before the right one.
        if (b == "left")
            ev.code = 0;
        else if (b == "right")
            ev.code = 1;
        else if (b == "middle")
            ev.code = 2;
        else
            throw LineError{fmt::format("expected left, right or middle, got \"{}\"", shown(b))};
    } else if (sub == "wheel") {
        ev.kind = Kind::MouseWheel;
        ev.value = number(nextWord(rest), "the wheel");
    } else {
        throw LineError{fmt::format("expected mouse move, down, up or wheel, got \"{}\"", shown(sub))};
    }
    // Reached by all the mouse forms: "mouse move 1 2 3" is refused with unexpected "3".
    needEnd(rest);
}

void parsePad(std::string_view rest, InputScript::Event& ev) {
    int64_t slot = 0;
    std::string_view s = nextWord(rest);
    // The range is checked on the 64-bit value, before it is narrowed to int, so a huge number
    // cannot wrap round into a valid slot.
    if (!toInt(s, slot) || slot < 0 || slot >= Input::MaxPads)
        throw LineError{fmt::format("expected a pad slot 0..7, got \"{}\"", shown(s))};
    ev.slot = int(slot);
    std::string_view sub = nextWord(rest);
    if (sub == "connect") {
        ev.kind = Kind::PadConnect;
        // The name runs to the end of the line, blanks included, so this branch returns before
        // needEnd.
        ev.text = std::string(trim(rest));
        if (ev.text.empty()) throw LineError{"missing pad name"};
        return;
    }
    if (sub == "disconnect") {
        ev.kind = Kind::PadDisconnect;
    } else if (sub == "button") {
        ev.kind = Kind::PadButton;
        ev.down = downUp(nextWord(rest));
        std::string name(nextWord(rest));
        SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
        // A negative code marks failure, because 0 can be a real button; both a name SDL does not
        // know and a button without a mapping are reported below.
        ev.code = b == SDL_CONTROLLER_BUTTON_INVALID ? -1 : Input::padButtonFromSdl(b);
        if (ev.code < 0) throw LineError{fmt::format("unknown controller button \"{}\"", shown(name))};
    } else if (sub == "axis") {
        ev.kind = Kind::PadAxis;
        std::string name(nextWord(rest));
        SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
        if (a == SDL_CONTROLLER_AXIS_INVALID)
            throw LineError{fmt::format("unknown controller axis \"{}\"", shown(name))};
        // Kept as SDL's own axis number. apply casts it straight to PadAxis, so that enum has to
        // number the axes in the same way.
        ev.code = int(a);
        ev.value = number(nextWord(rest), "the axis");
        // Both ends are allowed, and a value outside is refused, not clamped: 1 passes, 1.01 is an
        // error.
        if (ev.value < -1 || ev.value > 1) throw LineError{fmt::format("axis value {} is outside -1..1", ev.value)};
    } else {
        throw LineError{fmt::format("expected connect, disconnect, button or axis, got \"{}\"", shown(sub))};
    }
    needEnd(rest);
}

void parseTouch(std::string_view rest, InputScript::Event& ev) {
    ev.kind = Kind::Touch;
    int64_t id = 0;
    std::string_view s = nextWord(rest);
    // The upper bound keeps the id well inside int: 1000000 is accepted, 1000001 is not.
    if (!toInt(s, id) || id < 0 || id > 1000000)
        throw LineError{fmt::format("expected a finger id, got \"{}\"", shown(s))};
    ev.code = int(id);
    std::string_view ph = nextWord(rest);
    if (ph == "down")
        ev.phase = TouchPhase::Began;
    else if (ph == "move")
        ev.phase = TouchPhase::Moved;
    else if (ph == "up")
        ev.phase = TouchPhase::Ended;
    else
        throw LineError{fmt::format("expected down, move or up, got \"{}\"", shown(ph))};
    // All three phases need a position, so "touch 1 up" alone fails on the missing x.
    ev.x = number(nextWord(rest), "x");
    ev.y = number(nextWord(rest), "y");
    needEnd(rest);
}

// Fields that the event's kind does not use keep their defaults, and parse fills in the line
// number afterwards.
InputScript::Event parseLine(std::string_view rest, int64_t frame) {
    InputScript::Event ev;
    ev.frame = frame;
    std::string_view what = nextWord(rest);
    if (what == "key") {
        parseKey(rest, ev);
        return ev;
    }
    if (what == "mouse") {
        parseMouse(rest, ev);
        return ev;
    }
    if (what == "pad") {
        parsePad(rest, ev);
        return ev;
    }
    if (what == "touch") {
        parseTouch(rest, ev);
        return ev;
    }
    if (what == "text") {
        ev.kind = Kind::Text;
        // Blanks at both ends are already gone, but those between words are typed as written.
        ev.text = std::string(rest);
        if (ev.text.empty()) throw LineError{"missing text"};
        return ev;
    }
    if (what.empty()) throw LineError{"missing event after the frame number"};
    throw LineError{fmt::format("unknown event \"{}\"", shown(what))};
}

} // namespace

bool InputScript::parse(const std::string& text, const std::string& sourceName, std::string& error) {
    // A byte-order mark would make the first frame number unreadable in a way the line error hides.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        error =
            fmt::format("{}: the input script starts with a UTF-8 byte-order mark; save it without one", sourceName);
        return false;
    }
    // Collected apart from mEvents, so a script that fails halfway leaves the previous events and
    // the cursor untouched.
    std::vector<Event> events;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in an error matches the one an editor
        // shows.
        ++lineNo;
        std::string_view line = trim(stripComment(raw));
        if (line.empty()) continue;
        std::string_view rest = line;
        std::string_view frameWord = nextWord(rest);
        int64_t frame = 0;
        if (!toInt(frameWord, frame) || frame < 0) {
            error = fmt::format("{}:{}: expected a frame number, got \"{}\"", sourceName, lineNo, shown(frameWord));
            return false;
        }
        try {
            Event ev = parseLine(rest, frame);
            ev.line = lineNo;
            events.push_back(std::move(ev));
        } catch (const LineError& e) {
            error = fmt::format("{}:{}: {}", sourceName, lineNo, e.what);
            return false;
        }
    }
    // Lines may come in any frame order. The sort must be stable: frames 10, 5, 10 play as 5, the
    // first 10, then the second 10, so a down and an up within one frame keep their order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    mEvents = std::move(events);
    mNext = 0;
    return true;
}

bool InputScript::loadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // Some systems let a folder be opened as a stream whose reads yield nothing, which would pass
    // as an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = fmt::format("{}: is a folder, not an input script", path);
        return false;
    }
    // Only a plain file: opening a pipe nobody writes to would block the run for ever, before its first frame.
    const auto status = std::filesystem::status(path, ec);
    // A path that does not exist falls through to the open below, which reports it.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = fmt::format("{}: is not a regular file, so it cannot be an input script", path);
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = fmt::format("{}: cannot open the input script", path);
        return false;
    }
    // Read at most one byte past the cap, so an endless source (a device, a pipe) is refused, not swallowed.
    std::string text(MAX_FILE_BYTES + 1, '\0');
    f.read(text.data(), std::streamsize(text.size()));
    // A shorter file ends the read early, and gcount tells how many bytes really arrived; without
    // the resize the zero padding would be parsed as script.
    text.resize(size_t(f.gcount()));
    if (text.size() > MAX_FILE_BYTES) {
        error = fmt::format("{}: the input script is larger than {} bytes", path, MAX_FILE_BYTES);
        return false;
    }
    return parse(text, path, error);
}

void InputScript::apply(int64_t frame) {
    // Events for frames already gone (a script that starts before the run) still apply, late rather than never.
    while (mNext < mEvents.size() && mEvents[mNext].frame <= frame) {
        const Event& e = mEvents[mNext++];
        // Script positions count y from the top and Input takes them from the bottom: with a
        // height of 720, y 100 becomes 620.
        float h = float(Input::screenHeight());
        switch (e.kind) {
        case Kind::Key:
            Input::setKeyState(e.code, e.down);
            break;
        case Kind::MouseMove:
            Input::setMousePosition({e.x, h - e.y});
            break;
        case Kind::MouseButton:
            Input::setMouseButton(e.code, e.down);
            break;
        case Kind::MouseWheel:
            Input::addScroll({0, e.value});
            break;
        case Kind::PadConnect:
            Input::connectPad(e.slot, e.text);
            break;
        case Kind::PadDisconnect:
            Input::disconnectPad(e.slot);
            break;
        case Kind::PadButton:
            Input::setPadButton(e.slot, e.code, e.down);
            break;
        case Kind::PadAxis:
            Input::setPadAxis(e.slot, PadAxis(e.code), e.value);
            break;
        case Kind::Touch:
            Input::touch(e.code, e.phase, {e.x, h - e.y});
            break;
        case Kind::Text:
            Input::addText(e.text);
            break;
        }
    }
}

} // namespace pf
