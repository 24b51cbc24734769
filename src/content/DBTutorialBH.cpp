/*
 * Moves one-time tutorials forward through a small integer state in each row, and shows a message
 * or requests a book when a hook advances it. The showing hooks first test that their row exists,
 * so a call before loadDatabase does nothing. The coin tutorial goes from 0 to 1 on the first coin
 * and to 2 at the next menu opening, and the star query is true only at 1.
 */
#include "content/DBTutorialBH.h"

#include "content/DBLiteratureBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"

DBTutorialBH::DBTutorialBH() {
    mInstance = this;
}

void DBTutorialBH::loadDatabase() {
    setArraySize(4);
    cr(mAbilityCoinSpending);
    cr(mCompanion);
    cr(mCardAshwick);
    cr(mCardTutorial);
    pf::logInfo("Database tutorial BH loaded! Total={}", mTotal);
}

void DBTutorialBH::notify_Ability_GotCoin(cEntity* e) {
    if (cGameSettings::MODE_SPEEDRUN || !mAbilityCoinSpending) return;
    if (mAbilityCoinSpending->mState != 0) return;
    if (e && e->mControlledByPlayer)
        cWindow_Message::reqNew_OK(e->mControlledByPlayer, cLanguage::TUTORIAL_ABILITY_GOTCOIN(), nullptr,
                                   cLanguage::TUTORIAL_TITLE_GENERIC);
    mAbilityCoinSpending->mState = ABILITYCOINSPENDING_GOT_COIN;
}

void DBTutorialBH::notify_Ability_OpenedAbilityMenu(cEntity* e) {
    if (cGameSettings::MODE_SPEEDRUN || !mAbilityCoinSpending) return;
    if (mAbilityCoinSpending->mState != ABILITYCOINSPENDING_GOT_COIN) return;
    if (e && e->mControlledByPlayer)
        cWindow_Message::reqNew_OK(e->mControlledByPlayer, cLanguage::TUTORIAL_ABILITY_OPENEDMENU(), nullptr,
                                   cLanguage::TUTORIAL_TITLE_GENERIC);
    mAbilityCoinSpending->mState = ABILITYCOINSPENDING_SHOWN_MESSAGE;
}

void DBTutorialBH::notify_Companion_Unlocked(cPlayer* sourcePlayer) {
    if (cGameSettings::MODE_SPEEDRUN || !mCompanion) return;
    // The test is >= and not ==, so a state above 1 would also count as already shown.
    if (mCompanion->mState >= COMPANION_NOWUNLOCKED) return;
    mCompanion->mState = COMPANION_NOWUNLOCKED;
    // Without a source player the book request reads for the main player.
    cGameChanger::literature_Request(sourcePlayer, DBLiteratureBH::rTutorial_Companion, false);
}

void DBTutorialBH::notify_CardTutorial(cPlayer* sourcePlayer, bool forceShow) {
    // A null player leaves before the state is set, so the tutorial stays pending for a later
    // call.
    if (cGameSettings::MODE_SPEEDRUN || !mCardTutorial || !sourcePlayer) return;
    // forceShow skips only the state test. A forced first showing still sets the state to 1, after
    // which unforced calls stay silent.
    if (!forceShow && mCardTutorial->mState != 0) return;
    mCardTutorial->mState = CARDTUTORIAL_DONE;
    cGameChanger::literature_Request(sourcePlayer, DBLiteratureBH::rTutorial_Card, false);
}

bool DBTutorialBH::notify_Ability_ShouldPlayerMenuDisplayStar() {
    return mAbilityCoinSpending && mAbilityCoinSpending->mState == ABILITYCOINSPENDING_GOT_COIN;
}
