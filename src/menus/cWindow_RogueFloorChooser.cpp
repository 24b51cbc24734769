#include "menus/cWindow_RogueFloorChooser.h"

#include "core/cUtil.h"

bool cWindow_RogueFloorChooser::open_LinkedToPlayer(cPlayer*) {
    // LATER(menus): no chooser window yet.
    cUtil::log("Floor chooser: not built yet, the hub portal stays shut");
    return false;
}
