#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace pf {

// Opens a web address in the user's browser. Only http:// and https:// addresses are opened (the address may come
// from content or a server; any other scheme could start a local program); spaces and control characters are
// refused too. Headless runs log the address instead of opening it. False when refused or the opening failed.
bool openUrl(std::string_view url);
// What the last openUrl accepted (tests; headless runs record it too).
const std::string& lastOpenedUrl();

// The screen (window) size in pixels.
Vec2i screenSize();
// The part of the screen free of notches and rounded corners, in pixels with the origin at the bottom left.
// The whole window on the PC.
Rectf screenSafeArea();

} // namespace pf
