#include "menus/cGUIModule_PlayerCreation.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"

namespace {
// The palettes' lengths the random looks draw from.
constexpr int SKIN_COLOURS = 8;
constexpr int HAIR_COLOURS = 12;
} // namespace

void cGUIModule_PlayerCreation::copyCreationValuesOverToEntity(cEntity* e, bool, bool) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* pd = e->mPlayerData;
    pd->mPlayerName = mPlayerName;
    pd->mSkinColorIndex = mSkinColor;
    pd->mHairType = mHairType;
    pd->mHairColorIndex = mHairColor;
    pd->mVoiceIndex = mVoice;
}

void cGUIModule_PlayerCreation::setupEntityAsRandom(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* pd = e->mPlayerData;
    pd->mSkinColorIndex = cUtil::randomInt(0, SKIN_COLOURS);
    pd->mHairType = cUtil::randomInt(0, cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    pd->mHairColorIndex = cUtil::randomInt(0, HAIR_COLOURS);
    pd->mVoiceIndex = cUtil::randomInt(0, cGameSettings::PLAYERCREATION_MAXVOICES);
}
