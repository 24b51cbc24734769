/*
 * Checks a web address before handing it to SDL, and answers screen queries from the window size
 * that Input holds. An address that passes is recorded first, then logged in a headless run or
 * opened.
 */
#include "platform/System.h"

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace pf {

namespace {

std::string gLastUrl;

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != prefix[i]) return false;
    return true;
}

bool acceptable(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    if (url.size() > 2048) return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass instead of turning negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

bool openUrl(std::string_view url) {
    if (!acceptable(url)) {
        logWarning(fmt::format("openUrl: refused \"{}\" (only http and https addresses are opened)",
                               std::string(url.substr(0, 200))));
        return false;
    }
    std::string u(url);
    // Set before the opening is tried, so a failed one is recorded too; a refused address leaves
    // the earlier value.
    gLastUrl = u;
    if (App::isHeadless()) {
        logInfo(fmt::format("openUrl (headless, not opened): {}", u));
        return true;
    }
    if (SDL_OpenURL(u.c_str()) != 0) {
        logWarning(fmt::format("openUrl: cannot open \"{}\": {}", u, SDL_GetError()));
        return false;
    }
    return true;
}

const std::string& lastOpenedUrl() {
    return gLastUrl;
}

Vec2i screenSize() {
    return {Input::screenWidth(), Input::screenHeight()};
}

Rectf screenSafeArea() {
    Vec2i s = screenSize();
    return {0, 0, float(s.x), float(s.y)};
}

} // namespace pf
