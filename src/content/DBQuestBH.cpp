#include "content/DBQuestBH.h"

#include "content/DBShopBH.h"
#include "core/cUtil.h"
#include "story/cQuestData.h"

DBQuestBH::DBQuestBH() {
    mInstance = this;
    createRows();
}

void DBQuestBH::createRows() {
    // Made once per table; a test that emptied the table also dropped these records.
    if (holds(r_CamelMount)) return;
    if (mTotal == 0) cQuestData::staticIndexInArrayCounter = 0;
    r_CamelMount = makeInAdvance();
}

void DBQuestBH::loadDatabase() {
    // LATER(story): the 72 quest rows with their stages; until then only the camel quest stands in, for the
    // shop that is open while it stands at its root stage.
    createRows();
    setArraySize(100);
    if (mTotal == 0) cr(nullptr, r_CamelMount, "骆驼", "", nullptr, false);
    // The shops load at an earlier stage than the quests, so the lock is tied here.
    if (cShopData* s = DBShop::getSafe(DBShopBH::SHOP_QUESTLOCKED)) s->mShopRule_LockedBehindQuestAt = r_CamelMount;
    completeLoadDatabase();
    cUtil::log("Database Quest BH loaded! Total=" + std::to_string(mTotal));
}

cQuestData* DBQuestBH::crHidden(cQuestData*& refIn) {
    return cr(nullptr, refIn, "", "", nullptr, true);
}
