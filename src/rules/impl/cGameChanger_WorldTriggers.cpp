// How the world answers the player: breakable objects losing hit points, chests closing with their window,
// orbs, schedules, footsteps, the battery saver and the credits.
#include <algorithm>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cFlag.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/DBSkill.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "items/cInventory.h"
#include "platform/App.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cChunk.h"
#include "world/cChunkManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

// Takes a signed change, negative for damage, and keeps the result between zero and the object's
// total. With 5 of 20 left, -8 gives 0 and +30 gives 20.
void cGameChanger::mapObject_ModifyHP(float amountIn, cMapObject* moIn) {
    if (!moIn || !moIn->mMapObjectData) return;
    moIn->mStatHP = std::clamp(moIn->mStatHP + amountIn, 0.0f, moIn->mMapObjectData->mStatTHP);
    // A bar is made only for a loss; a heal moves an existing one.
    if (cMapHPBar* bar = moIn->mapHPBar_Get(amountIn < 0.0f)) bar->set(moIn->mStatHP, moIn->mMapObjectData->mStatTHP);
}

void cGameChanger::mapObject_NotifyInventoryClosed(cInventory* inv) {
    // Carried and bank inventories belong to an entity; only a chest's container closes a chest.
    if (!inv || inv->mBelongTo_Entity) return;
    // The inventory does not know its chest, so the chest is searched for in the nine chunks
    // around the camera. With the camera in chunk 4 that covers 3 to 5 on both axes.
    const int cx = cCamera::mMapPosition.getChunkX();
    const int cy = cCamera::mMapPosition.getChunkY();
    for (int x = cx - 1; x <= cx + 1; x++) {
        for (int y = cy - 1; y <= cy + 1; y++) {
            const cChunk* c = cChunkManager::getSafe(x, y);
            // Chunks can be absent, for instance beside the edge of the map, and are passed over.
            if (!c) continue;
            for (int i = 0; i < c->mMapObjectPlaceholderTotal; i++) {
                const cMapObjectPlaceholder* p = c->mMapObjectPlaceholderData[static_cast<size_t>(i)];
                // The match is by identity of the container, not by its contents, so two chests
                // holding the same items are not confused.
                if (!p || p->getIsChest_AndInventoryFromTreasure_Slow() != inv) continue;
                if (p->mLinkedMapObject) p->mLinkedMapObject->animPlay_ChestClose();
                // The search ends at the first match, even when the placeholder has no live object
                // to animate.
                return;
            }
        }
    }
}

namespace {
// The text goes to the log in all modes, while the message window is left out in speedruns, where
// it would interrupt play. An entity without a player gets neither.
void showOrbText(cEntity* e, const std::string& text, const std::string& title) {
    if (!e || !e->mControlledByPlayer || text.empty()) return;
    cVisualLogManager::addGeneric(text);
    if (!cGameSettings::MODE_SPEEDRUN) cWindow_Message::reqNew_OK(e->mControlledByPlayer, text, nullptr, title);
}
} // namespace

// Gives the reward described by the orb's switch, then turns that switch on. The first integer of
// the flag selects the kind of reward, and the meaning of the remaining values depends on it. A
// switch without a flag gives nothing but still turns on.
void cGameChanger::orb_Process(cEntity* eIn, cMapObject* moIn) {
    if (!moIn) return;
    cSwitchData* s = DBSwitch::getSafe(moIn->getFlag_Int1());
    if (!s) return;
    if (const cFlag* f = s->mFlagData.get()) {
        switch (f->mInt1) {
        case DBMapObject::FLAGTYPE_ORB_ATTRIBUTE:
            attributes_GiveAllPlayerEntities(f->mInt2, f->mInt3, true, true);
            break;
        case DBMapObject::FLAGTYPE_ORB_EXPERIENCE: {
            // The message shows what exp_Give returns rather than the amount in the flag, so the
            // player reads what was really gained.
            const float gained = exp_Give(eIn, f->mFloat1, 1.0f, true, false);
            showOrbText(eIn, cLanguage::experience_GetTextFromOrb(gained), cLanguage::EXPERIENCE_GAINED);
            break;
        }
        case DBMapObject::FLAGTYPE_ORB_SKILLEXPERIENCE: {
            cSkillData* skill = DBSkill::getSafe(f->mInt2);
            // An unknown skill skips the reward but not the rest of the method, so the switch
            // below still turns on.
            if (!skill) break;
            const float gained = skill_GiveExp_All(eIn, skill, f->mFloat1, 1.0f);
            showOrbText(eIn, cLanguage::skill_Experience_GetTextFromOrb(skill, gained),
                        cLanguage::SKILL_EXPERIENCE_GAINED);
            break;
        }
        default:
            // The status-buff kind gives nothing; the switch still turns on below.
            break;
        }
    }
    // The interaction finder offers an orb only while its switch is off, so each orb rewards once.
    if (!s->mIsActive) {
        // The switch is turned on before the map and the prosperity are refreshed, so both work
        // from the new state.
        s->mIsActive = true;
        cMapPresenter::sync_UpdateMapFromSwitchChange(s);
        if (s->mBelongsToPOIData && s->mBelongsToPOIData->mProsperityData)
            s->mBelongsToPOIData->mProsperityData->recalcProsperity();
    }
}

void cGameChanger::schedule_SetState(cEntity* eIn, cCharacterData* cIn, int stateIn) {
    cCharacterData* c = cIn;
    // The character passed in wins; the entity is just a way to find one when it is missing. This
    // lets a caller change the schedule of a character that has no live entity.
    if (!c && eIn) c = eIn->getCharacter();
    if (!c) return;
    // The state is set before the wander call below, or the new target would be chosen for the old
    // state.
    c->schedule_SetState(stateIn);
    // A live character picks a new wander target for the new state.
    if (c->mLinkedPlaceholder && c->mLinkedPlaceholder->mLinkedEntity)
        c->mLinkedPlaceholder->mLinkedEntity->wander_Set(nullptr);
}

namespace {
// Turns the clip name stored in the terrain data into the sound group. The text must match
// exactly, including case, and an unknown or empty name gives null.
cAudioClipGroup* footstepGroup(const std::string& nameIn) {
    using A = cAudioSFXBH;
    // The table is rebuilt on each call, so it reads the group pointers as they are now. A static
    // table would keep the values of the first call, even if those were still null.
    const std::pair<const char*, cAudioClipGroup*> groups[] = {
        {"sFootsteps_Grass", A::sFootsteps_Grass}, {"sFootsteps_Dirt", A::sFootsteps_Dirt},
        {"sFootsteps_Wood", A::sFootsteps_Wood},   {"sFootsteps_Tile", A::sFootsteps_Tile},
        {"sFootsteps_Water", A::sFootsteps_Water}, {"sFootsteps_Gravel", A::sFootsteps_Gravel},
        {"sFootsteps_Snow", A::sFootsteps_Snow},   {"sFootsteps_Sand", A::sFootsteps_Sand},
    };
    for (auto [name, group] : groups)
        if (nameIn == name) return group;
    return nullptr;
}
} // namespace

void cGameChanger::audio_PlayFootstep(cEntity* e, float volMult, cAudioClipGroup* overrideIn) {
    if (!e || !e->mMapPosition) return;
    // The casts cut off the fraction, so an entity at 12.8 is on tile 12.
    const cTile* t =
        cMapManager::getTileSafe(static_cast<int>(e->mMapPosition->mX), static_cast<int>(e->mMapPosition->mY));
    if (!t || !t->mTerrainData) return;
    // An override replaces the terrain's sound, but the tile must still exist and have terrain, as
    // those checks come first.
    cAudioClipGroup* group = overrideIn ? overrideIn : footstepGroup(t->mTerrainData->mSFX_FootstepAudioClip);
    // Party members and a ridden mount are heard at the given volume. Others go through the
    // distance check and are scaled down, so a crowd does not drown out the player's own steps.
    if (e->mPlayerData || e->mIsMountAndBeingRiddenOn)
        cAudioSFX::play(group, volMult);
    else
        cAudioSFX::playFromDistance_OnlyIfVeryNear(group, e->mMapPosition,
                                                   cGameSettings::AUDIO_FOOTSTEP_VOLUMEMULT_NON_PLAYER * volMult);
}

// The setting is stored on all platforms, but the frame rate changes on mobile alone: 30 with the
// saver on, 60 with it off.
void cGameChanger::batterSaver_Set(bool valIn) {
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = valIn;
    if (cUtil::isMobile()) pf::App::setTargetFrameRate(valIn ? 30 : 60);
}

void cGameChanger::credits_Show(cPlayer* p) {
    cWindow_Message::reqNew_OK(p,
                               "The art, animation, programming, music & mapping were created by one person\n\n"
                               "Lorwyck, made by the Lorwyck project\n\n"
                               "Thank you so much for your support!",
                               nullptr, "Vellmoor III");
}
