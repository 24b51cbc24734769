#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cAction.h"
#include "story/cDiaNode.h"

class cCharacterData;
class cItemData;
class cPOIData;
class cQuestData;
class cShopData;
class cSkillData;

// The base of every dialogue script. A script holds no text: when its dialogue starts it builds the whole tree
// afresh with the builders below, choosing lines with the conditions, and never changes game state while
// building; every change is a node action, queued as the node plays and applied when the dialogue ends.
// There is one tree in the game at a time, shared by all scripts; its nodes come from one arena that the next
// dialogue start reuses.
class cDia {
public:
    // The answers a choice node may hold: the box's choice slots.
    static constexpr int MAX_CHOICES = 6;

    bool mHasFinishedWithCurrentNode = false;
    int32_t mActionsToProcess_Total = 0;
    // Queued node actions in play order; 3 slots on the first, 5 more whenever full, never shrunk.
    std::vector<cAction::Ptr> mActionsToProcess;
    inline static cDiaNode* mDiaNode_Entry = nullptr;
    inline static cDiaNode* mDiaNode_CurrentConstruct = nullptr;
    inline static cDiaNode* mDiaNode_CurrentPlaying = nullptr;
    cQuestData* mQuestRelated = nullptr;
    cShopData* mShopRelated = nullptr;

    cDia() = default;
    virtual ~cDia() = default;

    virtual bool autoOpenDialogueAfterCardGameFinished() { return false; }
    // Resets, builds the tree and points the playing node at its entry.
    virtual void dia_Request();
    // The whole tree for the current state; empty in the base, which ends the dialogue at once.
    virtual void diaConstruct_Entry() {}
    virtual bool cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() { return false; }

    // ---- Builders: each returns its node and makes it the current construct node ----
    // Texts are copied into the reused nodes, so a tree built again from literals allocates nothing.
    cDiaNode* add(std::string_view textIn, cCharacterData* speakerOverride = nullptr);
    cDiaNode* addPlayer(std::string_view textIn);
    cDiaNode* addCompanion(std::string_view textIn);
    cDiaNode* hideDialogueBox();
    cDiaNode* wait(float secondsIn);
    cDiaNode* addBank();
    cDiaNode* addShop(cShopData* shopIn);
    cDiaNode* addCutsceneEvent(std::string_view eventNameIn);
    cDiaNode* addDiaConstructFunction(cDiaNode::Delegate_DiaConstructionFunction f);
    cDiaNode* choice_Setup(cDiaNode*& outNode, std::string_view questionIn, bool speakerIsPlayer,
                           cCharacterData* speakerOverride);
    // Answers hang on the choice node, not after the current node; what follows an answer is its branch.
    // A seventh answer is refused (logged) and null is returned.
    cDiaNode* addChoice(cDiaNode* choiceNodeIn, std::string_view answerIn);
    // An empty or missing label shows "[商店] - 买/卖".
    cDiaNode* addChoice_Shop(cDiaNode* choiceNodeIn, cShopData* shopIn, const std::string* labelOverride);

    // ---- Conditions: false when a source is missing ----
    bool questNotStarted() const;
    bool questStarted() const;
    bool questStartedButNotComplete() const;
    bool questNotComplete() const;
    bool questComplete() const;
    bool questCheck(int stageIdIn) const;
    bool questReached(int stageIdIn) const;
    static bool questNotStarted(const cQuestData* q);
    static bool questStarted(const cQuestData* q);
    static bool questStartedButNotComplete(const cQuestData* q);
    static bool questNotComplete(const cQuestData* q);
    static bool questComplete(const cQuestData* q);
    static bool questCheck(const cQuestData* q, int stageIdIn);
    static bool questReached(const cQuestData* q, int stageIdIn);
    static bool character_HasJustBeenRevived();
    static bool character_SpokenToAlready();
    static bool character_Relationship_LessThan(float valueIn);
    static bool character_IsAtHome();
    static bool character_IsAtWork();
    static bool character_IsAtLeisure();
    static bool character_IsWalking_ToHome();
    static bool character_IsWalking_ToWork();
    static bool character_IsWalking_ToLeisure();
    static bool character_IsWalking_InGeneral();
    static bool item_HasGot(const cItemData* itemIn, int64_t quantityIn);
    static bool skillCheck(const cSkillData* skillIn, int levelIn);
    static bool creature_HasOneInPartyAndAlive();
    static bool card_HasPlayerGotShinyCards(int countIn);
    static bool card_HasPlayerGotShinyCards(int countIn, int& foundOut);
    static bool card_HasWonOverXGames(int countIn, int& wonOut);
    static bool switchCheck(int switchIndexIn);
    static bool stageCurrentlyOn(int levelIndexIn);
    static bool fastTravel_HasMoreThanOneLocaitonBeenDiscovered();
    static bool card_HasBeaten(const cCharacterData* c);
    // Every card player of the place other than `except` has been beaten (true when there is none).
    static bool card_HasBeaten(const cPOIData* place, const cCharacterData* except);

    // ---- Text helpers ----
    static std::string currency();
    static std::string currency(int64_t quantityIn);
    static std::string playerName();
    static std::string characterName();
    static std::string continentName();
    static std::string continentNameZidivudud();

    // ---- The action queue ----
    // Only the runner queues, as it plays a node; a null action is ignored.
    void actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(const cAction::Ptr& actionIn);
    void actionsToProcess_ResetQueued();
    // Runs the queue in order for the dialogue's player; the queue is kept.
    void actionsToProcess_ApplyAllQueuedActions();
    int32_t actionsToProcess_Capacity() const { return static_cast<int32_t>(mActionsToProcess.size()); }
    void reset_AboutToStart();
    void reset_FromNewGame();

    // ---- The tree's arena ----
    // A cleared node; reuses the storage of earlier trees, grows only past the largest tree so far.
    static cDiaNode* node_New();
    // Every node back to the arena (the next dialogue start).
    static void arena_Reset();
    static size_t arena_NodesInUse() { return mArena_Used; }
    static size_t arena_NodesMade() { return mArena.size(); }
    static void resetAllForTest();

private:
    cDiaNode* append(int typeIn);
    inline static std::vector<std::unique_ptr<cDiaNode>> mArena;
    inline static size_t mArena_Used = 0;
};
