/*
 * Checks that the factory functions of cAction put their arguments into the right fields, and that
 * a chain of actions survives a round trip through bytes. A table pairs each factory with the
 * fields it must give, using database rows whose ids all differ. The copying functions are
 * compared on what they scale, share and keep. The save tests write a chain as flat records, one
 * for each action and then a closing zero, and read it back, also from streams that are cut short
 * or never close.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/cAbilityData.h"
#include "combat/cElementData.h"
#include "combat/cStatusData.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/cAchievementData.h"
#include "story/cQuestData.h"

namespace {

using AM = cActionManager;

// One factory call and the fields expected from it. make takes the child, so the test can pass the
// same one to each factory and look for it afterwards.
struct FactoryCase {
    const char* name;
    std::function<cAction::Ptr(cAction::Ptr)> make;
    int index, int1, int2;
    float f, probability;
};

// Works for rows that can be returned by value. Only the id is set, which is enough because the
// actions carry the id and not the row.
template <class Row> Row rowWithId(int id) {
    Row r;
    r.mIndexInDatabase = id;
    return r;
}

const cElementData kFire = rowWithId<cElementData>(2);
const cStatusData kStatus = rowWithId<cStatusData>(5);
const cAchievementData kAch = rowWithId<cAchievementData>(9);
const cAbilityData kAbility = rowWithId<cAbilityData>(11);
// Item rows own their craft and fishing parts, so they are made in place rather than copied.
const cItemData& itemRow13() {
    // Built on the first call and kept until the program ends, so the reference kItem stays valid.
    // A later call writes the id again, with the same value.
    static cItemData row;
    row.mIndexInDatabase = 13;
    return row;
}
const cItemData& kItem = itemRow13();
const cRecipeData kRecipe = rowWithId<cRecipeData>(17);
const cSkillData kSkill = rowWithId<cSkillData>(19);
const cQuestData& questRow23() {
    static cQuestData row;
    // A registered record: its table index and its running number agree.
    row.mIndexInArray = row.mQuestIndexInDatabase = 23;
    return row;
}
const cQuestData& kQuest = questRow23();
const cCharacterData kCharacter = rowWithId<cCharacterData>(29);

using P = cAction::Ptr;
// Expected values follow the order index, int1, int2, float, probability. Fractions put into an
// integer are cut toward zero: 12.345 becomes 1234 hundredths and -12.345 becomes -1234, while
// 0.3337 becomes 333 thousandths. The flag of the HP and element factories is stored turned round,
// so false gives int2 1 and true gives 0. crPlayerExp puts its first flag into int2 and its second
// into int1. In this table only the status-giving factories set a probability; the rest leave it
// at 1.
const std::vector<FactoryCase> kFactories = {
    {"crModHP", [](P c) { return cAction::crModHP(-4.5f, false, c); }, AM::GAME_HPMOD, 0, 1, -4.5f, 1},
    {"crModHP hidden", [](P c) { return cAction::crModHP(4.5f, true, c); }, AM::GAME_HPMOD, 0, 0, 4.5f, 1},
    {"crModHP_Percent", [](P c) { return cAction::crModHP_Percent(0.25f, false, c); }, AM::GAME_HPMOD_PERCENT, 0, 1,
     0.25f, 1},
    {"crModHP_AmountAndPercent", [](P c) { return cAction::crModHP_AmountAndPercent(12.345f, 0.1f, false, c); },
     AM::GAME_HPMOD_AMOUNT_AND_PERCENT, 1234, 1, 0.1f, 1},
    {"crModHP_AmountAndPercent negative", [](P c) { return cAction::crModHP_AmountAndPercent(-12.345f, 0, true, c); },
     AM::GAME_HPMOD_AMOUNT_AND_PERCENT, -1234, 0, 0, 1},
    {"crModMP", [](P c) { return cAction::crModMP(7, c); }, AM::GAME_MPMOD, 0, 0, 7, 1},
    {"crModMP_Percent", [](P c) { return cAction::crModMP_Percent(0.5f, c); }, AM::GAME_MPMOD_PERCENT, 0, 0, 0.5f, 1},
    {"crModSP", [](P c) { return cAction::crModSP(8, c); }, AM::GAME_SPMOD, 0, 0, 8, 1},
    {"crModSP_Percent", [](P c) { return cAction::crModSP_Percent(0.6f, c); }, AM::GAME_SPMOD_PERCENT, 0, 0, 0.6f, 1},
    {"cr_Elemental_Hit", [](P c) { return cAction::cr_Elemental_Hit(&kFire, 30, false, c); }, AM::GAME_ELEMENT_HIT, 2,
     1, 30, 1},
    {"cr_Elemental_Hit_THP_Percent", [](P c) { return cAction::cr_Elemental_Hit_THP_Percent(&kFire, 0.1f, true, c); },
     AM::GAME_ELEMENT_HIT_THP_PERCENT, 2, 0, 0.1f, 1},
    {"crStatusGive", [](P c) { return cAction::crStatusGive(&kStatus, 2, 0.5f, true, c); }, AM::GAME_STATUS_GIVE, 5, 1,
     2, 0.5f},
    {"crStatusGiveAllPlayers", [](P c) { return cAction::crStatusGiveAllPlayers(&kStatus, 3, 0.25f, false, c); },
     AM::GAME_STATUS_GIVE_ALLPLAYERS, 5, 0, 3, 0.25f},
    {"crStatusRemove", [](P c) { return cAction::crStatusRemove(&kStatus, c); }, AM::GAME_STATUS_REMOVE, 5, 0, 0, 1},
    {"crCrystalBean_Fulfil", [](P c) { return cAction::crCrystalBean_Fulfil(c); }, AM::GAME_CRYSTALBEAN_LABELONLY, 1, 0,
     0, 1},
    {"crDragonWing_Reqest", [](P c) { return cAction::crDragonWing_Reqest(c); }, AM::GAME_DRAGONWING, 0, 0, 0, 1},
    {"crDragonWing_Fulfil", [](P c) { return cAction::crDragonWing_Fulfil(c); }, AM::GAME_DRAGONWING, 1, 0, 0, 1},
    {"crCardGame_StartFulfil", [](P c) { return cAction::crCardGame_StartFulfil(c); }, AM::GAME_CARDGAME_STARTFULFIL, 0,
     0, 0, 1},
    {"crCardGame_QuitRequest", [](P c) { return cAction::crCardGame_QuitRequest(c); }, AM::GAME_CARDGAME_QUITREQUEST, 0,
     0, 0, 1},
    {"crCardGame_QuitFulfil", [](P c) { return cAction::crCardGame_QuitFulfil(c); }, AM::GAME_CARDGAME_QUITFULFIL, 0, 0,
     0, 1},
    {"crCardGame_GiveStarterCards", [](P c) { return cAction::crCardGame_GiveStarterCards(c); },
     AM::GAME_CARDGAME_GIVESTARTERCARDS, 0, 0, 0, 1},
    {"crCardGame_QuitForfeit", [](P c) { return cAction::crCardGame_QuitForfeit(c); }, AM::GAME_CARDGAME_QUITFORFEIT, 0,
     0, 0, 1},
    {"crUnlockAchievement", [](P c) { return cAction::crUnlockAchievement(&kAch, c); }, AM::GAME_ACHIEVEMENT_UNLOCK, 9,
     0, 0, 1},
    {"crSendAllEntitiesToSameMap", [](P c) { return cAction::crSendAllEntitiesToSameMap(true, c); },
     AM::GAME_TELEPORT_SAMEMAP_FULFIL, 1, 0, 0, 1},
    {"crLit", [](P c) { return cAction::crLit(4, c); }, AM::GAME_REQUEST_LITERATURE, 4, 0, 0, 1},
    {"crCreatePortalPersonal", [](P c) { return cAction::crCreatePortalPersonal(c); }, AM::GAME_PORTAL_CREATEPERSONAL,
     0, 0, 0, 1},
    {"crAbilityCoin_GiveSpecificEntity", [](P c) { return cAction::crAbilityCoin_GiveSpecificEntity(3, c); },
     AM::GAME_ABILITY_GIVECOIN, 3, 0, 0, 1},
    {"crRevive", [](P c) { return cAction::crRevive(0.5f, c); }, AM::GAME_REVIVE, 0, 0, 0.5f, 1},
    {"crSlowMo", [](P c) { return cAction::crSlowMo(0.3337f, 0.6669f, 2.5f, c); }, AM::GAME_SLOWMO_REQUEST, 333, 666,
     2.5f, 1},
    {"crItemGive", [](P c) { return cAction::crItemGive(&kItem, 6, c); }, AM::GAME_ITEM_GIVE, 13, 6, 0, 1},
    {"crItemTake", [](P c) { return cAction::crItemTake(&kItem, 2, c); }, AM::GAME_ITEM_TAKE, 13, 2, 0, 1},
    {"crUnlockRecipe", [](P c) { return cAction::crUnlockRecipe(&kRecipe, c); }, AM::GAME_RECIPE_UNLOCK, 17, 0, 0, 1},
    {"crPlayerExp", [](P c) { return cAction::crPlayerExp(50, true, false, c); }, AM::GAME_EXPERIENCE_GIVE, 0, 1, 50,
     1},
    {"crPlayerExp message", [](P c) { return cAction::crPlayerExp(5, false, true, c); }, AM::GAME_EXPERIENCE_GIVE, 1, 0,
     5, 1},
    {"crGiveAttribute", [](P c) { return cAction::crGiveAttribute(3, 2, c); }, AM::GAME_ATTRIBUTE_GIVE, 3, 2, 0, 1},
    {"crSkillExp", [](P c) { return cAction::crSkillExp(&kSkill, 40, true, c); }, AM::GAME_SKILL_EXPERIENCE_GIVE, 19, 1,
     40, 1},
    {"crQuest_Set", [](P c) { return cAction::crQuest_Set(&kQuest, 7, c); }, AM::GAME_QUEST_SET, 23, 0, 7, 1},
    {"crQuest_Start", [](P c) { return cAction::crQuest_Start(&kQuest, c); }, AM::GAME_QUEST_START, 23, 0, 0, 1},
    {"crChaarcter_ForceSpeakTo", [](P c) { return cAction::crChaarcter_ForceSpeakTo(&kCharacter, true, c); },
     AM::GAME_CHARACTER_FORCESPEAKTO, 29, 1, 0, 1},
    {"crCharacterRelationshipMod", [](P c) { return cAction::crCharacterRelationshipMod(&kCharacter, -0.1f, c); },
     AM::GAME_CHARACTER_RELATIONSHIP_MOD, 29, 0, -0.1f, 1},
    {"crDialogueChangeSkinNow", [](P c) { return cAction::crDialogueChangeSkinNow(2, c); },
     AM::ACTION_DIALOGUEMANAGER_CHANGESKINNOW, 2, 0, 0, 1},
    {"crCutsceneLoadFulfil", [](P c) { return cAction::crCutsceneLoadFulfil(c); }, AM::GAME_CUTSCENE_LOAD, 0, 0, 0, 1},
    {"crCutsceneCloseFulfil", [](P c) { return cAction::crCutsceneCloseFulfil(c); }, AM::GAME_CUTSCENE_CLOSE, 0, 0, 0,
     1},
    {"crCutsceneRequestSimpleID", [](P c) { return cAction::crCutsceneRequestSimpleID(42, c); },
     AM::GAME_CUTSCENE_REQUESTSIMPLEID, 42, 0, 0, 1},
    {"crSwitchProcess", [](P c) { return cAction::crSwitchProcess(8, c); }, AM::GAME_SWITCH_PROCESSSWITCH, 8, 0, 0, 1},
    {"crSwitchLevelTemp", [](P c) { return cAction::crSwitchLevelTemp(3, c); }, AM::GAME_SWITCH_LEVELTEMP_PROCESS, 3, 0,
     0, 1},
    {"crFastTravel_ShowMapForChoosing", [](P c) { return cAction::crFastTravel_ShowMapForChoosing(c); },
     AM::GAME_FASTTRAVEL_REQUESETSETUP, 0, 0, 0, 1},
    {"crFastTravel_PromptFulfil", [](P c) { return cAction::crFastTravel_PromptFulfil(12, c); },
     AM::GAME_FASTTRAVEL_PROMPTFULFIL, 12, 0, 0, 1},
    {"crCreature_AttributeBoost", [](P c) { return cAction::crCreature_AttributeBoost(4, c); },
     AM::GAME_CREATURE_ATTRIBUTEBOOST, 4, 0, 0, 1},
    {"crCreature_MorphStone_RequestUse", [](P c) { return cAction::crCreature_MorphStone_RequestUse(1.5f, c); },
     AM::GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM, 0, 0, 1.5f, 1},
    {"crCreature_MorphStone_Confirm", [](P c) { return cAction::crCreature_MorphStone_Confirm(c); },
     AM::GAME_CREATURE_MORPHSTONE_PROMPTCONFIRMED, 0, 0, 0, 1},
    {"crFishing_GiveUp", [](P c) { return cAction::crFishing_GiveUp(c); }, AM::GAME_FISHING_GIVEUPCATCHING_FULFIL, 0, 0,
     0, 1},
    {"crInteractionLookForNew", [](P c) { return cAction::crInteractionLookForNew(c); },
     AM::GAME_INTERACTION_LOOKFORNEW, 0, 0, 0, 1},
    {"crPathFinding_ToSpawnPoint", [](P c) { return cAction::crPathFinding_ToSpawnPoint(true, 1.5f, c); },
     AM::GAME_PATHFINDING_RETURNTOSPAWNPOINT, 1, 0, 1.5f, 1},
};

// Accepts null too, in which case only the closing zero is written.
std::vector<uint8_t> save(const cAction* a) {
    pf::BinaryWriter w;
    cAction::toSaveString(a, w);
    return w.take();
}

} // namespace

TEST(ActionRecord, EveryFactoryGivesItsIndexAndFieldsAndKeepsTheChild) {
    // One child serves all cases, since the actions share it by pointer. The check below compares
    // addresses, so a factory that dropped or cloned it would fail.
    auto child = cAction::crModMP(1, nullptr);
    for (const FactoryCase& c : kFactories) {
        SCOPED_TRACE(c.name);
        auto a = c.make(child);
        EXPECT_EQ(a->mActionIndex, c.index);
        EXPECT_EQ(a->mCustomInt1, c.int1);
        EXPECT_EQ(a->mCustomInt2, c.int2);
        EXPECT_FLOAT_EQ(a->mCustomFloat1, c.f);
        EXPECT_FLOAT_EQ(a->mProbability_, c.probability);
        EXPECT_EQ(a->mChildAction, child);
        EXPECT_EQ(a->mSourceEntity, nullptr);
    }
}

// Unlike the factories in the table, this one takes an entity and keeps its address, so the entity
// has to outlive any use of that pointer.
TEST(ActionRecord, AbilityUnlockCarriesItsSourceEntity) {
    cEntity caster;
    auto a = cAction::crAbilityCoin_UnlockFulfil(&kAbility, &caster, nullptr);
    EXPECT_EQ(a->mActionIndex, AM::GAME_ABILITY_UNLOCKFULFIL);
    EXPECT_EQ(a->mCustomInt1, 11);
    EXPECT_EQ(a->mSourceEntity, &caster);
}

// This overload takes an existing action and two factors, one for the float and one for the
// probability: 2 times 1.5 gives 3, and 0.8 times 0.5 gives 0.4.
TEST(ActionRecord, CopyingStatusGiveScalesTheCopyAndLeavesTheOriginal) {
    auto child = cAction::crModHP(1, false, nullptr);
    auto original = cAction::crStatusGive(&kStatus, 2, 0.8f, true, child);
    auto copy = cAction::crStatusGive(*original, 1.5f, 0.5f);
    EXPECT_EQ(copy->mActionIndex, AM::GAME_STATUS_GIVE);
    EXPECT_FLOAT_EQ(copy->mCustomFloat1, 3.0f);
    EXPECT_FLOAT_EQ(copy->mProbability_, 0.4f);
    // Shared, not cloned, so a change made to the child through either action would show in both.
    EXPECT_EQ(copy->mChildAction, child) << "copies share the child chain";
    EXPECT_FLOAT_EQ(original->mCustomFloat1, 2.0f);
    EXPECT_FLOAT_EQ(original->mProbability_, 0.8f);
}

TEST(ActionRecord, SetKeepsTheTargetsSourceWhileTheCopyConstructorCopiesIt) {
    cEntity mine, theirs;
    auto child = cAction::crModMP(1, nullptr);
    // Each field differs from the one in to, so the checks below would notice any field that set
    // left out.
    cAction from(AM::GAME_MPMOD, 3, 4.5f, child, 6, 0.7f, &theirs);
    cAction to(AM::GAME_SPMOD, 0, 0, nullptr, 0, 1, &mine);
    to.set(from);
    EXPECT_EQ(to.mActionIndex, AM::GAME_MPMOD);
    EXPECT_EQ(to.mCustomInt1, 3);
    EXPECT_EQ(to.mCustomInt2, 6);
    EXPECT_FLOAT_EQ(to.mCustomFloat1, 4.5f);
    EXPECT_FLOAT_EQ(to.mProbability_, 0.7f);
    EXPECT_EQ(to.mChildAction, child);
    // set replaces the contents but not the owner, so an action can take on another's index,
    // values and child and still act for its own entity.
    EXPECT_EQ(to.mSourceEntity, &mine);
    cAction copied(from);
    EXPECT_EQ(copied.mSourceEntity, &theirs);
    EXPECT_EQ(copied.mChildAction, child);
}

TEST(ActionChainSave, ThreeActionsAreThreeRecordsOfTwentyOneBytesAndAClosingZero) {
    auto chain = std::make_shared<cAction>(
        564, -7, 1.5f, cAction::crModMP(2, cAction::crSlowMo(0.5f, 0.25f, 3, nullptr)), 1, 0.75f, nullptr);
    const std::vector<uint8_t> bytes = save(chain.get());
    ASSERT_EQ(bytes.size(), 64u);

    // The head record, field by field.
    pf::BinaryWriter want;
    // True says that a record follows. The stored order is index, int1, float, int2, probability,
    // with the float between the two integers; changing that order would make bytes already
    // written read back into the wrong fields.
    want.writeBool(true);
    want.writeInt32(564);
    want.writeInt32(-7);
    want.writeFloat(1.5f);
    want.writeInt32(1);
    want.writeFloat(0.75f);
    // One byte for the flag and five fields of four bytes: 1 + 20 = 21. The source has no place in
    // the record.
    ASSERT_EQ(want.size(), 21u);
    EXPECT_TRUE(std::equal(want.bytes().begin(), want.bytes().end(), bytes.begin()));
    // Bytes 21 and 42 are the flags of the second and third records, and byte 63 is the closing
    // zero where a fourth flag would be.
    EXPECT_EQ(bytes[21], 1);
    EXPECT_EQ(bytes[42], 1);
    EXPECT_EQ(bytes[63], 0);

    cEntity source;
    chain->mSourceEntity = &source;
    pf::BinaryReader r(bytes);
    auto back = cAction::parseFromString(r);
    // The reader must also consume the closing zero, so that data stored after a chain starts at
    // the right place.
    EXPECT_TRUE(r.atEnd());
    std::vector<const cAction*> original, loaded;
    for (const cAction* a = chain.get(); a; a = a->mChildAction.get())
        original.push_back(a);
    for (const cAction* a = back.get(); a; a = a->mChildAction.get())
        loaded.push_back(a);
    ASSERT_EQ(loaded.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded[i]->mActionIndex, original[i]->mActionIndex);
        EXPECT_EQ(loaded[i]->mCustomInt1, original[i]->mCustomInt1);
        EXPECT_EQ(loaded[i]->mCustomInt2, original[i]->mCustomInt2);
        EXPECT_FLOAT_EQ(loaded[i]->mCustomFloat1, original[i]->mCustomFloat1);
        EXPECT_FLOAT_EQ(loaded[i]->mProbability_, original[i]->mProbability_);
        EXPECT_EQ(loaded[i]->mSourceEntity, nullptr) << "sources are never saved";
    }
}

// No action is a valid thing to save: a null pointer writes just the stop flag, and reading that
// gives null back without an error.
TEST(ActionChainSave, AnEmptyChainIsOneZeroByte) {
    EXPECT_EQ(save(nullptr), (std::vector<uint8_t>{0}));
    pf::BinaryReader r(std::vector<uint8_t>{0});
    EXPECT_EQ(cAction::parseFromString(r), nullptr);
}

// Two records make 43 bytes, so the cuts run from 0 to 42. Cut 0 is an empty stream, cut 21 ends
// exactly after the first record, and cut 42 lacks only the last byte. Each must throw, so a chain
// is never taken as finished without its closing zero.
TEST(ActionChainSave, AStreamCutShortAnywhereFails) {
    auto chain = cAction::crModHP(5, false, cAction::crModMP(2, nullptr));
    const std::vector<uint8_t> bytes = save(chain.get());
    // Every cut, including one that drops only the closing zero.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        pf::BinaryReader r(part);
        EXPECT_THROW(cAction::parseFromString(r), std::runtime_error);
    }
}

TEST(ActionChainSave, ReadsLongChainsWithoutRecursionButStopsPastTheCap) {
    // Each new action takes the previous head as its child, so the last one built is on the
    // outside; n of 0 gives a null chain.
    auto chainOf = [](int n) {
        cAction::Ptr head;
        for (int i = 0; i < n; ++i)
            head = cAction::crModHP(static_cast<float>(i), false, head);
        return head;
    };
    {
        // A chain of exactly the allowed length must still load, which pins the limit as
        // inclusive.
        const auto bytes = save(chainOf(cAction::SAVE_MAXCHAINLENGTH).get());
        pf::BinaryReader r(bytes);
        int n = 0;
        // Moving a to its child releases the parent while a already holds the child, so the links
        // are freed one at a time and not as one deep nest of destructors.
        for (auto a = cAction::parseFromString(r); a; a = a->mChildAction)
            ++n;
        EXPECT_EQ(n, cAction::SAVE_MAXCHAINLENGTH);
    }
    // A garbled stream that says "one more" a hundred thousand times.
    std::vector<uint8_t> endless;
    for (int i = 0; i < 100000; ++i) {
        // Each turn adds one whole record of 21 bytes, a flag and 20 zero bytes of fields. The
        // reader therefore stays in step and meets another true flag after each record, through
        // 2,100,000 bytes without a closing zero.
        endless.push_back(1);
        endless.insert(endless.end(), 20, 0);
    }
    pf::BinaryReader r(endless);
    EXPECT_THROW(cAction::parseFromString(r), std::runtime_error);
}
