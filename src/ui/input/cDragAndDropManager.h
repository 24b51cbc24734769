#pragma once

#include "platform/Math.h"

class cPlayer;
class cTouch;

// A seat's drag and drop of items and abilities between windows.
class cDragAndDropManager {
public:
    cPlayer* mLinkedPlayer = nullptr;
    bool mIsActive = false;
    // The touch that started the drag (none for the mouse).
    cTouch* mSourceTouch = nullptr;

    explicit cDragAndDropManager(cPlayer* playerIn) : mLinkedPlayer(playerIn) {}

    // Forgets the dragged source and the hover state.
    void reset();
    // Per frame while dragging.
    void update();
    // Drops when this touch started the drag.
    void processDrop(cTouch* touchIn, pf::Vec2 positionIn);
    void sceneChange_PrepareForSceneChange() {}
    void sceneChange_ResyncFromSceneChange() {}
};
