// The trap family of the rule hub: what a trap does to an entity that touches it, and a trap's shot.
#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFX.h"
#include "combat/cCombatManager.h"
#include "content/DBProjectileBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

// Bosses are immune to every trap handled here. Only the projectile trap has a spent state; the
// others deal their damage at each call, so the caller sets the pace.
void cGameChanger::trap_ProcessTrap_MapObject(cEntity* e, cMapObject* mo) {
    if (!e || !mo || !mo->mMapObjectData || e->isBoss()) return;
    const cMapObjectData* d = mo->mMapObjectData;
    const bool player = e->mPlayerData != nullptr;
    switch (d->mSubType) {
    case DBMapObject::SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY:
        // Fires once: a spent trap stays spent until its placeholder is reset.
        if (mo->getState() != cMapObjectPlaceholder::STATE_ALIVE) return;
        // The shot comes before the state change: if it is refused, for example while the game is
        // paused, the trap stays alive and can fire at a later touch.
        if (!trap_RequestShoot(mo, {0, 0}, e)) return;
        mo->setState(cMapObjectPlaceholder::STATE_INACTIVE);
        mo->animPlay_Trap(false, false);
        if (d->mAudioCollection && d->mAudioCollection->mUse)
            cAudioSFX::playFromDistance(d->mAudioCollection->mUse, mo->mMapPosition, cUtil::randomFloat(0.8f, 1.0f));
        return;
    case DBMapObject::SUBTYPE_TRAP_WALLSLAMMER:
    case DBMapObject::SUBTYPE_TRAP_CIELINGAXE:
    case DBMapObject::SUBTYPE_TRAP_SPIKES:
    case DBMapObject::SUBTYPE_TRAP_SPIKES_SWITCHABLE:
        // The percentage applies in full to an entity with player data; for others it is scaled,
        // so a multiplier of 0.5 would halve it.
        modifyHP_Percent(e,
                         cGameSettings::TRAP_SPIKES_PERCENTAGEDAMAGEDEALT *
                             (player ? 1.0f : cGameSettings::TRAP_AGAINSTENEMIESMULT),
                         nullptr, true, true);
        return;
    case DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS:
        modifyHP_Percent(e,
                         cGameSettings::TRAP_BLADES_PERCENTAGEDAMAGEDEALT *
                             (player ? 1.0f : cGameSettings::TRAP_AGAINSTENEMIESMULT),
                         nullptr, true, true);
        return;
    // Sub-types not listed, such as SUBTYPE_TRAP_ROTATINGSHOOT, do nothing on touch; they fire
    // through trap_RequestShoot.
    default:
        return;
    }
}

// True means the request was handled, not that a projectile flew: a sub-type without a branch
// below also answers true. False comes from a pause, missing data or a scripted attack that
// reports it.
bool cGameChanger::trap_RequestShoot(cMapObject* mo, pf::Vec2 dirIn, cEntity* triggeredByEntity_CanBeNull) {
    if (cGameTimer::mIsPausedOverall) return false;
    if (!mo || !mo->mMapObjectData) return false;
    cMapObjectData* d = mo->mMapObjectData;
    const int32_t sub = d->mSubType;
    if (sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT) {
        // From the muzzle, on the loaded map: the muzzle's engine position knows no map of its own.
        cMapPosition from(0, 0, cMapManager::mCurrentMapIndex);
        // The muzzle is preferred, then the trap's own tile; with neither, the shot starts at 0,
        // 0.
        if (mo->mTransform_MiscSignificantTransform)
            from.setFromOrmetPosition(mo->mTransform_MiscSignificantTransform->position());
        else if (mo->mMapPosition)
            from.set(mo->mMapPosition->mX, mo->mMapPosition->mY);
        // Set again after the position, so the shot belongs to the loaded map whatever the
        // branches above did to the index.
        from.mMapIndex = cMapManager::mCurrentMapIndex;
        cCombatManager::mapObject_RequestProjectile_(mo, d->mCombat_ProjectileItemData, &from, dirIn, 1, 1, nullptr);
        return true;
    }
    if (sub == DBMapObject::SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY) {
        // A scripted attack takes precedence over plain projectile data and gets the triggering
        // entity but not dirIn. Its answer is passed on, so a false leaves a touched trap unspent.
        if (d->mCombat_ScriptedAttack != 0)
            return DBProjectileBH::scriptedAttack_Process_MapObject(mo, d, d->mCombat_ScriptedAttack,
                                                                    triggeredByEntity_CanBeNull);
        // A type with nothing to fire answers as if it had fired, so its one touch spends it all the same.
        if (d->mCombat_ProjectileData)
            cCombatManager::mapObject_RequestProjectile_(mo, nullptr, mo->mMapPosition, dirIn, 1, 1,
                                                         d->mCombat_ProjectileData);
        return true;
    }
    // A range test: it relies on the shoot-via-code sub-types being numbered without a gap from U
    // to R, and another sub-type numbered between them would fire here too.
    if (sub >= DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_U && sub <= DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_R) {
        cCombatManager::mapObject_RequestProjectile_(mo, d->mCombat_ProjectileItemData, mo->mMapPosition, dirIn, 1, 1,
                                                     nullptr);
        return true;
    }
    return true;
}
