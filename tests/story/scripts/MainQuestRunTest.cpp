// The main quest in the running game: Ghenril's send-off gives its gold and starts the quest when the
// talk ends; a card challenge on him (a deck holder of Ashwick) with no cards sells the starter cards and opens
// the table with them; the king's audience is opened by the interact key beside him and read to
// its end, answering that the player cannot be the hero; its sent-away event gives its package in one box while
// the quest moves to stage 4 and the north gate's switch turns. Screenshots of the audience's question and the
// package box are left for a person to look at. Further along the road Estelene, Rasirth and Senrilh each send the
// player on a stage from their homes, with the stage's supplies, and after Rudira's death the king's turn ends in the
// ghost state with the Sire waiting in his arena.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cWindow_Inventory_Other.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/QuestStage.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap_BossArenas.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cMapPosition.h"

namespace {

using testsupport::runNewGameAt;

TEST(MainQuestRun, GhenrilsSendOffAnsweredAtOnceGivesItsGoldAndStartsTheQuest) {
    // Below Ghenril (389, 607): E opens his talk; the reader answers that the player goes at once.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string confident(cLanguageDia::get("Ghenril.Start.AnswerA"));
    int64_t lastStep = 0, goldBefore = -1, gold = -1, choiceSeen = -1;
    bool talked = false, shot = false, started = false;
    const int rc = runNewGameAt(389.5f, 608.3f, 2600, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        const int64_t now = e->mInventory->getQuantity(DBItemBH::rGold);
        if (f == 390) goldBefore = now;
        talked = talked || cDialogueManager::isActive();
        // The question stays up a moment for its picture before the reader answers.
        if (!shot && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("ghenril_sendoff_choice.png"));
            shot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, confident, 12);
        gold = now;
        started = cDia::questCheck(DBQuestBH::rMainQuest, 0);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Ghenril opened no dialogue";
    EXPECT_TRUE(shot) << "the send-off never reached its question";
    // The gift comes with the send-off's last event and the quest with the end of the talk right after it (the
    // headless tables tell the two apart); here both are in place, once.
    EXPECT_TRUE(started);
    EXPECT_EQ(gold - goldBefore, 350);
}

TEST(MainQuestRun, AChallengeWithNoCardsSellsTheStarterCardsAndTheTableOpensWithThem) {
    // Below Ghenril, who holds a deck: F challenges him; the reader accepts the offer.
    const std::string inputs = "400 key down F\n404 key up F\n";
    const std::string accept(cLanguageDia::get("CardGeneric.Offer.Accept"));
    int64_t lastStep = 0;
    int cardsBefore = -1, cardsAtTable = -1;
    bool talked = false, tableOpened = false;
    const int rc = runNewGameAt(389.5f, 608.3f, 1500, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        const cCardInventory_Player* c = e->mPlayerData->mCardInventory.get();
        const int cards = c->getTotalCards_UpTo(1000);
        if (f == 390) cardsBefore = cards;
        talked = talked || cDialogueManager::isActive();
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, accept, 12);
        if (!tableOpened && cCardGameManager::mState_Current >= cCardGameManager::STATE_SHOWGAMELOGO) {
            tableOpened = true;
            cardsAtTable = cards;
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the challenge key below Ghenril opened no dialogue";
    EXPECT_EQ(cardsBefore, 0);
    EXPECT_TRUE(tableOpened) << "the card table never opened";
    EXPECT_EQ(cardsAtTable, 13);
}

TEST(MainQuestRun, TheKingsAudienceReadToItsEndSendsThePlayerNorthWithTheReservedPackage) {
    // Just south of the king at his home in Lorwyck's castle (210, 557): E opens his audience; the reader then
    // clicks on and answers the question.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string reserved(cLanguageDia::get("King.Audience.AnswerB"));
    const std::string question(cLanguageDia::get("King.Audience.Question").substr(0, 6));
    int64_t lastStep = 0;
    int giftBoxes = 0;
    const cWindow_Message_Entry* lastGift = nullptr;
    int itemsInTheBox = 0;
    bool talked = false, questionShot = false, giftShot = false, atFourBefore = true, gateBefore = true;
    int64_t choiceSeen = -1;
    int64_t firstGiftFrame = -1, beans = -1, potions = -1;
    bool atFourAfter = false, gateAfter = false;
    const int rc = runNewGameAt(210.5f, 558.3f, 5400, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390) {
            atFourBefore = cDia::questCheck(DBQuestBH::rMainQuest, 4);
            gateBefore = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        }
        talked = talked || cDialogueManager::isActive();
        if (!questionShot && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("king_audience_question.png"));
            questionShot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, reserved, 12);
        beans = e->mInventory->getQuantity(DBItem::mDefaultItemCrystalBean);
        potions = e->mInventory->getQuantity(DBItemBH::rHealth_L);
        atFourAfter = cDia::questCheck(DBQuestBH::rMainQuest, 4);
        gateAfter = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        const cWindow_Message_Entry* showing = cWindow_Message::getCurrent();
        const bool gift = box && box->mIsActive && showing && showing->mItemTotal > 0;
        if (gift && showing != lastGift) giftBoxes++;
        lastGift = gift ? showing : nullptr;
        if (gift) {
            itemsInTheBox = showing->mItemTotal;
            if (firstGiftFrame < 0) firstGiftFrame = f;
            if (!giftShot && f >= firstGiftFrame + 20) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("king_audience_gift.png"));
                giftShot = true;
            }
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press beside the king opened no dialogue";
    EXPECT_FALSE(atFourBefore);
    EXPECT_FALSE(gateBefore);
    EXPECT_TRUE(questionShot) << "the audience never reached its question";
    EXPECT_EQ(giftBoxes, 1);
    // Two crystal beans, large health and elixir potions and two kinds of scroll.
    EXPECT_EQ(itemsInTheBox, 5);
    EXPECT_EQ(beans, 2);
    EXPECT_EQ(potions, 100);
    EXPECT_TRUE(atFourAfter);
    EXPECT_TRUE(gateAfter);
    std::cout << "gift at frame " << firstGiftFrame << "\n";
}

// One send-off on the road after Ghenril's: the quest stands where the talk finds it, the interact key below the
// character at home opens the talk and the reader answers (where asked) until it ends.
struct RoadTalk {
    const char* name;
    float x, y;
    int stageBefore, stageAfter;
    const char* answer;
    // What the send-off hands over, counted in the player's inventory after the talk.
    std::vector<std::pair<cItemData**, int64_t>> goods;
    // The map of the character's home.
    int map = 0;
};

class MainQuestRoadRun : public ::testing::TestWithParam<RoadTalk> {};

// The name's letters and digits, for a test's and a screenshot's name.
std::string plainName(const std::string& nameIn) {
    std::string name;
    for (const char ch : nameIn)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

TEST_P(MainQuestRoadRun, TheSendOffAtHomeMovesTheQuestAndHandsOverItsSupplies) {
    const RoadTalk& c = GetParam();
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string answer = c.answer ? std::string(cLanguageDia::get(c.answer)) : std::string("\x01");
    // The table is built by the run's start-up, so the row is read once the game runs.
    cQuestData*& q = DBQuestBH::rMainQuest;
    int64_t lastStep = 0;
    bool talked = false, endedAt = false, movedWhilePlaying = false, shot = false;
    std::vector<int64_t> before(c.goods.size(), -1), after(c.goods.size(), -1);
    const int rc = runNewGameAt(
        c.x + 0.5f, c.y + 1.3f, 4600, inputs,
        [&](int64_t f, cPlayer*, cEntity* e) {
            if (f == 390) {
                testsupport::questAt(q, c.stageBefore);
                for (size_t i = 0; i < c.goods.size(); ++i)
                    before[i] = e->mInventory->getQuantity(*c.goods[i].first);
            }
            if (f < 390) return;
            const bool active = cDialogueManager::isActive();
            if (active && !talked) {
                talked = true;
                EXPECT_EQ(cDialogueManager::mSource_TalkingToCharacter
                              ? cDialogueManager::mSource_TalkingToCharacter->mName
                              : std::string("none"),
                          c.name);
            }
            // The stage comes with the end of the talk, never while its lines still play.
            const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
            const bool lineShown =
                active && box && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT;
            if (lineShown && cDia::questCheck(q, c.stageAfter)) movedWhilePlaying = true;
            if (active && !shot && f > 700) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("road_" + plainName(c.name) + ".png"));
                shot = true;
            }
            if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, answer, 12);
            if (talked && !active && !endedAt) {
                endedAt = true;
                for (size_t i = 0; i < c.goods.size(); ++i)
                    after[i] = e->mInventory->getQuantity(*c.goods[i].first);
            }
        },
        c.map);
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below " << c.name << " opened no dialogue";
    ASSERT_TRUE(endedAt) << c.name << "'s talk never ended";
    EXPECT_FALSE(movedWhilePlaying);
    EXPECT_TRUE(cDia::questCheck(q, c.stageAfter)) << c.name;
    // The stages skipped over stay unset.
    for (int s = c.stageBefore + 1; s < c.stageAfter; ++s)
        EXPECT_FALSE(cDia::questCheck(q, s)) << s;
    for (size_t i = 0; i < c.goods.size(); ++i)
        EXPECT_EQ(after[i] - before[i], c.goods[i].second) << c.name << ": goods row " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Road, MainQuestRoadRun,
    ::testing::Values(
        // Firlun's elder, told the player heard she needs a soldier: the bow and arrows, and stage 1.
        RoadTalk{"Estelene",
                 312,
                 538,
                 0,
                 1,
                 "Estelene.Start.AnswerA",
                 {{&DBItemBH::rCrudeWood_ShortBow, 1}, {&DBItemBH::rWoodenArrow, 40}}},
        // Rasirth met before Estelene: stage 2 straight from 0, with its reward.
        RoadTalk{
            "Rasirth",
            555,
            500,
            0,
            2,
            nullptr,
            {{&DBItem::mDefaultItemCrystalBean, 1}, {&DBItemBH::rSpawnPortalStone, 2}, {&DBItemBH::rHealth_M, 30}}},
        RoadTalk{"Senrilh",
                 736,
                 556,
                 2,
                 3,
                 nullptr,
                 {{&DBItem::mDefaultItemCrystalBean, 1},
                  {&DBItemBH::rElixer_M, 10},
                  {&DBItemBH::rHealth_L, 15},
                  {&DBItemBH::rBlackFeather, 1}}},
        // Coulstell's elder, once the king has sent the player north: the supplies for Halstorm Castle.
        RoadTalk{"Sholwisk",
                 455,
                 118,
                 4,
                 5,
                 nullptr,
                 {{&DBItemBH::rSpawnPortalStone, 2},
                  {&DBItemBH::rScroll_End, 3},
                  {&DBItemBH::rHealth_L, 25},
                  {&DBItemBH::rElixer_L, 10}}},
        // Rudira's commander in the Shadow of Rudira, met with the frozen gate's key: the pursuit, stage 7.
        RoadTalk{"Rudira's Commander", 142, 88, 6, 7, nullptr, {}, 45}),
    [](const ::testing::TestParamInfo<RoadTalk>& i) { return plainName(i.param.name); });

TEST(MainQuestRun, TheKingsTurnAfterRudirasDeathSendsTheSireToHisArenaInTheGhostState) {
    // Rudira is dead (stage 8); the king at home hears of it and turns.
    const std::string inputs = "400 key down E\n404 key up E\n";
    // The table is built by the run's start-up, so the row is read once the game runs.
    cQuestData*& q = DBQuestBH::rMainQuest;
    int64_t lastStep = 0;
    bool talked = false, ended = false, sireShot = false, ghostsWhilePlaying = false, nineWhilePlaying = false;
    bool ghostsBefore = true, switchBefore = true;
    const int rc = runNewGameAt(210.5f, 558.3f, 7000, inputs, [&](int64_t f, cPlayer*, cEntity*) {
        if (f == 390) {
            testsupport::questAt(q, 8);
            ghostsBefore = cGameChangerBH::mGameBool_CharactersShouldBeGhosts;
            switchBefore = DBSwitch::hasBeenActivatedSafe(710);
        }
        if (f < 390) return;
        const bool active = cDialogueManager::isActive();
        talked = talked || active;
        if (active) {
            ghostsWhilePlaying = ghostsWhilePlaying || cGameChangerBH::mGameBool_CharactersShouldBeGhosts;
            nineWhilePlaying = nineWhilePlaying || cDia::questCheck(q, 9);
            // The Sire has come up in the king's place and speaks.
            const cDiaNode* n = cDia::mDiaNode_CurrentPlaying;
            const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
            const bool typedOut = box && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT;
            if (!sireShot && typedOut && n && n->mSpeaker_OverrideCharacter == DBCharacterBH::rSireOfDeath) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("king_turn_sire.png"));
                sireShot = true;
            }
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, "\x01", 12);
        ended = ended || (talked && !active);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press beside the king opened no dialogue";
    EXPECT_TRUE(ended) << "the turn never ended";
    EXPECT_FALSE(ghostsBefore);
    EXPECT_FALSE(switchBefore);
    EXPECT_TRUE(sireShot) << "the Sire never spoke in the turn";
    // The turn's events act as their nodes play.
    EXPECT_TRUE(ghostsWhilePlaying);
    EXPECT_TRUE(nineWhilePlaying);
    EXPECT_TRUE(cDia::questCheck(q, 9));
    EXPECT_TRUE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
    EXPECT_TRUE(DBSwitch::hasBeenActivatedSafe(710));
    const cMapPosition& sire = DBCharacterBH::rSireOfDeath->mMapPosition_Current_;
    EXPECT_EQ(sire.mMapIndex, respack::BOSSARENA_SIREOFDEATH.map);
    EXPECT_FLOAT_EQ(sire.mX, respack::BOSSARENA_SIREOFDEATH.bossX);
    EXPECT_FLOAT_EQ(sire.mY, respack::BOSSARENA_SIREOFDEATH.bossY);
}

TEST(MainQuestRun, TheChestInTheIceGuardiansHallHoldsTheFrozenGatesKeyAndTakingItMovesTheQuestOn) {
    // Below the chest in Halstorm Castle, sent there by Coulstell's elder (stage 5), the guardian beaten: E opens
    // it, take-all empties it.
    const std::string inputs = "400 key down E\n404 key up E\n";
    cQuestData*& q = DBQuestBH::rMainQuest;
    bool opened = false, sixAtOpening = true, guardianAtHome = false, guardianBeaten = false;
    int64_t openedAt = -1, keys = 0;
    const int rc = runNewGameAt(
        respack::HALSTORM_KEY_CHEST_X, respack::HALSTORM_KEY_CHEST_Y + 1, 900, inputs,
        [&](int64_t f, cPlayer* p, cEntity* e) {
            // The guardian guards the chest: a new hero beside him falls at once, so the run finds him beaten.
            const cCharacterData* guardian = DBCharacterBH::rBoss_HalstormCastle_IceGuardian;
            cEntity* g = guardian->mLinkedPlaceholder ? guardian->mLinkedPlaceholder->mLinkedEntity : nullptr;
            if (!guardianBeaten && g && g->mIsActive) {
                cGameChanger::death_ForceKill_UsuallyForEnemyOnly(g, true);
                guardianBeaten = true;
            }
            if (f == 390) {
                testsupport::questAt(q, 5);
                const cMapPosition& g = DBCharacterBH::rBoss_HalstormCastle_IceGuardian->mMapPosition_Current_;
                guardianAtHome =
                    g.mMapIndex == respack::HALSTORM_CASTLE_MAP &&
                    std::hypot(g.mX - respack::HALSTORM_KEY_CHEST_X, g.mY - respack::HALSTORM_KEY_CHEST_Y) < 5;
            }
            if (f < 390) return;
            keys = e->mInventory->getQuantity(DBItemBH::rQuestItem_IceMainKey);
            cWindow_Inventory_Other* chest = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
            if (!chest || !chest->mIsActive) return;
            if (openedAt < 0) {
                openedAt = f;
                sixAtOpening = cDia::questCheck(q, 6);
            }
            opened = true;
            if (f == openedAt + 29) pf::Renderer::saveScreenshot(testsupport::runShotPath("halstorm_key_chest.png"));
            if (f == openedAt + 30 && chest->mButton_TakeAll)
                chest->button_HandleClick(chest->mButton_TakeAll, nullptr);
        },
        respack::HALSTORM_CASTLE_MAP);
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(guardianBeaten) << "no Ice Guardian in the castle";
    EXPECT_TRUE(guardianAtHome) << "the Ice Guardian keeps another hall than the key's";
    ASSERT_TRUE(opened) << "the interact key below the chest opened nothing";
    EXPECT_FALSE(sixAtOpening) << "the quest moved before the key was taken";
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(cDia::questCheck(q, 6));
}

} // namespace
