#include "story/scripts/Rogue/cDia_Rogue_OldMan.h"

#include "content/DBSwitchBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rogue_OldMan::diaConstruct_Entry() {
    // The boss room turns this on when its last enemy falls.
    if (switchCheck(DBSwitchBH::SWITCH_ROGUE_COMPLETE)) {
        P::says(*this, "RogueOldMan.Saved", 1, 2);
        return;
    }
    P::say(*this, "RogueOldMan.End.1");
    if (switchCheck(DBSwitchBH::SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS))
        P::says(*this, "RogueOldMan.Shortcut", 1, 2);
    else
        P::says(*this, "RogueOldMan.Deeper", 1, 2);
}
