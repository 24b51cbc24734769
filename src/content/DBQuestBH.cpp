#include "content/DBQuestBH.h"

#include "content/DBShopBH.h"
#include "platform/Log.h"
#include "story/cQuestData.h"

DBQuestBH::DBQuestBH() {
    mInstance = this;
}

void DBQuestBH::loadDatabase() {
    // LATER(story): the quest rows with their stages; until then only the camel quest stands in,
    // for the shop that is open while it stands at its root stage.
    if (mTotal == 0) r_CamelMount = nullptr;
    if (!r_CamelMount) {
        r_CamelMount = cr();
        r_CamelMount->mName = "骆驼";
    }
    // The shops load at an earlier stage than the quests, so the lock is tied here.
    if (cShopData* s = DBShop::getSafe(DBShopBH::SHOP_QUESTLOCKED)) s->mShopRule_LockedBehindQuestAt = r_CamelMount;
    pf::logInfo("Database quest BH loaded! Total={}", mTotal);
}
