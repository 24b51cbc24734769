// Ids 0 to 89: what the alchemy, cooking and smelting stations make.
#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBRecipeBH_Rows.h"
#include "content/DBSkillBH.h"
#include "items/trade/cReward.h"
#include "rules/cAction.h"
#include "story/cLock.h"

using namespace reciperows;

// Turns fixed tables of alchemy, cooking and smelting recipes into calls to the matching recipe
// builders of DBRecipeBH. Each load method fills a local array, then walks it in order: a row's
// mastery goes through buildReward, its quest, if set, becomes a lock, and both go to the builder
// with the row's own values. Cooking and smelting share buildStationRows for that walk, while
// alchemy has its own loop because its rows carry points instead of ingredients. The item, skill
// and quest pointers are read when an array is built, so they must hold their final values before
// a load method runs.
cReward* reciperows::buildReward(const Mastery& m) {
    const std::vector<Gift>& g = m.gifts;
    // A null skill selects the form with items alone, and m.exp is then ignored. A skill pointer
    // that is still null when the row is built also ends up here, so its experience would be
    // dropped without a message.
    if (!m.expSkill) {
        // These forms take one to three plain item and quantity pairs and have no way to nest one
        // gift under another, hence the ban on the child flag. The assert is gone when NDEBUG is
        // defined, so the tables themselves have to keep to these limits.
        assert(!g.empty() && g.size() <= 3 && !m.lastGiftIsChild);
        // keepReward takes over the unique_ptr and hands back a plain pointer, so callers use the
        // reward but must not delete it. The same holds for each return below.
        if (g.size() == 1) return DBRecipeBH::keepReward(std::make_unique<cReward>(g[0].item, g[0].quantity));
        if (g.size() == 2)
            return DBRecipeBH::keepReward(
                std::make_unique<cReward>(g[0].item, g[0].quantity, g[1].item, g[1].quantity));
        // Reached with exactly three gifts, as the assert leaves no other count; g[2] is read
        // without a further check. Row 6, for example, gives 20 small catalysts, 10 medium
        // catalysts and 40 small power potions.
        return DBRecipeBH::keepReward(
            std::make_unique<cReward>(g[0].item, g[0].quantity, g[1].item, g[1].quantity, g[2].item, g[2].quantity));
    }
    // The experience grant is placed first, so it is always actions[0] and the gifts follow in
    // table order. It also uses up one of the three places that a reward built from actions can
    // have.
    std::vector<std::shared_ptr<cAction>> actions{cAction::crSkillExp(m.expSkill, m.exp, false, nullptr)};
    for (size_t i = 0; i < g.size(); i++) {
        // True on the last gift but one, which then takes the last gift along. With two gifts it
        // matches at i = 0 (1 == 1); with three, gift 0 stands alone and i = 1 matches (2 == 2). A
        // single gift never matches (1 against 0), so the flag has no effect there. The
        // subtraction can't wrap, since the loop body isn't entered for an empty list.
        if (m.lastGiftIsChild && i + 1 == g.size() - 1) {
            // The third argument of crItemGive is the child action. Row 54 comes out as two
            // actions: the experience, and 20 zesty fish whose child gives 40 floo fruit. Row 53,
            // without the flag, has three separate ones.
            actions.push_back(cAction::crItemGive(g[i].item, g[i].quantity,
                                                  cAction::crItemGive(g[i + 1].item, g[i + 1].quantity, nullptr)));
            // The last gift is already inside the action just added. Going on would add it a
            // second time as an action of its own.
            break;
        }
        // A null child means that this gift stands by itself.
        actions.push_back(cAction::crItemGive(g[i].item, g[i].quantity, nullptr));
    }
    // At least one gift must accompany the experience, and at most two separate gift actions fit
    // beside it. A row with a skill can therefore list two gifts, or three if the last one is a
    // child.
    assert(actions.size() >= 2 && actions.size() <= 3);
    // The number of actions picks the constructor, not the number of gifts: row 33 has one gift
    // and row 54 has two, yet both arrive here with two actions.
    if (actions.size() == 2) return DBRecipeBH::keepReward(std::make_unique<cReward>(actions[0], actions[1]));
    return DBRecipeBH::keepReward(std::make_unique<cReward>(actions[0], actions[1], actions[2]));
}

namespace {
using I = DBItemBH;
using S = DBSkillBH;
using Q = DBQuestBH;

// An alchemy row: points-based, so no ingredient lists; a quest row opens only through its quest.
struct AlcRow {
    // A reference to the recipe pointer in DBRecipeBH, not a copy of its value. This lets
    // load_Alchemy hand the builder the real variable and also recognise a row by that variable's
    // address. The row is filled by position, so the field order here must match the braces in the
    // table.
    cRecipeData*& ref;
    cItemData* result;
    // Runs from 0 to 80 in the alchemy table. The rows aren't sorted by it: row 2 has 40 and row 3
    // has 6.
    int level;
    // A fraction, between 0.1 and 0.9 in the alchemy table. It usually rises with the size within
    // a family, as with 0.1, 0.26 and 0.5 for the health potions.
    float difficulty;
    // One of the CRAFT_ALCHEMY constants of DBItemBH. Rows of one family share the value: the
    // three health potions have the same one, and so do all twelve teas.
    int craftTypePriority;
    // Stands where a station row has its ingredients. Fractions are allowed: the table goes from
    // 0.2 for the small health potion to 35 for the portal stone.
    float pointsRequired;
    // Written as skill, experience, gifts and, if needed, the child flag, all inside one pair of
    // braces. A quest comes after the closing brace, because it belongs to the row and not to the
    // mastery.
    Mastery mastery;
    // May be left out of a row, which then gets no lock. A quest pointer that is still null when
    // the table is built looks just the same, so the row would silently lose its lock.
    const cQuestData* questLock = nullptr;
};

// A cooking or smelting row: fixed ingredients, one slot each, and the extra items of which one
// further slot holds exactly one.
struct StationRow {
    // Bound to the recipe pointer itself, as in AlcRow, so the builder is given the variable and
    // not a copy of what it holds.
    cRecipeData*& ref;
    cItemData* result;
    int level;
    float difficulty;
    // Gift is reused here as a plain pair of item and quantity, but these items are what the
    // recipe needs, not what it gives. The longest lists have three entries, and rows that also
    // use the flexible slot have at most two, so no row goes beyond three slots in total.
    std::vector<Gift> fixed;
    // Alternatives, not a list of things that are all needed. Row 41 takes one water plus either
    // one red or one black berry. Rows without a choice still write empty braces, since the
    // mastery comes next and the fields are filled by position.
    std::vector<cItemData*> flexible;
    Mastery mastery;
    // Set by the first cooking row only; the other cooking rows and all smelting rows leave it
    // null.
    const cQuestData* questLock = nullptr;
};

// N is deduced from the array, so adding a row needs no count to be updated. The builder is called
// without an object and gets all ten arguments in the same order for both stations, so any
// function passed in has to accept that list.
template <size_t N, typename Builder> void buildStationRows(const StationRow (&rows)[N], Builder builder) {
    for (const StationRow& row : rows) {
        // Called once per row, so two rows with equal masteries, such as 36 and 37, still get
        // separate rewards.
        cReward* reward = buildReward(row.mastery);
        cLock* lock = row.questLock ? cLock::cr_Quest_WaitForUnlock(row.questLock) : nullptr;
        // Declared inside the loop so that each row starts with empty lists. Kept outside, they
        // would carry the water and carrot of row 35 over into row 36.
        std::vector<cItemData*> items;
        std::vector<int> quantities;
        // Splits the pairs into two parallel lists in which the same index means the same slot.
        // Row 59 becomes rich baste, floo fruit and large raw meat, with the quantities 1, 2 and
        // 2. Both lists must always grow together.
        for (const Gift& f : row.fixed) {
            items.push_back(f.item);
            quantities.push_back(f.quantity);
        }
        // An empty choice is passed as null, so the builder sees no list at all instead of one
        // with no entries. The item and quantity lists live only until the end of this pass and
        // the flexible list only as long as the table, so these pointers are valid for the call
        // but not for later use. The literal true sits just before the lock, where load_Alchemy
        // passes its test for the starting recipe.
        builder(row.ref, row.level, row.difficulty, row.result, &items, &quantities,
                row.flexible.empty() ? nullptr : &row.flexible, reward, true, lock);
    }
}
} // namespace

// Covers rows 0 to 34. Rows 0 to 16 name no skill and reward items alone, while rows 17 to 34 put
// alchemy experience in front of one or two gifts. For each tea the experience equals the gold, as
// in row 18 with 2500 of both, so a change to one usually means a change to the other.
void DBRecipeBH::load_Alchemy() {
    // Only the small health potion is known from the start; the teas wait for their quest.
    const AlcRow rows[] = {
        /* 0 */ {rAlchemy_Potion_Health_S,
                 I::rHealth_S,
                 0,
                 0.1f,
                 I::CRAFT_ALCHEMY_HP,
                 0.2f,
                 {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 10}}}},
        /* 1 */
        {rAlchemy_Potion_Health_M,
         I::rHealth_M,
         20,
         0.26f,
         I::CRAFT_ALCHEMY_HP,
         1.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 20}, {I::rAlchemy_Catalyst_M, 10}}}},
        /* 2 */
        {rAlchemy_Potion_Health_L,
         I::rHealth_L,
         40,
         0.5f,
         I::CRAFT_ALCHEMY_HP,
         4.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 30}, {I::rAlchemy_Catalyst_M, 20}, {I::rAlchemy_Catalyst_L, 10}}}},
        /* 3 */
        {rAlchemy_Potion_Mana_S,
         I::rMana_S,
         6,
         0.2f,
         I::CRAFT_ALCHEMY_MP,
         0.3f,
         {nullptr, 0.0f, {{I::rAlchemy_InfusionCrystals_S, 10}}}},
        /* 4 */
        {rAlchemy_Potion_Mana_M,
         I::rMana_M,
         23,
         0.34f,
         I::CRAFT_ALCHEMY_MP,
         1.2f,
         {nullptr, 0.0f, {{I::rAlchemy_InfusionCrystals_S, 20}, {I::rAlchemy_InfusionCrystals_M, 10}}}},
        /* 5 */
        {rAlchemy_Potion_Mana_L,
         I::rMana_L,
         44,
         0.65f,
         I::CRAFT_ALCHEMY_MP,
         4.4f,
         {nullptr,
          0.0f,
          {{I::rAlchemy_InfusionCrystals_S, 30},
           {I::rAlchemy_InfusionCrystals_M, 20},
           {I::rAlchemy_InfusionCrystals_L, 10}}}},
        /* 6 */
        {rAlchemy_Potion_Power_S,
         I::rPower_S,
         15,
         0.4f,
         I::CRAFT_ALCHEMY_POWER,
         3.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 20}, {I::rAlchemy_Catalyst_M, 10}, {I::rPower_S, 40}}}},
        /* 7 */
        {rAlchemy_Potion_Power_M,
         I::rPower_M,
         25,
         0.67f,
         I::CRAFT_ALCHEMY_POWER,
         5.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 40}, {I::rAlchemy_Catalyst_M, 20}, {I::rPower_M, 45}}}},
        /* 8 */
        {rAlchemy_Potion_Power_L,
         I::rPower_L,
         40,
         0.8f,
         I::CRAFT_ALCHEMY_POWER,
         8.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_M, 40}, {I::rAlchemy_Catalyst_L, 20}, {I::rPower_L, 50}}}},
        /* 9 */
        {rAlchemy_Potion_Haste_S,
         I::rHaste_S,
         15,
         0.4f,
         I::CRAFT_ALCHEMY_HASTE,
         3.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_S, 20}, {I::rAlchemy_InfusionCrystals_S, 20}, {I::rHaste_S, 40}}}},
        /* 10 */
        {rAlchemy_Potion_Haste_M,
         I::rHaste_M,
         25,
         0.67f,
         I::CRAFT_ALCHEMY_HASTE,
         5.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_M, 20}, {I::rAlchemy_InfusionCrystals_M, 20}, {I::rHaste_M, 45}}}},
        /* 11 */
        {rAlchemy_Potion_Haste_L,
         I::rHaste_L,
         40,
         0.8f,
         I::CRAFT_ALCHEMY_HASTE,
         8.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_L, 20}, {I::rAlchemy_InfusionCrystals_L, 20}, {I::rHaste_L, 50}}}},
        /* 12 */
        {rAlchemy_Potion_Wisdom_S,
         I::rWisdom_S,
         15,
         0.4f,
         I::CRAFT_ALCHEMY_BRAIN,
         3.0f,
         {nullptr,
          0.0f,
          {{I::rAlchemy_InfusionCrystals_S, 20}, {I::rAlchemy_InfusionCrystals_M, 10}, {I::rWisdom_S, 40}}}},
        /* 13 */
        {rAlchemy_Potion_Wisdom_M,
         I::rWisdom_M,
         25,
         0.67f,
         I::CRAFT_ALCHEMY_BRAIN,
         5.0f,
         {nullptr,
          0.0f,
          {{I::rAlchemy_InfusionCrystals_S, 40}, {I::rAlchemy_InfusionCrystals_M, 20}, {I::rWisdom_M, 45}}}},
        /* 14 */
        {rAlchemy_Potion_Wisdom_L,
         I::rWisdom_L,
         40,
         0.8f,
         I::CRAFT_ALCHEMY_BRAIN,
         8.0f,
         {nullptr,
          0.0f,
          {{I::rAlchemy_InfusionCrystals_M, 40}, {I::rAlchemy_InfusionCrystals_L, 20}, {I::rWisdom_L, 50}}}},
        /* 15 */
        {rAlchemy_Potion_Elixer_S,
         I::rElixer_S,
         15,
         0.4f,
         I::CRAFT_ALCHEMY_ELIXER,
         5.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_M, 20}, {I::rAlchemy_InfusionCrystals_M, 20}, {I::rElixer_S, 10}}}},
        /* 16 */
        {rAlchemy_Potion_Elixer_M,
         I::rElixer_M,
         25,
         0.67f,
         I::CRAFT_ALCHEMY_ELIXER,
         10.0f,
         {nullptr, 0.0f, {{I::rAlchemy_Catalyst_L, 20}, {I::rAlchemy_InfusionCrystals_L, 20}, {I::rElixer_M, 10}}}},
        /* 17 */
        {rAlchemy_Potion_Elixer_L,
         I::rElixer_L,
         40,
         0.8f,
         I::CRAFT_ALCHEMY_ELIXER,
         18.0f,
         {S::rCraft_Alchemy, 30000.0f, {{I::rGold, 10000}, {I::rElixer_L, 20}}}},
        /* 18 */
        {rAlchemy_Tea_Red_S,
         I::rTea_Red_S,
         25,
         0.45f,
         I::CRAFT_ALCHEMY_TEA,
         2.0f,
         {S::rCraft_Alchemy, 2500.0f, {{I::rGold, 2500}, {I::rTea_Red_S, 30}}},
         Q::rVaziQuest},
        /* 19 */
        {rAlchemy_Tea_Red_M,
         I::rTea_Red_M,
         35,
         0.6f,
         I::CRAFT_ALCHEMY_TEA,
         5.0f,
         {S::rCraft_Alchemy, 5000.0f, {{I::rGold, 5000}, {I::rTea_Red_M, 30}}},
         Q::rVaziQuest},
        /* 20 */
        {rAlchemy_Tea_Red_L,
         I::rTea_Red_L,
         50,
         0.85f,
         I::CRAFT_ALCHEMY_TEA,
         10.0f,
         {S::rCraft_Alchemy, 10000.0f, {{I::rGold, 10000}, {I::rTea_Red_L, 30}}},
         Q::rVaziQuest},
        /* 21 */
        {rAlchemy_Tea_Berry_S,
         I::rTea_Berry_S,
         30,
         0.45f,
         I::CRAFT_ALCHEMY_TEA,
         4.0f,
         {S::rCraft_Alchemy, 2500.0f, {{I::rGold, 2500}, {I::rTea_Berry_S, 30}}},
         Q::rVaziQuest},
        /* 22 */
        {rAlchemy_Tea_Berry_M,
         I::rTea_Berry_M,
         40,
         0.6f,
         I::CRAFT_ALCHEMY_TEA,
         7.0f,
         {S::rCraft_Alchemy, 5000.0f, {{I::rGold, 5000}, {I::rTea_Berry_M, 30}}},
         Q::rVaziQuest},
        /* 23 */
        {rAlchemy_Tea_Berry_L,
         I::rTea_Berry_L,
         50,
         0.85f,
         I::CRAFT_ALCHEMY_TEA,
         14.0f,
         {S::rCraft_Alchemy, 10000.0f, {{I::rGold, 10000}, {I::rTea_Berry_L, 30}}},
         Q::rVaziQuest},
        /* 24 */
        {rAlchemy_Tea_Radiant_S,
         I::rTea_Radiant_S,
         35,
         0.45f,
         I::CRAFT_ALCHEMY_TEA,
         5.0f,
         {S::rCraft_Alchemy, 2500.0f, {{I::rGold, 2500}, {I::rTea_Radiant_S, 30}}},
         Q::rVaziQuest},
        /* 25 */
        {rAlchemy_Tea_Radiant_M,
         I::rTea_Radiant_M,
         50,
         0.6f,
         I::CRAFT_ALCHEMY_TEA,
         12.0f,
         {S::rCraft_Alchemy, 5000.0f, {{I::rGold, 5000}, {I::rTea_Radiant_M, 30}}},
         Q::rVaziQuest},
        /* 26 */
        {rAlchemy_Tea_Radiant_L,
         I::rTea_Radiant_L,
         75,
         0.85f,
         I::CRAFT_ALCHEMY_TEA,
         29.0f,
         {S::rCraft_Alchemy, 10000.0f, {{I::rGold, 10000}, {I::rTea_Radiant_L, 30}}},
         Q::rVaziQuest},
        /* 27 */
        {rAlchemy_Tea_Legendary_S,
         I::rTea_Legendary_S,
         44,
         0.5f,
         I::CRAFT_ALCHEMY_TEA,
         2.0f,
         {S::rCraft_Alchemy, 4000.0f, {{I::rGold, 4000}, {I::rTea_Legendary_S, 30}}},
         Q::rVaziQuest},
        /* 28 */
        {rAlchemy_Tea_Legendary_M,
         I::rTea_Legendary_M,
         65,
         0.66f,
         I::CRAFT_ALCHEMY_TEA,
         5.0f,
         {S::rCraft_Alchemy, 6500.0f, {{I::rGold, 6500}, {I::rTea_Legendary_M, 30}}},
         Q::rVaziQuest},
        /* 29 */
        {rAlchemy_Tea_Legendary_L,
         I::rTea_Legendary_L,
         80,
         0.9f,
         I::CRAFT_ALCHEMY_TEA,
         10.0f,
         {S::rCraft_Alchemy, 12000.0f, {{I::rGold, 12000}, {I::rTea_Legendary_L, 30}}},
         Q::rVaziQuest},
        /* 30 */
        {rAlchemy_Creature_Food_Str,
         I::rCreature_Food_Str,
         40,
         0.7f,
         I::CRAFT_ALCHEMY_CREATURE,
         12.0f,
         {S::rCraft_Alchemy, 15000.0f, {{I::rCreature_MorphStone_M, 3}, {I::rCreature_Food_Str, 15}}}},
        /* 31 */
        {rAlchemy_Creature_Food_End,
         I::rCreature_Food_End,
         40,
         0.7f,
         I::CRAFT_ALCHEMY_CREATURE,
         12.0f,
         {S::rCraft_Alchemy, 15000.0f, {{I::rCreature_MorphStone_M, 3}, {I::rCreature_Food_End, 15}}}},
        /* 32 */
        {rAlchemy_Creature_Food_Itl,
         I::rCreature_Food_Itl,
         40,
         0.7f,
         I::CRAFT_ALCHEMY_CREATURE,
         12.0f,
         {S::rCraft_Alchemy, 15000.0f, {{I::rCreature_MorphStone_M, 3}, {I::rCreature_Food_Itl, 15}}}},
        /* 33 */
        {rAlchemy_PortalStone,
         I::rSpawnPortalStone,
         70,
         0.8f,
         I::CRAFT_ALCHEMY_PORTAL,
         35.0f,
         {S::rCraft_Alchemy, 25000.0f, {{I::rSpawnPortalStone, 10}}}},
        /* 34 */
        {rAlchemy_SwiftWing,
         I::rDragonWing,
         60,
         0.65f,
         I::CRAFT_ALCHEMY_WING,
         20.0f,
         {S::rCraft_Alchemy, 25000.0f, {{I::rDragonWing, 10}}}},
    };
    // Rows are handed over in array order. The numbers in the row comments aren't passed on, so a
    // row's place in the array is all that ties it to its number here.
    for (const AlcRow& row : rows) {
        cReward* reward = buildReward(row.mastery);
        // Each tea row gets a lock from its own call, although all twelve wait for the same quest.
        // The other rows pass null.
        cLock* lock = row.questLock ? cLock::cr_Quest_WaitForUnlock(row.questLock) : nullptr;
        // The test compares the addresses of the variables, not the pointers stored in them, so it
        // works whatever those hold at this moment. It is false for the small health potion alone
        // and true for the other 34 rows. It depends on ref being a reference: with a copied
        // pointer in the row, the addresses would always differ and the potion would lose its
        // exception.
        crAlc(row.ref, row.level, row.difficulty, row.result, row.craftTypePriority, row.pointsRequired, reward,
              nullptr, nullptr, &row.ref != &rAlchemy_Potion_Health_S, lock);
    }
}

// Covers rows 35 to 65, numbered on from the alchemy table. Rows 35 to 51 reward two or three
// gifts without experience. From row 52 on a skill is named, which leaves room for two separate
// gifts at most.
void DBRecipeBH::load_Cooking() {
    // The array is local and rebuilt on each call, so it picks up the item, skill and quest
    // pointers as they are at that time. In row 54 the closing true is inside the mastery braces
    // and makes the floo fruit a child of the fish; outside them it would land in the place of the
    // quest.
    const StationRow rows[] = {
        /* 35 */ {rCooking_SmellyBroth,
                  I::rCooking_SmellyBroth,
                  0,
                  0.05f,
                  {{I::rWater, 1}, {I::rCarrot, 1}},
                  {},
                  {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 20}}},
                  Q::rAshwick_Foddy_Food},
        /* 36 */
        {rCooking_PotatoSoup,
         I::rCooking_PotatoSoup,
         2,
         0.1f,
         {{I::rWater, 1}, {I::rPotato, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 20}}}},
        /* 37 */
        {rCooking_VegSoup,
         I::rCooking_VegSoup,
         3,
         0.15f,
         {{I::rWater, 1}, {I::rCarrot, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 20}}}},
        /* 38 */
        {rFriedRatTail,
         I::rCooking_FriedRatTail,
         3,
         0.2f,
         {{I::rRatTail, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 20}}}},
        /* 39 */
        {rFriedRatTailSalad,
         I::rCooking_FriedRatTailSalad,
         4,
         0.2f,
         {{I::rRatTail, 1}, {I::rCabbage, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 20}}}},
        /* 40 */
        {rAppleJuice,
         I::rAppleJuice,
         4,
         0.2f,
         {{I::rWater, 1}, {I::rApple, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 13}}}},
        /* 41 */
        {rBerryBrew,
         I::rBerryBrew,
         5,
         0.25f,
         {{I::rWater, 1}},
         {I::rRedBerries, I::rBlackBerries},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 15}}}},
        /* 42 */
        {rPotatoBrew,
         I::rPotatoBrew,
         6,
         0.3f,
         {{I::rWater, 1}, {I::rPotato, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1000}, {I::rSeasoning_S, 17}}}},
        /* 43 */
        {rCookedMeat_S,
         I::rCookedMeat_S,
         3,
         0.1f,
         {{I::rRawMeat_S, 2}, {I::rSalt, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 2500}, {I::rSeasoning_M, 20}}}},
        /* 44 */
        {rCookedMeat_M,
         I::rCookedMeat_M,
         10,
         0.16f,
         {{I::rRawMeat_M, 1}, {I::rSalt, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 2500}, {I::rSeasoning_M, 20}}}},
        /* 45 */
        {rCookedMeat_L,
         I::rCookedMeat_L,
         20,
         0.3f,
         {{I::rRawMeat_L, 1}, {I::rSalt, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 2500}, {I::rSeasoning_M, 20}}}},
        /* 46 */
        {rCooking_BasicSalad,
         I::rCooking_BasicSalad,
         10,
         0.3f,
         {{I::rCarrot, 1}, {I::rCabbage, 1}, {I::rPotato, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 6000}, {I::rSeasoning_L, 20}, {I::rCooking_BasicSalad, 30}}}},
        /* 47 */
        {rCooking_MeatSalad,
         I::rCooking_MeatSalad,
         10,
         0.32f,
         {{I::rCarrot, 1}, {I::rCabbage, 1}},
         {I::rRawMeat_S, I::rRawMeat_M},
         {nullptr, 0.0f, {{I::rGold, 6000}, {I::rSeasoning_L, 20}, {I::rCooking_MeatSalad, 30}}}},
        /* 48 */
        {rCooking_FishSalad,
         I::rCooking_FishSalad,
         10,
         0.34f,
         {{I::rCarrot, 1}, {I::rCabbage, 1}},
         {I::rFish_Dirty, I::rFish_Plump, I::rFish_Great},
         {nullptr, 0.0f, {{I::rGold, 6000}, {I::rSeasoning_L, 20}, {I::rCooking_FishSalad, 30}}}},
        /* 49 */
        {rCooking_BoringMeat,
         I::rCooking_BoringMeat,
         15,
         0.2f,
         {{I::rWater, 1}},
         {I::rRawMeat_S, I::rRawMeat_M, I::rRawMeat_L},
         {nullptr, 0.0f, {{I::rSalt, 20}, {I::rSpecialSauce, 20}, {I::rCooking_BoringMeat, 30}}}},
        /* 50 */
        {rCooking_BoringVeg,
         I::rCooking_BoringVeg,
         15,
         0.2f,
         {{I::rWater, 1}, {I::rCabbage, 1}},
         {},
         {nullptr, 0.0f, {{I::rSpecialSauce, 20}, {I::rHoney, 20}, {I::rCooking_BoringVeg, 30}}}},
        /* 51 */
        {rCooking_BoringFish,
         I::rCooking_BoringFish,
         15,
         0.2f,
         {{I::rWater, 1}},
         {I::rFish_Dirty, I::rFish_Plump, I::rFish_Great},
         {nullptr, 0.0f, {{I::rHoney, 20}, {I::rSalt, 20}, {I::rCooking_BoringFish, 30}}}},
        /* 52 */
        {rCooking_SaltedMeat,
         I::rCooking_SaltedMeat,
         15,
         0.35f,
         {{I::rSalt, 1}, {I::rHoney, 1}},
         {I::rRawMeat_M, I::rRawMeat_L},
         {S::rCraft_Cooking, 9001.0f, {{I::rCooking_SaltedMeat, 20}, {I::rFlooFruit, 40}}}},
        /* 53 */
        {rCooking_SpecialVeg,
         I::rCooking_SpecialVeg,
         26,
         0.37f,
         {{I::rSpecialSauce, 1}, {I::rCabbage, 1}},
         {I::rRedBerries, I::rBlackBerries},
         {S::rCraft_Cooking, 9001.0f, {{I::rCooking_SpecialVeg, 20}, {I::rFlooFruit, 40}}}},
        /* 54 */
        {rCooking_FishZesty,
         I::rCooking_FishZesty,
         26,
         0.39f,
         {{I::rLemon, 1}},
         {I::rFish_Plump, I::rFish_Great, I::rFish_Golden},
         {S::rCraft_Cooking, 9001.0f, {{I::rCooking_FishZesty, 20}, {I::rFlooFruit, 40}}, true}},
        /* 55 */
        {rCooking_PoachedFish,
         I::rCooking_PoachedFish,
         37,
         0.42f,
         {{I::rSalt, 1}, {I::rWater, 1}},
         {I::rFish_Great, I::rFish_Golden, I::rFish_Rainbow},
         {S::rCraft_Cooking, 13000.0f, {{I::rRichBaste, 40}, {I::rCooking_PoachedFish, 20}}}},
        /* 56 */
        {rCooking_SweetVegPotato,
         I::rCooking_SweetVegPotato,
         37,
         0.43f,
         {{I::rHoney, 1}, {I::rFlooFruit, 1}, {I::rPotato, 1}},
         {},
         {S::rCraft_Cooking, 13000.0f, {{I::rRichBaste, 40}, {I::rCooking_SweetVegPotato, 20}}}},
        /* 57 */
        {rCooking_RoastedMeatSpecial,
         I::rCooking_RoastedMeatSpecial,
         37,
         0.41f,
         {{I::rSpecialSauce, 1}, {I::rHoney, 1}},
         {I::rRawMeat_L, I::rRawMeat_Legendary},
         {S::rCraft_Cooking, 13000.0f, {{I::rRichBaste, 40}, {I::rCooking_RoastedMeatSpecial, 20}}}},
        /* 58 */
        {rCooking_FriedShellfish,
         I::rCooking_FriedShellfish,
         37,
         0.44f,
         {{I::rHoney, 1}, {I::rShellfish_Prawn, 1}, {I::rShellfish_Crab, 1}},
         {},
         {S::rCraft_Cooking, 13000.0f, {{I::rRichBaste, 40}, {I::rCooking_FriedShellfish, 20}}}},
        /* 59 */
        {rCooking_FeastOfMeat,
         I::rCooking_FeastOfMeat,
         45,
         0.56f,
         {{I::rRichBaste, 1}, {I::rFlooFruit, 2}, {I::rRawMeat_L, 2}},
         {},
         {S::rCraft_Cooking, 16000.0f, {{I::rCooking_FeastOfMeat, 15}}}},
        /* 60 */
        {rCooking_FeastOfVeg,
         I::rCooking_FeastOfVeg,
         45,
         0.56f,
         {{I::rRichBaste, 1}, {I::rFlooFruit, 3}, {I::rCabbage, 2}},
         {},
         {S::rCraft_Cooking, 16000.0f, {{I::rCooking_FeastOfVeg, 15}}}},
        /* 61 */
        {rCooking_FeastOfFish,
         I::rCooking_FeastOfFish,
         45,
         0.56f,
         {{I::rRichBaste, 1}, {I::rFlooFruit, 2}, {I::rFish_Golden, 2}},
         {},
         {S::rCraft_Cooking, 16000.0f, {{I::rCooking_FeastOfFish, 15}}}},
        /* 62 */
        {rCooking_Meat_MasterBake,
         I::rCooking_Meat_MasterBake,
         57,
         0.67f,
         {{I::rRawMeat_Legendary, 2}, {I::rCrystalSalts, 2}},
         {},
         {S::rCraft_Cooking, 20000.0f, {{I::rCooking_Meat_MasterBake, 20}}}},
        /* 63 */
        {rCooking_Veg_MasterBake,
         I::rCooking_Veg_MasterBake,
         57,
         0.67f,
         {{I::rLegendaryMushroom, 2}, {I::rFireBeans, 2}, {I::rColdOnion, 2}},
         {},
         {S::rCraft_Cooking, 20000.0f, {{I::rCooking_Veg_MasterBake, 20}}}},
        /* 64 */
        {rCooking_Fish_MasterBake,
         I::rCooking_Fish_MasterBake,
         57,
         0.67f,
         {{I::rFish_Legendary, 2}, {I::rFish_Rainbow, 2}, {I::rShellfish_Lobster, 1}},
         {},
         {S::rCraft_Cooking, 20000.0f, {{I::rCooking_Fish_MasterBake, 20}}}},
        /* 65 */
        {rPlateOfTheVellmoorGods,
         I::rPlateOfTheVellmoorGods,
         70,
         0.8f,
         {{I::rRawMeat_Legendary, 3}, {I::rFish_Legendary, 3}, {I::rLegendaryMushroom, 3}},
         {},
         {S::rCraft_Alchemy, 30000.0f, {{I::rPlateOfTheVellmoorGods, 50}}}},
    };
    // Only the function name is passed, so the template can deduce its type; the array brings its
    // own length of 31 rows.
    buildStationRows(rows, crCooking);
}

// Covers rows 66 to 89, eight metals in three sizes each. No row names a skill, so each reward
// takes the plain item path of buildReward: gold, then 100 of the ingot itself. The large gold,
// frost, warm, dark and light ingots add a pickaxe as a third gift, which is the most that path
// can hold.
void DBRecipeBH::load_Smelting() {
    // Recipe and item share a name: without a prefix it is the recipe pointer of this class, with
    // I:: it is the item. Mixing them up doesn't compile, as their types differ. Iron and steel
    // use the same ore and differ by one charcoal, as rows 66 and 69 show. Levels drop back where
    // a new metal begins, from 40 in row 77 to 30 in row 78, so the array must not be taken as
    // sorted by level.
    const StationRow rows[] = {
        /* 66 */ {rSmithing_Ingot_Iron_S,
                  I::rSmithing_Ingot_Iron_S,
                  0,
                  0.1f,
                  {{I::rSmithing_Ore_Iron_S, 1}},
                  {},
                  {nullptr, 0.0f, {{I::rGold, 500}, {I::rSmithing_Ingot_Iron_S, 100}}}},
        /* 67 */
        {rSmithing_Ingot_Iron_M,
         I::rSmithing_Ingot_Iron_M,
         2,
         0.15f,
         {{I::rSmithing_Ore_Iron_M, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1500}, {I::rSmithing_Ingot_Iron_M, 100}}}},
        /* 68 */
        {rSmithing_Ingot_Iron_L,
         I::rSmithing_Ingot_Iron_L,
         4,
         0.2f,
         {{I::rSmithing_Ore_Iron_L, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 3000}, {I::rSmithing_Ingot_Iron_L, 100}}}},
        /* 69 */
        {rSmithing_Ingot_Steel_S,
         I::rSmithing_Ingot_Steel_S,
         7,
         0.1f,
         {{I::rSmithing_Ore_Iron_S, 1}, {I::rSmithing_Charcoal, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 1500}, {I::rSmithing_Ingot_Steel_S, 100}}}},
        /* 70 */
        {rSmithing_Ingot_Steel_M,
         I::rSmithing_Ingot_Steel_M,
         10,
         0.2f,
         {{I::rSmithing_Ore_Iron_M, 1}, {I::rSmithing_Charcoal, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 3500}, {I::rSmithing_Ingot_Steel_M, 100}}}},
        /* 71 */
        {rSmithing_Ingot_Steel_L,
         I::rSmithing_Ingot_Steel_L,
         13,
         0.3f,
         {{I::rSmithing_Ore_Iron_L, 1}, {I::rSmithing_Charcoal, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 5000}, {I::rSmithing_Ingot_Steel_L, 100}}}},
        /* 72 */
        {rSmithing_Ingot_Gold_S,
         I::rSmithing_Ingot_Gold_S,
         17,
         0.15f,
         {{I::rSmithing_Ore_Gold_S, 1}, {I::rSmithing_Charcoal, 3}},
         {},
         {nullptr, 0.0f, {{I::rGold, 2000}, {I::rSmithing_Ingot_Gold_S, 100}}}},
        /* 73 */
        {rSmithing_Ingot_Gold_M,
         I::rSmithing_Ingot_Gold_M,
         21,
         0.25f,
         {{I::rSmithing_Ore_Gold_M, 1}, {I::rSmithing_Charcoal, 3}},
         {},
         {nullptr, 0.0f, {{I::rGold, 3000}, {I::rSmithing_Ingot_Gold_M, 100}}}},
        /* 74 */
        {rSmithing_Ingot_Gold_L,
         I::rSmithing_Ingot_Gold_L,
         25,
         0.35f,
         {{I::rSmithing_Ore_Gold_L, 1}, {I::rSmithing_Charcoal, 3}},
         {},
         {nullptr, 0.0f, {{I::rGold, 6000}, {I::rSmithing_Ingot_Gold_L, 100}, {I::rPickaxe_Magic, 2}}}},
        /* 75 */
        {rSmithing_Ingot_Frost_S,
         I::rSmithing_Ingot_Frost_S,
         30,
         0.15f,
         {{I::rSmithing_Ore_Frost_S, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 5500}, {I::rSmithing_Ingot_Frost_S, 100}}}},
        /* 76 */
        {rSmithing_Ingot_Frost_M,
         I::rSmithing_Ingot_Frost_M,
         35,
         0.3f,
         {{I::rSmithing_Ore_Frost_M, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 10500}, {I::rSmithing_Ingot_Frost_M, 100}}}},
        /* 77 */
        {rSmithing_Ingot_Frost_L,
         I::rSmithing_Ingot_Frost_L,
         40,
         0.5f,
         {{I::rSmithing_Ore_Frost_L, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 17000}, {I::rSmithing_Ingot_Frost_L, 100}, {I::rPickaxe_Magic, 5}}}},
        /* 78 */
        {rSmithing_Ingot_Warm_S,
         I::rSmithing_Ingot_Warm_S,
         30,
         0.15f,
         {{I::rSmithing_Ore_Warm_S, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 5500}, {I::rSmithing_Ingot_Warm_S, 100}}}},
        /* 79 */
        {rSmithing_Ingot_Warm_M,
         I::rSmithing_Ingot_Warm_M,
         35,
         0.3f,
         {{I::rSmithing_Ore_Warm_M, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 10500}, {I::rSmithing_Ingot_Warm_M, 100}}}},
        /* 80 */
        {rSmithing_Ingot_Warm_L,
         I::rSmithing_Ingot_Warm_L,
         40,
         0.5f,
         {{I::rSmithing_Ore_Warm_L, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 17000}, {I::rSmithing_Ingot_Warm_L, 100}, {I::rPickaxe_Magic, 5}}}},
        /* 81 */
        {rSmithing_Ingot_Dark_S,
         I::rSmithing_Ingot_Dark_S,
         35,
         0.15f,
         {{I::rSmithing_Ore_Dark_S, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 10000}, {I::rSmithing_Ingot_Dark_S, 100}}}},
        /* 82 */
        {rSmithing_Ingot_Dark_M,
         I::rSmithing_Ingot_Dark_M,
         40,
         0.3f,
         {{I::rSmithing_Ore_Dark_M, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 15000}, {I::rSmithing_Ingot_Dark_M, 100}}}},
        /* 83 */
        {rSmithing_Ingot_Dark_L,
         I::rSmithing_Ingot_Dark_L,
         45,
         0.5f,
         {{I::rSmithing_Ore_Dark_L, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 23000}, {I::rSmithing_Ingot_Dark_L, 100}, {I::rPickaxe_Legendary, 1}}}},
        /* 84 */
        {rSmithing_Ingot_Light_S,
         I::rSmithing_Ingot_Light_S,
         35,
         0.2f,
         {{I::rSmithing_Ore_Light_S, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 10000}, {I::rSmithing_Ingot_Light_S, 100}}}},
        /* 85 */
        {rSmithing_Ingot_Light_M,
         I::rSmithing_Ingot_Light_M,
         40,
         0.4f,
         {{I::rSmithing_Ore_Light_M, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 15000}, {I::rSmithing_Ingot_Light_M, 100}}}},
        /* 86 */
        {rSmithing_Ingot_Light_L,
         I::rSmithing_Ingot_Light_L,
         45,
         0.6f,
         {{I::rSmithing_Ore_Light_L, 1}, {I::rSmithing_Charcoal_Quality, 2}},
         {},
         {nullptr, 0.0f, {{I::rGold, 23000}, {I::rSmithing_Ingot_Light_L, 100}, {I::rPickaxe_Legendary, 1}}}},
        /* 87 */
        {rSmithing_Ingot_Legendary_S,
         I::rSmithing_Ingot_Legendary_S,
         60,
         0.2f,
         {{I::rSmithing_Ore_Legendary_S, 1}, {I::rSmithing_Charcoal_Legendary, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 25000}, {I::rSmithing_Ingot_Legendary_S, 100}}}},
        /* 88 */
        {rSmithing_Ingot_Legendary_M,
         I::rSmithing_Ingot_Legendary_M,
         70,
         0.3f,
         {{I::rSmithing_Ore_Legendary_M, 1}, {I::rSmithing_Charcoal_Legendary, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 45000}, {I::rSmithing_Ingot_Legendary_M, 100}}}},
        /* 89 */
        {rSmithing_Ingot_Legendary_L,
         I::rSmithing_Ingot_Legendary_L,
         80,
         0.4f,
         {{I::rSmithing_Ore_Legendary_L, 1}, {I::rSmithing_Charcoal_Legendary, 1}},
         {},
         {nullptr, 0.0f, {{I::rGold, 100000}, {I::rSmithing_Ingot_Legendary_L, 100}}}},
    };
    // Smelting rows have neither a choice of ingredients nor a quest, so the builder gets null for
    // the flexible list and for the lock in all 24 calls.
    buildStationRows(rows, crSmelting);
}
