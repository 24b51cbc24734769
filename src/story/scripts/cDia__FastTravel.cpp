/*
 * Builds the travel master's conversation as a chain of early exits: a character just revived, a
 * player flagged as able to hit friendly NPCs, or one without a second discovered stop gets a few
 * lines and no offer. Past those checks, the price question branches on whether the player holds
 * the fee.
 */
#include "story/scripts/cDia__FastTravel.h"

#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "rules/cAction.h"
#include "story/cDialogueManager.h"

namespace {
// The carrier's fee, taken only once a destination is chosen and confirmed.
constexpr int64_t FASTTRAVEL_PRICE = 2000;
} // namespace

void cDia__FastTravel::diaConstruct_Entry() {
    // LATER(story/scripts): the travel master's own lines; the least tree that offers the trip until then.
    if (character_HasJustBeenRevived()) {
        add("我还没缓过来…… I am not myself yet, I cannot help you.");
        add("过会儿再来吧。 Come back later.");
        return;
    }
    // The source entity and its player data may both be null; the refusal is then skipped and the
    // normal greeting follows.
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    if (e && e->mPlayerData && e->mPlayerData->mAllowHitFriendlyNPCs) {
        add("你……你是谁? Who... who are you?");
        add("恶魔的化身吗? An incarnation of a demon?");
        add("请别伤害我! Please leave me alone!");
        return;
    }
    add("欢迎来到长途车站! Welcome to the long-distance carrier's stop!");
    if (!fastTravel_HasMoreThanOneLocaitonBeenDiscovered()) {
        add("你似乎还没找到别的车站。 You seem not to have found any other transport point yet.");
        add("找到更多的时候再来, 我会把路线连起来。 Come back when you find more and I will link their routes.");
        add("这是游历大陆的好办法。 A good way to travel around the land, and quickly done with a rest.");
        return;
    }
    cDiaNode* question = nullptr;
    choice_Setup(question, "想旅行吗? Do you want to travel, for " + std::to_string(FASTTRAVEL_PRICE) + "?", false,
                 nullptr);
    // This only tests for the 2000; nothing is deducted here, so declining costs nothing.
    if (item_HasGot(DBItem::mCurrencyItemData, FASTTRAVEL_PRICE)) {
        addChoice(question, cTextCol::gold("快速旅行 Fast travel"));
        // The map action hangs on this line's node, so it belongs to the accepting branch alone.
        add("选一个地方, 我们带你去。 Choose a place and the carrier will take you there.")
            ->action_Set(cAction::crFastTravel_ShowMapForChoosing(nullptr));
        addChoice(question, "现在不 Not now");
        add("随时再来。 Come back any time.");
    } else {
        addChoice(question, "我付不起 I cannot afford it");
        add("随时再来。 Come back any time.");
        add("带点钱再来吧。 Come back with some money.");
    }
}
