#include "story/scripts/Rhunden/cDia_Rhunden_Cadty.h"

#include "content/DBSkillBH.h"
#include "story/scripts/Rhunden/RhundenProgramme.h"

void cDia_Rhunden_Cadty::diaConstruct_Entry() {
    // The skill is read once, as the talk starts.
    rhunden::programme_Entry(*this, "Cadty", DBSkillBH::rMelee, specialCheck_SkillCheck());
}

bool cDia_Rhunden_Cadty::specialCheck_SkillCheck() {
    return rhunden::programme_SkillCheck(DBSkillBH::rMelee);
}
