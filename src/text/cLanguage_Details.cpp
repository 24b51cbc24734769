/*
 * Turns item and crafting records into the short texts that describe them: the type line with its
 * colour, the material kind, the crafting buff, the progress labels and whether the item was
 * found. Each text is built afresh from the record passed in, and nothing is stored between calls.
 * A null record is accepted throughout and gives a fallback text. The type line depends on the
 * order of its tests, since the special cases must be caught before the general ones.
 */
#include "content/DBSkillBH.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

// colourOut is written only where a type has its own colour. A null item, an unlisted base type
// and equipment matching no armour skill leave it as it was, so the caller must set a default
// first.
std::string cLanguage::item_GetType(const cItemData* d, cColor& colourOut) {
    if (!d) return "无";
    // Money is told apart before its base type.
    if (d == DBItem::mCurrencyItemData) {
        colourOut = cColor::mColor_ItemType_Currency;
        return "货币";
    }
    switch (d->mBaseType) {
    case cItemData::BASETYPE_EQUIPMENT: {
        // Weapons and shields return before the slot is looked at, so they are named by skill or
        // weight and not by where they are worn. A weapon without a skill shows just its 1H or 2H
        // mark.
        if (d->isWeapon()) {
            colourOut = cColor::mColor_ItemType_Weapon;
            const std::string skill = d->mSkillData ? d->mSkillData->getName_NoQuotesOrColor() : std::string();
            return skill + (d->mWeapon_Is2H ? cTextCol::weapon2H("  2H") : cTextCol::weapon1H("  1H"));
        }
        if (d->mSubType == cItemData::SUBTYPE_SHIELD_AGILE || d->mSubType == cItemData::SUBTYPE_SHIELD_HEAVY) {
            colourOut = cColor::mColor_ItemType_Shield;
            return d->mSubType == cItemData::SUBTYPE_SHIELD_AGILE ? "轻型: 盾" : "重型: 盾";
        }
        // A slot outside the table, such as -1, gives an empty name instead of reading out of
        // bounds; an armour piece then shows only its weight prefix.
        const std::string slot =
            d->mEquipmentSlot >= 0 && d->mEquipmentSlot < static_cast<int>(EQUIPSLOT_LANGUAGE.size())
                ? EQUIPSLOT_LANGUAGE[static_cast<size_t>(d->mEquipmentSlot)].mName
                : std::string();
        // The armour class is found by comparing skill pointers, so the item must point to the
        // very record held in DBSkillBH. The null test keeps an item without a skill from matching
        // an entry that is itself null.
        if (d->mSkillData && d->mSkillData == DBSkillBH::rArmourAgile) {
            colourOut = cColor::mColor_ItemType_ArmourAgile;
            return "轻型: " + slot;
        }
        if (d->mSkillData && d->mSkillData == DBSkillBH::rArmourHeavy) {
            colourOut = cColor::mColor_ItemType_ArmourHeavy;
            return "重型: " + slot;
        }
        if (d->mSkillData && d->mSkillData == DBSkillBH::rArmourMagic) {
            colourOut = cColor::mColor_ItemType_ArmourMagic;
            return "魔法: " + slot;
        }
        return slot;
    }
    case cItemData::BASETYPE_CONSUMABLE:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "消耗品";
    case cItemData::BASETYPE_AMMO:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "弹药";
    case cItemData::BASETYPE_QUEST:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "任务物品";
    case cItemData::BASETYPE_ITEMTRAP:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "圈套";
    case cItemData::BASETYPE_MONSTERDROP:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "制造物品";
    case cItemData::BASETYPE_CRAFTBUFF:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "制造增益";
    case cItemData::BASETYPE_POWERGEM:
        colourOut = cColor::mColor_ItemType_Consumable;
        return "魔法";
    default:
        return "无";
    }
}

std::string cLanguage::craft_GetItemCraftDataType(const cItemData_CraftData* c) {
    if (!c) return "无材料类型";
    // A record with a buff gets the short craft name, one without gets the material label with its
    // kind: type 0 gives "炼金术" with mCraftBuff 2, but "炼金材料<br>(生命)" with 0. Types 25 and 100 read
    // the same either way.
    const bool buff = c->mCraftBuff > 0;
    const auto alchemy = [buff](const char* kind) {
        return buff ? std::string("炼金术") : std::string("炼金材料<br>(") + kind + ")";
    };
    const auto jewel = [buff](const char* kind) {
        return buff ? std::string("宝石") : std::string("宝石材料<br>(") + kind + ")";
    };
    switch (c->mCraftTypeIndex) {
    case 0:
        return alchemy("生命");
    case 1:
        return alchemy("法力");
    case 2:
        return alchemy("力量");
    case 3:
        return alchemy("敏捷");
    case 4:
        return alchemy("智力");
    case 5:
        return alchemy("解毒");
    case 10:
        return alchemy("茶");
    case 15:
        return alchemy("魔物");
    case 20:
        return alchemy("蝠翼");
    case 21:
        return alchemy("传送门");
    case 25:
        return "熔炼";
    case 30:
        return jewel("灵魂");
    case 31:
        return jewel("知识");
    case 32:
        return jewel("正义");
    case 100:
        return "烹饪";
    default:
        return "无材料类型";
    }
}

std::string cLanguage::craft_GetItemCraftBuffDescription(const cItemData_CraftData* c) {
    if (!c) return "无制作加成";
    // The percentage is cut to a whole number: a potency of 0.125 shows as 12 here, while
    // craft_GetItemCraftDataPotency shows 12.5.
    const std::string n = std::to_string(static_cast<int>(c->mPotency * 100.0f));
    // The same number is a chance in buffs 1 and 2 but the size of the bonus in buff 3.
    switch (c->mCraftBuff) {
    case 1:
        return "每次成功制作时提供" + n + "%概率获得双倍的物品。<br><br>制作时,将其置于物品栏以使用。";
    case 2:
        return "加倍成功率,发动概率" + n + "%<br><br>当制作时,将其放入物品槽中使用。";
    case 3:
        return "给制作出的物品一个元素加成" + n + "%";
    default:
        return "无制作加成";
    }
}

// LATER(text): books read "阅读进度:"; the book test comes with the full text tables.
std::string cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(const cItemData*) {
    return "进度:";
}

// The item is not read, so null is fine and the text is the same for every item.
std::string cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(const cItemData*) {
    return "完成!";
}

std::string cLanguage::JOURNAL_HASFOUNDITEM(const cItemData* itemDataIn) {
    // The flag sits on the item's data record, so the answer is per kind of item, not per copy
    // held; a null record counts as not found.
    if (itemDataIn && itemDataIn->mCurrentGame_HasFoundOne) return "是否发现:\n" + cTextCol::green("是的");
    return "是否发现:\n" + cTextCol::red("No");
}
