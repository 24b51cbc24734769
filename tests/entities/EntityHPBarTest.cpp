// An entity's map health bar with the real bar pool and the real rule hub behind it: where it sits, when it
// draws, and that it goes back to the pool with its entity.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "EntityFixture.h"
#include "app/api/cResetManager.h"
#include "core/cGameSettings.h"
#include "entities/cCreatureParty.h"
#include "entities/cPlayerData.h"
#include "platform/SpriteRenderer.h"
#include "rules/cGameChanger.h"
#include "world/cMapHPBar.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

namespace {

class EntityHPBarTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        cWorldTemplates::registerAll();
        cSpawnManager::mPrefab_GUI_MapHPBar =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
        cSpawnManager::mPrefab_MapText =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT);
        cMapHPBar::resetAllForTest();
        cMapText::resetAllForTest();
    }
    void TearDown() override {
        cMapHPBar::resetAllForTest();
        cMapText::resetAllForTest();
        cSpawnManager::mPrefab_GUI_MapHPBar.clear();
        cSpawnManager::mPrefab_MapText.clear();
        EntityTest::TearDown();
    }
    static bool drawn(const cMapHPBar* bar) {
        for (pf::SpriteRenderer* r : bar->mSpriteRendererArray)
            if (!r->enabled()) return false;
        return !bar->mSpriteRendererArray.empty();
    }
    static bool isUnder(const pf::Object* child, const pf::Object* ancestor) {
        for (const pf::Object* o = child; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
};

} // namespace

TEST_F(EntityHPBarTest, AHurtCreatureShowsItsBarAtOnceEasesBackAndHidesItAtFull) {
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40));
    rat->mStatTHP = 40;
    EXPECT_EQ(rat->mapHPBar_Get(false), nullptr) << "no bar until it is hurt";
    // A heal at full health or a heal without a bar takes none.
    cGameChanger::modifyHP(rat, 5, nullptr, true, false);
    EXPECT_EQ(rat->mMapHPBar, nullptr);

    cGameChanger::modifyHP(rat, -10, nullptr, true, false);
    cMapHPBar* bar = rat->mMapHPBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mLinked_Entity, rat);
    EXPECT_TRUE(isUnder(bar->object(), rat->object()));
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 0.75f) << "the first value shows at once";
    EXPECT_FLOAT_EQ(bar->mTransform_HPBar->localScale().x, 0.75f);
    EXPECT_TRUE(drawn(bar));

    cGameChanger::modifyHP(rat, 10, nullptr, true, false);
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 0.75f) << "later values ease";
    pf::App::runFrames(150);
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 1.0f);
    EXPECT_TRUE(bar->mIsActive) << "a full bar stays in use";
    EXPECT_FALSE(drawn(bar)) << "but draws nothing";
    EXPECT_EQ(rat->mapHPBar_Get(false), bar);
}

TEST_F(EntityHPBarTest, ThePlayersBarStaysDrawnAtFull) {
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    hero->initFromNewData(nullptr, true, false);
    cMapHPBar* bar = hero->mapHPBar_Get(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->mSetInvisibleIfFull);
    bar->set(hero->mStatTHP, hero->mStatTHP);
    EXPECT_TRUE(drawn(bar));
}

// Made live again, a player character shows at once what it has left; whole, or any other entity, it starts
// without a bar.
TEST_F(EntityHPBarTest, APlayerMadeLiveHurtShowsItsBarAtOnceAndWholeShowsNone) {
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    ASSERT_GT(hero->mStatTHP, 0.0f);
    struct Case {
        const char* what;
        float share;
        bool bar;
    };
    for (const Case& c : {Case{"hurt", 0.4f, true}, Case{"whole", 1.0f, false}, Case{"nearly dead", 0.05f, true}}) {
        SCOPED_TRACE(c.what);
        hero->mStatHP_ = hero->mStatTHP * c.share;
        hero->initFromNewData(nullptr, true, false);
        cMapHPBar* bar = hero->mapHPBar_Get(false);
        ASSERT_EQ(bar != nullptr, c.bar);
        if (!bar) continue;
        EXPECT_EQ(bar->mLinked_Entity, hero);
        EXPECT_TRUE(bar->mIsActive);
        EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, c.share) << "set at once, not eased";
        EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mTarget, c.share);
        EXPECT_FLOAT_EQ(bar->mTransform_HPBar->localScale().x, c.share);
        EXPECT_TRUE(drawn(bar));
    }
    // A hurt rat made live from its placeholder starts without one.
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 5));
    EXPECT_LT(rat->mStatHP_, rat->mStatTHP);
    EXPECT_EQ(rat->mMapHPBar, nullptr);
}

// A player character keeps its bar as a child; when its object goes (a scene torn down round it, a run's end), the
// bar goes with it and leaves the pool, so the next entity that asks is handed a live bar.
TEST_F(EntityHPBarTest, ABarDestroyedWithItsPlayerLeavesThePool) {
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    hero->mStatHP_ = hero->mStatTHP * 0.5f;
    hero->initFromNewData(nullptr, true, false);
    cMapHPBar* dying = hero->mMapHPBar;
    ASSERT_NE(dying, nullptr);
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40));
    rat->mStatTHP = 40;
    cGameChanger::modifyHP(rat, -10, nullptr, false, false);
    cMapHPBar* kept = rat->mMapHPBar;
    ASSERT_NE(kept, nullptr);
    rat->mapHPBar_Remove();
    pf::Object::destroy(hero->object());
    pf::App::runFrames(1);
    EXPECT_EQ(cMapHPBar::mStaticArrayTotal, 1);
    ASSERT_EQ(cMapHPBar::mStaticArray.size(), 1u);
    EXPECT_EQ(cMapHPBar::mStaticArray[0], kept);

    cEntity* next = cEntity::container_SpawnNew_AsPlayer(nullptr);
    ASSERT_NE(next->mMapHPBar, nullptr);
    EXPECT_EQ(next->mMapHPBar, kept) << "the free bar left in the pool";
    EXPECT_TRUE(next->mMapHPBar->mIsActive);
}

// Whichever way the entity goes (out of the live window, back to its pool for a new body, emptied), the bar
// is free again and nobody keeps pointing at it.
TEST_F(EntityHPBarTest, TheBarGoesBackToThePoolWithItsEntity) {
    enum class Leave { Deactivated, Reused, Removed, Emptied };
    for (Leave how : {Leave::Deactivated, Leave::Reused, Leave::Removed, Leave::Emptied}) {
        SCOPED_TRACE(static_cast<int>(how));
        cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40));
        rat->mStatTHP = 40;
        cGameChanger::modifyHP(rat, -10, nullptr, false, false);
        cMapHPBar* bar = rat->mMapHPBar;
        ASSERT_NE(bar, nullptr);
        switch (how) {
        case Leave::Deactivated:
            rat->setActive(false);
            break;
        case Leave::Reused:
            rat->initFromNewData(placeholder(DBEntityBH::de_Rat_S, 4.5f, 3.5f, 40), true, false);
            break;
        case Leave::Removed:
            rat->mapHPBar_Remove();
            break;
        case Leave::Emptied:
            bar->set(0, 40);
            pf::App::runFrames(120);
            break;
        }
        EXPECT_FALSE(bar->mIsActive);
        EXPECT_EQ(rat->mMapHPBar, nullptr);
        EXPECT_EQ(cMapHPBar::container_FindFree(), bar);
        // A second release does nothing more.
        rat->mapHPBar_Remove();
        bar->setActive(false);
        EXPECT_FALSE(bar->mIsActive);
        rat->setActive(false);
    }
}

// Through the map-load reset itself: a hero keeps its body across the change but its bar goes back to the pool
// with the enemies' (it is taken again at its next loss); only the party creatures keep theirs.
TEST_F(EntityHPBarTest, AMapChangeKeepsOnlyThePartyCreaturesBars) {
    cEntity* enemy = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40));
    cEntity* pet = spawnFor(placeholder(DBEntityBH::de_Rat_S, 4.5f, 3.5f, 40));
    cEntity* hero = spawnFor(placeholder(DBEntityBH::de_Rat_S, 5.5f, 3.5f, 40));
    cCreatureParty party(pet);
    pet->mCreaturePartyData = &party;
    cPlayerData heroData(hero);
    hero->mPlayerData = &heroData;
    for (cEntity* x : {enemy, pet}) {
        x->mStatTHP = 40;
        cGameChanger::modifyHP(x, -10, nullptr, false, false);
    }
    hero->mapHPBar_Get(true)->set_Immediate(30, 40);
    cMapHPBar* enemyBar = enemy->mMapHPBar;
    cMapHPBar* petBar = pet->mMapHPBar;
    cMapHPBar* heroBar = hero->mMapHPBar;
    ASSERT_NE(enemyBar, nullptr);
    ASSERT_NE(petBar, nullptr);
    ASSERT_NE(heroBar, nullptr);
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    EXPECT_FALSE(enemyBar->mIsActive);
    EXPECT_EQ(enemy->mMapHPBar, nullptr);
    EXPECT_TRUE(hero->mIsActive) << "the hero itself stays";
    EXPECT_FALSE(heroBar->mIsActive);
    EXPECT_EQ(hero->mMapHPBar, nullptr);
    // Between scenes there is no presenter node to park under: the free bar waits at the root, kept, rather than
    // under the hero it left, which would keep the hero's whole object for the bar's sake.
    ASSERT_EQ(cGameSettings::DONTDESTROYTRANSFORM_MAPHPBAR, nullptr);
    EXPECT_FALSE(isUnder(heroBar->object(), hero->object()));
    EXPECT_TRUE(heroBar->object()->keepAcrossScenes());
    EXPECT_TRUE(petBar->mIsActive);
    EXPECT_EQ(pet->mMapHPBar, petBar);
    EXPECT_NE(cMapHPBar::container_FindFree(), petBar);
    pet->mCreaturePartyData = nullptr;
    hero->setActive(false);
    hero->mPlayerData = nullptr;
}
