#pragma once

#include "ui/cWindow.h"
#include <string>

// A short message that fades by itself.
class cWindow_QuickMessage : public cWindow {
public:
    inline static cWindow_QuickMessage* mSpecificClassInstance = nullptr;
    std::string mText;
    static void request(const std::string& textIn, bool forceShowIn);
    cWindow_QuickMessage();
    ~cWindow_QuickMessage() override;
};
