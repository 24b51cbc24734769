/*
 * Builds the table of fifty achievements with their rewards and turns game events into unlocks.
 * The constructor creates the records early, so that their pointers can be used, and loadDatabase
 * later supplies requirement, texts, id and reward. The notify_ methods compare an event with a
 * row and, when it qualifies, hand that row to DBAchievement::processAchievement through unlock.
 * They share the records' session flag and three kill counters, which a new game sets back to
 * zero. A row's position matters, so kRowFields and the list in loadDatabase must keep the same
 * order.
 */
#include "content/DBAchievementBH.h"

#include <limits>

#include <fmt/format.h>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "content/DBAbilityBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cReward.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "rules/cAction.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"

namespace {

using A = DBAchievementBH;
using I = DBItemBH;
using R = DBRecipeBH;
using S = DBSkillBH;

// Every row field in id order; the order is the save file's.
cAchievementData** const kRowFields[DBAchievementBH::ROWS_TOTAL] = {
    &A::aCreature_Catch1,
    &A::aCreature_FullParty,
    &A::aCreature_Level100,
    &A::aCreature_MorphLevel1,
    &A::aCreature_MorphLevel50,
    &A::aCard_Win1Match,
    &A::aCard_Win100Matches,
    &A::aCard_CollectAllShinies,
    &A::aCard_BeatGrandpappyJohn,
    &A::aAbilities_UnlockAll,
    &A::aMoney_Collect10mil,
    &A::aJournalComplete_Hunting,
    &A::aJournalComplete_Item,
    &A::aJournalComplete_Fishing,
    &A::aMainQuest_ReachedLorwyck,
    &A::aMainQuest_HalstormCastle,
    &A::aMainQuest_Complete,
    &A::aKill_Boss,
    &A::aKill_Enemies_1000,
    &A::aKill_Enemies_10000,
    &A::aKill_Dragon_500,
    &A::aKill_Valchist_100,
    &A::aCraft_MakeSomething,
    &A::aCraft_EnchantSomething,
    &A::aCraft_Skill100,
    &A::aCraft_MakeAll_Alchemy,
    &A::aCraft_MakeAll_Cooking,
    &A::aCraft_MakeAll_WeaponSmith,
    &A::aCraft_MakeAll_ArmourSmith,
    &A::aCraft_MakeAll_JewelSmith,
    &A::aCraft_MakeAll_MagicWeaving,
    &A::aMeleeWarrior,
    &A::aMagic_CastASpell,
    &A::aMagic_ReviveSomething,
    &A::aMagic_Desctruction_100,
    &A::aMagic_Restoration_100,
    &A::aComplete_AVillage,
    &A::aComplete_ADungeon,
    &A::aComplete_AllDungeons,
    &A::aCompanion_Unlock,
    &A::aCompanion_Rename,
    &A::aLevel_50,
    &A::aLevel_100,
    &A::aMisc_ReadAllBooks,
    &A::aMisc_MountUnlock,
    &A::aMisc_FishingCatchBigOne,
    &A::aMisc_PerformBackstab,
    &A::aMisc_RideMinecart,
    &A::aMisc_HoleOfKol,
    &A::aMisc_TeaMaster,
};

// One row as the table lists it.
struct Row {
    // Bound to the static pointer itself, so it is read when loadDatabase registers the row and
    // not when the list is written. The reference also means that a Row can be initialised but not
    // assigned.
    cAchievementData*& field;
    // The limit that the kill, level, card win and morph generation hooks compare with. Other
    // hooks carry their own rule, so a change here does not reach them: aCreature_FullParty has 0
    // here while its hook asks for ten creatures.
    int requirement;
    const char* title;
    const char* description;
    // Owned by this row until loadDatabase moves it into cr; afterwards it is null.
    std::unique_ptr<cReward> reward;
};

// The item pointers are read while the list in loadDatabase is being built, so they are whatever
// the item database has stored in its fields by then.
std::unique_ptr<cReward> items(const cItemData* a, int qa) {
    return std::make_unique<cReward>(a, qa);
}
std::unique_ptr<cReward> items(const cItemData* a, int qa, const cItemData* b, int qb) {
    return std::make_unique<cReward>(a, qa, b, qb);
}
std::unique_ptr<cReward> items(const cItemData* a, int qa, const cItemData* b, int qb, const cItemData* c, int qc) {
    return std::make_unique<cReward>(a, qa, b, qb, c, qc);
}
// The common reward: n each of the strength, endurance and intelligence scrolls.
std::unique_ptr<cReward> scrolls(int n) {
    // The number counts per kind: scrolls(10) gives 30 scrolls, ten of each.
    return items(I::rScroll_Str, n, I::rScroll_End, n, I::rScroll_Itl, n);
}
std::unique_ptr<cReward> actions(cAction::Ptr a, cAction::Ptr b = nullptr) {
    // The test of b comes before either pointer is moved, and only one branch runs, so no pointer
    // is used after its move. Without a second action the reward is built from one alone, not from
    // one and a null.
    return b ? std::make_unique<cReward>(std::move(a), std::move(b)) : std::make_unique<cReward>(std::move(a));
}

// A null row counts as not unlocked. Callers that go on to read mRequirementInt therefore have to
// test the pointer themselves.
bool unlocked(const cAchievementData* a) {
    return a && a->mHasBeenAchieved_ThisSession;
}
// Does not look at the flag first. Hooks such as notify_CompanionNameChanged come here on each
// event, so a row that is already unlocked is passed on again.
void unlock(cAchievementData* a) {
    DBAchievement::processAchievement(a, true);
}

// Both ends are included and a null gives false. With first at 40 and last at 44, indexes 40 and
// 44 match and 45 does not. The test relies on related bodies being registered next to each other
// in the entity table.
bool rowIdBetween(const cEntityData* body, const cEntityData* first, const cEntityData* last) {
    return body && first && last && body->mIndexInContainer >= first->mIndexInContainer &&
           body->mIndexInContainer <= last->mIndexInContainer;
}

} // namespace

// The instance pointers are set before the records are made. Creating them here gives the row
// fields their records before loadDatabase runs.
DBAchievementBH::DBAchievementBH() {
    mInstance = this;
    mSpecificClassInstance = this;
    createRows();
}

DBAchievementBH::~DBAchievementBH() {
    // The check matters when a second table was made before this one is destroyed: the pointer
    // then belongs to the newer object and has to stay.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void DBAchievementBH::createRows() {
    // Made once per table; a test that emptied the table also dropped these records and cleared the fields.
    if (holds(aCreature_Catch1)) return;
    // Restarts the numbering before the first record is made, so that a table built again in the
    // same run, as tests do, does not continue from the earlier count.
    if (mTotal == 0) cAchievementData::mStaticIndexCounter_InitOnly = 0;
    // The records are made in the order of kRowFields. Its size is fixed at ROWS_TOTAL, so an
    // entry left out would become a null at the end, and this loop would follow it.
    for (cAchievementData** field : kRowFields)
        makeInAdvance(*field);
}

void DBAchievementBH::loadDatabase() {
    createRows();
    setArraySize(60);
    // With rows already registered, a second call stops here and does not add the list again.
    if (mTotal > 0) return;
    // Built at run time, because the rewards are allocated objects and need the current item and
    // skill pointers. The order must be that of kRowFields, and the position also goes into the
    // id: aKill_Boss is the eighteenth entry in both, position 17.
    Row rows[] = {
        {aCreature_Catch1, 1, "你是我的了！", "抓住一只魔物",
         items(I::rCreature_Food_Str, 2, I::rCreature_Food_End, 2, I::rCreature_Food_Itl, 2)},
        {aCreature_FullParty, 0, "[成就 1] 满员", "队伍里有10只或更多魔物",
         items(I::rCreature_Food_Str, 3, I::rCreature_Food_End, 3, I::rCreature_Food_Itl, 3)},
        {aCreature_Level100, 100, "[成就 2] 百级魔物", "让一只魔物达到100级",
         items(I::rCreature_Food_Str, 5, I::rCreature_MorphStone_L, 5)},
        {aCreature_MorphLevel1, 1, "[成就 3] 初次变形", "让一只魔物变形",
         items(I::rCreature_Food_Str, 10, I::rCreature_Food_End, 10, I::rCreature_MorphStone_Legendary, 1)},
        {aCreature_MorphLevel50, 50, "[成就 4] 五十代", "让一只魔物达到第50代变形",
         items(I::rCreature_Food_Str, 100, I::rCreature_MorphStone_Legendary, 20, I::rCreature_Food_Itl, 100)},
        {aCard_Win1Match, 1, "[成就 5] 第一胜", "赢得1场卡牌游戏", items(I::rGold, 500)},
        {aCard_Win100Matches, 100, "[成就 6] 百胜", "赢得100场卡牌游戏", items(I::rScroll_Dex, 3, I::rScroll_Wis, 3)},
        {aCard_CollectAllShinies, 0, "[成就 7] 闪光收藏家", "收集每一张闪光卡牌", scrolls(10)},
        {aCard_BeatGrandpappyJohn, 0, "[成就 8] 击败老约翰", "在卡牌游戏中击败老约翰", scrolls(7)},
        {aAbilities_UnlockAll, 0, "[成就 9] 全能", "解锁所有能力", scrolls(10)},
        {aMoney_Collect10mil, 0, "[成就 10] 千万富翁", "拥有10,000,000金币", scrolls(5)},
        {aJournalComplete_Hunting, 0, "[成就 11] 猎人日志", "完成狩猎日志", scrolls(10)},
        {aJournalComplete_Item, 0, "[成就 12] 收藏家", "完成物品收集日志", scrolls(20)},
        {aJournalComplete_Fishing, 0, "[成就 13] 渔夫日志", "完成钓鱼日志", scrolls(10)},
        {aMainQuest_ReachedLorwyck, 0, "[成就 14] 抵达", "在主线任务中抵达", scrolls(1)},
        {aMainQuest_HalstormCastle, 0, "[成就 15] 城堡", "在主线任务中到达城堡", scrolls(3)},
        {aMainQuest_Complete, 0, "[成就 16] 终章", "完成主线任务", scrolls(15)},
        {aKill_Boss, 0, "[成就 17] 首领杀手", "杀死一个首领", scrolls(1)},
        {aKill_Enemies_1000, 1000, "杀手", "杀死1000个敌人", scrolls(1)},
        {aKill_Enemies_10000, 10000, "[成就 19] 大杀手", "杀死10000个敌人", scrolls(3)},
        {aKill_Dragon_500, 500, "[成就 20] 屠龙者", "杀死500条龙", scrolls(7)},
        {aKill_Valchist_100, 100, "[成就 21] 瓦尔奇斯特猎人", "杀死100个瓦尔奇斯特", scrolls(10)},
        {aCraft_MakeSomething, 0, "[成就 22] 工匠", "制作一件物品", scrolls(1)},
        {aCraft_EnchantSomething, 0, "[成就 23] 附魔师", "附魔一件物品", scrolls(3)},
        {aCraft_Skill100, 100, "[成就 24] 大师工匠", "让一项制作技能达到100级", scrolls(5)},
        {aCraft_MakeAll_Alchemy, 0, "[成就 25] 炼金大师", "精通所有炼金配方", scrolls(10)},
        {aCraft_MakeAll_Cooking, 0, "[成就 26] 大厨", "精通所有烹饪配方", scrolls(10)},
        {aCraft_MakeAll_WeaponSmith, 0, "[成就 27] 武器大师", "精通所有武器锻造配方", scrolls(10)},
        {aCraft_MakeAll_ArmourSmith, 0, "[成就 28] 护甲大师", "精通所有护甲锻造配方", scrolls(10)},
        {aCraft_MakeAll_JewelSmith, 0, "[成就 29] 珠宝大师", "精通所有珠宝配方", scrolls(10)},
        {aCraft_MakeAll_MagicWeaving, 0, "[成就 30] 织法大师", "精通所有魔法编织配方", scrolls(10)},
        {aMeleeWarrior, 0, "[成就 31] 战士", "近战技能达到100级", items(I::rScroll_Str, 3, I::rScroll_End, 3)},
        {aMagic_CastASpell, 0, "[成就 32] 施法者", "施放一个法术",
         items(I::rScroll_End, 1, I::rScroll_Itl, 1, I::rScroll_Wis, 1)},
        {aMagic_ReviveSomething, 0, "[成就 33] 复活", "使用复活能力", items(I::rScroll_Itl, 1, I::rScroll_Wis, 1)},
        {aMagic_Desctruction_100, 100, "[成就 34] 毁灭大师", "毁灭魔法达到100级",
         items(I::rScroll_Itl, 2, I::rScroll_Wis, 2)},
        {aMagic_Restoration_100, 100, "[成就 35] 恢复大师", "恢复魔法达到100级",
         items(I::rScroll_Itl, 2, I::rScroll_Wis, 2)},
        {aComplete_AVillage, 0, "[成就 36] 繁荣", "完成一个定居点", items(I::rScroll_Str, 1, I::rScroll_Itl, 1)},
        {aComplete_ADungeon, 0, "[成就 37] 地城清扫者", "完成一个地城", scrolls(1)},
        {aComplete_AllDungeons, 0, "[成就 38] 所有地城", "完成所有地城",
         items(I::rVellmoorCaughtBelt, 1, I::rVellmoorsLordAxe, 1, I::rVellmoorWarlock_Crown, 1)},
        {aCompanion_Unlock, 0, "[成就 39] 同伴", "解锁一个同伴",
         items(DBItem::mDefaultItemCrystalBean, 1, DBItem::mDefaultItemDragonWing, 1)},
        {aCompanion_Rename, 0, "[成就 40] 新名字", "给同伴改名", items(I::rScroll_Dex, 1, I::rScroll_End, 1)},
        {aLevel_50, 50, "[成就 41] 五十级", "达到50级", scrolls(1)},
        {aLevel_100, 100, "[成就 42] 一百级", "达到100级", scrolls(10)},
        {aMisc_ReadAllBooks, 0, "[成就 43] 书虫", "读完所有灵魂绑定的书", items(I::rScroll_Itl, 5)},
        {aMisc_MountUnlock, 0, "[成就 44] 坐骑", "解锁坐骑", items(I::rScroll_Itl, 1, I::rScroll_Wis, 1)},
        {aMisc_FishingCatchBigOne, 0, "[成就 45] 大鱼", "钓到一条大鱼",
         actions(cAction::crSkillExp(S::rCraft_Fishing, 10000.0f, false, nullptr))},
        {aMisc_PerformBackstab, 0, "[成就 46] 背刺", "成功背刺",
         actions(cAction::crSkillExp(S::rStealth, 3000.0f, false, nullptr),
                 cAction::crItemGive(I::rGold, 9000, nullptr))},
        {aMisc_RideMinecart, 0, "我们冲吧！", "乘坐矿车",
         actions(cAction::crSkillExp(S::rMagicalStaves, 1000.0f, false, nullptr),
                 cAction::crSkillExp(S::rDefensiveMagical, 1000.0f, false, nullptr))},
        {aMisc_HoleOfKol, 0, "[成就 48] 科尔之洞", "击败科尔之洞的首领",
         actions(cAction::crPlayerExp(10000.0f, true, false, nullptr),
                 cAction::crSkillExp(S::rMagicDestruction, 10000.0f, false, nullptr))},
        {aMisc_TeaMaster, 0, "[成就 49] 茶艺大师", "完成茶艺大师的任务",
         items(I::rAlchemy_Catalyst_L, 50, I::rTea_Legendary_M, 20)},
    };
    // Catches a row added or dropped in only one place. It checks the number of rows, not their
    // order, so two swapped entries would still compile.
    static_assert(sizeof(rows) / sizeof(rows[0]) == ROWS_TOTAL);
    for (Row& r : rows) {
        // The position comes from the distance between r and the start of the array, which works
        // only because r is a reference into it; a copy would have an unrelated address. Two
        // digits are padded with zero, so the third row ends in 02 and the last one in 49.
        const std::string id =
            fmt::format("{}{:02d}", cGameSettings::GOOGLEPLAY_ACHIEVEMENTID_PREFIX, static_cast<int>(&r - rows));
        // Moving the reward out is why the loop takes its rows by non-const reference.
        cr(r.field, r.requirement, r.title, r.description, id, std::move(r.reward));
    }
    cUtil::log("Database achievement BH loaded! Total=" + std::to_string(mTotal));
}

// The base class resets its own state; the three counters belong to this class and need clearing
// here, or a new game would start with the kills of the one before.
void DBAchievementBH::resetToEmpty_ForNewGame() {
    DBAchievement::resetToEmpty_ForNewGame();
    mAchievementStat_TotalEnemiesKilled = 0;
    mAchievementStat_TotalDragonsKilled = 0;
    mAchievementStat_TotalValchistKilled = 0;
}

// ---- Hooks ----

namespace {
// A counter read from an old or edited save may already stand at its limit; it stays there.
int32_t countOne(int32_t& counter) {
    // Adding one to the largest int32_t would be signed overflow, which is undefined behaviour in
    // C++.
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
    // Returning the new value lets the caller count and compare in one expression.
    return counter;
}
} // namespace

// One kill can pass through several steps: boss, then the Valchist range, then the dragon range,
// then the total. The order matters because the first two exits skip whatever comes below them.
void DBAchievementBH::notify_EnemyKilled(cEntity* entityIn, cEntity* killerEntityIn) {
    if (!entityIn) return;
    const cEntityData* body = entityIn->mEntityData;
    // A boss kill unlocks its row and counts nowhere else, whoever killed it.
    if (!unlocked(aKill_Boss) && body && body->mAIType == cAIManager::AITYPE_ENEMY_BOSS_GENERIC) {
        unlock(aKill_Boss);
        // Once the boss row is unlocked this branch is no longer taken, so later bosses go on to
        // the checks below and count like other enemies.
        return;
    }
    // Party creatures do not count: only a player character's or the companion's own kill.
    if (!entityIn->mLegitimateKill || !killerEntityIn || !killerEntityIn->mPlayerData) return;
    // The pointer is tested on its own because unlocked(null) is false and the requirement is read
    // below. After the unlock this counter stands still, but the kill still goes on to the total.
    if (aKill_Valchist_100 && !unlocked(aKill_Valchist_100) &&
        rowIdBetween(body, DBEntityBH::de_Valchist, DBEntityBH::de_Valchist_King)) {
        // Counts first and compares afterwards, so the kill that reaches the limit is the one that
        // unlocks: with a requirement of 100, a counter at 99 becomes 100 and qualifies.
        if (countOne(mAchievementStat_TotalValchistKilled) >= aKill_Valchist_100->mRequirementInt)
            unlock(aKill_Valchist_100);
    }
    // Which kinds count as dragons is decided by their place in the entity table, from
    // de_Dragon_Fire to de_Dragon_Golden. A new kind has to be registered between those two to be
    // counted.
    if (aKill_Dragon_500 && !unlocked(aKill_Dragon_500) &&
        rowIdBetween(body, DBEntityBH::de_Dragon_Fire, DBEntityBH::de_Dragon_Golden)) {
        if (countOne(mAchievementStat_TotalDragonsKilled) >= aKill_Dragon_500->mRequirementInt)
            unlock(aKill_Dragon_500);
    }
    // Both requirements are read below, so both rows must exist; without them the total is not
    // counted either.
    if (!aKill_Enemies_1000 || !aKill_Enemies_10000) return;
    // The counter rests at its cap until a kill-count row has been unlocked in this running game.
    if (mAchievementStat_TotalEnemiesKilled >= TOTALENEMIESKILLEDMAX && !unlocked(aKill_Enemies_1000) &&
        !unlocked(aKill_Enemies_10000))
        return;
    countOne(mAchievementStat_TotalEnemiesKilled);
    // The else allows one of the two unlocks per kill. If the total already meets both limits and
    // neither row is unlocked, this kill unlocks the first and the next counted kill the second.
    if (!unlocked(aKill_Enemies_1000) && mAchievementStat_TotalEnemiesKilled >= aKill_Enemies_1000->mRequirementInt)
        unlock(aKill_Enemies_1000);
    else if (!unlocked(aKill_Enemies_10000) &&
             mAchievementStat_TotalEnemiesKilled >= aKill_Enemies_10000->mRequirementInt)
        unlock(aKill_Enemies_10000);
}

void DBAchievementBH::notify_POIComplete(cPOIData* p) {
    if (!p) return;
    cUtil::log("notify_POIComplete! p=" + p->getNameForDialogue());
    if (p->mType == DBPOI::BASETYPE_SETTLEMENT) unlock(aComplete_AVillage);
    // Settlements are finished at this point; only completeable dungeons go on to the check of the
    // whole map.
    if (p->mType != DBPOI::BASETYPE_DUNGEON_COMPLETEABLE) return;
    unlock(aComplete_ADungeon);
    if (unlocked(aComplete_AllDungeons)) return;
    for (int i = 0; i < DBPOI::mTotal; i++) {
        const cPOIData* d = DBPOI::getSafe(i);
        // A dungeon without a completion tracker never holds the row back.
        if (!d || d->mType != DBPOI::BASETYPE_DUNGEON_COMPLETEABLE || !d->mProsperityData) continue;
        // One unfinished dungeon is enough to stop. The dungeon just completed is tested as well,
        // so it must already be marked when this hook is called, or it would hold the row back
        // itself.
        if (!d->mProsperityData->mHasBeenMarkedAsComplete) return;
    }
    unlock(aComplete_AllDungeons);
}

void DBAchievementBH::notify_ItemCurrencyCount(cEntity* entityIn, int64_t quantityIn) {
    // Exactly 10,000,000 is enough. The limit is written here, since the row's own requirement is
    // 0, and the quantity is 64 bits wide. Entities without player data do not count.
    if (entityIn && entityIn->mPlayerData && quantityIn >= 10000000) unlock(aMoney_Collect10mil);
}

// The two tests are independent, so a jump from level 49 to 100 unlocks both rows in one call.
void DBAchievementBH::notify_LevelUp(int levelIn) {
    if (aLevel_50 && levelIn >= aLevel_50->mRequirementInt) unlock(aLevel_50);
    if (aLevel_100 && levelIn >= aLevel_100->mRequirementInt) unlock(aLevel_100);
}

void DBAchievementBH::notify_SkillLevelUp(cSkillData* skillIn, int skillLevelIn) {
    // A fixed 100 for every skill row, whatever the rows' requirements say.
    if (!skillIn || skillLevelIn < 100) return;
    // One listed craft at the limit is enough. S::rCraft_Fishing is not in this list, so fishing
    // does not unlock the row despite its similar name.
    for (const cSkillData* craft :
         {S::rCraft_Cooking, S::rCraft_Alchemy, S::rCraft_Mining, S::rCraft_JewelSmith, S::rCraft_Smelting,
          S::rCraft_WeaponSmith, S::rCraft_ArmourSmith, S::rCraft_MagicWeaving})
        if (craft && skillIn == craft) unlock(aCraft_Skill100);
    // These comparisons need no null test of their own: skillIn is not null here, so a skill field
    // that is still unset cannot match.
    if (skillIn == S::rMagicDestruction) unlock(aMagic_Desctruction_100);
    if (skillIn == S::rMagicRestoration) unlock(aMagic_Restoration_100);
    if (skillIn == S::rMelee) unlock(aMeleeWarrior);
}

void DBAchievementBH::notify_CompanionNameChanged() {
    unlock(aCompanion_Rename);
}

void DBAchievementBH::notify_SpellUsed(cPlayer*, cAbilityData* abilityIn) {
    if (!abilityIn) return;
    if (abilityIn->mBaseType == DBAbility::BASETYPE_SPELL) unlock(aMagic_CastASpell);
    // Stands apart from the spell test above, so a revive ability qualifies whatever its base
    // type, and one that is a spell unlocks both rows. The tiers are compared by address.
    if (abilityIn == DBAbilityBH::mRevive1 || abilityIn == DBAbilityBH::mRevive2 || abilityIn == DBAbilityBH::mRevive3)
        unlock(aMagic_ReviveSomething);
}

void DBAchievementBH::notify_AbilityUnlocked(cPlayerData* p, cAbilityData*) {
    if (!p || unlocked(aAbilities_UnlockAll)) return;
    // Goes through the whole lock list, not only the ability just unlocked, and gives up at the
    // first entry still locked. With an empty list the loop does not run and the row is unlocked.
    for (bool locked : p->mAbilityLocked)
        if (locked) return;
    unlock(aAbilities_UnlockAll);
}

void DBAchievementBH::notify_BookRead(cPlayerData* p) {
    if (!p || unlocked(aMisc_ReadAllBooks) || !I::rLeisure_Book || !I::rStoryOfOurVellmoor) return;
    // The books are found by their place in the item table, both ends included, so a new book has
    // to be registered between these two to be required.
    for (int i = I::rLeisure_Book->mIndexInDatabase; i <= I::rStoryOfOurVellmoor->mIndexInDatabase; i++) {
        const cItemData* item = DBItem::getSafe(i);
        // Items in the range without a soul-bound reward are passed over and cannot hold the
        // achievement back.
        if (!item || !item->mSoulBound_Reward) continue;
        const int slot = item->mSoulBound_IndexInArray;
        // The index is checked against both ends before it is used. A book without a valid slot,
        // or with an empty one, counts as unread.
        if (slot < 0 || slot >= static_cast<int>(p->mSoulBindData.size()) || !p->mSoulBindData[slot] ||
            !p->mSoulBindData[slot]->mHasGivenReward)
            return;
    }
    unlock(aMisc_ReadAllBooks);
}

// Tells whether the recipes from firstRow to lastRow, both included, have been made often enough.
// A negative start, a reversed range or a missing row gives false, so a gap in the table cannot
// pass for mastery.
bool DBAchievementBH::craftRange_IsMastered(int firstRow, int lastRow, const cSkillData* onlySkill) {
    if (firstRow < 0 || lastRow < firstRow) return false;
    for (int i = firstRow; i <= lastRow; i++) {
        const cRecipeData* r = DBRecipe::getSafe(i);
        if (!r) return false;
        // With onlySkill set, rows of other crafts are skipped. If no row in the range belongs to
        // that skill, nothing is left to fail and the result is true.
        if (onlySkill && r->mRelatedSkill != onlySkill) continue;
        // A recipe made 3 times with 5 needed stops the search; made 5 times or more, it counts as
        // mastered.
        if (r->mNumberSuccessfullyCreated < r->mTotalNeededForMastery) return false;
    }
    return true;
}

// The range table is built anew on each call, so it picks up the recipe, skill and row pointers as
// they are at that moment.
void DBAchievementBH::notify_CraftJournalEntryComplete(cSkillData* skillIn) {
    if (!skillIn) return;
    struct Range {
        const cSkillData* skill;
        const cRecipeData* first;
        const cRecipeData* last;
        // False passes null as onlySkill, and then the whole range has to be mastered, whichever
        // craft a row belongs to.
        bool onlyThisSkill;
        cAchievementData* row;
    };
    // Magic weaving's range holds other crafts' rows too; only its own count.
    const Range ranges[] = {
        {S::rCraft_Alchemy, R::rAlchemy_Potion_Health_S, R::rAlchemy_SwiftWing, false, aCraft_MakeAll_Alchemy},
        {S::rCraft_Cooking, R::rCooking_SmellyBroth, R::rPlateOfTheVellmoorGods, false, aCraft_MakeAll_Cooking},
        {S::rCraft_WeaponSmith, R::rIron_Sword, R::rVellmoorWrecker, false, aCraft_MakeAll_WeaponSmith},
        {S::rCraft_ArmourSmith, R::rSnakeSkin_Shield, R::rVellmoorRuler_Sabatons, false, aCraft_MakeAll_ArmourSmith},
        {S::rCraft_JewelSmith, R::rJewelery_Weapon_ElementAttack_Physical, R::rJewelery_Generic_EXPBoost, false,
         aCraft_MakeAll_JewelSmith},
        {S::rCraft_MagicWeaving, R::rSilk_Hat, R::rVellmoorWarlock_GemBoots, true, aCraft_MakeAll_MagicWeaving},
    };
    for (const Range& r : ranges) {
        // A craft whose skill or end rows are not set is skipped before the indexes are read, and
        // so is one already unlocked, which saves walking its recipes again.
        if (!r.skill || r.skill != skillIn || unlocked(r.row) || !r.first || !r.last) continue;
        if (craftRange_IsMastered(r.first->mIndexInDatabase, r.last->mIndexInDatabase,
                                  r.onlyThisSkill ? r.skill : nullptr))
            unlock(r.row);
    }
}

void DBAchievementBH::notify_CardGameWon(cCardInventory_Player* c) {
    if (!c) return;
    // Compares with "at least", so a total that has already passed the limit, as after loading a
    // save, still qualifies at the next win.
    if (aCard_Win1Match && c->mStat_TotalGamesWon >= aCard_Win1Match->mRequirementInt) unlock(aCard_Win1Match);
    if (aCard_Win100Matches && c->mStat_TotalGamesWon >= aCard_Win100Matches->mRequirementInt)
        unlock(aCard_Win100Matches);
}

void DBAchievementBH::notify_CardGameGotCard(cCardInventory_Player* c) {
    // With fewer than three rows there is no shiny card to look for; the loop below would not run
    // and the row would be unlocked for nothing.
    if (!c || unlocked(aCard_CollectAllShinies) || DBCard::mTotal < 3) return;
    // Every card is three rows, one per tier; the third is the shiny one.
    for (int i = 2; i < DBCard::mTotal; i += 3)
        if (i >= static_cast<int>(c->mCardQuantities.size()) || c->mCardQuantities[i] < 1) return;
    // Reached only when the player owns at least one of each shiny card. With six rows the loop
    // looks at 2 and 5; an index beyond the quantity list counts as a card not owned.
    unlock(aCard_CollectAllShinies);
}

void DBAchievementBH::notify_CreatureAddedToParty(cPlayerData* p, cCreatureParty*) {
    unlock(aCreature_Catch1);
    // More than 9 means ten or more. The count is taken as it stands, so the new creature has to
    // be in the party before this hook is called. The first catch above needs no player data.
    if (p && p->mCreatureParty_EntityList_Total > 9) unlock(aCreature_FullParty);
}

void DBAchievementBH::notify_CreatureMorphed(cCreatureParty* c) {
    if (!c) return;
    // Any morph is enough for this row, so its requirement is not read; only the generation row
    // below compares a number.
    unlock(aCreature_MorphLevel1);
    if (aCreature_MorphLevel50 && c->mMorphGeneration >= aCreature_MorphLevel50->mRequirementInt)
        unlock(aCreature_MorphLevel50);
}

void DBAchievementBH::notify_CreatureLeveledUp(cCreatureParty* c) {
    // At least the required level is enough, so a creature that gains several levels at once and
    // skips the exact number still qualifies.
    if (c && aCreature_Level100 && c->mLevel >= aCreature_Level100->mRequirementInt) unlock(aCreature_Level100);
}
