#pragma once

#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"

namespace benchsupport {

// The game's GUI root on a 1280 x 720 screen at 60 frames a second, as the benchmarks of windows draw into it;
// the window templates are registered first when asked.
inline void guiRoot1280(bool registerTemplatesIn) {
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
    if (registerTemplatesIn) cGUITemplates::registerAll();
    cGUITemplates::createGUIRoot();
    cGUIManager::recalcGUIScale();
    cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
}

} // namespace benchsupport
