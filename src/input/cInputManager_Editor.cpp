#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Input.h"
#include "tools/guide/cGuideMaker.h"

bool cInputManager::inputFlow_Process_EditorOnly() {
    if (!cUtil::isEditor() || cUtil::isConsole() || !mLinkedPlayer || !mLinkedPlayer->isMainPlayer()) return false;
    // F8: the whole guide, in this frame; the maps it loads for counting are put back before play goes on.
    if (pf::Input::getKeyDown(pf::keys::F1 + 7)) {
        cGuideMaker::request_All();
        reset_MovementAndCombatOnly();
        return true;
    }
    return false;
}
