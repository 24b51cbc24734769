/*
 * Answers the engine's game-specific hooks, chiefly the random extra drops of killed enemies and
 * broken map objects. Drops work in two steps: a roll function picks items and quantities without
 * touching the world, and a process function puts the usable results on the ground. The rolls draw
 * from the generator behind cUtil, so changing their order or number shifts what later draws
 * return. The constructor stores the object in mInstance, so a newly made instance takes the place
 * of the one before.
 */
#include "app/cGameSpecificFunctionsBH.h"

#include <cmath>
#include <string>

#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cSkillData.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "world/cMapObject.h"

cGameSpecificFunctionsBH::cGameSpecificFunctionsBH() {
    mInstance = this;
}

// Gold is rolled on its own; after it comes either an element's ingredient or meat, not both, so
// one kill yields two entries at most.
std::vector<cGameSpecificFunctionsBH::GenericDrop>
cGameSpecificFunctionsBH::itemDrops_RollGenericDrops_Enemy(int levelIn, const cElementData* mainElementIn) {
    std::vector<GenericDrop> drops;
    const float level = static_cast<float>(levelIn);
    // At level 10 the base is 8, and the factor makes that 4.8 to 10.4, floored to 4 to 10. At
    // level 1 the result can be 0, which the enemy hook leaves out.
    if (cUtil::randomChance(0.1f))
        drops.push_back(
            {DBItemBH::rGold, static_cast<int64_t>(std::floor(level * 0.8f * cUtil::randomFloat(0.6f, 1.3f)))});
    // Level 60 itself does not qualify. The chance stands last, so no draw is spent on it when the
    // level or the element rules the ingredient out.
    if (levelIn > 60 && mainElementIn && cUtil::randomChance(0.02f)) {
        cItemData* ingredient = nullptr;
        if (mainElementIn == DBElementBH::rFire)
            ingredient = DBItemBH::rFireBeans;
        else if (mainElementIn == DBElementBH::rIce)
            ingredient = DBItemBH::rColdOnion;
        else if (mainElementIn == DBElementBH::rLight)
            ingredient = DBItemBH::rCrystalSalts;
        // Only these three elements have an ingredient; any other goes on to the meat.
        if (ingredient) {
            // The quantity may be 0, and the meat is skipped even then.
            drops.push_back({ingredient, cUtil::randomInt(0, 2)});
            return drops;
        }
    }
    if (cUtil::randomBool()) {
        // Level 19 gives small meat, 20 medium and 40 large. From 75 on, 5 in 100 meat drops are
        // legendary, which is 2.5 in 100 rolls that reach the meat.
        if (levelIn < 20)
            drops.push_back({DBItemBH::rRawMeat_S, cUtil::randomInt(0, 2)});
        else if (levelIn < 40)
            drops.push_back({DBItemBH::rRawMeat_M, cUtil::randomInt(0, 2)});
        else if (levelIn < 75)
            drops.push_back({DBItemBH::rRawMeat_L, cUtil::randomInt(0, 2)});
        else if (cUtil::randomChance(0.05f))
            drops.push_back({DBItemBH::rRawMeat_Legendary, cUtil::randomInt(0, 2)});
        else
            drops.push_back({DBItemBH::rRawMeat_L, cUtil::randomInt(0, 3)});
    }
    return drops;
}

cGameSpecificFunctionsBH::GenericDrop cGameSpecificFunctionsBH::itemDrops_RollGenericDrops_MapObject() {
    // The empty drop has a null item and a quantity of 0, which the caller's test turns away.
    if (!cUtil::randomBool()) return {};
    return {DBItemBH::rGold, cUtil::randomInt(1, 6)};
}

void cGameSpecificFunctionsBH::itemDrops_ProcessGenericDrops_Enemy_Instance(cEntity* e) {
    // The body supplies the level and element, and the position the place to drop. Without them
    // the hook leaves before a single draw is made.
    if (!e || !e->mEntityData || !e->mMapPosition) return;
    for (const GenericDrop& d :
         itemDrops_RollGenericDrops_Enemy(e->mEntityData->mLevel, e->mEntityData->mElementMain_CanBeNull))
        if (d.mItemData && d.mQuantity > 0)
            cGameChanger::itemMap_SpawnOntoGround(e->mMapPosition, d.mItemData, d.mQuantity, true, false, false, false,
                                                  nullptr, nullptr, nullptr);
}

void cGameSpecificFunctionsBH::itemDrops_ProcessGenericDrops_MapObject(cMapObject* mo) {
    if (!mo || !mo->mMapPosition) return;
    const GenericDrop d = itemDrops_RollGenericDrops_MapObject();
    // The gold flies to whoever broke the object.
    if (d.mItemData && d.mQuantity > 0)
        cGameChanger::itemMap_SpawnOntoGround(mo->mMapPosition, d.mItemData, d.mQuantity, true, false, false, false,
                                              nullptr, nullptr, mo->mDestroyedByEntity);
}

std::vector<cGameSaveData*> cGameSpecificFunctionsBH::gameSave_CreateHeaderData() {
    std::vector<cGameSaveData*> out;
    // The position in the list equals the slot number given to the record.
    for (int i = 0; i < cGameSettings::GAMESAVE_MAXSAVESLOTS; i++)
        out.push_back(new cGameSaveDataBH(i, false));
    return out;
}

bool cGameSpecificFunctionsBH::gameSave_CanSaveGame() {
    return cGameSaveManager::gameSave_CanSaveGame();
}

void cGameSpecificFunctionsBH::mapObject_RotatingShoot_SetArrowShooterGameObject_Instance(cMapObject* mo) {
    pf::Object* t = mo && mo->object() ? mo->object() : nullptr;
    // The muzzle sits four levels down the template: first child of the first child, four times.
    for (int depth = 0; depth < 4 && t; ++depth)
        t = t->children().empty() ? nullptr : t->children().front();
    // If a level of the template is missing, the walk ends in null and the object keeps the
    // transform it had.
    if (mo && t) mo->mTransform_MiscSignificantTransform = t;
}

// This game never changes the body with the combat skill; a call is a content mistake.
cEntityData* cGameSpecificFunctionsBH::weaponChangesClass_ResolveEntityDataFromCurrentCombatSkill_Instance(cSkill* s) {
    // -1 in the log means that there was no skill or that it had no data.
    const int index = s && s->mSkillData ? s->mSkillData->mIndexInDatabase : -1;
    cUtil::log("ERROR! No entity data found for skill index=" + std::to_string(index));
    return nullptr;
}
