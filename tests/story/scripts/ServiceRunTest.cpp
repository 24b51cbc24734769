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
#include "support/StopWalk.h"
#include "text/cLanguageDia.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

TEST(ServiceRun, CalsResetGivesThePointsBackAndTheAttributesWindowHeOpensShowsThem) {
    // A level-10 hero who has spent two points on each attribute, with Cal's price in the bag, steps up beside
    // him (he wanders about his place) and asks for the reset.
    const std::string reset(cLanguageDia::get("Cal.Reset"));
    int64_t goldBefore = -1, gold = -1;
    int leftBefore = -1, raised = 0, leftAfter = -1;
    bool talked = false, shot = false, open = false;
    std::string shown;
    testsupport::StopWalk walk;
    const int rc = testsupport::runNewGameAt(660.5f, 531.4f, 2400, "", [&](int64_t f, cPlayer* p, cEntity* e) {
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
            goldBefore = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
            walk.stops = {{"Cal's reset",
                           [] { return testsupport::below(DBCharacterBH::rCal); },
                           {reset},
                           [&talked] { return talked; }}};
        }
        if (f < 390) return;
        walk.frame(f, p, e);
        talked = talked ||
                 (cDialogueManager::isActive() && cDialogueManager::mSource_TalkingToCharacter == DBCharacterBH::rCal);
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
    EXPECT_TRUE(talked) << "the interact press beside Cal opened no talk with him";
    ASSERT_TRUE(open) << "the reset opened no attributes window";
    EXPECT_EQ(leftAfter, leftBefore + raised);
    EXPECT_NE(shown.find(std::to_string(leftAfter)), std::string::npos) << shown;
    EXPECT_EQ(goldBefore - gold, 25000) << "his price is taken when the talk ends";
}

} // namespace
