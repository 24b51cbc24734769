// Messages of rewards, statuses, special items, places and fast travel.
#include <fmt/format.h>
#include <string>

#include "combat/cStatusData.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"

namespace {
// A missing place reads as GUI_UNKNOWN, so the builders below can splice the result into a
// sentence without testing the pointer themselves.
std::string placeName(const cPOIData* p) {
    return p ? p->getNameForDialogue() : cLanguage::GUI_UNKNOWN;
}

// The builder name only goes into the log line: slot -1 from item_NoAmmo logs
// "cLanguage::item_NoAmmo - unknown equipment slot -1", and the message still gets built with
// GUI_UNKNOWN.
std::string slotPlainName(const char* builder, int slotIn) {
    if (slotIn < 0 || slotIn >= static_cast<int>(cLanguage::EQUIPSLOT_LANGUAGE.size())) {
        cUtil::log(fmt::format("cLanguage::{} - unknown equipment slot {}", builder, slotIn));
        return cLanguage::GUI_UNKNOWN;
    }
    return cLanguage::EQUIPSLOT_LANGUAGE[slotIn].mName;
}
} // namespace

std::string cLanguage::item_NoAmmo(const cEntity* e, int ammoEquipSlotIndexIn) {
    const std::string who = e ? e->getName_CharacterNameIfPossible() : GUI_UNKNOWN;
    return cTextCol::red(who + "缺少" + slotPlainName("item_NoAmmo", ammoEquipSlotIndexIn) + "弹药!");
}

// Fills two outputs: title is overwritten on every call, and the returned text is the question. A
// null item falls back to a fixed name.
std::string cLanguage::item_DragonWing_GetRequestString(const cItemData* dragonWingItemDataIn, std::string& title) {
    title = "使用物品";
    const std::string item = dragonWingItemDataIn ? dragonWingItemDataIn->getName_WithQuantity(1) : "龙之翼";
    return "使用" + item + "返回你的" + BLOODSPAWNNAME + "?";
}

std::string cLanguage::item_CrystalBean_RequestUse(const cItemData* crystalBeanItemDataIn, std::string& title) {
    title = "重生";
    const std::string item = crystalBeanItemDataIn ? crystalBeanItemDataIn->getName_WithQuantity(1) : "水晶豆";
    return "使用" + item + "以满血量重生到当前位置?";
}

// The name's conditional needs its parentheses, because + binds tighter than ?: and would
// otherwise join the opening text to the test. The breaks are HTML-style tags inside the text.
std::string cLanguage::reward_Get(const cReward* r, std::string& titleIn) {
    titleIn = "获得奖励!";
    return "你获得了一个奖励!<br><br>" + (r ? r->getName() : GUI_UNKNOWN) + "<br><br>请打开'玩家菜单'选择并领取奖励";
}

// A null status gets the weakened-state wording with GUI_UNKNOWN as its name, since good needs
// both a record and its beneficial flag.
std::string cLanguage::status_Got(const cStatusData* statusIn) {
    const bool good = statusIn && statusIn->mIsBeneficial;
    // A row made before it was handed its record still has the table's record at its id.
    const cLanguageContainer* record = statusIn ? statusIn->mLanguage : nullptr;
    // Both bounds are tested before the table is indexed: with 40 rows, id 39 is used and id 40
    // leaves the record null.
    if (!record && statusIn && statusIn->mIndexInDatabase >= 0 &&
        statusIn->mIndexInDatabase < static_cast<int>(STATUS_LANGUAGE.size()))
        record = &STATUS_LANGUAGE[statusIn->mIndexInDatabase];
    const std::string name = record ? record->mName : GUI_UNKNOWN;
    return std::string(good ? "增益状态: '" : "虚弱状态: '") + cTextCol::skillName(name) + "'";
}

std::string cLanguage::poi_Discover(const cPOIData* p) {
    return "你发现了 " + placeName(p);
}

std::string cLanguage::fastTravel_Prompt(const cPOIData* p) {
    // The fare is fixed: the distance never changes it.
    const cItemData* gold = DBItem::mCurrencyItemData;
    // Without the currency item the fare is still shown, as a bare formatted number with no item
    // name.
    const std::string fare = gold ? gold->getName_WithQuantity(cGameSettings::FAST_TRAVEL_COST)
                                  : cUtil::longToFormattedString(cGameSettings::FAST_TRAVEL_COST);
    return "快速旅行到" + placeName(p) + "?<br><br>这将花费 " + fare;
}

// Only writes the two log entries, payment first and arrival second. The quantity is the caller's,
// not FAST_TRAVEL_COST, so pass the amount really paid.
void cLanguage::fastTravel_Spent_VisualLog(const cItemData* itemData, int64_t quantity, const cPOIData* poiIn) {
    cVisualLogManager::addGeneric("你花费了" + (itemData ? itemData->getName_WithQuantity(quantity) : GUI_UNKNOWN));
    cVisualLogManager::addGeneric("快速旅行到了" + placeName(poiIn));
}
