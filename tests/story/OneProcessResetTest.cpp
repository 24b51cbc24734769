// The story binary runs many real game runs and table tests in one process: what one test builds must not be
// reachable by the next once the shared reset has run. Each case is a pointer that outlived its rows before: the
// body table's named rows (the character table reads them), the character table's (switches and scripts name
// them), the named sound groups (map object rows copy them)
// and the message box's queued requests (they name the seats of the run that made them).
#include <gtest/gtest.h>

#include "ambience/cAudioSFXBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "entities/DBCharacter.h"
#include "entities/DBEntity.h"
#include "entities/cPlayer.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {

TEST(OneProcessReset, TheBodyTablesNamedRowsGoWithTheirRows) {
    testsupport::LogCapture log;
    DBEntityBH bodies;
    bodies.loadDatabase();
    ASSERT_GT(DBEntity::mTotal, 0);
    ASSERT_NE(DBEntityBH::de_Player_0, nullptr);
    ASSERT_NE(DBEntityBH::de_Camel_Mount, nullptr);
    testsupport::resetAll();
    EXPECT_EQ(DBEntity::mTotal, 0);
    EXPECT_EQ(DBEntityBH::de_Player_0, nullptr);
    EXPECT_EQ(DBEntityBH::de_Human_Cook, nullptr);
    EXPECT_EQ(DBEntityBH::de_Camel_Mount, nullptr);
    EXPECT_EQ(DBEntityBH::de_Ghost_Vazi, nullptr);
    EXPECT_EQ(DBEntityBH::mCurrentEntity, nullptr);
}

TEST(OneProcessReset, TheCharacterTablesNamedRowsGoWithTheirRows) {
    DBCharacterBH::createRows();
    ASSERT_NE(DBCharacterBH::rLorwyck_FeastMaker, nullptr);
    testsupport::resetAll();
    EXPECT_EQ(DBCharacterBH::rLorwyck_FeastMaker, nullptr);
    EXPECT_EQ(DBCharacterBH::rAshwick_Jospeth, nullptr);
    EXPECT_EQ(DBCharacterBH::rCamel2, nullptr);
    // Made again at the same ids.
    DBCharacterBH::createRows();
    EXPECT_EQ(DBCharacter::getSafe(74), DBCharacterBH::rLorwyck_FeastMaker);
}

TEST(OneProcessReset, EveryNamedSoundGroupGoesWithTheGroups) {
    cAudioSFXBH::init();
    for (cAudioClipGroup* g : {cAudioSFXBH::sMO_Orb_Attribute, cAudioSFXBH::sMO_Switch, cAudioSFXBH::sFootsteps_Grass,
                               cAudioSFXBH::sMO_Chest, cAudioSFXBH::sItem_PickedUp, cAudioSFXBH::sGUI_ButtonClick})
        ASSERT_NE(g, nullptr);
    testsupport::resetAll();
    for (cAudioClipGroup* g : {cAudioSFXBH::sMO_Orb_Attribute, cAudioSFXBH::sMO_Switch, cAudioSFXBH::sFootsteps_Grass,
                               cAudioSFXBH::sMO_Chest, cAudioSFXBH::sItem_PickedUp, cAudioSFXBH::sGUI_ButtonClick})
        EXPECT_EQ(g, nullptr);
}

TEST(OneProcessReset, AnUnansweredMessageRequestDoesNotReachTheNextRun) {
    cPlayer::staticContainer_Init();
    cWindow_Message_Entry* e = cWindow_Message_Entry::findFree();
    ASSERT_NE(e, nullptr);
    e->mSourcePlayer = cPlayer::mMainPlayer;
    // No box in this scene: the request waits in the queue, as one left by a run that ended would.
    cWindow_Message::request(e);
    ASSERT_EQ(cWindow_Message_Entry::findNextInQueue(), e);
    testsupport::resetAll();
    EXPECT_EQ(cWindow_Message_Entry::findNextInQueue(), nullptr);
}

} // namespace
