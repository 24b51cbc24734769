#include <gtest/gtest.h>

#include <memory>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "ui/cGUIManager.h"
#include "ui/messages/cWindow_Message.h"

namespace {

class RequestRoad : public ::testing::Test {
protected:
    std::unique_ptr<cWindow_Message> box;
    cEntity hero, other;
    cPlayer* seat = nullptr;
    void SetUp() override {
        cGUIManager::resetAllFromGameExit();
        cWindow_Message::resetAll();
        box = std::make_unique<cWindow_Message>();
        seat = cPlayer::staticContainer_CreateNewPlayer();
        for (cEntity* e : {&hero, &other}) {
            e->setAsPlayer();
            e->mIsActive = true;
            e->mPlayerData->mStatMP = e->mPlayerData->mStatTMP = 100;
        }
        seat->setCurrentlyControllingEntity(&hero, false);
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        box.reset();
        cGUIManager::resetAllFromGameExit();
        cPlayer::staticContainer_Clear();
    }
};

} // namespace

// Two questions asked one after the other: each answer runs only its own action, on the entity the
// entry's seat controls when it is answered, at strength 1 (the mana action applies its amount unscaled; mana,
// unlike health, is not held back by the pause of the next question showing).
TEST_F(RequestRoad, EachAnswerRunsOnlyItsOwnActionOnItsOwnTarget) {
    cWindow_Message::reqNew_YES_NO(seat, "first", cAction::crModMP(-5, nullptr), nullptr, "", nullptr);
    cWindow_Message::reqNew_YES_NO(seat, "second", cAction::crModMP(-7, nullptr), cAction::crModMP(-1000, nullptr), "",
                                   nullptr);

    cWindow_Message::button_OKClicked();
    EXPECT_FLOAT_EQ(hero.mPlayerData->mStatMP, 93) << "the seat's entity";
    EXPECT_FLOAT_EQ(other.mPlayerData->mStatMP, 100);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, "first");

    seat->setCurrentlyControllingEntity(&other, false);
    cWindow_Message::button_OKClicked();
    EXPECT_FLOAT_EQ(other.mPlayerData->mStatMP, 95) << "the entity the seat controls at the answer";
    EXPECT_FLOAT_EQ(hero.mPlayerData->mStatMP, 93);
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
}
