// The real game, headless and in process: in a new game the hero's bare skin (head and arms) wears the skin colour
// chosen at creation, and a named character in her own body wears the colour of her row. Her workplace in Lorwyck keeps
// a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "core/cColor.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/Skeleton.h"
#include "support/GameRun.h"
#include "tools/respack/StandInWaypoints.h"

namespace {

// The slots' tints, or none where the skeleton lacks them.
struct Tints {
    // The three colours mean something only when this is true, so a caller checks it before
    // reading them.
    bool found = false;
    pf::Color32 head, armB, armF;
};

// Follows the chain from entity to helper to skeleton and stops at the first null. All three slots
// must exist: if one is absent, found stays false and no colour is filled in, so a partial rig
// never yields partial tints.
Tints tintsOf(const cEntity* e) {
    Tints t;
    const cSpineHelper* h = e ? e->mSpineHelper_Current_Ref : nullptr;
    const pf::Skeleton* s = h ? h->mSkeleton : nullptr;
    if (!s) return t;
    const int head = s->findSlotIndex("de_Human_head"), armB = s->findSlotIndex("de_Human_armb"),
              armF = s->findSlotIndex("de_Human_armf");
    if (head < 0 || armB < 0 || armF < 0) return t;
    t.found = true;
    t.head = s->slots()[static_cast<size_t>(head)].color;
    t.armB = s->slots()[static_cast<size_t>(armB)].color;
    t.armF = s->slots()[static_cast<size_t>(armF)].color;
    return t;
}

// Turns a palette entry of floats into bytes by rounding, so 0.5 becomes 127.5 and then 128. The
// index is not checked here; the test asserts that it is not negative before each use, since -1
// cast to size_t would be a huge index.
pf::Color32 paletteAt(int i) {
    const cColor& c = cColor::mColor_SkinColor_Array[static_cast<size_t>(i)];
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
    return {byte(c.r()), byte(c.g()), byte(c.b()), byte(c.a())};
}

// Accepts a difference of one step per channel, so 127 against 128 passes and 126 against 128
// fails. The bytes are promoted to int before the subtraction, so a negative difference is handled
// properly. Alpha is not compared.
void expectNear(pf::Color32 got, pf::Color32 want, const char* what) {
    EXPECT_LE(std::abs(got.r - want.r), 1) << what;
    EXPECT_LE(std::abs(got.g - want.g), 1) << what;
    EXPECT_LE(std::abs(got.b - want.b), 1) << what;
}

TEST(SkinColourRun, TheHeroWearsTheCreationsSkinColourAndTheFeastMakerHerRows) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("skin_colours.png");
    // A picture left by an earlier run would satisfy the exists check at the end, so it goes
    // first.
    std::filesystem::remove(shot);
    constexpr int LOOK = 200;
    const testsupport::GameRun game{data.path,
                                    "",
                                    LOOK + 2,
                                    shot,
                                    LOOK,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_X,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_Y};
    Tints hero, keeper;
    // Both stay at -1 unless the callback reaches its character, which the ASSERT_GE lines then
    // catch.
    int heroColour = -1, keeperColour = -1;
    // The tints and indexes are copied out by value on frame 200, and the checks run after runGame
    // has returned, so they need nothing that lived inside the game.
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame != LOOK) return;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (e && e->mPlayerData) {
            hero = tintsOf(e);
            heroColour = e->mPlayerData->mSkinColorIndex;
        }
        const cCharacterData* c = DBCharacterBH::rLorwyck_FeastMaker;
        if (c && c->mLinkedPlaceholder && c->mLinkedPlaceholder->mLinkedEntity) {
            keeper = tintsOf(c->mLinkedPlaceholder->mLinkedEntity);
            keeperColour = c->mSkinColorIndex;
        }
    });
    ASSERT_TRUE(hero.found) << "the hero has no human rig";
    ASSERT_GE(heroColour, 0);
    expectNear(hero.head, paletteAt(heroColour), "the hero's head");
    expectNear(hero.armB, paletteAt(heroColour), "the hero's back arm");
    expectNear(hero.armF, paletteAt(heroColour), "the hero's front arm");
    ASSERT_TRUE(keeper.found) << "the feast maker is not on the map";
    ASSERT_GE(keeperColour, 0);
    expectNear(keeper.head, paletteAt(keeperColour), "the feast maker's head");
    expectNear(keeper.armF, paletteAt(keeperColour), "the feast maker's front arm");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
