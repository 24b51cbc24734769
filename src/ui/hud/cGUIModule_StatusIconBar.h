#pragma once

#include <vector>

#include "platform/Component.h"

class cEntity;
class cWindow;
namespace pf {
class Image;
}

// The row of status icons of an entity on a statistics panel: one image per child of its object,
// filled in order with the entity's active statuses.
class cGUIModule_StatusIconBar : public pf::Component {
public:
    std::vector<pf::Image*> mStatusIconImageArray;

    // One image for each child, in child order, each switched off.
    void fullyInit(cWindow* parentWindowIn);
    // Shows the active statuses in array order; icons left over are switched off, statuses past the
    // last icon are not shown. Without statuses the bar's object is hidden.
    void sync(cEntity* e);

private:
    bool mHasInit = false;
};
