// The service characters in the running game, talked to with the interact key as a player does: Cal's reset hands
// the raised attribute points back and the attributes window it opens shows them (its picture is kept for a
// person to look at).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/DBCharacterBH.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cWindow_Attributes.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "story/cDialogueManager.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

TEST(ServiceRun, CalsResetGivesThePointsBackAndTheAttributesWindowHeOpensShowsThem) {
    const cCharacterData* cal = nullptr;
    // Just below Cal; a level-10 hero who has spent two points on each attribute, with his price in the bag.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string reset(cLanguageDia::get("Cal.Reset"));
    int64_t lastStep = 0, gold = -1;
    int leftBefore = -1, raised = 0, leftAfter = -1;
    bool talked = false, shot = false, open = false;
    std::string shown;
    const int rc = testsupport::runNewGameAt(660.5f, 531.4f, 2000, inputs, [&](int64_t f, cPlayer* p, cEntity* e) {
        cal = DBCharacterBH::rCal;
        cPlayerData* d = e->mPlayerData;
        if (f == 390) {
            d->mLevel = 10;
            for (size_t a = 0; a < d->mAttribute_ManuallyAdded.size(); a++) {
                d->mAttribute_ManuallyAdded[a] = cGameSettings::ATTRIBUTE_NEWGAMEVAL[a] + 2;
                raised += 2;
            }
            d->attribute_RecalcPointsLeft();
            e->recalc_Entity(true);
            leftBefore = d->mAttribute_PointsToSpend;
            e->mInventory->addItem(DBItem::mCurrencyItemData, 25000, false, false);
        }
        talked = talked || (cDialogueManager::isActive() && cDialogueManager::mSource_TalkingToCharacter == cal);
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, reset, 20);
        const cWindow_Attributes* w = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Attributes : nullptr;
        if (talked && w && w->mIsActive && !cDialogueManager::isActive()) {
            open = true;
            leftAfter = d->mAttribute_PointsToSpend;
            shown = w->mText_PointsLeft ? w->mText_PointsLeft->text() : std::string();
            if (!shot) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("cal_reset_attributes.png"));
                shot = true;
            }
        }
        gold = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact key below Cal opened no talk with him";
    ASSERT_TRUE(open) << "the reset opened no attributes window";
    EXPECT_EQ(leftAfter, leftBefore + raised);
    EXPECT_NE(shown.find(std::to_string(leftAfter)), std::string::npos) << shown;
    EXPECT_EQ(gold, 0) << "his price is taken when the talk ends";
}

} // namespace
