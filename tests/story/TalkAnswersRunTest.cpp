// The real game, headless and in process, played only through its input script: the player steps up to the
// feast maker at her work in Lorwyck, presses the interact key by her, reads her greeting, presses it again for her
// question and clicks one answer with the mouse. Each case plays one answer and watches the whole road every frame: the
// saving sign, the world pausing, the box opening under her name, the greeting typing out, the answers, and what the
// answer does once the dialogue ends. One case takes the answer with a joypad, round the answers' wrap, and sees her
// offered again once the box has closed. Each keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBShopBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "platform/Atlas.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "saves/cWindow_SaveAnimation.h"
#include "story/cDia.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "support/PlazaScript.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

using DM = cDialogueManager;

// The walk of the talk run: a short step west to the feast maker at her work in Lorwyck.
// The interact key opens her dialogue, the second press (her greeting has typed out by then) goes on to her
// question, and the click lands on one answer once the question has typed out too.
constexpr int PRESS_FRAME = 800;
constexpr int NEXT_FRAME = PRESS_FRAME + 90;
constexpr int CLICK_FRAME = PRESS_FRAME + 200;
// After the answer's line, the press that ends the dialogue; then a walk back north that only an unpaused world
// allows.
constexpr int CLOSE_FRAME = PRESS_FRAME + 300;
constexpr int WALK_FRAME = PRESS_FRAME + 360;
constexpr int RUN_FRAMES = PRESS_FRAME + 440;

// The answers top-down as the box shows them (the first answer added takes the highest slot).
enum Answer { SHOP = 0, GIFT = 1, ERRAND = 2, GOODBYE = 3 };
// The choice buttons' centres in window pixels (1280 x 720), top-down.
constexpr int CHOICE_X = 834;
constexpr int CHOICE_Y[4] = {342, 371, 400, 428};

std::string padPress(int frame, const char* button) {
    return std::to_string(frame) + " pad 0 button down " + button + "\n" + std::to_string(frame + 2) +
           " pad 0 button up " + button + "\n";
}

// With a joypad the pad joins the main seat before the walk, and the answer is taken with it: the cursor starts on
// the first answer, and up from it wraps round to the last one, the goodbye.
std::string script(Answer a, bool joypadIn = false) {
    auto at = [](int f) { return std::to_string(f); };
    std::string s = "200 key down Left\n260 key up Left\n";
    s += at(PRESS_FRAME) + " key down e\n" + at(PRESS_FRAME + 2) + " key up e\n";
    s += at(NEXT_FRAME) + " key down e\n" + at(NEXT_FRAME + 2) + " key up e\n";
    if (joypadIn) {
        s += "762 pad 0 connect PadA\n" + padPress(766, "start") + padPress(774, "dpleft") + padPress(784, "start");
        s += padPress(CLICK_FRAME - 10, "dpup") + padPress(CLICK_FRAME, "a");
    } else {
        s += at(CLICK_FRAME - 2) + " mouse move " + at(CHOICE_X) + " " + at(CHOICE_Y[a]) + "\n";
        s += at(CLICK_FRAME) + " mouse down left\n" + at(CLICK_FRAME + 2) + " mouse up left\n";
    }
    s += at(CLOSE_FRAME) + " key down e\n" + at(CLOSE_FRAME + 2) + " key up e\n";
    s += at(WALK_FRAME) + " key down Up\n" + at(WALK_FRAME + 60) + " key up Up\n";
    return testsupport::newGame_ThenInGame(s);
}

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;

struct Seen {
    int64_t requestedAt = -1;
    bool signWhileRequested = false;
    bool pausedWhileTalking = true;
    bool pausedOnce = false;
    bool nameOnLeftBar = false;
    std::string name;
    // The greeting part-way, then in full.
    bool greetingPartWay = false;
    std::string greeting;
    int answers = 0;
    std::string labels[6];
    std::string question;
    // The frame the dialogue ended, and the box's state then.
    int64_t endedAt = -1;
    bool boxFullyVisibleWhenEnded = true;
    // The answer's own line, and what the player held while it showed.
    std::string answerLine;
    int64_t potionsWhileLine = -1;
    bool giftLoggedWhileLine = false;
    int64_t potionsAfter = -1;
    bool giftLoggedAfter = false;
    int64_t giftSeenAt = -1;
    bool shopOpen = false;
    cShopData* shopShown = nullptr;
    // The open shop window's first page, as the player reads it, and its page count.
    std::vector<std::string> shopFirstPage;
    int shopPages = 0;
    bool shopShot = false;
    float relationshipAfter = -1;
    bool spokenTo = false;
    float heroYBeforeWalk = 0, heroYAfterWalk = 0;
    // With the portrait switch on: the pack's portrait of the speaker under her name.
    bool portraitShown = false;
    // Her body is the finder's candidate again within a few frames of the box closing.
    bool offeredAgain = false;
};

std::string visualLogText(cPlayer* p) {
    cWindow_PlayerStats* stats = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerStats : nullptr;
    return stats && stats->mTMP_VisualLog ? stats->mTMP_VisualLog->text() : std::string();
}

Seen play(Answer a, int screenshotFrame, const std::string& shot, bool portraitsIn = false, bool joypadIn = false) {
    TempFolder data;
    Seen s;
    cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS = portraitsIn;
    const cItemData* potion = nullptr;
    const testsupport::GameRun game{data.path,
                                    script(a, joypadIn),
                                    RUN_FRAMES + SHIFT,
                                    shot,
                                    screenshotFrame + SHIFT,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_X,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_Y};
    testsupport::runGame(game, [&](int64_t frame) {
        testsupport::plaza_Bind();
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        cCharacterData* keeper = DBCharacterBH::rLorwyck_FeastMaker;
        if (!hero || !box || !keeper) return;
        potion = DBItemBH::rHealth_S;
        const int64_t held = hero->mInventory && potion ? hero->mInventory->getQuantity(potion) : -1;
        const std::string log = visualLogText(p);
        const bool giftLogged = potion && log.find(potion->getName_NoQuotes_NoColor()) != std::string::npos;
        if (s.requestedAt < 0 && DM::isActive()) {
            s.requestedAt = frame;
            s.signWhileRequested = cWindow_SaveAnimation::mSpecificClassInstance &&
                                   cWindow_SaveAnimation::mSpecificClassInstance->mIsVisible;
        }
        const bool talking = DM::isActive() && DM::mCurrentState != DM::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED;
        if (talking) {
            s.pausedOnce = true;
            if (!cGameTimer::mIsPausedOverall) s.pausedWhileTalking = false;
        }
        if (talking && DM::mDia_Current) {
            if (!box->mCurrentName.empty()) {
                s.name = box->mCurrentName;
                pf::Sprite* own = cGameSettings::mSpriteAtlas_GUI
                                      ? cGameSettings::mSpriteAtlas_GUI->find(
                                            cWindow_Dialogue::portrait_SpriteName(keeper->mIndexInDatabase, 0))
                                      : nullptr;
                if (own && box->portrait_Current() == own) s.portraitShown = true;
                s.nameOnLeftBar = box->mNameBarL.isShowing() && box->mNameBarL.mText->text() == box->mCurrentName;
            }
            const pf::Label* line = box->mTextDialogue;
            const std::string shown =
                !line ? std::string()
                : line->maxVisibleCharacters() < 0
                    ? line->text()
                    : pf::RichText::visiblePrefix(line->text(), static_cast<size_t>(line->maxVisibleCharacters()));
            if (frame < (NEXT_FRAME + SHIFT)) {
                if (box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT && !shown.empty() &&
                    shown.size() < box->mCurrentText.size())
                    s.greetingPartWay = true;
                if (box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) s.greeting = shown;
            }
            if (DM::mChoice_IsActive) {
                s.answers = DM::mChoice_CurrentTotal;
                s.question = box->mCurrentText;
                for (int i = 0; i < DM::mChoice_CurrentTotal && i < 6; ++i)
                    if (cDialogueChoice* c = DM::mChoice[static_cast<size_t>(DM::mChoice_CurrentTotal - 1 - i)].get())
                        s.labels[i] = c->mPreSorted_Text;
            }
            if (frame > CLICK_FRAME + SHIFT && !DM::mChoice_IsActive &&
                box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
                s.answerLine = box->mCurrentText;
                s.potionsWhileLine = held;
                s.giftLoggedWhileLine = giftLogged;
            }
        }
        if (s.requestedAt >= 0 && s.endedAt < 0 && !talking) {
            s.endedAt = frame;
            s.boxFullyVisibleWhenEnded = box->isDialogueBoxFULLYVisible();
        }
        if (s.endedAt >= 0 && frame <= s.endedAt + 3 && hero->mPlayerData && hero->mPlayerData->mInteractionManager) {
            const cInteractionManager_Entry* c = hero->mPlayerData->mInteractionManager->mCurrentEntry.get();
            const cEntity* her = keeper->mLinkedPlaceholder ? keeper->mLinkedPlaceholder->mLinkedEntity : nullptr;
            if (c && her && c->mEntity == her) s.offeredAgain = true;
        }
        if (s.giftSeenAt < 0 && giftLogged) s.giftSeenAt = frame;
        if (frame == WALK_FRAME + SHIFT - 1) s.heroYBeforeWalk = hero->mMapPosition ? hero->mMapPosition->mY : 0.0f;
        if (frame == WALK_FRAME + SHIFT + 59) s.heroYAfterWalk = hero->mMapPosition ? hero->mMapPosition->mY : 0.0f;
        if (s.endedAt >= 0) {
            s.potionsAfter = held;
            s.giftLoggedAfter = giftLogged;
            cWindow_Shop* shop = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Shop : nullptr;
            if (shop && shop->mIsActive) {
                s.shopOpen = true;
                s.shopShown = shop->mCurrentlySyncedShopData;
                s.shopPages = shop->mPageSystem->getMaxPage();
                s.shopFirstPage.clear();
                for (const auto& entry : shop->mButton_ShopSlot)
                    if (entry->mGameObject->activeSelf()) s.shopFirstPage.push_back(entry->mTMP_Name->text());
                // Once the window has drawn for a while: the picture is of the frame just drawn.
                if (!s.shopShot && frame >= s.endedAt + 30) {
                    pf::Renderer::saveScreenshot(testsupport::runShotPath("talk_feast_maker_shop.png"));
                    s.shopShot = true;
                }
            }
        }
        s.relationshipAfter = keeper->mRelationship_WithPlayer_Current;
        s.spokenTo = keeper->mHasSpokenTo_Once;
    });
    cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS = false;
    return s;
}

// What every answer's run shares: the road from the interact key to the question.
void expectTheRoadToTheQuestion(const Seen& s) {
    EXPECT_GT(s.requestedAt, PRESS_FRAME + SHIFT - 1) << "the interact key opened no dialogue";
    EXPECT_LT(s.requestedAt, PRESS_FRAME + SHIFT + 5);
    EXPECT_TRUE(s.signWhileRequested) << "no saving sign as the dialogue started";
    EXPECT_TRUE(s.pausedOnce);
    EXPECT_TRUE(s.pausedWhileTalking) << "the world ran on during the dialogue";
    EXPECT_EQ(s.name, "Feast Maker");
    EXPECT_TRUE(s.nameOnLeftBar);
    EXPECT_TRUE(s.greetingPartWay) << "the greeting never showed part-way: it did not type out";
    EXPECT_NE(s.greeting.find("Welcome to the plaza!"), std::string::npos) << s.greeting;
    EXPECT_NE(s.question.find("What would you like today?"), std::string::npos) << s.question;
    ASSERT_EQ(s.answers, 4);
    EXPECT_EQ(s.labels[SHOP], "[商店] - 买/卖");
    EXPECT_NE(s.labels[GIFT].find("Any gift for me?"), std::string::npos) << s.labels[GIFT];
    EXPECT_NE(s.labels[ERRAND].find("Any errand?"), std::string::npos) << s.labels[ERRAND];
    EXPECT_NE(s.labels[GOODBYE].find("Goodbye"), std::string::npos) << s.labels[GOODBYE];
    EXPECT_TRUE(s.spokenTo);
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

TEST(TalkAnswersRun, TheShopAnswerEndsTheDialogueRunsItsActionAndOpensHerShop) {
    const Seen s = play(SHOP, PRESS_FRAME + 60, shotPath("talk_greeting.png"));
    expectTheRoadToTheQuestion(s);
    EXPECT_FALSE(s.portraitShown) << "portraits are off in this game";
    EXPECT_GT(s.endedAt, CLICK_FRAME + SHIFT - 1);
    EXPECT_LT(s.endedAt, CLICK_FRAME + SHIFT + 5) << "the shop answer did not end the dialogue at once";
    EXPECT_TRUE(s.shopOpen) << "no shop opened";
    EXPECT_EQ(s.shopShown, DBShopBH::rLorwyck_FeastMaker);
    // Her own stall: eight kinds over two pages, the first five in the table's order.
    ASSERT_NE(s.shopShown, nullptr);
    EXPECT_EQ(s.shopShown->mTotalItems, 8);
    EXPECT_EQ(s.shopPages, 2);
    const char* const firstFive[] = {"Water", "Seasoning S", "Seasoning M", "Salt", "Lemon"};
    ASSERT_EQ(s.shopFirstPage.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NE(s.shopFirstPage[i].find(firstFive[i]), std::string::npos) << s.shopFirstPage[i];
    EXPECT_TRUE(s.shopShot);
    // The answer's queued action ran once the dialogue had ended: a customer is a little more of a friend.
    EXPECT_FLOAT_EQ(s.relationshipAfter, 0.55f);
    EXPECT_TRUE(std::filesystem::exists(shotPath("talk_greeting.png")));
}

TEST(TalkAnswersRun, TheGiftAnswersNoticeShowsOnlyOnceTheBoxCloses) {
    const Seen s = play(GIFT, CLOSE_FRAME + 20, shotPath("talk_gift_after.png"));
    expectTheRoadToTheQuestion(s);
    EXPECT_NE(s.answerLine.find("Take this:"), std::string::npos) << s.answerLine;
    ASSERT_GE(s.potionsWhileLine, 0);
    EXPECT_FALSE(s.giftLoggedWhileLine) << "the gift's notice showed while its line still did";
    EXPECT_GT(s.endedAt, CLOSE_FRAME + SHIFT - 1) << "the dialogue ended before the last press";
    EXPECT_FALSE(s.boxFullyVisibleWhenEnded);
    EXPECT_EQ(s.potionsAfter, s.potionsWhileLine + 1) << "the gift came before its line or never";
    EXPECT_TRUE(s.giftLoggedAfter) << "the gift's notice never showed";
    EXPECT_GE(s.giftSeenAt, s.endedAt);
    EXPECT_FALSE(s.shopOpen);
    EXPECT_FLOAT_EQ(s.relationshipAfter, 0.5f);
}

TEST(TalkAnswersRun, TheGoodbyeEndsTheDialogueAndTheWorldRunsAgain) {
    const Seen s = play(GOODBYE, CLICK_FRAME - 5, shotPath("talk_choices.png"));
    expectTheRoadToTheQuestion(s);
    EXPECT_NE(s.answerLine.find("Take care!"), std::string::npos) << s.answerLine;
    EXPECT_GT(s.endedAt, CLOSE_FRAME + SHIFT - 1);
    EXPECT_EQ(s.potionsAfter, s.potionsWhileLine);
    EXPECT_FALSE(s.shopOpen);
    EXPECT_FALSE(DM::isActive());
    // Tile rows grow southwards.
    EXPECT_LT(s.heroYAfterWalk, s.heroYBeforeWalk - 0.5f) << "the player could not walk after the goodbye";
    EXPECT_TRUE(std::filesystem::exists(shotPath("talk_choices.png")));
}

TEST(TalkAnswersRun, AJoypadWrapsRoundTheAnswersToTheGoodbyeAndSheIsOfferedAgainOnceTheBoxCloses) {
    const Seen s = play(GOODBYE, CLICK_FRAME - 5, shotPath("talk_choices_joypad.png"), false, true);
    expectTheRoadToTheQuestion(s);
    EXPECT_NE(s.answerLine.find("Take care!"), std::string::npos) << "not the goodbye: " << s.answerLine;
    EXPECT_FALSE(s.shopOpen);
    EXPECT_GT(s.endedAt, CLOSE_FRAME + SHIFT - 1);
    EXPECT_TRUE(s.offeredAgain) << "closing the box did not make the finder look again";
}

// The portrait switch on, as a person would try it: the pack's portrait shows beside the box under her name.
TEST(TalkAnswersRun, WithThePortraitSwitchOnHerPortraitShowsBesideTheBox) {
    const Seen s = play(GOODBYE, PRESS_FRAME + 60, shotPath("talk_portrait.png"), true);
    EXPECT_EQ(s.name, "Feast Maker");
    EXPECT_TRUE(s.portraitShown);
    EXPECT_FALSE(cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS);
}

// The shop answer, then her stall's first offer bought with the mouse: the buy button asks, its OK pays.
TEST(TalkAnswersRun, HerShopSellsTheFirstOfferForItsPriceOnceConfirmed) {
    constexpr int BUY_CLICK = CLICK_FRAME + 100, OK_CLICK = BUY_CLICK + 60, LAST = OK_CLICK + 40;
    // Her stall's first offer is water, the cheapest thing a new character can pay for.
    constexpr int BUY_X = 310, FIRST_OFFER_Y = 216, OK_X = 278, OK_Y = 446;
    auto at = [](int f) { return std::to_string(f); };
    auto click = [&](int f, int x, int y) {
        return at(f - 4) + " mouse move " + at(x) + " " + at(y) + "\n" + at(f) + " mouse down left\n" + at(f + 2) +
               " mouse up left\n";
    };
    std::string in = "200 key down Left\n260 key up Left\n";
    in += at(PRESS_FRAME) + " key down e\n" + at(PRESS_FRAME + 2) + " key up e\n";
    in += at(NEXT_FRAME) + " key down e\n" + at(NEXT_FRAME + 2) + " key up e\n";
    in += click(CLICK_FRAME, CHOICE_X, CHOICE_Y[SHOP]) + click(BUY_CLICK, BUY_X, FIRST_OFFER_Y) +
          click(OK_CLICK, OK_X, OK_Y);
    TempFolder data;
    const std::string shot = shotPath("talk_bought.png");
    std::filesystem::remove(shot);
    const testsupport::GameRun game{data.path,
                                    testsupport::newGame_ThenInGame(in),
                                    LAST + SHIFT,
                                    shot,
                                    LAST + SHIFT - 2,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_X,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_Y};
    bool confirmation = false;
    int64_t waterBefore = -1, waterAfter = -1, goldBefore = -1, goldAfter = -1, boughtAt = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        testsupport::plaza_Bind();
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!e || !e->mInventory || !p->mPlayerWindow || !DBItemBH::rWater || !DBItemBH::rGold) return;
        cWindow_ShopConfirm* confirm = p->mPlayerWindow->mWindow_ShopConfirm;
        if (confirm && confirm->mIsActive) confirmation = true;
        const int64_t water = e->mInventory->getQuantity(DBItemBH::rWater);
        const int64_t gold = e->mInventory->getQuantity(DBItemBH::rGold);
        if (frame == BUY_CLICK + SHIFT) {
            waterBefore = water;
            goldBefore = gold;
        }
        if (waterBefore >= 0 && boughtAt < 0 && water == waterBefore + 1) boughtAt = frame;
        waterAfter = water;
        goldAfter = gold;
    });
    EXPECT_TRUE(confirmation) << "the buy button opened no confirmation";
    EXPECT_EQ(waterAfter, waterBefore + 1) << "no water bought";
    EXPECT_LT(goldAfter, goldBefore) << "the water cost nothing";
    EXPECT_GT(boughtAt, OK_CLICK + SHIFT - 1) << "bought before the OK";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
