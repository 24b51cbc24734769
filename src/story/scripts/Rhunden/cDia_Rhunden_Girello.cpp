#include "story/scripts/Rhunden/cDia_Rhunden_Girello.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Girello::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Girello.Revived.1");
        return;
    }
    // He never leaves the loom: every schedule state finds him at work.
    P::says(*this, "Girello.Work", 1, 2);
    P::merchant_Choice(*this, "Girello.Work.Question", nullptr, "Girello.Work.Goodbye", "Girello.Work.Farewell");
}
