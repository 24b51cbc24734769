// Staging is dormant in this game: a script that stages characters plays on without waiting, and the end of a
// talking pose moves a dialogue on only for an entity that is staged.
#include "DialogueFixture.h"

#include "entities/cEntityExtension_VisualNovel.h"
#include "story/cVisualNovelManager.h"

namespace {

using VN = cVisualNovelManager;

class VisualNovelStaging : public DialogueFixture {
protected:
    // A two-line dialogue typed out up to the end of its first line.
    void onFirstLine() {
        mScript.mBuild = [](TestScript& d) {
            d.add("First.");
            d.add("Second.");
        };
        cDialogueManager::dia_Request(&mScript, seat, &talker);
        frame(2);
        untilTyped();
        ASSERT_EQ(box->mCurrentText, "First.");
    }
    TestScript mScript;
};

TEST_F(VisualNovelStaging, ScriptsThatStageCharactersNeverWaitAndFindNoOne) {
    std::string name = "Talker";
    EXPECT_EQ(VN::findEntityWithName(name, true), nullptr);
    EXPECT_EQ(VN::findEntityWithName(std::string("Talker"), false), nullptr);
    EXPECT_FALSE(VN::entity_SetOffScreen_ReturnTrueToStopDiaScript("Talker"));
    EXPECT_FALSE(VN::entity_SetOnScreen_ReturnTrueToStopDiaScript("Talker"));
    EXPECT_FALSE(VN::entity_SetOnScreen_ReturnTrueToStopDiaScript(&hero, 1, 1, false, true));
    // Poses for an entity that is not staged leave it as it was.
    VN::entity_SetScopeAnim_Talking(&hero, true, true);
    EXPECT_EQ(hero.mExtension_VisualNovel, nullptr);
}

TEST_F(VisualNovelStaging, ThePoseEndMovesTheDialogueOnOnlyForAStagedEntityAndOnlyOnce) {
    onFirstLine();
    // An ordinary entity's event changes nothing.
    hero.anim_HandleEvent(nullptr, VN::SPINEEVENT_FINISHINSCOPE);
    frame(2);
    EXPECT_EQ(box->mCurrentText, "First.");

    cEntityExtension_VisualNovel staged(&hero);
    hero.mExtension_VisualNovel = &staged;
    VN::entity_SetScopeAnim_Talking(&hero, true, true);
    EXPECT_TRUE(staged.mTalkingScope_IsIn);
    EXPECT_TRUE(staged.mProcessNextDialogueFlowWhenFinishedScope);
    hero.anim_HandleEvent(nullptr, VN::SPINEEVENT_FINISHINSCOPE);
    frame(2);
    EXPECT_EQ(box->mCurrentText, "Second.");
    EXPECT_FALSE(staged.mProcessNextDialogueFlowWhenFinishedScope);
    // The same pose ending again skips nothing.
    untilTyped();
    hero.anim_HandleEvent(nullptr, VN::SPINEEVENT_FINISHINSCOPE);
    frame(2);
    EXPECT_EQ(box->mCurrentText, "Second.");

    VN::entity_SetScopeAnim_Background(&hero, true);
    EXPECT_FALSE(staged.mTalkingScope_IsIn);
    hero.mExtension_VisualNovel = nullptr;
}

} // namespace
