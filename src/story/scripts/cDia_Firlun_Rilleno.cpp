/*
 * Answers whether an entity's player data knows any spell; a null entity counts as knowing none.
 */
#include "story/scripts/cDia_Firlun_Rilleno.h"

#include "content/DBAbilityBH.h"
#include "entities/cEntity.h"

void cDia_Firlun_Rilleno::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}

bool cDia_Firlun_Rilleno::specialCheck_KnowAnySpells(cEntity* e) {
    return e && DBAbilityBH::knowsAnySpell(e->mPlayerData);
}
