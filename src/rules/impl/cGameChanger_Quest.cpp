// Quest requests and views, and reading signs and books.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/DBLiteratureBH.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_Literature.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBLiterature.h"
#include "story/DBQuest.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cQuestData.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/messages/cWindow_Message.h"

namespace {
cPlayer* actingPlayer(const cEntity* sourceEntityIn) {
    if (sourceEntityIn && sourceEntityIn->mControlledByPlayer) return sourceEntityIn->mControlledByPlayer;
    return cPlayer::getMainPlayer();
}

// The node's chain inside one item-notification group, so the items it gives show together.
void runChain(const cQuestData* node, cEntity* sourceEntityIn) {
    cPlayer* p = actingPlayer(sourceEntityIn);
    cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    if (box) box->itemNotification_Begin();
    cActionManager::processAction(node->mAction_OnChecked.get(), sourceEntityIn, p, nullptr, 1.0f, sourceEntityIn,
                                  nullptr, nullptr);
    // The chain may have closed the box's scene; ask again.
    if ((box = cWindow_Message::mSpecificClassInstance)) box->itemNotification_End(p);
}
} // namespace

bool cGameChanger::questStart(cQuestData* q, cEntity* sourceEntityIn) {
    if (!q) {
        cUtil::log("ERROR - cGameChaner.questStart(...) Quest is invalid");
        return false;
    }
    if (q->mState != DBQuest::STATE_INACTIVE) {
        cUtil::log("ERROR - cGameChaner.questStart(...) Quest has already started. Quest=" + q->mTitle);
        return false;
    }
    q->mState = DBQuest::STATE_CHECKED;
    q->mQuestCurrentlyAtNode = q;
    cVisualLogManager::addQuestStarted(q);
    runChain(q, sourceEntityIn);
    return true;
}

void cGameChanger::questSet(cQuestData* q, int stepIdIn, cEntity* sourceEntityIn) {
    if (!q) return;
    cUtil::log("Setting quest ID=" + std::to_string(q->mQuestIndexInDatabase) + ", to=" + std::to_string(stepIdIn));
    cQuestData* node = q->findChild(stepIdIn);
    if (!node) {
        cUtil::log("ERROR - cGameChaner.questSet(...) Cant find child quest data. childSubIDIn=" +
                   std::to_string(stepIdIn));
        return;
    }
    // A node on the path to the current one was passed already, even when a load left its own state 0: setting
    // it again would move the quest back and pay its reward twice.
    if (node->mState != DBQuest::STATE_INACTIVE || q->isOnCurrentPath(node)) {
        cUtil::log("ERROR - cGameChaner.questSet(...) Quest child is already checked! childSubIDIn=" +
                   std::to_string(stepIdIn));
        return;
    }
    cUtil::log("Success! questChild=" + node->mTitle);
    node->mState = DBQuest::STATE_CHECKED;
    q->mState = DBQuest::STATE_CHECKED;
    q->mQuestCurrentlyAtNode = node;
    // Before the reward runs, so the region counts the quest as done when the reward looks.
    if (node->mSetQuestCompleteIfThisIsReached) questSetAsComplete(q);
    runChain(node, sourceEntityIn);
}

void cGameChanger::questSetAsComplete(cQuestData* mainQuestData) {
    if (!mainQuestData) return;
    mainQuestData->mState = DBQuest::STATE_COMPLETE;
    cPOIData* region = mainQuestData->mBelongsToRegion;
    if (region && region->mProsperityData) region->mProsperityData->recalcProsperity();
    cUtil::log("任务完成!");
}

void cGameChanger::quest_ShowAsQuestLog(cPlayer* sourcePlayer, cQuestData* q) {
    cLiteratureData* book = DBLiteratureBH::rQuestLogConstruct;
    if (!q || !book) return;
    book->mTitle = q->mTitle;
    const cQuestData* at = q->mQuestCurrentlyAtNode;
    // Formatted, not added up: g++ 12 warns falsely of an overflow on a literal put before a temporary string.
    cUtil::log(fmt::format("q={}, currently at={}", q->mTitle,
                           at ? fmt::format("#{} {}", at->mQuestID_ChildOnly, at->mTitle) : std::string("null")));
    std::vector<const cQuestData*> path;
    for (const cQuestData* n = at; n; n = n->mParentQuestData)
        path.push_back(n);
    if (path.empty()) {
        book->mText_Array.reset();
        cUtil::log("Cannot open quest log, no text to display!");
        return;
    }
    auto pages = std::make_unique<std::vector<std::string>>();
    pages->reserve(path.size());
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const cQuestData* n = *it;
        pages->push_back(n == q ? n->mHelpDescription : n->mTitle + "\n\n" + n->mHelpDescription);
    }
    book->mText_Array = std::move(pages);
    literature_Request(sourcePlayer, book, true);
}

void cGameChanger::quest_ShowAsMapTarget(cPlayer* sourcePlayer, cQuestData* q) {
    if (!q) return;
    const cQuestData* at = q->mQuestCurrentlyAtNode;
    cWindow_Fullmap::setActive_Context_QuestMarker(sourcePlayer, q->mBelongsToRegion, at ? at->mTargetPOILoc : nullptr);
}

void cGameChanger::literature_Request(cPlayer* p, int literatureIndexIn, bool atLastPage) {
    literature_Request(p, DBLiterature::getSafe(literatureIndexIn), atLastPage);
}

void cGameChanger::literature_Request(cPlayer* p, cLiteratureData* lit, bool atLastPage) {
    if (!lit) return;
    cPlayer* reader = p ? p : cPlayer::getMainPlayer();
    if (cWindow_Literature* w = cWindow_Literature::mSpecificClassInstance) w->setCurrent(reader, lit, atLastPage);
}
