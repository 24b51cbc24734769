// The dialogue box's portrait switch against the real pack: with it on, every speaking character of the real
// table shows its own portrait for each variation; with it off (as this game ships), or for a name no character
// has, the box shows none.
#include "DialogueFixture.h"

#include <memory>

#include "content/DBCharacterBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBCharacter.h"
#include "entities/DBWaypoint.h"
#include "platform/Atlas.h"
#include "platform/Resources.h"

namespace {

class DialoguePortrait : public DialogueFixture {
protected:
    std::unique_ptr<DBCharacterBH> characters;
    std::unique_ptr<DBWaypointBH> routes;
    pf::Atlas* guiBefore = nullptr;
    void SetUp() override {
        DialogueFixture::SetUp();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        guiBefore = cGameSettings::mSpriteAtlas_GUI;
        cGameSettings::mSpriteAtlas_GUI = pf::Atlas::load("SpriteAtlas/gui");
        DBWaypoint::resetAllForTest();
        DBCharacter::resetAllForTest();
        routes = std::make_unique<DBWaypointBH>();
        characters = std::make_unique<DBCharacterBH>();
        testsupport::LogCapture log;
        routes->loadDatabase();
        characters->loadDatabase();
    }
    void TearDown() override {
        cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS = false;
        // The atlas stays in the cache: atlases a game run of this process loaded may still be named elsewhere.
        cGameSettings::mSpriteAtlas_GUI = guiBefore;
        characters.reset();
        routes.reset();
        DBCharacter::resetAllForTest();
        DBWaypoint::resetAllForTest();
        DialogueFixture::TearDown();
    }
};

TEST_F(DialoguePortrait, TheSwitchShowsEverySpeakersPortraitForEachVariation) {
    ASSERT_NE(cGameSettings::mSpriteAtlas_GUI, nullptr);
    ASSERT_NE(DBCharacterBH::rLorwyck_FeastMaker, nullptr);
    // Off, as the game ships: no portrait even where the pack has one.
    box->currentName_Set(DBCharacterBH::rLorwyck_FeastMaker->mName, true, "");
    EXPECT_EQ(box->portrait_Current(), nullptr);

    cGameSettings::GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS = true;
    const std::pair<const char*, int> variations[] = {{"", 0}, {"sad", 1}, {"Thinking hard", 2}, {"COURAGE", 2}};
    int speakers = 0;
    for (int row = 0; row < DBCharacter::mTotal; ++row) {
        const cCharacterData* c = DBCharacter::getSafe(row);
        if (!c || c->mName.empty() || c->isMount()) continue;
        speakers++;
        for (auto [text, want] : variations) {
            SCOPED_TRACE(c->mName + " / " + text);
            box->currentName_Set(c->mName, row % 2 == 0, text);
            pf::Sprite* expected =
                cGameSettings::mSpriteAtlas_GUI->find(cWindow_Dialogue::portrait_SpriteName(row, want));
            ASSERT_NE(expected, nullptr) << "the pack has no portrait "
                                         << cWindow_Dialogue::portrait_SpriteName(row, want);
            EXPECT_EQ(box->portrait_Current(), expected);
            EXPECT_EQ(box->mCurrentName, c->mName);
        }
    }
    EXPECT_GE(speakers, 18);
    // The player speaking, an empty name, and narration: no character, no portrait.
    for (const char* name : {"Ann", ""}) {
        box->currentName_Set(DBCharacterBH::rLorwyck_FeastMaker->mName, true, "");
        ASSERT_NE(box->portrait_Current(), nullptr);
        box->currentName_Set(name, false, "");
        EXPECT_EQ(box->portrait_Current(), nullptr) << name;
    }
}

} // namespace
