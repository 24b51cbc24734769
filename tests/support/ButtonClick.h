#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/Renderer.h"
#include "ui/cGUIButton.h"

namespace testsupport {

// An input script's click on a window button, as a player's mouse makes it: moved over the button, pressed two
// frames later and let go two after that. The script's mouse counts rows from the top of the window.
inline std::string clickButton(int64_t frameIn, const cGUIButton* buttonIn, const char* mouseButtonIn = "left") {
    const pf::Vec2 p = buttonIn->screenPosition();
    const std::string at = std::to_string(static_cast<int>(p.x)) + " " +
                           std::to_string(static_cast<int>(static_cast<float>(pf::Renderer::height()) - p.y));
    return std::to_string(frameIn) + " mouse move " + at + "\n" + std::to_string(frameIn + 2) + " mouse down " +
           mouseButtonIn + "\n" + std::to_string(frameIn + 4) + " mouse up " + mouseButtonIn + "\n";
}

} // namespace testsupport
