#include "story/scripts/Rhunden/cDia_Rhunden_Quiss.h"

#include "content/DBSkillBH.h"
#include "story/scripts/Rhunden/RhundenProgramme.h"

void cDia_Rhunden_Quiss::diaConstruct_Entry() {
    // The skill is read once, as the talk starts.
    rhunden::programme_Entry(*this, "Quiss", DBSkillBH::rMagicDestruction, specialCheck_SkillCheck());
}

bool cDia_Rhunden_Quiss::specialCheck_SkillCheck() {
    return rhunden::programme_SkillCheck(DBSkillBH::rMagicDestruction);
}
