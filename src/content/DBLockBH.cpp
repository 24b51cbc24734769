/*
 * Builds the lock table: one lock that asks for a player level, then ten that ask for a key item
 * and carry an action for the unlocking. A single loop turns a local list of keys into those ten
 * locks. The list copies pointers out of DBItemBH and DBQuestBH, so both have to be loaded before
 * this runs.
 */
#include "content/DBLockBH.h"

#include <string>

#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "core/cUtil.h"
#include "rules/cAction.h"

DBLockBH::DBLockBH() {
    mInstance = this;
}

void DBLockBH::loadDatabase() {
    using I = DBItemBH;
    setArraySize(39);
    // Map files name these by index: the order is the file format.
    struct Row {
        const cItemData* key;
        const char* description;
        // The sewer key and the card player's house key stay with the player: their doors move a quest.
        bool movesQuest;
        // Both quest fields are read only when movesQuest is set; the other rows leave them null
        // and 0.
        const cQuestData* questSet;
        int questStage;
    };
    // Created first, so it comes before the ten key locks in the table order.
    cr(0, cLock::cr_PlayerLevel(1, nullptr, nullptr, "", ""));
    const Row rows[] = {
        {I::rQuestItem_AshwickSewerKey, "", true, DBQuestBH::rAshwick_Foddy_Food, 2},
        {I::rQuestItem_HouseOfRyKey_Red, "Red...", false, nullptr, 0},
        {I::rQuestItem_HouseOfRyKey_Green, "Green...", false, nullptr, 0},
        {I::rQuestItem_HouseOfRyKey_Blue, "Blue...", false, nullptr, 0},
        {I::rQuestItem_CalsTunnelKey, "", false, nullptr, 0},
        {I::rQuestItem_HalstormCastle_GateKey1, "", false, nullptr, 0},
        {I::rQuestItem_HalstormCastle_GateKey2, "", false, nullptr, 0},
        {I::rQuestItem_HouseOfVazi_CellarKey, "", false, nullptr, 0},
        {I::rQuestItem_BigJohn_HouseKey, "", true, DBQuestBH::rCardNPC_BigJohn_, 1},
        {I::rQuestItem_ScornOfHellKey, "", false, nullptr, 0},
    };
    for (const Row& r : rows) {
        // A row gets one action or the other: the sewer key sets its quest to stage 2 and is not
        // taken, while the red key is taken, one piece, and sets no quest.
        cAction::Ptr onUnlock = r.movesQuest ? cAction::crQuest_Set(r.questSet, r.questStage, nullptr)
                                             : cAction::crItemTake(r.key, 1, nullptr);
        cr(0, cLock::cr_ItemReq(r.key, 1, "", r.description, onUnlock));
    }
    cUtil::log("Database Lock BH loaded! Total=" + std::to_string(mTotal));
}
