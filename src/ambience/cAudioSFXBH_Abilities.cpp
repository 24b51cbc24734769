/*
 * Fills the ability sound pointers by position: target i takes the group named
 * ABILITY_SOUND_NAMES[i], so both lists must keep the same order and length.
 */
#include "ambience/cAudioSFXBH.h"

void cAudioSFXBH::initAbilitySounds() {
    cAudioClipGroup** const targets[ABILITY_SOUND_TOTAL] = {
        &sAbility_Unlock,       &mAbility_CallMount, &sAbility_MightyStrength,
        &sAbility_BurlyDefence, &mAbility_Stealth,   &mAbility_MaicPower,
        &mAbility_MagicDefence, &sProj_Spell_Regen,  &mAbility_ManaRegen};
    for (int i = 0; i < ABILITY_SOUND_TOTAL; ++i)
        *targets[i] = group(ABILITY_SOUND_NAMES[i]);
}
