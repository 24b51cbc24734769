/*
 * Chooses the item a special body drops, puts it on the ground and rolls its unique buffs. The
 * killer is resolved to a player, whose level joins the body's level to form the base level, while
 * the body's table row and own level select the item kind. giveItemBuffs_ReplacesAll turns the
 * base level into a small strength value and calls spawn_Request_GenerateBuff until it has enough
 * buffs of different types. Treasure chests use that same buff step without a drop.
 */
#include "items/trade/cRandomSpecialItemDrop.h"

#include <algorithm>
#include <memory>

#include "combat/cBuff.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBStatusBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "items/cEquipSlotData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "world/cMapPresenter.h"

// The array grows by ten null slots at a time, so mItemDataArray_Total, not size(), is the number
// of entries. The eleventh item makes the size 20 and the total 11.
void cRandomSpecialItemDrop_ItemDataGroup::addItem(cItemData* itemDataIn) {
    if (mItemDataArray_Total >= static_cast<int32_t>(mItemDataArray.size()))
        mItemDataArray.resize(mItemDataArray.size() + 10, nullptr);
    mItemDataArray[static_cast<size_t>(mItemDataArray_Total++)] = itemDataIn;
}

namespace {
// The boss family whose row range holds a body row, or none.
int bossGroupOf(int32_t rowIn) {
    struct Family {
        const cEntityData* first;
        const cEntityData* last;
        int group;
    };
    // Both ends are inclusive, so this relies on each family's rows standing together in the
    // entity table. The list is rebuilt on every call and reads the current row pointers; a family
    // with a null end is skipped.
    const Family families[] = {
        {DBEntityBH::de_Bane_Fire, DBEntityBH::de_Bane_Mega, DBItemBH::SPECIALITEMGROUP_BANEIC},
        {DBEntityBH::de_Spirit_Fire, DBEntityBH::de_Spirit_Lord, DBItemBH::SPECIALITEMGROUP_ANCIENT_SPIRIT},
        {DBEntityBH::de_Dragon_Fire, DBEntityBH::de_Dragon_Golden, DBItemBH::SPECIALITEMGROUP_DRAGON},
        {DBEntityBH::de_Valchist, DBEntityBH::de_Valchist_King, DBItemBH::SPECIALITEMGROUP_VALCHIST},
    };
    for (const Family& f : families)
        if (f.first && f.last && rowIn >= f.first->mIndexInContainer && rowIn <= f.last->mIndexInContainer)
            return f.group;
    return DBItemBH::SPECIALITEMGROUP_NONE;
}

std::shared_ptr<cAction> onHitStatus(const cStatusData* s, float levelIn) {
    return cAction::crStatusGive(s, levelIn * 0.3f, levelIn * 0.24f, false, nullptr);
}
} // namespace

// A kill by a party creature is credited to its party leader's player. The result is null when
// neither the killer nor its leader has player data.
cPlayerData* cRandomSpecialItemDrop::spawn_Request_ResolveSourcePlayerFromKiller(cEntity* killerIn) {
    if (!killerIn) return nullptr;
    if (killerIn->mPlayerData) return killerIn->mPlayerData;
    if (killerIn->mCreaturePartyData && killerIn->mCreaturePartyData->mCreatureParty_BelongToPartyLeader)
        return killerIn->mCreaturePartyData->mCreatureParty_BelongToPartyLeader->mPlayerData;
    return nullptr;
}

// The player's share is cut to a whole number before it is added: a level 50 body and a level 33
// player give 50 + 19 = 69. Either side may be null and then adds nothing.
int32_t cRandomSpecialItemDrop::calcBaseLevel(const cEntityData* deadIn, const cPlayerData* sourceIn) {
    int32_t level = deadIn ? deadIn->mLevel : 0;
    if (sourceIn) level += static_cast<int32_t>(static_cast<float>(sourceIn->mLevel) * 0.6f);
    return level;
}

cItemData* cRandomSpecialItemDrop::spawn_Request_ResolveItemDataFromDeadEntity(const cEntityData* deadIn, int32_t) {
    if (!deadIn) return nullptr;
    const int32_t r = deadIn->mIndexInContainer;
    // A group the load never made (a table that is not loaded) gives nothing.
    auto groupAt = [](int i) -> const cRandomSpecialItemDrop_ItemDataGroup* {
        const auto& groups = DBItemBH::mRandomSpecialItemDrop_ItemDataGroups;
        return i >= 0 && static_cast<size_t>(i) < groups.size() ? groups[static_cast<size_t>(i)].get() : nullptr;
    };
    static const cRandomSpecialItemDrop_ItemDataGroup none(0);
    // Boss families are tested before the modulo below, which would otherwise place their rows in
    // an ordinary group.
    if (const int boss = bossGroupOf(r); boss != DBItemBH::SPECIALITEMGROUP_NONE) {
        const cRandomSpecialItemDrop_ItemDataGroup& g = groupAt(boss) ? *groupAt(boss) : none;
        if (g.mItemDataArray_Total <= 0) return nullptr;
        if (g.mItemDataArray_Total == 1) return g.mItemDataArray[0];
        return g.mItemDataArray[static_cast<size_t>(cUtil::randomInt(0, g.mItemDataArray_Total))];
    }
    // The remainder ties each body row to one fixed group. The clamp turns the negative remainder
    // of a negative row into group 0.
    const int index =
        std::clamp(r % DBItemBH::SPECIALITEMGROUP_MAX_RANDOM, 0, DBItemBH::SPECIALITEMGROUP_MAX_RANDOM - 1);
    const cRandomSpecialItemDrop_ItemDataGroup& g = groupAt(index) ? *groupAt(index) : none;
    if (g.mItemDataArray_Total <= 0) return nullptr;
    // Only the body level chooses; the entries stand in rising level, so counting stops at the first
    // one above it.
    int32_t count = 0;
    while (count < g.mItemDataArray_Total && g.mItemDataArray[static_cast<size_t>(count)] &&
           g.mItemDataArray[static_cast<size_t>(count)]->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC <=
               deadIn->mLevel)
        count++;
    // With entry levels 5, 20 and 40, a level 25 body counts 2 and draws between the first
    // entries. A level 3 body counts 0 and still gets the lowest entry.
    if (count < 2) return g.mItemDataArray[0];
    return g.mItemDataArray[static_cast<size_t>(cUtil::randomInt(0, count))];
}

bool cRandomSpecialItemDrop::spawn_Request(cEntity* deadEntity, cEntity* killerEntity) {
    cEntityData* body = deadEntity ? deadEntity->mEntityData : nullptr;
    cPlayerData* source = spawn_Request_ResolveSourcePlayerFromKiller(killerEntity);
    const int32_t level = calcBaseLevel(body, source);
    cItemData* kind = spawn_Request_ResolveItemDataFromDeadEntity(body, level);
    // A null body always yields a null kind, so past this return deadEntity and body can be used
    // without further checks.
    if (!kind) {
        cUtil::log(cTextCol::red("MiniBoss Spawn item - Could not resolve item data!"));
        return false;
    }
    cItem* item = cGameChanger::itemMap_SpawnOntoGround(deadEntity->mMapPosition, kind, 1, true, false, false, false,
                                                        nullptr, nullptr, nullptr);
    if (!item) {
        cUtil::log(cTextCol::red("MiniBoss Spawn item - Spawning actual item failed!"));
        return false;
    }
    // Only a killer resolved to a player with mAutoIdentifyItems makes the item drop already
    // identified.
    item->mNeedsToBeIdentified = !(source && source->mAutoIdentifyItems);
    giveItemBuffs_ReplacesAll(item, kind, level, true, body->mElementMain_CanBeNull, 1.0f);
    cMapPresenter::sync_Request();
    return true;
}

// Makes the same choice as spawn_Request without spawning anything. levelTemp is written even when
// the returned kind is null.
cItemData* cRandomSpecialItemDrop::spawn_Request_FakeRogue_ItemData(cEntityData* deadEntity, cEntity* killerEntity,
                                                                    int32_t& levelTemp) {
    levelTemp = calcBaseLevel(deadEntity, spawn_Request_ResolveSourcePlayerFromKiller(killerEntity));
    return spawn_Request_ResolveItemDataFromDeadEntity(deadEntity, levelTemp);
}

void cRandomSpecialItemDrop::giveItemBuffs_ReplacesAll(cItem* itemIn, const cItemData* itemData,
                                                       int32_t baseLevelIn_Max310, bool doMakeAwesomeCheck,
                                                       const cElementData* elementOverrideIn, float awesomeCheckMult) {
    if (!itemIn || !itemData) return;
    // The division is on integers, so the base level counts in whole hundreds: 250 adds 2, for a
    // level between about 2.1 and 2.5, and 99 adds 0.
    float level = cUtil::randomFloat(0.1f, 0.5f) + static_cast<float>(baseLevelIn_Max310 / 100);
    if (doMakeAwesomeCheck && cUtil::randomChance(awesomeCheckMult * 0.06f)) level *= cUtil::randomFloat(1.0f, 1.5f);
    // Capped after the bonus roll, so a lucky item cannot exceed 5 either. The ring and multi-buff
    // factors below only lower it further.
    level = std::min(level, 5.0f);
    if (DBEquipSlotBH::EQUIP_SLOT_RING_0 &&
        itemData->mEquipmentSlot == DBEquipSlotBH::EQUIP_SLOT_RING_0->mIndexInDatabase)
        level *= 0.16f;
    // More buffs mean weaker ones: a level of 2.0 becomes 1.32 for each of two, or 1.1 for each of
    // three. The roll for three happens only when the roll for two fails.
    int count = 1;
    if (cUtil::randomChance(0.1f)) {
        count = 2;
        level *= 0.66f;
    } else if (cUtil::randomChance(0.01f)) {
        count = 3;
        level *= 0.55f;
    }
    auto buffs = std::make_unique<std::vector<cBuff>>();
    buffs->reserve(static_cast<size_t>(count));
    // A buff whose type is already present is dropped and rolled again, so the loop ends only when
    // count different types are found. GenerateBuff must therefore be able to give at least three
    // types for any item.
    while (static_cast<int>(buffs->size()) < count) {
        cBuff b = spawn_Request_GenerateBuff(elementOverrideIn, itemData, baseLevelIn_Max310, level);
        // Element buffs of any element share one type, so this also keeps two element buffs apart.
        const bool taken =
            std::any_of(buffs->begin(), buffs->end(), [&](const cBuff& o) { return o.mType == b.mType; });
        if (!taken) buffs->push_back(b);
    }
    itemIn->uniqueBuff_Set(std::move(buffs));
}

// One roll picks the buff type and L sets its strength. Rolls below 50 use separate tables for
// weapons and other items; from 50 up both share the last four cases.
cBuff cRandomSpecialItemDrop::spawn_Request_GenerateBuff(const cElementData* elementOverrideIn,
                                                         const cItemData* itemDataIn, int32_t,
                                                         float buff_Level_MaxVal5) {
    const float L = buff_Level_MaxVal5;
    const int a = cUtil::randomInt(0, 100);
    const bool weapon = itemDataIn && itemDataIn->isWeapon();
    auto element = [&]() -> const cElementData* {
        // Even with a given element, a failed roll falls through to a random one. For weapons that
        // random pick leaves out physical.
        const bool useGiven = cUtil::randomChance(0.88f);
        if (elementOverrideIn && useGiven) return elementOverrideIn;
        return weapon ? DBElementBH::getRandomElement_NotPhysical() : DBElementBH::getRandomElement();
    };
    if (a < 50) {
        if (weapon) {
            if (a <= 37) return cBuff::crElementModAttack(element(), std::max(1.0f, L * 100.0f));
            // Rolls 38 to 40 bleed, 41 to 43 poison, 44 to 46 disease, and 47 to 49 slow.
            const cStatusData* s = a <= 40   ? DBStatusBH::rDeplete_HP_Bleeding_ToEnemy
                                   : a <= 43 ? DBStatusBH::rDeplete_HP_Poison_ToEnemy
                                   : a <= 46 ? DBStatusBH::rDeplete_HP_And_MP_Disease_ToEnemy
                                             : DBStatusBH::rMovementSpeed_Slowed;
            return cBuff::crWeaponOnHit_Action(onHitStatus(s, L));
        }
        if (a <= 5) return cBuff::crCraftingBuff(std::max(0.01f, L * 0.03f));
        // The lower bounds keep weak buffs from fading to almost nothing: a ring level of 0.048
        // would give 0.96 here and is raised to 1.
        if (a <= 35) return cBuff::crElementModDefence(element(), std::max(1.0f, L * 20.0f));
        if (a <= 45) return cBuff::crElementMultAttack(element(), std::max(0.01f, L * 0.025f));
        return cBuff::crSpellAttackUp(std::max(0.01f, L * 0.02f));
    }
    // Shared bands: 50 to 59 movement speed, 60 to 79 health, 80 to 84 experience, and the rest
    // skill experience. At L 2.0 movement speed gets 0.044, while L 0.3 gives 0.0066 and is raised
    // to 0.01.
    if (a <= 59) return cBuff::crMovementSpeed(std::max(0.01f, L * 0.022f));
    if (a <= 79) return cBuff::crHPMult(std::max(0.01f, L * 0.032f));
    if (a <= 84) return cBuff::crEXPBoost(std::max(0.01f, L * 0.032f));
    return cBuff::crSkillEXPBoost(std::max(0.01f, L * 0.022f));
}
