// How the world answers the player, on a real map with the real presenter: traps by sub type, shots during a
// pause, the gate opener, chests closing with their window, orbs, schedules, the battery saver, the credits and
// the spirits of the world map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../world/PresenterSetUp.h"
#include "../world/WorldFixture.h"
#include "ambience/cAudioClipGroup.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectileData.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBQuestBH.h"
#include "core/cFlag.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "items/cInventory.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Resources.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"
#include "world/cMapText.h"

namespace {
using O = DBMapObjectBH;
using P = cMapObjectPlaceholder;
using GC = cGameChanger;

// A trap row of a sub type the catalogue has no row for yet, found by name so a rebuilt table gets it again.
cMapObjectData* testTrap(int subTypeIn) {
    // The number in the name ties each row to one sub type, so a call with the same number returns
    // the row made earlier instead of adding a second one.
    const std::string name = "TestTrap" + std::to_string(subTypeIn);
    cMapObjectData* row = DBMapObject::getFromName(name);
    if (!row) {
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_TRAP, "", "prefab_MapObject_NoCollision_HasInteraction", false,
                        false, false, 0, 0, 8, 0, 1, nullptr, "", name, 0, 0, 0, 0, 0, true,
                        DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        // Set just once, at creation. A row found by name already has the matching value, because
        // the name was built from the same number.
        row->mSubType = subTypeIn;
    }
    return row;
}

// Loads small written maps and shows them through the live presenter. The hero is the player, the
// creature stands for any ordinary entity, and the boss takes its rank from its entity data. The
// entities belong to the fixture, while switches, treasures, the pause flag and the camera are
// static, so whatever a test changes there has to be undone.
class WorldTriggers : public WorldTest {
protected:
    cEntity hero, creature, boss;
    cEntityPlaceholder bossRecord;
    cEntityData bossBody;

    void SetUp() override {
        WorldTest::SetUp();
        startHeadlessPlatformForTest();
        startLiveMapForTest();
        DBSwitch::resetAllForTest();
        // Switches 0 to 9 start off and without flag data. Tests link map objects to them by
        // number and attach flag data where they need it; number 9 stays bare for the orb without
        // a record.
        for (int i = 0; i < 10; i++)
            DBSwitch::cr(i, false, nullptr, nullptr, "", nullptr, nullptr, nullptr);
        // The total doubles as the next index, so treasures made by an earlier test are kept and
        // the table is only filled up to numbers 0 to 4.
        while (DBTreasure::mTotal < 5)
            DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, nullptr, nullptr, "");
        hero.setAsPlayer();
        for (cEntity* e : {&hero, &creature, &boss}) {
            e->mIsActive = true;
            // With a maximum of 100, a trap's percentage reads directly as points lost.
            e->mStatTHP = 100;
            e->mStatHP_ = 100;
        }
        bossBody.mAIType = cAIManager::AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS;
        boss.mEntityData = &bossBody;
        boss.mLinkedPlaceholder = &bossRecord;
        cGameTimer::mIsPausedOverall = false;
    }
    void TearDown() override {
        cGameTimer::mIsPausedOverall = false;
        // The record and body are declared after the boss and so are destroyed before it;
        // unlinking here keeps it from holding dangling pointers while it is torn down.
        boss.mEntityData = nullptr;
        boss.mLinkedPlaceholder = nullptr;
        cCore::mAppState_QuickBool_IsInGame = false;
        DBSwitch::resetAllForTest();
        // Treasures outlive the test, so a claimed mark or an inventory left behind would change
        // how a chest starts in the next one.
        for (int i = 0; i < DBTreasure::mTotal; ++i) {
            DBTreasure::getSafe(i)->mHasBeenClaimed = false;
            DBTreasure::getSafe(i)->mReward_Inventory_CurrentGame.reset();
        }
        cWindow_Message::resetAll();
        pf::App::shutdownForTest();
    }
    // Map objects become live through the presenter's sync, which works from the camera position;
    // a test must call this after loading and before asking for live objects.
    static void showAt(float x, float y) {
        cCamera::mMapPosition.set(x, y);
        cMapPresenter::sync_Main(false);
    }
    // Placeholders are numbered in the order the test added them to the map file, so live(0) is
    // the first object written. The result is null while the presenter has not shown that object.
    static cMapObject* live(int placeholder) {
        return cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(placeholder)]->mLinkedMapObject;
    }
    // Names the animation on track 0, or gives an empty string when the object, its spine helper
    // or the track entry is absent, so a comparison fails cleanly instead of crashing.
    static std::string clip(const cMapObject* m) {
        const pf::TrackEntry* e = m && m->mSpineHelper ? m->mSpineHelper->current(0) : nullptr;
        return e ? e->name() : "";
    }
    static uint8_t grass() { return terrainNumber(DBTerrainBH::rGrass); }
};

// Damage is a share of maximum health, and a non-player takes three tenths of the player's share:
// 28 becomes 8.4, leaving 91.6, and 18 becomes 5.4, leaving 94.6. Bosses lose nothing.
TEST_F(WorldTriggers, TrapsHurtBySubTypeAndSpareBosses) {
    struct Case {
        const char* name;
        cMapObjectData* row;
        float player, other;
    };
    // Expected health after one contact, starting from 100. A value of 100 marks a trap whose
    // touch does no harm itself.
    const Case cases[] = {
        {"spikes", O::rFloorSpike, 72, 91.6f},
        {"wall slammer", O::rWallSlammer, 72, 91.6f},
        {"ceiling axe", O::rCielingAxe, 72, 91.6f},
        {"switchable spikes", testTrap(DBMapObject::SUBTYPE_TRAP_SPIKES_SWITCHABLE), 72, 91.6f},
        {"rotating blades", testTrap(DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS), 82, 94.6f},
        {"rotating switch", testTrap(DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH), 100, 100},
        {"arrow trap", O::rArrowTrap_ShootR, 100, 100},
    };
    cMapFileWriter w(60, grass());
    // Seven traps two tiles apart run from x 10.5 to 22.5, so a camera at x 16 has them all around
    // it. The loop index is also the placeholder number used by live(i) below.
    for (int i = 0; i < static_cast<int>(std::size(cases)); i++)
        w.addObject(cases[i].row->mIndexInContainer, 10.5f + 2 * i, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(16, 20);
    for (int i = 0; i < static_cast<int>(std::size(cases)); i++) {
        SCOPED_TRACE(cases[i].name);
        cMapObject* mo = live(i);
        ASSERT_NE(mo, nullptr);
        // The same three entities touch every trap in turn; without the refill, damage from
        // earlier rows would add up.
        for (cEntity* e : {&hero, &creature, &boss})
            e->mStatHP_ = 100;
        GC::trap_ProcessTrap_MapObject(&hero, mo);
        GC::trap_ProcessTrap_MapObject(&creature, mo);
        GC::trap_ProcessTrap_MapObject(&boss, mo);
        EXPECT_NEAR(hero.mStatHP_, cases[i].player, 0.01f);
        EXPECT_NEAR(creature.mStatHP_, cases[i].other, 0.01f);
        EXPECT_EQ(boss.mStatHP_, 100);
    }
    // Per contact: a second touch takes another 28 % of the maximum.
    hero.mStatHP_ = 100;
    // 100 - 28 - 28 gives 44. Were the share taken from the remaining health, the second touch
    // would leave 51.84.
    GC::trap_ProcessTrap_MapObject(&hero, live(0));
    GC::trap_ProcessTrap_MapObject(&hero, live(0));
    EXPECT_NEAR(hero.mStatHP_, 44, 0.01f);
}

TEST_F(WorldTriggers, AContactTrapFiresOnceAndNotDuringAPause) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rPoisonFlourish->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rArrowTrap_ShootR->mIndexInContainer, 24.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(22, 20);
    cMapObject* flower = live(0);
    cMapObject* arrows = live(1);
    ASSERT_TRUE(flower && arrows);
    // The flower fires its own row; the projectile table that gives it one is not loaded here.
    cProjectileData poison;
    cProjectileData* const ownRow = O::rPoisonFlourish->mCombat_ProjectileData;
    // The row is static and now points at a local. Between here and the restore at the end use
    // EXPECT, not ASSERT: an early return would leave the shared row pointing at a destroyed
    // object.
    O::rPoisonFlourish->mCombat_ProjectileData = &poison;
    cGameTimer::mIsPausedOverall = true;
    GC::trap_ProcessTrap_MapObject(&creature, flower);
    EXPECT_EQ(flower->getState(), P::STATE_ALIVE) << "paused: no shot, still armed";
    // The return value tells whether the shot was accepted, so the same request is made once
    // paused and once running.
    EXPECT_FALSE(GC::trap_RequestShoot(arrows, {1, 0}, nullptr));
    cGameTimer::mIsPausedOverall = false;
    EXPECT_TRUE(GC::trap_RequestShoot(arrows, {1, 0}, nullptr));
    // The touch that was ignored during the pause now counts, and the flower goes from alive to
    // inactive.
    GC::trap_ProcessTrap_MapObject(&creature, flower);
    EXPECT_EQ(flower->getState(), P::STATE_INACTIVE);
    // Spent, it ignores the next touch.
    creature.mStatHP_ = 100;
    GC::trap_ProcessTrap_MapObject(&creature, flower);
    EXPECT_EQ(creature.mStatHP_, 100);
    O::rPoisonFlourish->mCombat_ProjectileData = ownRow;
}

TEST_F(WorldTriggers, TheGateOpenerTogglesTheNearestLiveGateAndKeepsTheFirstOfATie) {
    cMapFileWriter w(80, grass());
    // Chunks are 13 tiles wide: the two near gates lie in chunks 1 and 2, both 6.5 tiles from x 26.
    w.addObject(O::rGate_Iron->mIndexInContainer, 19.5f, 20.5f, false, -1, 3);
    // The last argument is the switch the gate is linked to, which is how the checks below tell
    // the three gates apart.
    w.addObject(O::rGate_Iron->mIndexInContainer, 32.5f, 20.5f, false, -1, 4);
    w.addObject(O::rGate_Iron->mIndexInContainer, 26.5f, 29.5f, false, -1, 5);
    ASSERT_TRUE(load(w));
    // Gates 3 and 4 are both 6.5 tiles away and gate 5 about 9, so the tie between the first two
    // decides the result.
    hero.mMapPosition->set(26.0f, 20.5f);
    GC::cheat_ForceOpenNearestGate(&hero);
    EXPECT_FALSE(DBSwitch::getSafe(3)->mIsActive) << "nothing is live before the presenter shows it";
    showAt(26, 20);
    // A null entity must change nothing. Had this call toggled gate 3, the next one would have
    // toggled it back and the check for an active switch would fail.
    GC::cheat_ForceOpenNearestGate(nullptr);
    GC::cheat_ForceOpenNearestGate(&hero);
    EXPECT_TRUE(DBSwitch::getSafe(3)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe(4)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe(5)->mIsActive);
    // From here gate 5 is 2 tiles away, while gates 4 and 3 are about 9.2 and 9.9.
    hero.mMapPosition->set(26.5f, 27.5f);
    GC::cheat_ForceOpenNearestGate(&hero);
    EXPECT_TRUE(DBSwitch::getSafe(5)->mIsActive);
}

TEST_F(WorldTriggers, AChestClosesWithItsContainersWindowOnly) {
    cMapFileWriter w(80, grass());
    w.addObject(O::rChest_Wooden_1->mIndexInContainer, 20.5f, 20.5f, false, -1, 1);
    w.addObject(O::rChest_Wooden_1->mIndexInContainer, 60.5f, 60.5f, false, -1, 2);
    ASSERT_TRUE(load(w));
    // Done before the chests are shown, so that a chest with a claimed treasure comes up already
    // playing its open clip, the starting point for the close check.
    for (int t : {1, 2}) {
        DBTreasure::getSafe(t)->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 8);
        DBTreasure::getSafe(t)->mHasBeenClaimed = true;
    }
    showAt(20, 22);
    ASSERT_NE(live(0), nullptr);
    ASSERT_EQ(clip(live(0)), "open");
    // Three calls that must not match the shown chest: no inventory, the hero's own, and the
    // container of the distant chest. The match is by the inventory object itself.
    GC::mapObject_NotifyInventoryClosed(nullptr);
    GC::mapObject_NotifyInventoryClosed(hero.mInventory);
    GC::mapObject_NotifyInventoryClosed(DBTreasure::getSafe(2)->mReward_Inventory_CurrentGame.get());
    EXPECT_EQ(clip(live(0)), "open") << "a carried inventory or a far chest's closes nothing here";
    GC::mapObject_NotifyInventoryClosed(DBTreasure::getSafe(1)->mReward_Inventory_CurrentGame.get());
    EXPECT_EQ(clip(live(0)), "close");
}

TEST_F(WorldTriggers, ABreakableHealsUpToItsMaximumAndAHealMakesNoBar) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rCrate_M->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(20, 20);
    cMapObject* crate = live(0);
    ASSERT_NE(crate, nullptr);
    const float full = crate->mMapObjectData->mStatTHP;
    // Already at its maximum, the crate stays there: the heal of 5 is cut off.
    GC::mapObject_ModifyHP(5, crate);
    EXPECT_EQ(crate->mStatHP, full);
    EXPECT_EQ(crate->mapHPBar_Get(false), nullptr);
    GC::mapObject_ModifyHP(-1, crate);
    EXPECT_EQ(crate->mStatHP, full - 1);
    // From full - 1 this would reach -full - 1, so the result shows the clamp at zero.
    GC::mapObject_ModifyHP(-2 * full, crate);
    EXPECT_EQ(crate->mStatHP, 0) << "nothing below empty; the caller decides what a broken object does";
}

TEST_F(WorldTriggers, OrbsRewardOnceByKind) {
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(&hero, false);
    cSwitchData* attribute = DBSwitch::getSafe(1);
    // The orb's reward is stored on the switch it is linked to, here 2 points of dexterity; the
    // map object carries just the switch number.
    attribute->mFlagData = std::make_unique<cFlag>(cFlag::crOrb_Attribute(cGameSettings::ATTRIBUTE_DEX, 2));
    attribute->mIsPermanent = true;
    cSwitchData* buff = DBSwitch::getSafe(2);
    buff->mFlagData = std::make_unique<cFlag>();
    // The first integer of the flag holds the orb's kind, which selects the reward.
    buff->mFlagData->mInt1 = DBMapObject::FLAGTYPE_ORB_STATUSBUFF;
    cMapFileWriter w(60, grass());
    w.addObject(O::rOrb_Attribute->mIndexInContainer, 20.5f, 20.5f, false, -1, 1);
    w.addObject(O::rOrb_Buff->mIndexInContainer, 22.5f, 20.5f, false, -1, 2);
    w.addObject(O::rOrb_Buff->mIndexInContainer, 24.5f, 20.5f, false, -1, 9);
    ASSERT_TRUE(load(w));
    showAt(22, 20);
    ASSERT_TRUE(live(0) && live(1) && live(2));
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = &hero;
    // Compared as a difference, so the test does not depend on what the hero starts with.
    const int dexBefore = hero.mPlayerData->mAttribute_FoundByMap[cGameSettings::ATTRIBUTE_DEX];
    GC::orb_Process(&hero, live(0));
    EXPECT_TRUE(attribute->mIsActive);
    EXPECT_EQ(hero.mPlayerData->mAttribute_FoundByMap[cGameSettings::ATTRIBUTE_DEX], dexBefore + 2);
    // The status-buff kind gives nothing but still turns its switch on; no flag record gives nothing either.
    GC::orb_Process(&hero, live(1));
    EXPECT_TRUE(buff->mIsActive);
    GC::orb_Process(&hero, live(2));
    EXPECT_TRUE(DBSwitch::getSafe(9)->mIsActive);
    // The interaction finder offers an orb only while its switch is off, so it is used once.
    EXPECT_TRUE(DBSwitch::hasBeenActivatedSafe(1));
    // The save slot is static and the hero dies with the fixture, so the slot and the player seat
    // are emptied here.
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = nullptr;
    cPlayer::staticContainer_Clear();
}

TEST_F(WorldTriggers, ScheduleStateFollowsTheCharacterOrTheEntitysRecord) {
    cCharacterData named{"Named"};
    cEntityPlaceholder record;
    record.mCharacterData = &named;
    creature.mLinkedPlaceholder = &record;
    // With no character given, it is reached through the entity's linked record.
    GC::schedule_SetState(&creature, nullptr, 3);
    EXPECT_EQ(named.mScheduleState_Current, 3);
    GC::schedule_SetState(nullptr, &named, 5);
    EXPECT_EQ(named.mScheduleState_Current, 5);
    // The hero has been given no record and the second call has neither argument, so both must
    // leave the state at 5 and must not crash.
    GC::schedule_SetState(&hero, nullptr, 7);
    GC::schedule_SetState(nullptr, nullptr, 7);
    EXPECT_EQ(named.mScheduleState_Current, 5);
    // The record is local to this test while the creature lives on in the fixture.
    creature.mLinkedPlaceholder = nullptr;
}

TEST_F(WorldTriggers, FootstepsSoundForPlayersAndForOthersOnlyNearTheListener) {
    cMapFileWriter w(60, grass());
    ASSERT_TRUE(load(w));
    showAt(20, 20);
    // A group with room for many plays counts each one it starts.
    cAudioClipGroup steps;
    steps.sfx_Set("a_", 1, 2, 0, false, 1, 50);
    // The group's counter runs down from the 50 set above, so the difference is the number of
    // plays started.
    auto played = [&] { return 50 - steps.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current; };
    // The listener is the camera's scene position.
    cCamera::mCurrentTransformPosition_AsVector2 = cMapPosition(20.5f, 20.5f, 1).getOrmetPosition();
    // Both stand 20 tiles from the listener on each axis, so distance is equal and just the kind
    // of entity differs.
    hero.mMapPosition->set(40.5f, 40.5f, 1);
    creature.mMapPosition->set(40.5f, 40.5f, 1);
    GC::audio_PlayFootstep(&hero, 0.35f, &steps);
    EXPECT_EQ(played(), 1) << "a player's steps sound wherever it is";
    GC::audio_PlayFootstep(&creature, 0.35f, &steps);
    EXPECT_EQ(played(), 1) << "far from the listener a creature's are silent";
    creature.mMapPosition->set(20.5f, 20.5f, 1);
    GC::audio_PlayFootstep(&creature, 0.35f, &steps);
    EXPECT_EQ(played(), 2);
    // Off the map there is no tile, so no sound.
    hero.mMapPosition->set(-3.0f, 20.5f, 1);
    GC::audio_PlayFootstep(&hero, 0.35f, &steps);
    EXPECT_EQ(played(), 2);
}

TEST_F(WorldTriggers, TheBatterySaverSetsTheFrameRateOnlyOnAPhone) {
    const auto platform = cUtil::mPlatformType;
    // The first pass keeps the machine's own platform, which must not be a mobile one; the second
    // pretends to be Android.
    for (auto [kind, phone] : {std::pair{platform, false}, std::pair{cUtil::Platform::Android, true}}) {
        SCOPED_TRACE(phone ? "phone" : "PC");
        cUtil::mPlatformType = kind;
        ASSERT_EQ(cUtil::isMobile(), phone);
        pf::App::setTargetFrameRate(60);
        GC::batterSaver_Set(true);
        // The setting itself is stored on both platforms; just the frame rate depends on being on
        // a phone, dropping from 60 to 30.
        EXPECT_TRUE(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
        EXPECT_EQ(pf::App::targetFrameRate(), phone ? 30 : 60);
        GC::batterSaver_Set(false);
        EXPECT_FALSE(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
        EXPECT_EQ(pf::App::targetFrameRate(), 60);
    }
    cUtil::mPlatformType = platform;
}

TEST_F(WorldTriggers, SpiritsWanderTheWorldMapOnlyWhileTheMainQuestIsOpen) {
    ASSERT_NE(DBEntityBH::de_GhostlySpirit, nullptr);
    cQuestData mainQuest(0, "main", "", nullptr);
    cQuestData* const savedQuest = DBQuestBH::rMainQuest;
    // The static quest row is swapped for a local one so its state can be set freely; the original
    // pointer has to be put back before the local goes away.
    DBQuestBH::rMainQuest = &mainQuest;
    const int savedMap = cMapManager::mCurrentMapIndex;
    auto spirits = [] {
        std::vector<cEntityPlaceholder*> out;
        for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; i++) {
            cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
            if (p->mEntityData == DBEntityBH::de_GhostlySpirit) out.push_back(p);
        }
        return out;
    };
    struct Case {
        int map, questState;
        size_t want;
    };
    // On map 0 the twenty spirits appear for quest states 0 and 1 and not for 2; another map gets
    // none even with the quest in state 1.
    for (Case c : {Case{0, 1, 20}, Case{0, 0, 20}, Case{0, 2, 0}, Case{1, 1, 0}}) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " quest " + std::to_string(c.questState));
        // Clears the placeholders of the pass before. Otherwise the second case would find 40
        // spirits and the last two would not find zero.
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cMapManager::mCurrentMapIndex = c.map;
        mainQuest.mState = c.questState;
        cGameChangerBH::map_PostLoadProcess_Extra();
        const std::vector<cEntityPlaceholder*> found = spirits();
        ASSERT_EQ(found.size(), c.want);
        if (c.want == 0) continue;
        // In the fixed order, at the tile centres, on map 0, with full health and no character.
        EXPECT_EQ(found.front()->mMapPosition.mX, 564.5f);
        EXPECT_EQ(found.front()->mMapPosition.mY, 508.5f);
        EXPECT_EQ(found.back()->mMapPosition.mX, 537.5f);
        EXPECT_EQ(found.back()->mMapPosition.mY, 481.5f);
        // The position remembered from map load has to agree with the current one, as it does for
        // a freshly placed spirit.
        EXPECT_EQ(found.front()->mMapPosition_FromMapLoad.mX, 564.5f);
        EXPECT_EQ(found.front()->mMapPosition.mMapIndex, 0);
        EXPECT_EQ(found.front()->mCharacterData, nullptr);
        EXPECT_EQ(found.front()->mCurrentHP,
                  static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(DBEntityBH::de_GhostlySpirit)));
    }
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapManager::mCurrentMapIndex = savedMap;
    DBQuestBH::rMainQuest = savedQuest;
}

} // namespace
