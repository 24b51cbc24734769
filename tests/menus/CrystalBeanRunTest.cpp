// The real game, headless, with the mouse: the hero carries three crystal beans and falls; while the screen
// darkens the bean offer slides in with the beans counted and its bar draining, and a click on its submit button
// spends one bean and brings the hero back where it fell. A screenshot of the offer is left for a person to look
// at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "ui/cGUIButton.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"
#include "world/cMapPosition.h"

namespace {

// Plays one whole game and steers it from a callback that runs with the frames: at fixed ticks
// after the first game frame it gives the beans, kills the hero, samples the offer, scripts the
// click and reads the outcome. What it sees is copied into locals, and the expectations judge
// those once the run is over. The click cannot be scripted in advance because the button's place
// is read from the live window, so line() and at() build that piece of input during the run.
std::string line(int64_t frame, const std::string& what) {
    return std::to_string(frame) + " " + what + "\n";
}

// A button's centre in the script's window pixels, origin top left.
std::string at(const cGUIButton* b) {
    // The position counts upwards from the bottom, so y is turned over: with a window 720 high,
    // 100 from the bottom becomes 620 from the top. Fractions are cut off.
    const pf::Vec2 p = b->screenPosition();
    return std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(static_cast<float>(pf::Renderer::height()) - p.y));
}

TEST(CrystalBeanRun, AFallenHeroWithBeansIsOfferedOneAndAClickRevivesItWhereItFell) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("crystal_bean_offer.png");
    // A picture left by an earlier run would satisfy the last check, so it goes first.
    std::filesystem::remove(shot);
    // Ticks counted from the first game frame. The offer is sampled at 86, the scripted click
    // falls on 87 to 91, and the check at 130 leaves time for the revival and the closing window.
    constexpr int GIVE = 30, FALL = 40, CLICK = 90, CHECK = 130;
    bool dead = false, offered = false, forTheHero = false, barDraining = false, revived = false;
    bool closedAfter = false, fadingBack = false, listensToTheSeat = false;
    std::string countShown;
    int64_t beansBefore = -1, beansAfter = -1;
    float fellX = 0, fellY = 0, atX = -1, atY = -1, barAtOpen = -1, barAtClick = -1;
    std::string error;
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.startX = 200.5f;
    game.startY = 174.5f;
    // The run has to outlast the check tick, here by ten frames.
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + CHECK + 10;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cWindow_Respawn_CrystalBean* w = cWindow_Respawn_CrystalBean::mSpecificClassInstance;
        // The ticks below are compared for equality, so a step whose tick is skipped here is not
        // made up later; its local keeps the starting value and the expectations fail.
        if (!hero || !hero->mInventory || !w) return;
        const cItemData* bean = DBItem::mDefaultItemCrystalBean;
        if (t == GIVE) hero->mInventory->addItem(DBItem::mDefaultItemCrystalBean, 3, false, true);
        if (t == FALL) {
            // Count and place are taken before the kill, as the values to compare the revived hero
            // with.
            beansBefore = hero->mInventory->getQuantity(bean);
            fellX = hero->mMapPosition->mX;
            fellY = hero->mMapPosition->mY;
            cGameChanger::death_ForceKill_UsuallyForEnemyOnly(hero, true);
            dead = hero->mIsDead;
        }
        // A first reading shortly after the bar appears. The one at tick 86 must be lower but
        // still above zero, which shows a bar that drains and has not yet run out.
        if (t == FALL + 2 && w->mProgressBar) barAtOpen = w->mProgressBar->getShownValue();
        if (t == CLICK - 4) {
            offered = w->mIsActive && w->object()->activeInHierarchy();
            forTheHero = w->mCurrentRequestedEntity == hero;
            // The slot may carry its quantity in either of two labels; the first one is preferred
            // when it exists.
            if (const cGUIButton_InvSlot* slot = w->mItemSlot)
                if (const pf::Label* q = slot->mText_Quantity ? slot->mText_Quantity : slot->mTMP_Quantity)
                    countShown = q->text();
            listensToTheSeat = w->mLinkedPlayer == seat;
            if (w->mProgressBar) barAtClick = w->mProgressBar->getShownValue();
            barDraining = barAtClick < barAtOpen && barAtClick > 0;
            pf::Renderer::saveScreenshot(shot);
            if (offered && w->mButton_Submit) {
                // Script times are absolute frames, hence frame and not t. The pointer arrives
                // before the press, and press and release lie two frames apart.
                const std::string s = line(frame + 1, "mouse move " + at(w->mButton_Submit)) +
                                      line(frame + 3, "mouse down left") + line(frame + 5, "mouse up left");
                if (!pf::App::setInputScript(s, "crystal bean", error)) ADD_FAILURE() << error;
            }
        }
        if (t == CHECK) {
            revived = !hero->mIsDead;
            beansAfter = hero->mInventory->getQuantity(bean);
            atX = hero->mMapPosition->mX;
            atY = hero->mMapPosition->mY;
            closedAfter = !w->mIsActive;
            // Any state other than darkening will do, whether the screen is still clearing or
            // already clear.
            fadingBack = cFadeManager::mCurrentState != cFadeManager::STATE_FADE_TOBLACK;
        }
    });
    ASSERT_GE(game.firstGameFrame, 0);
    // Without a fallen hero the remaining checks would mean nothing, so the test stops here.
    ASSERT_TRUE(dead);
    EXPECT_TRUE(offered) << "the offer shows while the screen darkens";
    EXPECT_TRUE(forTheHero);
    EXPECT_TRUE(listensToTheSeat) << "the fallen hero's seat answers the offer";
    EXPECT_EQ(countShown, "3") << "the bean's slot counts the beans carried";
    EXPECT_TRUE(barDraining) << barAtOpen << " then " << barAtClick;
    EXPECT_TRUE(revived) << "the click on the offer revives the hero";
    EXPECT_EQ(beansAfter, beansBefore - 1);
    // Half a unit of slack on each axis allows for small shifts while still telling this spot from
    // a distant respawn point.
    EXPECT_NEAR(atX, fellX, 0.5f) << "where it fell, not at the respawn point";
    EXPECT_NEAR(atY, fellY, 0.5f);
    EXPECT_TRUE(closedAfter);
    EXPECT_TRUE(fadingBack);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
