/*
 * Builds, copies, saves and loads action records: an action index, two ints, a float, a
 * probability and an optional child action. Apart from the copying crStatusGive, the factories
 * pack their typed arguments into these general fields through make, so what a field means depends
 * on the action index, and code that handles an index must read the layout its factory wrote.
 * Table rows are reduced to their indexes, which lets toSaveString and parseFromString carry a
 * whole chain as plain numbers. Building a record does not perform it.
 */
#include "rules/cAction.h"

#include <stdexcept>

#include "combat/cAbilityData.h"
#include "combat/cElementData.h"
#include "combat/cStatusData.h"
#include "entities/cCharacterData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cActionManager.h"
#include "story/cAchievementData.h"
#include "story/cQuestData.h"

using Ptr = cAction::Ptr;
using AM = cActionManager;

// The second int comes after the child in the parameters, although it is stored beside the first;
// check the order when calling this directly.
cAction::cAction(int actionIndexIn, int customInt1In, float customFloat1, std::shared_ptr<cAction> childActionIn,
                 int customInt2In, float probabilityIn, cEntity* sourceEntityIn)
    : mActionIndex(actionIndexIn), mCustomInt1(customInt1In), mCustomInt2(customInt2In), mCustomFloat1(customFloat1),
      mProbability_(probabilityIn), mChildAction(std::move(childActionIn)), mSourceEntity(sourceEntityIn) {}

// Leaves mSourceEntity as it was. The child is shared with copyIn, not cloned, so a later change
// to that child is seen through both records.
void cAction::set(const cAction& copyIn) {
    mActionIndex = copyIn.mActionIndex;
    mCustomInt1 = copyIn.mCustomInt1;
    mCustomInt2 = copyIn.mCustomInt2;
    mCustomFloat1 = copyIn.mCustomFloat1;
    mChildAction = copyIn.mChildAction;
    mProbability_ = copyIn.mProbability_;
}

namespace {

// Keeps the constructor's parameter order and supplies the defaults the factories lean on: second
// int 0, probability 1 and no source entity.
Ptr make(int index, int int1, float f, Ptr child, int int2 = 0, float probability = 1.0f, cEntity* source = nullptr) {
    return std::make_shared<cAction>(index, int1, f, std::move(child), int2, probability, source);
}

// The HP and element actions keep "show the hit" as 1, so a zeroed record hides nothing by accident.
int showFlag(bool hideGUIFromHit) {
    return hideGUIFromHit ? 0 : 1;
}

// A null row becomes -1, which stays distinct from row 0. The index is read now, so the row must
// already have its final index when the factory is called.
template <class Row> int idOf(const Row* r) {
    return r ? r->mIndexInDatabase : -1;
}
// A record made in advance carries its table index before the quest table registers it, and tables that load
// earlier (item receive actions) name it by that index.
int idOf(const cQuestData* q) {
    // As a non-template exact match, this overload wins over the template above for quest
    // pointers, so crQuest_Set and crQuest_Start use mIndexInArray without asking for it.
    return q ? q->mIndexInArray : -1;
}

} // namespace

// The amount travels in the float and the show flag in the second int; the first int is unused.
// crModHP_Percent has the same layout and differs only in its index.
Ptr cAction::crModHP(float amountIn, bool hideGUIFromHit, Ptr childActionIn) {
    return make(AM::GAME_HPMOD, 0, amountIn, std::move(childActionIn), showFlag(hideGUIFromHit));
}
Ptr cAction::crModHP_Percent(float amountIn, bool hideGUIFromHit, Ptr childActionIn) {
    return make(AM::GAME_HPMOD_PERCENT, 0, amountIn, std::move(childActionIn), showFlag(hideGUIFromHit));
}
Ptr cAction::crModHP_AmountAndPercent(float amountIn, float percentIn, bool hideGUIFromHit, Ptr childActionIn) {
    return make(AM::GAME_HPMOD_AMOUNT_AND_PERCENT, static_cast<int>(amountIn * 100.0f), percentIn,
                std::move(childActionIn), showFlag(hideGUIFromHit));
}
// The MP and SP factories have no show flag, so their second int stays 0; do not read it as a
// request to hide something.
Ptr cAction::crModMP(float amountIn, Ptr childActionIn) {
    return make(AM::GAME_MPMOD, 0, amountIn, std::move(childActionIn));
}
Ptr cAction::crModMP_Percent(float amountIn, Ptr childActionIn) {
    return make(AM::GAME_MPMOD_PERCENT, 0, amountIn, std::move(childActionIn));
}
Ptr cAction::crModSP(float amountIn, Ptr childActionIn) {
    return make(AM::GAME_SPMOD, 0, amountIn, std::move(childActionIn));
}
Ptr cAction::crModSP_Percent(float amountIn, Ptr childActionIn) {
    return make(AM::GAME_SPMOD_PERCENT, 0, amountIn, std::move(childActionIn));
}
// Here the first int is taken by the element's index. The amount is stored with the sign it was
// given, so callers must pass a positive one.
Ptr cAction::cr_Elemental_Hit(const cElementData* elementDataIn, float amountIn_POSITIVE, bool hideGUIFromHit,
                              Ptr childActionIn) {
    return make(AM::GAME_ELEMENT_HIT, idOf(elementDataIn), amountIn_POSITIVE, std::move(childActionIn),
                showFlag(hideGUIFromHit));
}
Ptr cAction::cr_Elemental_Hit_THP_Percent(const cElementData* elementDataIn, float amountIn_POSITIVE,
                                          bool hideGUIFromHit, Ptr childActionIn) {
    return make(AM::GAME_ELEMENT_HIT_THP_PERCENT, idOf(elementDataIn), amountIn_POSITIVE, std::move(childActionIn),
                showFlag(hideGUIFromHit));
}

// Strength goes in the float and the level-difference test in the second int. Of the factories
// that call make, only this one and crStatusGiveAllPlayers set a probability.
Ptr cAction::crStatusGive(const cStatusData* s, float strengthMultIn, float probabilityIn,
                          bool doGenericTestOnLevelDiff_SourceVsTarget, Ptr childActionIn) {
    return make(AM::GAME_STATUS_GIVE, idOf(s), strengthMultIn, std::move(childActionIn),
                doGenericTestOnLevelDiff_SourceVsTarget ? 1 : 0, probabilityIn);
}
Ptr cAction::crStatusGiveAllPlayers(const cStatusData* s, float strengthMultIn, float probabilityIn,
                                    bool doGenericTestOnLevelDiff_SourceVsTarget, Ptr childActionIn) {
    return make(AM::GAME_STATUS_GIVE_ALLPLAYERS, idOf(s), strengthMultIn, std::move(childActionIn),
                doGenericTestOnLevelDiff_SourceVsTarget ? 1 : 0, probabilityIn);
}
// Scales a new copy and leaves copyIn as it was. Strength 2 with a multiplier of 1.5 gives 3, and
// probability 0.5 with 0.5 gives 0.25. The products are not clamped, so 0.8 times 1.5 is stored as
// 1.2.
Ptr cAction::crStatusGive(const cAction& copyIn, float strengthMultIn, float probabilityIn) {
    auto a = std::make_shared<cAction>(copyIn);
    a->mCustomFloat1 *= strengthMultIn;
    a->mProbability_ *= probabilityIn;
    return a;
}
Ptr cAction::crStatusRemove(const cStatusData* s, Ptr childActionIn) {
    return make(AM::GAME_STATUS_REMOVE, idOf(s), 0.0f, std::move(childActionIn));
}

Ptr cAction::crCrystalBean_Fulfil(Ptr childActionIn) {
    return make(AM::GAME_CRYSTALBEAN_LABELONLY, 1, 0.0f, std::move(childActionIn));
}
// Request and fulfil share one action index; the first int tells them apart, 0 here and 1 in
// crDragonWing_Fulfil.
Ptr cAction::crDragonWing_Reqest(Ptr childActionIn) {
    return make(AM::GAME_DRAGONWING, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crDragonWing_Fulfil(Ptr childActionIn) {
    return make(AM::GAME_DRAGONWING, 1, 0.0f, std::move(childActionIn));
}
// Unlike the dragon wing pair, each card game step has its own index, so these records carry
// nothing but the child.
Ptr cAction::crCardGame_StartFulfil(Ptr childActionIn) {
    return make(AM::GAME_CARDGAME_STARTFULFIL, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCardGame_QuitRequest(Ptr childActionIn) {
    return make(AM::GAME_CARDGAME_QUITREQUEST, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCardGame_QuitFulfil(Ptr childActionIn) {
    return make(AM::GAME_CARDGAME_QUITFULFIL, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCardGame_GiveStarterCards(Ptr childActionIn) {
    return make(AM::GAME_CARDGAME_GIVESTARTERCARDS, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCardGame_QuitForfeit(Ptr childActionIn) {
    return make(AM::GAME_CARDGAME_QUITFORFEIT, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crUnlockAchievement(const cAchievementData* ach, Ptr childActionIn) {
    return make(AM::GAME_ACHIEVEMENT_UNLOCK, idOf(ach), 0.0f, std::move(childActionIn));
}
Ptr cAction::crSendAllEntitiesToSameMap(bool includeDeadEntities, Ptr childActionIn) {
    return make(AM::GAME_TELEPORT_SAMEMAP_FULFIL, includeDeadEntities ? 1 : 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crLit(int literatureIndexIn, Ptr childActionIn) {
    return make(AM::GAME_REQUEST_LITERATURE, literatureIndexIn, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCreatePortalPersonal(Ptr childActionIn) {
    return make(AM::GAME_PORTAL_CREATEPERSONAL, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crAbilityCoin_GiveSpecificEntity(int amountIn, Ptr childActionIn) {
    return make(AM::GAME_ABILITY_GIVECOIN, amountIn, 0.0f, std::move(childActionIn));
}
// The only factory that sets a source entity. toSaveString does not write that field, so a record
// read back from a save has lost it.
Ptr cAction::crAbilityCoin_UnlockFulfil(const cAbilityData* ab, cEntity* sourceEntity, Ptr childActionIn) {
    return make(AM::GAME_ABILITY_UNLOCKFULFIL, idOf(ab), 0.0f, std::move(childActionIn), 0, 1.0f, sourceEntity);
}
Ptr cAction::crRevive(float recoverToHP, Ptr childActionIn) {
    return make(AM::GAME_REVIVE, 0, recoverToHP, std::move(childActionIn));
}
Ptr cAction::crSlowMo(float genericTimerMultIn, float playerMultIn, float durationIn, Ptr childActionIn) {
    return make(AM::GAME_SLOWMO_REQUEST, static_cast<int>(genericTimerMultIn * 1000.0f), durationIn,
                std::move(childActionIn), static_cast<int>(playerMultIn * 1000.0f));
}
// The item's index is in the first int and the quantity in the second. crItemTake uses the same
// layout, so the action index alone gives the direction.
Ptr cAction::crItemGive(const cItemData* i, int quantityIn, Ptr childActionIn) {
    return make(AM::GAME_ITEM_GIVE, idOf(i), 0.0f, std::move(childActionIn), quantityIn);
}
Ptr cAction::crItemTake(const cItemData* i, int quantityIn, Ptr childActionIn) {
    return make(AM::GAME_ITEM_TAKE, idOf(i), 0.0f, std::move(childActionIn), quantityIn);
}
Ptr cAction::crUnlockRecipe(const cRecipeData* r, Ptr childActionIn) {
    return make(AM::GAME_RECIPE_UNLOCK, idOf(r), 0.0f, std::move(childActionIn));
}

// The message flag sits in the first int here, but in the second in crSkillExp, where the skill's
// index needs the first. Do not share reading code between the two.
Ptr cAction::crPlayerExp(float amount, bool giveToAllPlayers, bool showMessage, Ptr childActionIn) {
    return make(AM::GAME_EXPERIENCE_GIVE, showMessage ? 1 : 0, amount, std::move(childActionIn),
                giveToAllPlayers ? 1 : 0);
}
Ptr cAction::crGiveAttribute(int attribute, int amount, Ptr childActionIn) {
    return make(AM::GAME_ATTRIBUTE_GIVE, attribute, 0.0f, std::move(childActionIn), amount);
}
Ptr cAction::crSkillExp(const cSkillData* s, float amount, bool showMessage, Ptr childActionIn) {
    return make(AM::GAME_SKILL_EXPERIENCE_GIVE, idOf(s), amount, std::move(childActionIn), showMessage ? 1 : 0);
}

// The sub-ID is carried in the float, which holds whole numbers exactly up to 16,777,216; a larger
// one could come back changed.
Ptr cAction::crQuest_Set(const cQuestData* q, int childSubIDIn, Ptr childActionIn) {
    return make(AM::GAME_QUEST_SET, idOf(q), static_cast<float>(childSubIDIn), std::move(childActionIn));
}
Ptr cAction::crQuest_Start(const cQuestData* q, Ptr childActionIn) {
    return make(AM::GAME_QUEST_START, idOf(q), 0.0f, std::move(childActionIn));
}
Ptr cAction::crChaarcter_ForceSpeakTo(const cCharacterData* c, bool doAsCardGame, Ptr childActionIn) {
    return make(AM::GAME_CHARACTER_FORCESPEAKTO, idOf(c), 0.0f, std::move(childActionIn), doAsCardGame ? 1 : 0);
}
Ptr cAction::crCharacterRelationshipMod(const cCharacterData* c, float modIn, Ptr childActionIn) {
    return make(AM::GAME_CHARACTER_RELATIONSHIP_MOD, idOf(c), modIn, std::move(childActionIn));
}
Ptr cAction::crDialogueChangeSkinNow(int skinIndexIn, Ptr childActionIn) {
    return make(AM::ACTION_DIALOGUEMANAGER_CHANGESKINNOW, skinIndexIn, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCutsceneLoadFulfil(Ptr childActionIn) {
    return make(AM::GAME_CUTSCENE_LOAD, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCutsceneCloseFulfil(Ptr childActionIn) {
    return make(AM::GAME_CUTSCENE_CLOSE, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crCutsceneRequestSimpleID(int idIn, Ptr childActionIn) {
    return make(AM::GAME_CUTSCENE_REQUESTSIMPLEID, idIn, 0.0f, std::move(childActionIn));
}
// Stores the same field as crSwitchLevelTemp; only the action index separates the two kinds of
// switch.
Ptr cAction::crSwitchProcess(int switchIndexIn, Ptr childActionIn) {
    return make(AM::GAME_SWITCH_PROCESSSWITCH, switchIndexIn, 0.0f, std::move(childActionIn));
}
Ptr cAction::crSwitchLevelTemp(int switchIndexIn, Ptr childActionIn) {
    return make(AM::GAME_SWITCH_LEVELTEMP_PROCESS, switchIndexIn, 0.0f, std::move(childActionIn));
}
Ptr cAction::crFastTravel_ShowMapForChoosing(Ptr childActionIn) {
    return make(AM::GAME_FASTTRAVEL_REQUESETSETUP, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crFastTravel_PromptFulfil(int poiIndexIn, Ptr childActionIn) {
    return make(AM::GAME_FASTTRAVEL_PROMPTFULFIL, poiIndexIn, 0.0f, std::move(childActionIn));
}

Ptr cAction::crCreature_AttributeBoost(int attributeIn, Ptr childActionIn) {
    return make(AM::GAME_CREATURE_ATTRIBUTEBOOST, attributeIn, 0.0f, std::move(childActionIn));
}
// Only the request carries the potency. The record from crCreature_MorphStone_Confirm holds no
// value, so its handler has to get the potency elsewhere.
Ptr cAction::crCreature_MorphStone_RequestUse(float potencyIn, Ptr childActionIn) {
    return make(AM::GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM, 0, potencyIn, std::move(childActionIn));
}
Ptr cAction::crCreature_MorphStone_Confirm(Ptr childActionIn) {
    return make(AM::GAME_CREATURE_MORPHSTONE_PROMPTCONFIRMED, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crFishing_GiveUp(Ptr childActionIn) {
    return make(AM::GAME_FISHING_GIVEUPCATCHING_FULFIL, 0, 0.0f, std::move(childActionIn));
}
Ptr cAction::crInteractionLookForNew(Ptr childActionIn) {
    return make(AM::GAME_INTERACTION_LOOKFORNEW, 0, 0.0f, std::move(childActionIn));
}
// The teleport fallback is a 0 or 1 in the first int, and the speed multiplier is in the float.
Ptr cAction::crPathFinding_ToSpawnPoint(bool teleportThereIfCantResolvePath, float speedMultIn, Ptr childActionIn) {
    return make(AM::GAME_PATHFINDING_RETURNTOSPAWNPOINT, teleportThereIfCantResolvePath ? 1 : 0, speedMultIn,
                std::move(childActionIn));
}

// Each record follows a true flag and a false one ends the chain: two actions give true, first,
// true, second, false, and a null action gives just false. The field order must match
// parseFromString. The chain must not loop back on itself, or the writing would not end, nor
// exceed SAVE_MAXCHAINLENGTH, or it could not be read back.
void cAction::toSaveString(const cAction* a, pf::BinaryWriter& writer) {
    for (; a; a = a->mChildAction.get()) {
        writer.writeBool(true);
        writer.writeInt32(a->mActionIndex);
        writer.writeInt32(a->mCustomInt1);
        writer.writeFloat(a->mCustomFloat1);
        writer.writeInt32(a->mCustomInt2);
        writer.writeFloat(a->mProbability_);
    }
    writer.writeBool(false);
}

// Iterative, so a hostile save cannot run the stack out; the chain is linked only once it is whole.
Ptr cAction::parseFromString(pf::BinaryReader& reader) {
    Ptr head;
    cAction* tail = nullptr;
    for (int count = 0; reader.readBool(); ++count) {
        // Tested after the flag and before the record is read, so a chain of exactly the limit
        // passes. With a limit of 3, counts 0 to 2 are read and a fourth true flag throws.
        if (count >= SAVE_MAXCHAINLENGTH) throw std::runtime_error("action chain too long");
        auto a = std::make_shared<cAction>();
        a->mActionIndex = reader.readInt32();
        a->mCustomInt1 = reader.readInt32();
        a->mCustomFloat1 = reader.readFloat();
        a->mCustomInt2 = reader.readInt32();
        a->mProbability_ = reader.readFloat();
        // Taken before the moves below, which leave a empty. The plain pointer stays valid because
        // the record is by then owned by head or by its parent.
        cAction* raw = a.get();
        if (tail)
            tail->mChildAction = std::move(a);
        else
            head = std::move(a);
        tail = raw;
    }
    // Null when the first flag was false, which is what toSaveString writes for no action.
    return head;
}
