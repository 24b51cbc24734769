/*
 * Builds the node tree that a dialogue plays and answers the questions a script asks while
 * building it. dia_Request empties the queue and the arena, lets the script's diaConstruct_Entry
 * append nodes, then points the playing node at the entry. The builders share one cursor,
 * mDiaNode_CurrentConstruct, and append links each later node behind it. The conditions read the
 * player and the character from cDialogueManager's mSource fields, so those must be set before a
 * tree is built. Actions of played nodes collect in the script's own queue until the dialogue
 * ends.
 */
#include "story/cDia.h"

#include "story/DBPOI.h"

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "rules/cActionManager.h"
#include "story/DBPOI.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"
#include "world/DBLevel.h"

// ---- Nodes ----

void cDiaNode::clear() {
    mText.clear();
    mType = TYPE_NORMAL;
    mShopData = nullptr;
    mSpeaker_IsPlayer = mSpeaker_IsCompanion = mSpeaker_IsNarration = false;
    mSpeaker_OverrideCharacter = nullptr;
    mWaitTime = 0.0f;
    // Without this a reused node would queue an earlier dialogue's action when it plays.
    mAction.reset();
    mDiaNode_Next = nullptr;
    // Count, capacity and vector go back together: addChoiceNode sizes the vector from the
    // capacity and writes at the count, so a leftover value would put the next tree's first answer
    // in a wrong slot.
    mDiaNode_ChoicesTotal = 0;
    mDiaNode_ChoicesCapacity = 0;
    mDiaNode_Choices.clear();
    mDiaConstructionFunction = nullptr;
}

void cDiaNode::setData(const std::string& textIn, bool speakerIsPlayer, cCharacterData* speakerOverride,
                       int typeOverride) {
    mText = textIn;
    mSpeaker_IsPlayer = speakerIsPlayer;
    mSpeaker_OverrideCharacter = speakerOverride;
    mType = typeOverride < 0 ? TYPE_NORMAL : typeOverride;
}

void cDiaNode::setData_Shop(const std::string& textIn, cShopData* shopIn) {
    mText = textIn;
    mShopData = shopIn;
    mType = TYPE_SHOP;
}

void cDiaNode::setData_ChoiceSetup(const std::string& textIn) {
    mText = textIn;
    mType = TYPE_CHOICE;
}

void cDiaNode::setData_DiaConstructionFunction(Delegate_DiaConstructionFunction f) {
    mDiaConstructionFunction = std::move(f);
    mType = TYPE_DIACONSTRUCTIONFUNCTION;
}

void cDiaNode::addChoiceNode(cDiaNode* n) {
    // The first answer makes 4 slots; the fifth finds 4 of 4 used and makes 7. The vector is
    // brought to that size before the write, so the index is in range, and slots past the count
    // hold null.
    if (mDiaNode_ChoicesCapacity == 0)
        mDiaNode_ChoicesCapacity = 4;
    else if (mDiaNode_ChoicesTotal >= mDiaNode_ChoicesCapacity)
        mDiaNode_ChoicesCapacity += 3;
    if (mDiaNode_Choices.size() < static_cast<size_t>(mDiaNode_ChoicesCapacity))
        mDiaNode_Choices.resize(static_cast<size_t>(mDiaNode_ChoicesCapacity), nullptr);
    mDiaNode_Choices[static_cast<size_t>(mDiaNode_ChoicesTotal++)] = n;
}

cDiaNode* cDiaNode::createChoiceChild() {
    cDiaNode* n = cDia::node_New();
    addChoiceNode(n);
    return n;
}

// ---- The arena ----

cDiaNode* cDia::node_New() {
    // Nodes sit behind unique_ptr, so growing the vector leaves their addresses, and with them the
    // links between nodes, valid. With 5 nodes made and 3 in use, this hands out the fourth again
    // and makes no new one.
    if (mArena_Used == mArena.size()) mArena.push_back(std::make_unique<cDiaNode>());
    cDiaNode* n = mArena[mArena_Used++].get();
    n->clear();
    return n;
}

void cDia::arena_Reset() {
    mArena_Used = 0;
    // The pointers must go together with the count, or the next tree would be linked onto nodes
    // that are about to be reused.
    mDiaNode_Entry = mDiaNode_CurrentConstruct = mDiaNode_CurrentPlaying = nullptr;
}

void cDia::resetAllForTest() {
    arena_Reset();
    mArena.clear();
}

// ---- Building ----

void cDia::dia_Request() {
    // The reset comes first because append takes a null entry as the sign of a new tree. A script
    // that appends nothing leaves the entry null, which the runner treats as the end.
    reset_AboutToStart();
    diaConstruct_Entry();
    mDiaNode_CurrentPlaying = mDiaNode_Entry;
}

cDiaNode* cDia::append(int typeIn) {
    cDiaNode* n = node_New();
    n->mType = typeIn;
    if (!mDiaNode_Entry)
        mDiaNode_Entry = n;
    else if (mDiaNode_CurrentConstruct)
        mDiaNode_CurrentConstruct->mDiaNode_Next = n;
    mDiaNode_CurrentConstruct = n;
    return n;
}

cDiaNode* cDia::add(std::string_view textIn, cCharacterData* speakerOverride) {
    cDiaNode* n = append(cDiaNode::TYPE_NORMAL);
    n->mText.assign(textIn);
    n->mSpeaker_OverrideCharacter = speakerOverride;
    return n;
}

cDiaNode* cDia::addPlayer(std::string_view textIn) {
    cDiaNode* n = append(cDiaNode::TYPE_NORMAL);
    n->mText.assign(textIn);
    n->mSpeaker_IsPlayer = true;
    return n;
}

cDiaNode* cDia::addCompanion(std::string_view textIn) {
    cDiaNode* n = append(cDiaNode::TYPE_NORMAL);
    n->mText.assign(textIn);
    n->mSpeaker_IsCompanion = true;
    return n;
}

cDiaNode* cDia::hideDialogueBox() {
    return append(cDiaNode::TYPE_HIDEDIALOGUEBOX);
}

cDiaNode* cDia::wait(float secondsIn) {
    cDiaNode* n = append(cDiaNode::TYPE_WAIT);
    n->mWaitTime = secondsIn;
    return n;
}

cDiaNode* cDia::addBank() {
    return append(cDiaNode::TYPE_BANK);
}

cDiaNode* cDia::addShop(cShopData* shopIn) {
    cDiaNode* n = append(cDiaNode::TYPE_SHOP);
    n->mShopData = shopIn;
    return n;
}

cDiaNode* cDia::addCutsceneEvent(std::string_view eventNameIn) {
    cDiaNode* n = append(cDiaNode::TYPE_CUTSCENE_EVENT);
    n->mText.assign(eventNameIn);
    return n;
}

// The delegate runs only when the runner reaches this node, so its conditions see the game at that
// moment, while the rest of the tree was chosen at the start.
cDiaNode* cDia::addDiaConstructFunction(cDiaNode::Delegate_DiaConstructionFunction f) {
    cDiaNode* n = append(cDiaNode::TYPE_DIACONSTRUCTIONFUNCTION);
    n->mDiaConstructionFunction = std::move(f);
    return n;
}

cDiaNode* cDia::choice_Setup(cDiaNode*& outNode, std::string_view questionIn, bool speakerIsPlayer,
                             cCharacterData* speakerOverride) {
    cDiaNode* n = append(cDiaNode::TYPE_CHOICE);
    n->mText.assign(questionIn);
    n->mSpeaker_IsPlayer = speakerIsPlayer;
    n->mSpeaker_OverrideCharacter = speakerOverride;
    outNode = n;
    return n;
}

cDiaNode* cDia::addChoice(cDiaNode* choiceNodeIn, std::string_view answerIn) {
    if (!choiceNodeIn) return nullptr;
    // Tested before a node is made, so a refused answer takes nothing from the arena and leaves
    // the construct cursor where it was.
    if (choiceNodeIn->mDiaNode_ChoicesTotal >= MAX_CHOICES) {
        cUtil::log("Dialogue - answer refused, a question holds at most six: " + std::string(answerIn));
        return nullptr;
    }
    cDiaNode* n = choiceNodeIn->createChoiceChild();
    n->mText.assign(answerIn);
    // The cursor jumps to the answer, so the next builder starts its branch. After choice_Setup,
    // addChoice "Yes", add "Good", addChoice "No", add "Bad", the line "Good" follows "Yes" and
    // "Bad" follows "No", while both answers hang on the question.
    mDiaNode_CurrentConstruct = n;
    return n;
}

cDiaNode* cDia::addChoice_Shop(cDiaNode* choiceNodeIn, cShopData* shopIn, const std::string* labelOverride) {
    cDiaNode* n = addChoice(choiceNodeIn,
                            labelOverride && !labelOverride->empty() ? *labelOverride : std::string("[商店] - 买/卖"));
    if (!n) return nullptr;
    // The type decides what choosing does: a plain answer is stepped past to its branch, but a
    // shop answer is itself played by dia_Flow_processChoice and opens the shop.
    n->mType = cDiaNode::TYPE_SHOP;
    n->mShopData = shopIn;
    return n;
}

// ---- Conditions ----

bool cDia::questNotStarted(const cQuestData* q) {
    // The quest checks treat state 0 as not started, 1 as running and 2 as complete. A null quest
    // fails each of them, so questNotStarted(q) is not the same as !questStarted(q): for null the
    // first is false and the second true.
    return q && q->mState == 0;
}
bool cDia::questStarted(const cQuestData* q) {
    return q && q->mState != 0;
}
bool cDia::questStartedButNotComplete(const cQuestData* q) {
    return q && q->mState == 1;
}
bool cDia::questNotComplete(const cQuestData* q) {
    return q && q->mState != 2;
}
bool cDia::questComplete(const cQuestData* q) {
    return q && q->mState == 2;
}
bool cDia::questCheck(const cQuestData* q, int stageIdIn) {
    return q && q->isCurrentlyAtChildNode_FromSubIDIn(stageIdIn);
}
bool cDia::questReached(const cQuestData* q, int stageIdIn) {
    return q && q->isCurrentlyReachedChildNode_FromSubIDIn(stageIdIn);
}
bool cDia::questNotStarted() const {
    return questNotStarted(mQuestRelated);
}
bool cDia::questStarted() const {
    return questStarted(mQuestRelated);
}
bool cDia::questStartedButNotComplete() const {
    return questStartedButNotComplete(mQuestRelated);
}
bool cDia::questNotComplete() const {
    return questNotComplete(mQuestRelated);
}
bool cDia::questComplete() const {
    return questComplete(mQuestRelated);
}
bool cDia::questCheck(int stageIdIn) const {
    return questCheck(mQuestRelated, stageIdIn);
}
bool cDia::questReached(int stageIdIn) const {
    return questReached(mQuestRelated, stageIdIn);
}

namespace {
const cCharacterData* talkingTo() {
    return cDialogueManager::mSource_TalkingToCharacter;
}
bool scheduleIs(int stateIn) {
    return talkingTo() && talkingTo()->mScheduleState_Current == stateIn;
}
cPlayerData* playerData() {
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    return e ? e->mPlayerData : nullptr;
}
} // namespace

bool cDia::character_HasJustBeenRevived() {
    return talkingTo() && talkingTo()->mJustRevived_TimeLeftTillFullyComeToTerms > 0;
}
bool cDia::character_SpokenToAlready() {
    return talkingTo() && talkingTo()->mHasSpokenTo_Once;
}
bool cDia::character_Relationship_LessThan(float valueIn) {
    return talkingTo() && talkingTo()->mRelationship_WithPlayer_Current < valueIn;
}
bool cDia::character_IsAtHome() {
    return scheduleIs(1);
}
bool cDia::character_IsAtWork() {
    return scheduleIs(3);
}
bool cDia::character_IsAtLeisure() {
    return scheduleIs(4);
}
bool cDia::character_IsWalking_ToHome() {
    return scheduleIs(6);
}
bool cDia::character_IsWalking_ToWork() {
    return scheduleIs(7);
}
bool cDia::character_IsWalking_ToLeisure() {
    return scheduleIs(8);
}
bool cDia::character_IsWalking_InGeneral() {
    // State 5 counts as walking here although none of the three narrower walking checks accepts
    // it.
    return scheduleIs(5) || scheduleIs(6) || scheduleIs(7) || scheduleIs(8);
}

bool cDia::item_HasGot(const cItemData* itemIn, int64_t quantityIn) {
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    if (!e || !e->mPlayerData || !e->mInventory) return false;
    return e->mInventory->hasItem(itemIn, quantityIn);
}

bool cDia::skillCheck(const cSkillData* skillIn, int levelIn) {
    cPlayerData* p = playerData();
    if (!p || !skillIn) return false;
    // The first entry of the skill decides, and an equal level passes. A skill missing from the
    // list fails even when the asked level is 0.
    for (const cSkill& s : p->mSkill)
        if (s.mSkillData == skillIn) return s.mLevel >= levelIn;
    return false;
}

bool cDia::creature_HasOneInPartyAndAlive() {
    cPlayerData* p = playerData();
    if (!p) return false;
    // Only present, active and alive: a creature falling into a pit or caught by a fade still stands in the party.
    for (const cEntity* c : p->mCreatureParty_EntityList)
        if (c && c->mIsActive && !c->mIsDead) return true;
    return false;
}

bool cDia::card_HasPlayerGotShinyCards(int countIn) {
    int found = 0;
    return card_HasPlayerGotShinyCards(countIn, found);
}

bool cDia::card_HasPlayerGotShinyCards(int countIn, int& foundOut) {
    // Set before the early return, so the caller can print it in either case. It counts different
    // shiny cards, not copies, and the loop does not stop at countIn: with 9 rows it looks at rows
    // 2, 5 and 8, and owning two of these gives 2.
    foundOut = 0;
    cPlayerData* p = playerData();
    if (!p || !p->mCardInventory) return false;
    // Each card comes in three forms; the shiny one is the third of every three rows.
    for (int i = 2; i < DBCard::mTotal; i += 3)
        if (const cCardData* c = DBCard::getSafe(i); c && p->mCardInventory->getQuantityOwned(c) > 0) foundOut++;
    return foundOut >= countIn;
}

bool cDia::card_HasWonOverXGames(int countIn, int& wonOut) {
    wonOut = 0;
    cPlayerData* p = playerData();
    if (!p || !p->mCardInventory) return false;
    wonOut = p->mCardInventory->mStat_TotalGamesWon;
    // Reaching the count is enough: 5 wins pass a check for 5.
    return wonOut >= countIn;
}

bool cDia::switchCheck(int switchIndexIn) {
    const cSwitchData* s = DBSwitch::getSafe(switchIndexIn);
    return s && s->mIsActive;
}

bool cDia::stageCurrentlyOn(int levelIndexIn) {
    return cLevelManager::mCurrentLevelIndex == levelIndexIn;
}

bool cDia::fastTravel_HasMoreThanOneLocaitonBeenDiscovered() {
    return DBPOI::fastTravel_HasMoreThanOneLocaitonBeenDiscovered();
}

bool cDia::card_HasBeaten(const cCharacterData* c) {
    if (!c) return false;
    if (!c->mCardInventory) {
        cUtil::log(cTextCol::red("ERROR! Checking if beaten character " + c->mName +
                                 " but they don't have a card inventory!"));
        return false;
    }
    return c->mCardInventory->mHasBeenBeaten;
}

bool cDia::card_HasBeaten(const cPOIData* place, const cCharacterData* except) {
    for (int i = 0; i < DBCharacter::mTotal; i++) {
        const cCharacterData* c = DBCharacter::getSafe(i);
        // Characters without a card inventory are skipped here, which also guards the read on the
        // next line. One unbeaten player is enough to fail the place.
        if (!c || c == except || !c->mCardInventory || c->mBelongsToRegion != place) continue;
        if (!c->mCardInventory->mHasBeenBeaten) return false;
    }
    return true;
}

// ---- Text helpers ----

std::string cDia::currency() {
    return DBItem::mCurrencyItemData ? DBItem::mCurrencyItemData->getName() : std::string();
}
std::string cDia::currency(int64_t quantityIn) {
    return DBItem::mCurrencyItemData ? DBItem::mCurrencyItemData->getName_WithQuantity(quantityIn) : std::string();
}
std::string cDia::playerName() {
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    return e ? e->getName_CharacterNameIfPossible() : std::string("PLAYER NAME");
}
std::string cDia::characterName() {
    return talkingTo() ? talkingTo()->getName() : std::string("NULL NAME");
}
std::string cDia::continentName() {
    return cLanguage::CONTINENT_NAME.mNameWithColor;
}
std::string cDia::continentNameZidivudud() {
    return cLanguage::CONTINENT_NAME_ZIDIVUDUD.mNameWithColor;
}

// ---- The action queue ----

void cDia::actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(const cAction::Ptr& actionIn) {
    if (!actionIn) return;
    // The vector's size is the number of slots, and only the total tells how many are queued.
    // Slots go 3, 8, 13: the fourth action finds 3 of 3 used and makes room for 8.
    if (mActionsToProcess.empty())
        mActionsToProcess.resize(3);
    else if (mActionsToProcess_Total >= static_cast<int32_t>(mActionsToProcess.size()))
        mActionsToProcess.resize(mActionsToProcess.size() + 5);
    mActionsToProcess[static_cast<size_t>(mActionsToProcess_Total++)] = actionIn;
    cUtil::log("Dialogue - action added, new total=" + std::to_string(mActionsToProcess_Total));
}

void cDia::actionsToProcess_ResetQueued() {
    // Each used slot drops its action, but the slots stay for the next run, so code reading the
    // queue must stop at the total.
    for (int32_t i = 0; i < mActionsToProcess_Total; i++)
        mActionsToProcess[static_cast<size_t>(i)].reset();
    mActionsToProcess_Total = 0;
}

void cDia::actionsToProcess_ApplyAllQueuedActions() {
    cUtil::log("Dialogue - processing all actions, total=" + std::to_string(mActionsToProcess_Total));
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    // A copy per action: an action may start the next dialogue, which resets this queue.
    for (int32_t i = 0; i < mActionsToProcess_Total; i++) {
        // The total is read again on each pass, so an action that resets the queue also ends this
        // loop.
        cAction::Ptr a = mActionsToProcess[static_cast<size_t>(i)];
        if (a)
            cActionManager::processAction(a.get(), e, cDialogueManager::mSource_Player, nullptr, 1.0f, e, nullptr,
                                          nullptr);
    }
}

void cDia::reset_AboutToStart() {
    mHasFinishedWithCurrentNode = false;
    // The queue belongs to this script, the arena to all scripts. Actions left by a run that never
    // reached its end step are dropped here unapplied.
    actionsToProcess_ResetQueued();
    arena_Reset();
}

void cDia::reset_FromNewGame() {
    actionsToProcess_ResetQueued();
}
