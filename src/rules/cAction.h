#pragma once

#include <memory>

class cAbilityData;
class cAchievementData;
class cCharacterData;
class cElementData;
class cEntity;
class cItemData;
class cQuestData;
class cRecipeData;
class cSkillData;
class cStatusData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// An action record: what cActionManager::processAction runs when a button, a fade, a dialogue, a
// status tick or a rule asks for it. The index names the rule step; the custom values are its
// arguments; a child chain runs before the action itself. Holders share actions (running one never
// changes it), and a copy shares the child chain of its original. Saved as a chain.
class cAction {
public:
    // A saved chain longer than this is garbage, not content: reading stops there.
    static constexpr int SAVE_MAXCHAINLENGTH = 64;

    int mActionIndex = 0;
    int mCustomInt1 = 0;
    int mCustomInt2 = 0;
    float mCustomFloat1 = 0.0f;
    // Below 1 the action is rolled before it runs.
    float mProbability_ = 1.0f;
    std::shared_ptr<cAction> mChildAction;
    // Never saved.
    cEntity* mSourceEntity = nullptr;

    cAction() = default;
    cAction(int actionIndexIn, int customInt1In, float customFloat1, std::shared_ptr<cAction> childActionIn,
            int customInt2In, float probabilityIn, cEntity* sourceEntityIn);
    // All seven fields; the child chain is shared.
    cAction(const cAction& copyIn) = default;
    cAction& operator=(const cAction&) = delete;

    // Everything but the source entity, which stays as it was.
    void set(const cAction& copyIn);

    using Ptr = std::shared_ptr<cAction>;

    // ---- Health, mana, stamina, elements ----
    static Ptr crModHP(float amountIn, bool hideGUIFromHit, Ptr childActionIn);
    static Ptr crModHP_Percent(float amountIn, bool hideGUIFromHit, Ptr childActionIn);
    // The flat part is kept in hundredths, truncated towards zero.
    static Ptr crModHP_AmountAndPercent(float amountIn, float percentIn, bool hideGUIFromHit, Ptr childActionIn);
    static Ptr crModMP(float amountIn, Ptr childActionIn);
    static Ptr crModMP_Percent(float amountIn, Ptr childActionIn);
    static Ptr crModSP(float amountIn, Ptr childActionIn);
    static Ptr crModSP_Percent(float amountIn, Ptr childActionIn);
    static Ptr cr_Elemental_Hit(const cElementData* elementDataIn, float amountIn_POSITIVE, bool hideGUIFromHit,
                                Ptr childActionIn);
    static Ptr cr_Elemental_Hit_THP_Percent(const cElementData* elementDataIn, float amountIn_POSITIVE,
                                            bool hideGUIFromHit, Ptr childActionIn);

    // ---- Statuses ----
    static Ptr crStatusGive(const cStatusData* s, float strengthMultIn, float probabilityIn,
                            bool doGenericTestOnLevelDiff_SourceVsTarget, Ptr childActionIn);
    static Ptr crStatusGiveAllPlayers(const cStatusData* s, float strengthMultIn, float probabilityIn,
                                      bool doGenericTestOnLevelDiff_SourceVsTarget, Ptr childActionIn);
    // A copy of copyIn with its strength and its chance scaled; copyIn itself is left alone.
    static Ptr crStatusGive(const cAction& copyIn, float strengthMultIn, float probabilityIn);
    static Ptr crStatusRemove(const cStatusData* s, Ptr childActionIn);

    // ---- Items, travel, minigames ----
    static Ptr crCrystalBean_Fulfil(Ptr childActionIn);
    static Ptr crDragonWing_Reqest(Ptr childActionIn);
    static Ptr crDragonWing_Fulfil(Ptr childActionIn);
    static Ptr crCardGame_StartFulfil(Ptr childActionIn);
    static Ptr crCardGame_QuitRequest(Ptr childActionIn);
    static Ptr crCardGame_QuitFulfil(Ptr childActionIn);
    static Ptr crCardGame_GiveStarterCards(Ptr childActionIn);
    static Ptr crCardGame_QuitForfeit(Ptr childActionIn);
    static Ptr crUnlockAchievement(const cAchievementData* ach, Ptr childActionIn);
    static Ptr crSendAllEntitiesToSameMap(bool includeDeadEntities, Ptr childActionIn);
    static Ptr crLit(int literatureIndexIn, Ptr childActionIn);
    static Ptr crCreatePortalPersonal(Ptr childActionIn);
    static Ptr crAbilityCoin_GiveSpecificEntity(int amountIn, Ptr childActionIn);
    static Ptr crAbilityCoin_UnlockFulfil(const cAbilityData* ab, cEntity* sourceEntity, Ptr childActionIn);
    static Ptr crRevive(float recoverToHP, Ptr childActionIn);
    // Both timer factors are kept in thousandths, truncated.
    static Ptr crSlowMo(float genericTimerMultIn, float playerMultIn, float durationIn, Ptr childActionIn);
    static Ptr crItemGive(const cItemData* i, int quantityIn, Ptr childActionIn);
    static Ptr crItemTake(const cItemData* i, int quantityIn, Ptr childActionIn);
    static Ptr crUnlockRecipe(const cRecipeData* r, Ptr childActionIn);

    // ---- Progression ----
    static Ptr crPlayerExp(float amount, bool giveToAllPlayers, bool showMessage, Ptr childActionIn);
    static Ptr crGiveAttribute(int attribute, int amount, Ptr childActionIn);
    static Ptr crSkillExp(const cSkillData* s, float amount, bool showMessage, Ptr childActionIn);

    // ---- Story ----
    static Ptr crQuest_Set(const cQuestData* q, int childSubIDIn, Ptr childActionIn);
    static Ptr crQuest_Start(const cQuestData* q, Ptr childActionIn);
    static Ptr crChaarcter_ForceSpeakTo(const cCharacterData* c, bool doAsCardGame, Ptr childActionIn);
    static Ptr crCharacterRelationshipMod(const cCharacterData* c, float modIn, Ptr childActionIn);
    static Ptr crDialogueChangeSkinNow(int skinIndexIn, Ptr childActionIn);
    static Ptr crCutsceneLoadFulfil(Ptr childActionIn);
    static Ptr crCutsceneCloseFulfil(Ptr childActionIn);
    static Ptr crCutsceneRequestSimpleID(int idIn, Ptr childActionIn);
    static Ptr crSwitchProcess(int switchIndexIn, Ptr childActionIn);
    static Ptr crSwitchLevelTemp(int switchIndexIn, Ptr childActionIn);
    static Ptr crFastTravel_ShowMapForChoosing(Ptr childActionIn);
    static Ptr crFastTravel_PromptFulfil(int poiIndexIn, Ptr childActionIn);

    // ---- Creatures, fishing, interaction, paths ----
    static Ptr crCreature_AttributeBoost(int attributeIn, Ptr childActionIn);
    static Ptr crCreature_MorphStone_RequestUse(float potencyIn, Ptr childActionIn);
    static Ptr crCreature_MorphStone_Confirm(Ptr childActionIn);
    static Ptr crFishing_GiveUp(Ptr childActionIn);
    static Ptr crInteractionLookForNew(Ptr childActionIn);
    static Ptr crPathFinding_ToSpawnPoint(bool teleportThereIfCantResolvePath, float speedMultIn, Ptr childActionIn);

    // ---- Save form ----
    // Writes the chain that starts at a (none: the single byte 0).
    static void toSaveString(const cAction* a, pf::BinaryWriter& writer);
    // Reads one chain and returns its first action (none for an empty chain). Throws the reader's
    // end-of-data failure, or "action chain too long" past SAVE_MAXCHAINLENGTH actions; the record
    // reader that called it catches.
    static Ptr parseFromString(pf::BinaryReader& reader);
};
