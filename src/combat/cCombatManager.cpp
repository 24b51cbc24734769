/*
 * Turns attack requests into projectiles and projectile contacts into damage, effects and
 * experience. A player's shot takes two stages: the request checks conditions, spends ammunition,
 * and stores direction, projectile row and a weapon snapshot on the entity; the animation hit
 * later spawns the projectile from those stored values. Enemies and map objects spawn theirs at
 * once. When a projectile meets an entity, processHitEntity first decides whether it may be hit at
 * all and then applies the consequences in a fixed order, with health changed before effects and
 * rewards because both depend on the outcome.
 */
#include "combat/cCombatManager.h"

#include <cmath>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFX.h"
#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "content/DBProjectileBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "text/cLanguage.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"

namespace {
// A zero vector comes back as zero instead of dividing by its length; 3, 4 becomes 0.6, 0.8.
pf::Vec2 normalised(pf::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? pf::Vec2{v.x / len, v.y / len} : pf::Vec2{};
}
float length(pf::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
bool isPlayerOrParty(const cEntity* e) {
    return e && (e->mPlayerData || e->mCreaturePartyData);
}
} // namespace

bool cCombatManager::combat_PlayerRequestShoot(cEntity* e, pf::Vec2 directionIn) {
    return requestShoot(e, directionIn, false);
}

// Cooldown and condition are tested here because requestShoot skips both tests for AI calls. A
// target on the very same spot gives a zero direction, which requestShoot then refuses.
bool cCombatManager::combat_PlayerRequestShoot_FromAI(cEntity* e, cEntity* targetIn) {
    if (!e || !targetIn) return false;
    if (!e->combat_Cooldown_CanAttack() || !e->isOK(true)) return false;
    return requestShoot(e, normalised(targetIn->getPosition() - e->getPosition()), true);
}

// True means the request was dealt with, not that a swing began: an override action that cancels
// the hit and a set that yields no row also return true.
bool cCombatManager::requestShoot(cEntity* e, pf::Vec2 directionIn, bool fromAI) {
    // 1.
    if (!e || !e->mPlayerData) return false;
    if (!fromAI && (!e->combat_Cooldown_CanAttack() || !e->isOK(true))) return false;
    // The attacking flag is raised in step 9, so a second request during a swing is turned away
    // before it can cost ammunition.
    if (length(directionIn) == 0 || e->isInMount() || e->mAI_IsAttacking) return false;
    cPlayerData* pd = e->mPlayerData;
    // 2.
    cProjectileData_Container* set = pd->mCurrentWeapon_ResolvedProjectileDataContainer
                                         ? pd->mCurrentWeapon_ResolvedProjectileDataContainer
                                         : &DBProjectileBH::mCombatData_Player_DefaultNoWeaponFound;
    // 3. Before anything is spent.
    if (cGameChangerBH::combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(e, directionIn, set))
        return true;
    // 4.
    const cCombat_WeaponHitData_Sub& main = pd->mCurrentWeaponHitData.mWeapon_Main;
    // A negative slot index marks a weapon that needs no ammunition.
    if (main.mItemDataBasedOn && main.mItemDataBasedOn->mRequiresAmmoInEquipSlotIndex >= 0) {
        if (!main.mItemDataAmmo) {
            // The companion's line names it, so the player knows whose quiver is empty.
            const int slot = main.mItemDataBasedOn->mRequiresAmmoInEquipSlotIndex;
            if (!fromAI)
                cVisualLogManager::addGeneric(cLanguage::item_NoAmmo(slot));
            else if (cUtil::checkChance(0.2f))
                cVisualLogManager::addGeneric(cLanguage::item_NoAmmo(e, slot));
            e->combat_Cooldown_Reset(1);
            return false;
        }
        // The player pays one piece for each shot, while a companion pays with a chance of 0.6,
        // about six pieces for ten shots.
        if (e->mInventory && (!fromAI || cUtil::checkChance(0.6f)))
            e->mInventory->removeQuantity(main.mItemDataAmmo, 1, true, false);
    }
    // 5. The arrow is already on the string: a set that yields no row wastes it.
    cProjectileData* row = nullptr;
    // The current attack row is passed in before step 7 overwrites it, so the set still sees the
    // previous choice.
    if (!set->resolve(row, true, false, e->mAI_AttackCurrentData) || !row) return true;
    // 6.
    e->flip_Set(directionIn.x < 0);
    // 7.
    e->mAI_AttackDirection = normalised(directionIn);
    e->mAI_AttackCurrentData = row;
    // 8. Fixed at the moment of the request: a recalculation mid-swing leaves this swing as it was.
    pd->mCurrentWeaponHitData_SNAPSHOT_ATTIMEOFHITREQUEST.copy(pd->mCurrentWeaponHitData, &pd->mElementStats_Attack);
    // 9.
    e->mAI_IsAttacking = true;
    if (e->mSpineHelper_Current_Ref)
        e->mSpineHelper_Current_Ref->play(row->mAppearance_LinkedEntityAnimationName, false, 0, false, false, true,
                                          cUtil::randomFloat(0.9f, 1.1f), true, 0.1f, false);
    if (fromAI) e->combat_Cooldown_Reset(0.2f);
    return true;
}

// Relies on an earlier request having stored row, direction and snapshot. The entity's state is
// tested again because it may have changed between the request and this moment of the animation.
bool cCombatManager::player_ProcessHitFromAnimation(cEntity* e, bool isMainWeapon) {
    if (!e || !e->mIsActive || !e->isOK(true) || !e->mAI_AttackCurrentData || !e->mPlayerData) return false;
    cProjectile* p = cProjectile::container_SpawnNew(e->mAI_AttackCurrentData);
    if (!p) return false;
    const cCombat_WeaponHitData& snap = e->mPlayerData->mCurrentWeaponHitData_SNAPSHOT_ATTIMEOFHITREQUEST;
    // The projectile carries the ammunition when there is some and otherwise the weapon itself.
    // Both come from the main weapon, even for a secondary hit; only the hit data differs by hand.
    cItemData* shown =
        snap.mWeapon_Main.mItemDataAmmo ? snap.mWeapon_Main.mItemDataAmmo : snap.mWeapon_Main.mItemDataBasedOn;
    p->initFromNewData_(shown, e->mMapPosition, e->mAI_AttackDirection, e, nullptr, 1, 1, 1, 1, nullptr,
                        isMainWeapon ? &snap.mWeapon_Main : &snap.mWeapon_Secondary, 0, nullptr, true, 1, nullptr,
                        false);
    return true;
}

bool cCombatManager::enemy_RequestProjectile_(cEntity* e, cProjectileData* projectileDataIn,
                                              cItemData* projectileItemDataIn, pf::Vec2 directionIn,
                                              float extraSpeedMultIn, float extraLifespanMultIn,
                                              float extraProjectForwardsBy, bool resetCooldown) {
    if (!e || !e->isOK(true) || !projectileDataIn) return false;
    cProjectile* p = cProjectile::container_SpawnNew(projectileDataIn);
    if (!p) return false;
    float factor = 1;
    // Hard mode strengthens only shooters outside the party: tenfold from level 121, fourfold
    // below that or without entity data. With a formula result of 1.5, level 121 gives 15 and
    // level 120 gives 6.
    if (!isPlayerOrParty(e) && cGameSettings::MODE_HARDMODE)
        factor = e->mEntityData && e->mEntityData->mLevel >= 121 ? 10.0f : 4.0f;
    const float strength = factor * cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(e);
    // A homing row follows the target the shooter is fighting at this moment, which may be none;
    // the projectile then counts as an ordinary one in processHitEntity.
    cEntity* homing = projectileDataIn->mBehaviour_Homing_Enabled ? e->mAI_CombatTarget : nullptr;
    p->initFromNewData_(projectileItemDataIn, e->mMapPosition, directionIn, e, nullptr, 1, extraSpeedMultIn,
                        extraLifespanMultIn, extraProjectForwardsBy, nullptr, projectileDataIn->mCombat_HitData.get(),
                        0, homing, true, strength, nullptr, false);
    if (projectileItemDataIn && projectileItemDataIn->mAudioCollection)
        cAudioSFX::playFromDistance(projectileItemDataIn->mAudioCollection->mUse, e->mMapPosition, 1);
    // Reached only after a projectile was spawned, so a failed request leaves the cooldown alone.
    if (resetCooldown) e->combat_Cooldown_Reset(1);
    return true;
}

// Item and row fall back to separate defaults, so a caller may override either one alone. Strength
// stays at 1, as there is no shooter whose level could scale it.
bool cCombatManager::mapObject_RequestProjectile_(cMapObject* mo, cItemData* projectileItemDataIn,
                                                  const cMapPosition* atPositionIn, pf::Vec2 directionIn,
                                                  float extraSpeedMultIn, float extraLifespanMultIn,
                                                  cProjectileData* projectileDataOverrideIn) {
    cItemData* item = projectileItemDataIn ? projectileItemDataIn : DBItem::mDefaultCombatProjectile_MapObject;
    cProjectileData* row =
        projectileDataOverrideIn ? projectileDataOverrideIn : DBProjectile::mDefaultProjectileData_MapObject;
    cProjectile* p = row ? cProjectile::container_SpawnNew(row) : nullptr;
    if (!p) return false;
    p->initFromNewData_(item, atPositionIn, directionIn, nullptr, mo, 1, extraSpeedMultIn, extraLifespanMultIn, 1,
                        nullptr, nullptr, 0, nullptr, true, 1, nullptr, false);
    if (item && item->mAudioCollection) cAudioSFX::playFromDistance(item->mAudioCollection->mUse, atPositionIn, 1);
    return true;
}

// The result tells whether the projectile ends here. False therefore covers both a refused contact
// and a full hit by a projectile that flies on.
bool cCombatManager::processHitEntity(cProjectile* p, cEntity* e) {
    if (!p || !p->mProjectileData) return false;
    const cProjectileData* d = p->mProjectileData;
    // 1.
    if (!e || !e->isOK(!d->mBehaviour_CanHitDeadEntities) || e->isImmortal()) return false;
    // 2. Projectiles that do not end at terrain spare non-player entities on hidden tiles.
    if (!d->mDestroy_OnTerrainHit && !isPlayerOrParty(e)) {
        const cTile* t =
            cMapManager::getTileSafe(static_cast<int>(e->mMapPosition->mX), static_cast<int>(e->mMapPosition->mY));
        if (!t || t->mIsLOSBlack) return false;
    }
    // 3.
    cFactionData* sourceFaction = nullptr;
    cEntity* source = p->resolveSourceEntity(sourceFaction);
    if (source == e) return false;
    // 4.
    cEntity* target = p->mHomingOnly_TargetEntity;
    if (!target) {
        // A source entity that can still be resolved decides friendliness itself; the stored
        // faction stands in once it cannot. Without a faction, map objects hit only players and
        // party creatures, a known source hits whoever is not friendly to it, and a projectile
        // with no source at all hits only players.
        if (p->mSourceFaction) {
            if (source ? source->isFriendlyWith(e) : p->mSourceFaction->isFriendlyWith(e->getFaction())) return false;
        } else if (p->mSourcedFromMapObject) {
            if (!isPlayerOrParty(e)) return false;
        } else if (source) {
            if (source->isFriendlyWith(e)) return false;
        } else if (!e->mPlayerData) {
            return false;
        }
    } else if (e != target) {
        // 5. The homing target itself passes without a test.
        if (!d->mBehaviour_Homing_AllowHitOtherEntities) return false;
        // Bystanders must stand on the same side as the homing target. If the target is hostile
        // and this entity friendly, the two answers differ and it is spared; a projectile homing
        // on a friend may in turn reach other friends.
        if (source && source->isFriendlyWith(e) != source->isFriendlyWith(target)) return false;
        if (p->mSourceFaction && p->mSourceFaction->isFriendlyWith(e->getFaction()) !=
                                     p->mSourceFaction->isFriendlyWith(target->getFaction()))
            return false;
    }
    // 6.
    float change = 0;
    // Friendly entities that got this far, such as a homing target, lose no health, so change
    // stays 0, but they still receive the actions of step 8.
    if (!source || !source->isFriendlyWith(e)) {
        const float amount = cFormulaManagerBH::combat_CalcDamageFromProjectile(p, e, source, p->mCombat_StrengthMult);
        // A kill between non-players gives nobody rewards.
        if (amount > 0 && !isPlayerOrParty(e) && source && !isPlayerOrParty(source)) e->setLegitimateKill_False();
        // The amount goes in negated as a loss, and change brings back the signed result that
        // steps 7 and 9 build on.
        cGameChanger::modifyHP(e, -amount, change, source, true, true);
    }
    // 7.
    if (e->mPlayerData) {
        cGameChangerBH::skill_GiveExp_FromPlayerBeenHit(e, change, p);
    } else if (!e->mAI_CombatTarget || cUtil::randomChance(0.2f)) {
        cEntity* turnOn = p->mSourceEntity_PlayerOnly;
        if (!turnOn && p->mSourceEntity_NPCOnly_Placeholder)
            turnOn = p->mSourceEntity_NPCOnly_Placeholder->mLinkedEntity;
        if (turnOn && turnOn != e && turnOn != e->mAI_CombatTarget) cAIManagerBH::setCombatTarget(e, turnOn);
    }
    // 8.
    const float strength = 0.4f * p->mCombat_StrengthMult;
    const cCombat_WeaponHitData_Sub* h = p->mCombat_WeaponHitData.get();
    // Tested after the damage, so a target killed by this very hit gets no effects unless the row
    // may hit the dead.
    if (!e->mIsDead || d->mBehaviour_CanHitDeadEntities)
        for (int i = 0; h && i < h->mOnHitActions_Total; ++i)
            if (const cAction* a = h->mOnHitActions[static_cast<size_t>(i)].get())
                cActionManager::processAction(a, e, nullptr, nullptr, strength, source, nullptr, nullptr);
    // Death is tested a second time because the weapon's actions just above may have killed the
    // target.
    if ((!e->mIsDead || d->mBehaviour_CanHitDeadEntities) && d->mProcess_Action_OnHitEntity)
        cActionManager::processAction(d->mProcess_Action_OnHitEntity.get(), e, nullptr, nullptr, strength, source,
                                      nullptr, nullptr);
    // 9.
    cEntity* player = p->mSourceEntity_PlayerOnly;
    if (player && player->mPlayerData) {
        if (cItemData* item = p->getItemData()) {
            // Damage arrives as a negative change, so the sign is flipped for experience: a change
            // of -50 gives 15 for the item's skill and 3.6 for the collective one.
            const float dealt = change * -1.0f;
            if (item->mSkillData) cGameChanger::skill_GiveExp(player, item->mSkillData, 0.3f * dealt, 1, false);
            if (item->mSkillData_CombatCollective)
                cGameChanger::skill_GiveExp(player, item->mSkillData_CombatCollective, 0.072f * dealt, 1, false);
        }
        // If step 7 has already given the target an opponent, only the configured chance can still
        // turn it towards the player.
        if ((!e->mIsDead && !e->mAI_CombatTarget) ||
            cUtil::checkChance(cGameSettings::COMBAT_ENEMYCHANCETOCHANGECOMBATTARGETONHITIFALREADYHASTARGET))
            cAIManagerBH::setCombatTarget(e, player);
    }
    // 10.
    return d->mDestroy_OnEnemyHit;
}
