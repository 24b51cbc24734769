// The black screen behind the card table, opened and closed by the card match through the rule hub.
#include "GUIFixture.h"

#include "entities/cCharacterData.h"
#include "minigames/cards/cCardGameManager.h"
#include "rules/cGameChanger.h"
#include "ui/hud/cWindow_BigBlack.h"
#include "world/cFadeManager.h"

namespace {

class BlackScreen : public GUIFixture {
protected:
    void TearDown() override {
        cCardGameManager::request_Quit_Fulfil();
        GUIFixture::TearDown();
    }
};

TEST_F(BlackScreen, AMatchCoversTheMapUntilItEnds) {
    cWindow_BigBlack* black = cWindow_BigBlack::createInScene();
    ASSERT_NE(black, nullptr);
    EXPECT_FALSE(black->mIsActive);
    EXPECT_EQ(black->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
    cCharacterData rival;
    cGameChanger::cardGame_Request(mSeat1.get(), &rival);
    // The match starts once the screen is black.
    for (int i = 0; i < 600 && !cCardGameManager::isActive(); i++)
        cFadeManager::updateManualWithDelta(1.0f / 60);
    EXPECT_TRUE(cCardGameManager::isActive());
    EXPECT_TRUE(black->mIsActive);
    // Passive: it never takes a click meant for the card table.
    EXPECT_FALSE(black->button_HandleClick(nullptr, &click(mSeat1.get(), {640, 360})));
    cCardGameManager::request_Quit_Fulfil();
    EXPECT_FALSE(black->mIsActive);
    EXPECT_FALSE(cCardGameManager::isActive());
}

} // namespace
