// The card family: starting matches, the collection window, giving and taking cards, the match record.
#include "content/DBAchievementBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "rules/cGameChanger.h"
#include "ui/cPlayerWindowCollection.h"

namespace {
void closeSeatForCardGame(cPlayer* p) {
    if (p && p->mPlayerWindow) p->mPlayerWindow->closeAll_FromCardGameEnter();
}

cCardInventory_Player* collectionOf(cCardGamePlayer* c) {
    return c && c->mBelongTo_Player ? c->mBelongTo_Player->mCardInventory.get() : nullptr;
}
} // namespace

void cGameChanger::cardGame_Request(cPlayer* sourcePlayer, cCharacterData* c) {
    cEntity* e = sourcePlayer ? sourcePlayer->mCurrentlyControllingEntity : nullptr;
    cCardGameManager::request_Play(e ? e->mPlayerData : nullptr, c);
    closeSeatForCardGame(sourcePlayer);
    if (cPlayer::m2PlayerModeActive) {
        cPlayer* other = cPlayer::getPlayer2() == sourcePlayer ? cPlayer::getPlayer() : cPlayer::getPlayer2();
        if (other != sourcePlayer) closeSeatForCardGame(other);
    }
}

void cGameChanger::cardGame_Request2Player() {
    if (!cPlayer::m2PlayerModeActive) return;
    cPlayer* p1 = cPlayer::getPlayer();
    cPlayer* p2 = cPlayer::getPlayer2();
    auto data = [](cPlayer* p) {
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        return e ? e->mPlayerData : nullptr;
    };
    cCardGameManager::request_Play(data(p1), data(p2));
    closeSeatForCardGame(p1);
    closeSeatForCardGame(p2);
}

void cGameChanger::cardGame_ShowCardMenuFromPlayerMenu(cPlayer* sourcePlayer) {
    // The collection fills the screen: the menu and the bag that opened it step aside rather than peek out
    // around it and under its tutorial.
    if (sourcePlayer && sourcePlayer->mPlayerWindow) sourcePlayer->mPlayerWindow->closeAll_PlayerMenuType_Windows({});
    cWindow_CardSelection::setActive_FromPlayerMenu(sourcePlayer);
}

bool cGameChanger::cardGame_GiveCard(cCardInventory* cardInventory, cCardData* cardIn) {
    if (!cardInventory || !cardInventory->modify_AddCard(cardIn)) return false;
    if (auto* player = dynamic_cast<cCardInventory_Player*>(cardInventory))
        DBAchievementBH::notify_CardGameGotCard(player);
    return true;
}

bool cGameChanger::cardGame_RemoveCard(cCardInventory* cardInventory, cCardData* cardIn) {
    return cardInventory && cardInventory->modify_RemoveCard(cardIn);
}

void cGameChanger::cardGame_Stat_NumberGamesPlayedIncrease(cCardGamePlayer* c) {
    if (cCardInventory_Player* col = collectionOf(c)) cUtil::counter_Increase(col->mStat_NumberOfGamesPlayed);
}

void cGameChanger::cardGame_Stat_GamesWonIncrease(cCardGamePlayer* c) {
    if (cCardInventory_Player* col = collectionOf(c)) {
        cUtil::counter_Increase(col->mStat_TotalGamesWon);
        DBAchievementBH::notify_CardGameWon(col);
    }
}

void cGameChanger::cardGame_NotifyGameWon(cCardGamePlayer* c) {
    if (cCardInventory_Player* col = collectionOf(c)) DBAchievementBH::notify_CardGameWon(col);
}

void cGameChanger::cardGame_Stat_GamesLostIncrease(cCardGamePlayer* c) {
    if (cCardInventory_Player* col = collectionOf(c)) cUtil::counter_Increase(col->mStat_TotalGamesLost);
}

void cGameChanger::cardGame_Stat_GamesDrawIncrease(cCardGamePlayer* c) {
    if (cCardInventory_Player* col = collectionOf(c)) cUtil::counter_Increase(col->mStat_TotalGamesDrawn);
}
