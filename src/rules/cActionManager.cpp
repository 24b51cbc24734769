/*
 * Runs action records. processAction rolls the chance, runs the child chain, then looks up the
 * record's index in a sorted constant table and calls the step found there. Steps are small
 * functions that take everything through one argument struct and turn the custom values into calls
 * on the app state, fades, maps, the timer or cGameChanger. An index without a step, or a row
 * flagged for it, goes on to processAction_GameSpecific of the registered instance. The returned
 * bool tells the caller whether the action counted as done.
 */
#include "rules/cActionManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "combat/DBElement.h"
#include "core/cASyncManager.h"
#include "core/cAppState_MainMenu.h"
#include "core/cAppState_Splash.h"
#include "core/cCore.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "rules/cCommandManager.h"
#include "saves/cGameSaveManager.h"
#include "ui/cGUIModule_OnScreenKeyboard.h"
#include "ui/cWindow_Message.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

cActionManager::~cActionManager() {
    // Only the registered manager clears the pointer, so destroying another one leaves it in
    // place.
    if (mInstance == this) mInstance = nullptr;
}

namespace {

using Args = cActionManager::cStepArgs;
using AM = cActionManager;

// ---- Application states ----

bool splashLoadResources(const Args&) {
    // The cast gives null in any other application state; the request is then dropped, yet the
    // step still reports true.
    if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_RequestLoadResources();
    return true;
}
bool splashComplete(const Args&) {
    if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_Completed();
    return true;
}
bool mainMenuEnterGame(const Args&) {
    if (auto* s = dynamic_cast<cAppState_MainMenu*>(cCore::mAppState_Current)) s->notify_EnterGame();
    return true;
}
void goBackToMainMenu(float fadeSpeedIn) {
    // LATER(saves): save before leaving
    // Saving the game (with the save animation) before leaving comes with the saves subsystem.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, true);
    // Leaving takes two actions: the fade carries the second one, whose step goBackToMainMenuNow
    // switches the state. The pause condition is already set by then, so it covers the fade as
    // well.
    cFadeManager::request_FadeToBlack(
        fadeSpeedIn,
        std::make_shared<cAction>(AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, 0, 0.0f, nullptr, 0, 1.0f, nullptr),
        nullptr, true);
}
bool goBackToMainMenuRequest(const Args&) {
    goBackToMainMenu(1.0f);
    return true;
}
// Permanent death leaves at a slower fade.
bool permadeathReturnToMainMenu(const Args&) {
    goBackToMainMenu(0.34f);
    return true;
}
bool goBackToMainMenuNow(const Args&) {
    cASyncManager::setState(cASyncManager::STATE_GAME_EXITTOMAINMENU, 0);
    return true;
}
bool exitGame(const Args&) {
    cCore::closeApplication_Request();
    return true;
}

// ---- World ----

bool changeMapFulfil(const Args&) {
    cMapManager::loadMap_RequestWithFade_Fulfil();
    return true;
}
bool switchProcess(const Args& a) {
    cGameChanger::switch_Process_AsToggle(a.mAction->mCustomInt1, a.mSource, false);
    return true;
}
bool switchLevelTemp(const Args& a) {
    cGameChanger::switch_LEVELTEMPORARY_Process_AsToggle(a.mAction->mCustomInt1, true);
    return true;
}
bool slowMo(const Args& a) {
    // This step passes on the timer's own answer instead of a fixed true.
    return cGameTimer::setSlowMo(static_cast<float>(a.mAction->mCustomInt1) * 0.001f,
                                 static_cast<float>(a.mAction->mCustomInt2) * 0.001f, a.mAction->mCustomFloat1, true);
}

// ---- Health, mana, stamina, elements ----

// A heal on a target already at full health is not spent: item use relies on the false to keep the
// item. A strength of 0 or below is a deliberate inversion and skips the test.
bool healWouldBeWasted(const Args& a) {
    // At 100 of 100 health, a heal of 20 with strength 1 is wasted. With strength -1 it goes
    // through as -20, and a negative amount is never held back. A null target also passes, so
    // callers must cope with it.
    return a.mStrength > 0 && a.mAction->mCustomFloat1 > 0 && a.mTarget && a.mTarget->mStatHP_ >= a.mTarget->mStatTHP;
}
bool hideFlag(const Args& a) {
    // The slot is inverted: the default 0 sets the hide flag, any other value clears it.
    return a.mAction->mCustomInt2 == 0;
}
bool hpMod(const Args& a) {
    // The child's result is returned rather than false, so a chain whose child did take effect
    // still counts as used.
    if (healWouldBeWasted(a)) return a.mChildResult;
    cGameChanger::modifyHP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true, hideFlag(a));
    return true;
}
bool hpModPercent(const Args& a) {
    if (healWouldBeWasted(a)) return a.mChildResult;
    cGameChanger::modifyHP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true, hideFlag(a));
    return true;
}
bool hpModAmountAndPercent(const Args& a) {
    if (healWouldBeWasted(a)) return a.mChildResult;
    // The maximum health is read right here, so a null target must stop before it.
    if (!a.mTarget) return true;
    // The share of maximum health and the flat part, kept in hundredths, are added before scaling:
    // 0.25 of 200 plus 1500 * 0.01 gives 50 + 15 = 65 at strength 1.
    const float amount =
        (a.mAction->mCustomFloat1 * a.mTarget->mStatTHP + static_cast<float>(a.mAction->mCustomInt1) * 0.01f) *
        a.mStrength;
    cGameChanger::modifyHP(a.mTarget, amount, nullptr, true, hideFlag(a));
    return true;
}
bool mpMod(const Args& a) {
    cGameChanger::modifyMP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool mpModPercent(const Args& a) {
    cGameChanger::modifyMP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true);
    return true;
}
bool spMod(const Args& a) {
    cGameChanger::modifySP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool spModPercent(const Args& a) {
    cGameChanger::modifySP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool elementHit(const Args& a) {
    cGameChanger::element_DoHit(a.mTarget, DBElement::getSafe(a.mAction->mCustomInt1),
                                a.mAction->mCustomFloat1 * a.mStrength, a.mSource, hideFlag(a));
    return true;
}
bool elementHitPercent(const Args& a) {
    cGameChanger::element_DoHit_THP_Percent(a.mTarget, DBElement::getSafe(a.mAction->mCustomInt1),
                                            a.mAction->mCustomFloat1 * a.mStrength, a.mSource, hideFlag(a));
    return true;
}

// The one index table, sorted by index. Each family wires its own rows as its rule functions arrive.
// ---- Console ----

// The console's line: the seat that typed it and the text its message box holds.
bool systemCommand(const Args& a) {
    const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    // Without a message box or its keyboard module the request is still made, with an empty text.
    cCommandManager::requestProcess(a.mSeat, box && box->mOnScreenKeyboardModule
                                                 ? box->mOnScreenKeyboardModule->getCurrentString_Final()
                                                 : std::string());
    return true;
}

// A new row belongs at the place its index value dictates, since getStep searches by halves. The
// optional third value sends the action on to the game hook after the step.
constexpr std::array kSteps{
    AM::cStep{AM::ACTION_GAMESTATE_SPLASH_LOADRESOURCES, splashLoadResources},
    AM::cStep{AM::ACTION_GAMESTATE_SPLASH_COMPLETE, splashComplete},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_ENTERGAME, mainMenuEnterGame},
    AM::cStep{AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, goBackToMainMenuRequest},
    AM::cStep{AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, goBackToMainMenuNow},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_EXITGAME, exitGame},
    AM::cStep{AM::GAME_RPG_CHANGEMAPREQUESTFULFIL, changeMapFulfil},
    AM::cStep{AM::GAME_SWITCH_PROCESSSWITCH, switchProcess},
    AM::cStep{AM::GAME_HPMOD, hpMod},
    AM::cStep{AM::GAME_HPMOD_PERCENT, hpModPercent},
    AM::cStep{AM::GAME_HPMOD_AMOUNT_AND_PERCENT, hpModAmountAndPercent},
    AM::cStep{AM::GAME_MPMOD, mpMod},
    AM::cStep{AM::GAME_MPMOD_PERCENT, mpModPercent},
    AM::cStep{AM::GAME_SPMOD, spMod},
    AM::cStep{AM::GAME_SPMOD_PERCENT, spModPercent},
    AM::cStep{AM::GAME_ELEMENT_HIT, elementHit},
    AM::cStep{AM::GAME_ELEMENT_HIT_THP_PERCENT, elementHitPercent},
    AM::cStep{AM::GAME_SLOWMO_REQUEST, slowMo},
    AM::cStep{AM::GAME_SWITCH_LEVELTEMP_PROCESS, switchLevelTemp},
    // The crystal-bean label has no step of its own; the game layer sees it.
    AM::cStep{AM::GAME_CRYSTALBEAN_LABELONLY, nullptr, true},
    AM::cStep{AM::GAME_PERMADEATH_RETURN_TO_MAINMENU, permadeathReturnToMainMenu},
    AM::cStep{AM::ACTION_SYSTEM_COMMAND, systemCommand},
};

constexpr bool sortedByIndex() {
    for (size_t i = 1; i < kSteps.size(); ++i)
        if (kSteps[i - 1].mIndex >= kSteps[i].mIndex) return false;
    return true;
}
static_assert(sortedByIndex(), "the index table must stay sorted, one row per index");

} // namespace

std::span<const cActionManager::cStep> cActionManager::getStepTable() {
    return kSteps;
}

const cActionManager::cStep* cActionManager::getStep(int indexIn) {
    // The search lands on the first row not below the index, which may be a different one: among
    // 10, 20 and 30, asking for 25 lands on 30 and the comparison turns it into null. Asking for
    // 40 lands on the end, which must not be read.
    auto it = std::lower_bound(kSteps.begin(), kSteps.end(), indexIn,
                               [](const cStep& s, int index) { return s.mIndex < index; });
    return it != kSteps.end() && it->mIndex == indexIn ? &*it : nullptr;
}

bool cActionManager::processAction(const cAction* actionIn, cEntity* entityIn, cPlayer* playerIn,
                                   cCharacterData* characterIn, float strengthMultIn, cEntity* sourceEntityIn,
                                   cItem* sourceItemIn, cItemData* sourceItemDataIn) {
    // Index 0 means no action, and its child chain is not run either.
    if (!actionIn || actionIn->mActionIndex == 0) return false;
    // The roll comes before the child, so a failed roll drops the whole chain below it. Children
    // roll again for themselves: a child at 0.5 under a parent at 0.5 runs about one time in four.
    // At 1 or above no roll is made.
    if (actionIn->mProbability_ < 1.0f && !cUtil::checkChance(actionIn->mProbability_)) return false;

    Args args{actionIn,       entityIn,     playerIn,         characterIn, strengthMultIn,
              sourceEntityIn, sourceItemIn, sourceItemDataIn, false};
    // The caller's source wins over the one stored in the record. Source and seat are completed
    // before the child runs because it inherits both, so a source found here also overrides the
    // child's own.
    if (!args.mSource) args.mSource = actionIn->mSourceEntity;
    if (!args.mSeat && entityIn) args.mSeat = entityIn->mControlledByPlayer;

    // The recursion makes the deepest child act first. Its result is only noted for the steps that
    // ask for it; a false doesn't stop the parent.
    if (actionIn->mChildAction)
        args.mChildResult = processAction(actionIn->mChildAction.get(), args.mTarget, args.mSeat, args.mCharacter,
                                          args.mStrength, args.mSource, args.mSourceItem, args.mSourceItemData);

    const cStep* step = getStep(actionIn->mActionIndex);
    // A row may have no function, in which case the action goes straight to the hook.
    if (step && step->mRun) {
        const bool result = step->mRun(args);
        // When the hook follows, its answer replaces the step's.
        if (!step->mThenGameHook) return result;
    }
    // Table steps work without a registered manager; only the hook needs one.
    if (!mInstance) return false;
    return mInstance->processAction_GameSpecific(actionIn, args.mTarget, args.mSeat);
}

bool cActionManager::processAction_GameSpecific(const cAction*, cEntity*, cPlayer*) {
    // The base answer: an index that nothing handles reports that nothing was done.
    return false;
}
