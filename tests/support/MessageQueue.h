#pragma once

#include <vector>

#include "ui/messages/cWindow_Message_Entry.h"

namespace testsupport {

// The message box's requests still waiting or showing, in pool order.
inline std::vector<const cWindow_Message_Entry*> queuedMessages() {
    std::vector<const cWindow_Message_Entry*> out;
    for (const auto& e : cWindow_Message_Entry::mStaticContainer)
        if (e && e->mIsActive) out.push_back(e.get());
    return out;
}

} // namespace testsupport
