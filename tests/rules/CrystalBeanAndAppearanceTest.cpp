// The crystal bean on the death screen, with the bean row of the item table and the real window, and the creation
// panel's values reaching a character through the appearance change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"

namespace {

// Puts one hero with a bag of 20 slots in the main player's seat and builds the real window beside
// it. Each test then kills the hero and reads the window, the bag and the static fade manager.
class CrystalBean : public ::testing::Test {
protected:
    cFormulaManagerBH formulas;
    DBElementBH elements;
    DBSkillBH skills;
    DBStatusBH statuses;
    DBItemBH items;
    cEntity hero;
    std::unique_ptr<cInventory> bag;
    // Not owned here: the component sits on a platform object, which the clean-up destroys
    // together with all the others.
    cWindow_Respawn_CrystalBean* window = nullptr;

    void SetUp() override {
        // A fixed seed makes whatever the rules draw at random the same on each run.
        pf::Random::global().seed(3);
        cLanguage::init();
        elements.loadDatabase();
        skills.loadDatabase();
        statuses.loadDatabase();
        items.loadDatabase();
        cVisualLogManager::init();
        hero.setAsPlayer();
        hero.mIsActive = true;
        // Both are set to 400, so the hero starts at full health and a revival can be measured
        // against the total.
        hero.mStatTHP = hero.mStatHP_ = 400;
        hero.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        // An uneven place that is easy to recognise: the first test reads it back to tell a
        // revival on the spot from a respawn elsewhere.
        hero.mMapPosition->set(31.5f, 22.5f, 0);
        // The fixture owns the bag and the hero only borrows the pointer, so the two have to be
        // untied again before the bag goes.
        bag = std::make_unique<cInventory>(&hero, false, 20);
        hero.mInventory = bag.get();
        // The hero fills the first of the three party places and the other two stay empty, so a
        // respawn of all player entities concerns this hero alone.
        cGameSaveManager::mPlayerEntitiesInGameSave = {&hero, nullptr, nullptr};
        cPlayer::staticContainer_Init();
        cPlayer::mMainPlayer->setCurrentlyControllingEntity(&hero, false);
        window = cWindow_Respawn_CrystalBean::buildTemplate(nullptr)->addComponent<cWindow_Respawn_CrystalBean>();
    }
    void TearDown() override {
        // A test may end with the offer still open. It is closed while the window object still
        // exists, before everything is destroyed.
        if (window->mIsActive) window->setActive(false, true);
        pf::Object::destroyAllNow();
        // The bag is declared after the hero and so is destroyed before it; without this the hero
        // would hold a dangling pointer for that time.
        hero.mInventory = nullptr;
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cPlayer::staticContainer_Clear();
        // The action is static and a death leaves one waiting, as the second test shows. Dropped
        // here, it can't reach the next test.
        cFadeManager::mAction_OnFadedToBlackComplete.reset();
    }
    int64_t beans() const { return bag->getQuantity(DBItem::mDefaultItemCrystalBean); }
};

} // namespace

// Follows the offer from death to revival: the kill opens the window, the window shows the bean
// and the time left, a shoulder press is turned away, and the use button spends one bean.
TEST_F(CrystalBean, ADeathWithBeansOffersTheWindowAndABeanRevivesInPlace) {
    ASSERT_NE(DBItem::mDefaultItemCrystalBean, nullptr);
    // Two beans, so that spending one leaves a count of 1, which differs both from nothing spent
    // and from all spent.
    bag->addItem(DBItem::mDefaultItemCrystalBean, 2, false, false);
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    ASSERT_TRUE(hero.mIsDead);
    ASSERT_TRUE(window->mIsActive) << "the offer opens for the dead hero's seat";
    EXPECT_EQ(window->mCurrentRequestedEntity, &hero);
    EXPECT_EQ(window->mLinkedPlayer, cPlayer::mMainPlayer) << "the seat of the fallen hero answers it";
    EXPECT_TRUE(window->mCanBeClickedWhenPlayerIsDead);
    // The speed is the base speed times the factor for a death with a bean; the next test expects
    // the other factor for a death without one.
    EXPECT_FLOAT_EQ(cFadeManager::mPercChanger.mSpeed,
                    cGameSettings::GUI_FADEMANAGER_BASESPEED * cGameChanger::DEATH_FADE_SPEED_WITHCRYSTALBEAN)
        << "the slower fade leaves time to choose";
    // The bean's slot shows its picture and the two carried.
    ASSERT_NE(window->mItemSlot, nullptr);
    EXPECT_EQ(window->mItemSlot->mLinkedItemData, DBItem::mDefaultItemCrystalBean);
    // The slot can carry its number on either of two labels, so the test takes the first one that
    // is set.
    const pf::Label* count =
        window->mItemSlot->mText_Quantity ? window->mItemSlot->mText_Quantity : window->mItemSlot->mTMP_Quantity;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "2");
    ASSERT_NE(window->mText_Count, nullptr);
    EXPECT_EQ(window->mText_Count->text(), DBItem::mDefaultItemCrystalBean->getName());
    ASSERT_NE(window->mText_Title, nullptr);
    EXPECT_EQ(window->mText_Title->text(), cLanguage::item_CrystalBean_Window_Title);

    // The bar shows the time left: full at the start of the fade, empty at black.
    cFadeManager::mPercChanger.setCurrent(0.25f);
    // The bar is the fade turned round: 1 - 0.25 = 0.75 of the time is left.
    window->syncProgressBar();
    ASSERT_NE(window->mProgressBar, nullptr);
    EXPECT_NEAR(window->mProgressBar->mPercChanger.mCurrent, 0.75f, 1e-4f);

    // Shoulder buttons belong to the seat's other windows.
    cClickInfo shoulder(cPlayer::mMainPlayer);
    shoulder.mJoypad_R1 = true;
    // False means the click was not handled, even though it names the use button; the hero staying
    // dead shows that no bean was used.
    EXPECT_FALSE(window->button_HandleClick(window->mButton_Submit, &shoulder));
    EXPECT_TRUE(hero.mIsDead);

    // With no click info the press counts as a plain one and goes through to the revival.
    EXPECT_TRUE(window->button_HandleClick(window->mButton_Submit, nullptr));
    EXPECT_FALSE(hero.mIsDead);
    EXPECT_FLOAT_EQ(hero.mStatHP_, hero.mStatTHP);
    EXPECT_EQ(beans(), 1);
    EXPECT_FALSE(window->mIsActive);
    EXPECT_NEAR(hero.mMapPosition->mX, 31.5f, 1e-4f) << "revived where it fell";
    EXPECT_NEAR(hero.mMapPosition->mY, 22.5f, 1e-4f);
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FADE_FROMBLACK);
    // Had the action stayed, it would still be waiting for the next completed fade to black, and
    // the hero already revived in place would be respawned.
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete, nullptr) << "the respawn at the spawn point is dropped";
}

TEST_F(CrystalBean, WithoutABeanOrWhenClosedNothingIsSpent) {
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    EXPECT_FALSE(window->mIsActive) << "no bean, no offer";
    EXPECT_FLOAT_EQ(cFadeManager::mPercChanger.mSpeed,
                    cGameSettings::GUI_FADEMANAGER_BASESPEED * cGameChanger::DEATH_FADE_SPEED);

    // Brings the hero back to life, so that the next kill is a fresh death, this time with one
    // bean in the bag.
    cGameChanger::death_RespawnAllPlayerEntities(false, false, nullptr, false, false, false);
    bag->addItem(DBItem::mDefaultItemCrystalBean, 1, false, false);
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    ASSERT_TRUE(window->mIsActive);
    // Closing counts as a handled click, but it only puts the window away: the hero stays dead and
    // the bean stays in the bag.
    EXPECT_TRUE(window->button_HandleClick(window->mButton_Close, nullptr));
    EXPECT_FALSE(window->mIsActive);
    EXPECT_TRUE(hero.mIsDead);
    EXPECT_EQ(beans(), 1);
    // Asserted rather than expected, because the next check reads through the pointer.
    ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr) << "the fade goes on to the respawn";
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete->mActionIndex,
              cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE);
}

// The use button reached after the hero was revived, or once its seat let go of it, checks again and spends nothing.
TEST_F(CrystalBean, ABeanIsNotSpentOnAHeroAliveAgainOrNoLongerSeated) {
    bag->addItem(DBItem::mDefaultItemCrystalBean, 2, false, false);
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    ASSERT_TRUE(window->mIsActive);
    cGameChanger::death_RespawnAllPlayerEntities(false, false, nullptr, false, false, false);
    ASSERT_FALSE(hero.mIsDead);
    const int fadeBefore = cFadeManager::mCurrentState;
    // Called directly instead of through the button, because the rule itself has to check the hero
    // again, whatever the window did before.
    cGameChanger::crystalBean_Fulfil(&hero);
    EXPECT_EQ(beans(), 2);
    // An unchanged fade state shows that the refusal comes before the screen is touched, not only
    // before the bean is taken.
    EXPECT_EQ(cFadeManager::mCurrentState, fadeBefore);

    // The flag is set by hand and the seat is then taken away, so the hero is dead with beans in
    // the bag and the missing seat is the reason left to refuse.
    hero.mIsDead = true;
    hero.player_RemoveControllingPlayer(cPlayer::mMainPlayer);
    cGameChanger::crystalBean_Fulfil(&hero);
    EXPECT_EQ(beans(), 2);
    EXPECT_TRUE(hero.mIsDead);
    hero.mIsDead = false;
}

// The pad's cancel leaves the offer open; its two buttons lead to each other and the pad lands on the bean; the
// bar follows the fade each frame; the respawn at the end of the fade puts the offer away with the beans kept; with
// permanent death it never comes.
TEST_F(CrystalBean, CancelIsIgnoredAndTheRespawnOrPermanentDeathEndTheOffer) {
    bag->addItem(DBItem::mDefaultItemCrystalBean, 3, false, false);
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(window->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
    cClickInfo cancel(cPlayer::mMainPlayer);
    cancel.setAsJoypad__(nullptr, {}, false, false, false, true, false, false);
    window->button_HandleCancelOrBackRequest(&cancel);
    EXPECT_TRUE(window->mIsActive) << "cancel is ignored";
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), window->mButton_Submit);
    // Follows one step of the pad from a button to its right or left neighbour. A button without a
    // joypad extension gives null, so a missing link fails the comparison instead of crashing.
    const auto go = [](const cGUIButton* from, bool right) -> cGUIButton* {
        const cJoypadExtension_Button* j = from ? from->mExtension_Joypad : nullptr;
        if (!j) return nullptr;
        return right ? j->getButton(j->mTravelToWindowR, j->mButtonR) : j->getButton(j->mTravelToWindowL, j->mButtonL);
    };
    // With two buttons in the ring, right and left both lead to the other one, whichever the pad
    // starts from.
    EXPECT_EQ(go(window->mButton_Submit, true), window->mButton_Close);
    EXPECT_EQ(go(window->mButton_Submit, false), window->mButton_Close);
    EXPECT_EQ(go(window->mButton_Close, true), window->mButton_Submit);
    EXPECT_EQ(go(window->mButton_Close, false), window->mButton_Submit);
    // The bar follows the fade every frame.
    cFadeManager::mPercChanger.setCurrent(0.6f);
    // Here the frame update has to move the bar by itself, with no direct call to the sync: 1 -
    // 0.6 = 0.4.
    window->update();
    EXPECT_NEAR(window->mProgressBar->mPercChanger.mCurrent, 0.4f, 1e-4f);
    // The respawn at the end of the fade puts the offer away and keeps the beans.
    cGameChanger::death_RespawnAllPlayerEntities(false, false, nullptr, false, false, false);
    EXPECT_FALSE(window->mIsActive);
    EXPECT_EQ(beans(), 3);
    // With permanent death the offer never comes.
    cGameSettings::MODE_PERMADEATH = true;
    // The hero is alive again and still carries three beans, so it is the mode that holds the
    // offer back and not an empty bag.
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&hero, true);
    // The mode is a static setting, so it is put back at once and doesn't carry over into later
    // tests.
    cGameSettings::MODE_PERMADEATH = false;
    EXPECT_FALSE(window->mIsActive);
}

// ---- The creation panel and the appearance change ------------------------------------------------------------

TEST(PlayerCreation, TheNameTestCleansThenNeedsTwoLetters) {
    cLanguage::init();
    // A null error means that the text is not compared. The others point at the language's own
    // strings, so the test holds whatever their wording is.
    struct Case {
        std::string in, cleaned;
        bool valid;
        const std::string* error;
    };
    // Cleaning keeps letters and inner spaces and cuts the result at 14 characters: the 17 letters
    // from A to q end at n, and in "Sixteen letters!" the space counts, so the last s falls away
    // too.
    const Case cases[] = {
        {"  Aila  ", "Aila", true, nullptr},
        {"Ro-b1n", "Robn", true, nullptr},
        {"Abcdefghijklmnopq", "Abcdefghijklmn", true, nullptr},
        {"   ", "", false, &cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME},
        {"J9", "J", false, &cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT},
        // The keyboard's final check cuts the ends before it drops the digit, so the space before it stays.
        {" Ann 2 ", "Ann ", true, nullptr},
        {"Sixteen letters!", "Sixteen letter", true, nullptr},
        {"?!#%", "", false, &cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME},
        // Tag characters are not letters: the cleaning drops them, so no name can read as a tag.
        {"<b>Ann", "bAnn", true, nullptr},
        {"Ann[1]", "Ann", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string name = c.in, error;
        // The name goes in by reference and is cleaned in place even when it is refused: "J9"
        // comes back as "J" together with false.
        EXPECT_EQ(cGUIModule_PlayerCreation::verify_PlayerName(name, error), c.valid);
        EXPECT_EQ(name, c.cleaned);
        if (c.error) {
            EXPECT_EQ(error, *c.error);
        }
    }
}

// The change takes looks and name separately: a refused name doesn't hold back the skin, hair and
// voice chosen with it.
TEST(PlayerCreation, TheAppearanceChangeCopiesTheLooksAndOnlyAValidName) {
    cLanguage::init();
    cPlayer::staticContainer_Init();
    cEntity hero;
    hero.setAsPlayer();
    hero.mPlayerData->mPlayerName = "Aila";
    cPlayer::mMainPlayer->setCurrentlyControllingEntity(&hero, false);
    pf::Object* o = pf::Object::create("Window_AppearanceEdit");
    auto* w = o->addComponent<cWindow_AppearanceEdit>();
    cGUIModule_PlayerCreation& panel = *w->mPlayerCreationModule;
    // The links from the panel to its window and from the window to its seat are set by hand,
    // since the window is never opened here.
    panel.mParentWindow = w;
    w->mLinkedPlayer = cPlayer::mMainPlayer;

    panel.mPlayer_Name = "X";
    panel.mPlayer_SkinColorIndex = 4;
    panel.mPlayer_HairType = 9;
    panel.mPlayer_HairColorIndex = 2;
    panel.mPlayer_Voice = 1;
    // The queue may already hold messages, so the test counts the one that is added and not the
    // total.
    const size_t messagesBefore = testsupport::queuedMessages().size();
    cGameChanger::appearance_FulfilChange(&hero, w);
    EXPECT_EQ(hero.mPlayerData->mPlayerName, "Aila") << "a name too short is not taken";
    EXPECT_EQ(testsupport::queuedMessages().size(), messagesBefore + 1) << "and the seat is told why";
    EXPECT_EQ(hero.mPlayerData->mSkinColorIndex, 4);
    EXPECT_EQ(hero.mPlayerData->mHairType, 9);
    EXPECT_EQ(hero.mPlayerData->mHairColorIndex, 2);
    EXPECT_EQ(hero.mPlayerData->mVoiceIndex, 1);

    panel.mPlayer_Name = " Bryn ";
    cGameChanger::appearance_FulfilChange(&hero, w);
    EXPECT_EQ(hero.mPlayerData->mPlayerName, "Bryn");

    // The new game takes the name as typed.
    panel.mPlayer_Name = "Q";
    // This path doesn't run the name test: the single letter that the appearance change would
    // refuse is copied as it is.
    panel.copyCreationValuesOverToEntity(&hero, false, false);
    EXPECT_EQ(hero.mPlayerData->mPlayerName, "Q");

    int hair = 14;
    // The value wraps at both ends: 14 + 1 gives 0, and 0 - 1 gives 14 again.
    panel.button_IncrementValue(1, hair, cGameSettings::PLAYERCREATION_MAXHAIRTYPES, false);
    EXPECT_EQ(hair, 0);
    panel.button_IncrementValue(-1, hair, cGameSettings::PLAYERCREATION_MAXHAIRTYPES, false);
    EXPECT_EQ(hair, 14);
    pf::Object::destroyAllNow();
    cPlayer::staticContainer_Clear();
}
