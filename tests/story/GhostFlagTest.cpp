// The end-game ghost flag over the whole loaded game: every character of the real table speaks the whispers with
// its own script's shop, a ghost merchant's whispers still offer that shop, and the flag's one-byte block travels
// through a real save file and back.
#include <gtest/gtest.h>

#include "../saves/SaveWorld.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "items/trade/cShopData.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "support/LogCapture.h"

namespace {

using savesfixture::SaveWorld;

class GhostFlag : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    SaveWorld world;
    void TearDown() override {
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
        cDialogueManager::resetAllFromGameExit();
    }
    // The shop answer of the tree the whispers build now, or none.
    static cShopData* whispersShopAnswer() {
        DBDialogueBH::rDeathlyWhispers->dia_Request();
        for (cDiaNode* n = cDia::mDiaNode_Entry; n; n = n->mDiaNode_Next)
            if (n->mType == cDiaNode::TYPE_CHOICE)
                for (int i = 0; i < n->mDiaNode_ChoicesTotal; ++i)
                    if (cDiaNode* a = n->getChoiceSafe(i); a && a->mType == cDiaNode::TYPE_SHOP) return a->mShopData;
        return nullptr;
    }
};

TEST_F(GhostFlag, EveryCharacterOfTheTableSpeaksTheWhispersAndAGhostMerchantStillSells) {
    SaveWorld::newGame();
    ASSERT_NE(DBDialogueBH::rDeathlyWhispers, nullptr);
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = true;
    int ghosts = 0, merchants = 0;
    for (int row = 0; row < DBCharacter::mTotal; ++row) {
        cCharacterData* c = DBCharacter::getSafe(row);
        if (!c) continue;
        SCOPED_TRACE(c->mName);
        const bool excepted = c == DBCharacterBH::rSireOfDeath || c == DBCharacterBH::rRudira_Spirit_GhostAtEndgame;
        EXPECT_EQ(cGameChangerBH::character_ShouldBeEndGameGhost(c), !excepted);
        cGameChanger::dialogue_ReqestFromInteraction(nullptr, c, nullptr);
        if (excepted) {
            EXPECT_EQ(cDialogueManager::mDia_Requested, c->mDialogue);
            continue;
        }
        ghosts++;
        ASSERT_EQ(cDialogueManager::mDia_Requested, DBDialogueBH::rDeathlyWhispers);
        cShopData* own = c->mDialogue ? c->mDialogue->mShopRelated : nullptr;
        EXPECT_EQ(DBDialogueBH::rDeathlyWhispers->mShopRelated, own);
        // A ghost keeps its shop at work only.
        const int was = c->mScheduleState_Current;
        c->mScheduleState_Current = 3;
        EXPECT_EQ(whispersShopAnswer(), own);
        c->mScheduleState_Current = was;
        merchants += own != nullptr;
    }
    EXPECT_GE(ghosts, 21);
    // The feast maker keeps a stall: at least one ghost still sells.
    EXPECT_GE(merchants, 1);
    ASSERT_NE(DBCharacterBH::rLorwyck_FeastMaker->mDialogue, nullptr);
    EXPECT_NE(DBCharacterBH::rLorwyck_FeastMaker->mDialogue->mShopRelated, nullptr);
    // The flag off: everyone speaks their own script again.
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
    cGameChanger::dialogue_ReqestFromInteraction(nullptr, DBCharacterBH::rLorwyck_FeastMaker, nullptr);
    EXPECT_EQ(cDialogueManager::mDia_Requested, DBCharacterBH::rLorwyck_FeastMaker->mDialogue);
}

TEST_F(GhostFlag, TheFlagTravelsThroughTheSaveFile) {
    for (bool ghosts : {true, false}) {
        SCOPED_TRACE(ghosts);
        SaveWorld::newGame();
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = ghosts;
        const std::vector<uint8_t> saved = SaveWorld::bytes();
        ASSERT_FALSE(saved.empty());
        // Another game in between sets the flag the other way.
        SaveWorld::newGame();
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = !ghosts;
        ASSERT_TRUE(SaveWorld::loadBytes(saved));
        EXPECT_EQ(cGameChangerBH::mGameBool_CharactersShouldBeGhosts, ghosts);
        EXPECT_EQ(SaveWorld::bytes(), saved);
    }
}

} // namespace
