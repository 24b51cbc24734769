#pragma once

#include <string>

namespace respack {

// Synthesized stand-in sounds: "Sound/ui_click", "Sound/ui_confirm", "Sound/hit" and the loop "Music/title_loop".
bool writeSounds(const std::string& outDir);

} // namespace respack
