#pragma once

#include <string>

// One remappable keyboard binding: the key bound now and the default it came with. The seats'
// keyboard buttons read mResolvedKeycode every frame, so a new key applies at once.
class cWindow_KeyboardRemap_Sub {
public:
    int mResolvedKeycode = 0;
    int mResolvedKeycode_____DEFAULT = 0;
    std::string mDescriptionString;
    std::string mDefaultString;

    cWindow_KeyboardRemap_Sub(int keycodeIn, std::string descriptionIn, std::string defaultStringIn)
        : mResolvedKeycode(keycodeIn), mResolvedKeycode_____DEFAULT(keycodeIn),
          mDescriptionString(std::move(descriptionIn)), mDefaultString(std::move(defaultStringIn)) {}
};
