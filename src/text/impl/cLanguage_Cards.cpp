// The card game's menu texts and match prompts.
#include <string>

#include "combat/cElementData.h"
#include "content/DBPOIBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"

namespace {
// Stands in for a null player so that the prompts below can build their sentence without checking
// first.
std::string playerName(const cCardGamePlayer* p) {
    return p ? p->getName() : cLanguage::GUI_UNKNOWN;
}

std::string cardTitle(const cCardData* c) {
    return c ? c->getName_WithRarity_ColorAndQuotes() : cLanguage::GUI_UNKNOWN;
}
} // namespace

// Tiers are shown out of a fixed 3, so tiersFound = 2 reads "2/3"; the number is neither clamped
// nor checked here.
std::string cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(const cCardData* c, const cCardInventory_Player* ci,
                                                                int tiersFound, int totalInPlay_Minus1IfNotInPlay) {
    // Each pointer on the way to the element's name is tested in turn, and a gap at any step gives
    // "None".
    const std::string element =
        c && c->mElement && c->mElement->mLanguage ? c->mElement->mLanguage->mNameWithColor : std::string("None");
    const int owned = ci ? ci->getQuantityOwned(c) : 0;
    std::string s = "元素: " + element + "\n发现等级: " + std::to_string(tiersFound) + "/" + std::to_string(3) +
                    "\n已拥有: x" + std::to_string(owned);
    // Zero is a real count and prints "x0"; a negative value, by convention -1, leaves the line
    // out.
    if (totalInPlay_Minus1IfNotInPlay >= 0) s += "\n游戏中: x" + std::to_string(totalInPlay_Minus1IfNotInPlay);
    return s;
}

std::string cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(const cCardGamePlayer* p) {
    return "选择卡牌: " + playerName(p);
}

std::string cLanguage::CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(const cPlayerData* p) {
    return (p ? p->mPlayerName : GUI_UNKNOWN) + "的卡牌包";
}

std::string cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(const cCardInventory_Player* ci) {
    // Without an inventory the panel stays empty instead of showing zero games and wins.
    if (!ci) return "";
    return "游戏次数:" + std::to_string(ci->mStat_NumberOfGamesPlayed) +
           "<br>获胜次数:" + std::to_string(ci->mStat_TotalGamesWon);
}

std::string cLanguage::CARDGAME_REMATCH(const cCardGamePlayer* loser) {
    return "是否开始重新比赛,\n对决 " + playerName(loser) + "?";
}

std::string cLanguage::CARDGAME_CHOOSEACARD_AI_CHOSE(const cCardGamePlayer* p, const cCardData* card) {
    return playerName(p) + "选择了" + cardTitle(card) + "作为他的奖励!";
}

// The player and the last flag are unnamed because the wording does not depend on them.
std::string cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(const cCardGamePlayer*, const cCardData* card,
                                                         int quantityOwned, bool originallyBelongedToPlayer, bool) {
    std::string s = originallyBelongedToPlayer ? cTextCol::goldOrange("这张卡牌曾经属于过你!\n") : std::string();
    // With 0 owned the text urges the player to take the card for the collection; with 2 it warns
    // that x2 are already held. The note about former ownership precedes either form.
    if (quantityOwned < 1) return s + "你选择了" + cardTitle(card) + "。\n\n你需要这张卡牌收藏!\n\n你确定要这张卡牌吗?";
    return s + "你选择了" + cardTitle(card) + "。\n你已经拥有x" + cUtil::intToFormattedString(quantityOwned) +
           "张同种卡牌!\n\n你确定是要这张卡牌吗?";
}

std::string cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(const cCardGamePlayer* p, const cCardData* card) {
    // The order matters: a null or AI taker means the reader lost the card, so that case comes
    // first. Past it the taker is human, and p is known to be non-null for the getName call below.
    // "You" is used only outside two-player mode, where it can mean just one person.
    if (!p || p->isAI()) return "你失去了" + cardTitle(card) + "!\n你也许能把它赢回来...";
    if (!cPlayer::m2PlayerModeActive) return "你拿走了" + cardTitle(card) + "!";
    return p->getName() + " has taken " + cardTitle(card) + "!";
}

std::string cLanguage::CARDGAME_NOTENOUGHCARDS(const cCardGamePlayer* problematicPlayer, std::string& title) {
    // The title goes out through the reference, while the return value carries the body.
    title = "Quitting " + CARDGAME_NAME.mName;
    const cPOIData* town = DBPOIBH::rSettlement_Ashwick;
    return playerName(problematicPlayer) + "没有足够的卡牌进行比赛!\n\n你也许能得到更多的卡片,去找人试试到" +
           (town ? town->getNameForDialogue() : GUI_UNKNOWN) + ".";
}
