// The travel family with real player entities, the real map manager, fade, message box and path finding: ladders,
// portals and the personal portal, fast travel with its price, the dragon wing, sleep, spawn points and the walk back
// to a spawn tile.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cTimeOfDayManager.h"
#include "combat/cProjectileData.h"
#include "content/DBElementBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cOrmetAnimationHelper.h"
#include "entities/EntityFixture.h"
#include "entities/GridFixture.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Audio.h"
#include "platform/Music.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "tools/respack/StandInMaps.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using GC = cGameChanger;

// Keeps a party of two living heroes one tile apart on map 12, on an open grid of 100 by 64 tiles.
// The travel rules leave their results in statics: a pending move on this map, a pending map
// change, a running fade and a carry-over list. The tests call a rule, read those statics through
// the helpers below, and call clearPending before the next case so that an old request cannot pass
// for a new one.
class TravelTest : public EntityTest {
protected:
    // The base fixture comes first, then the world tables and managers, then the empty grid, and
    // the players last, because they are placed on that grid. The second seat has to be fetched
    // and made active here, since the tests treat it as a playing party member.
    void SetUp() override {
        EntityTest::SetUp();
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        GridFixture::draw(std::vector<std::string>(64, std::string(100, '.')));
        cPlayer::staticContainer_Init();
        seat2 = cPlayer::getPlayer(1);
        seat2->mIsActive_ = true;
        hero = player(cPlayer::mMainPlayer, 41.5f, 31.5f);
        second = player(seat2, 42.5f, 31.5f);
        // Both entities are entered in the save's player list as well as in their seats, so the
        // party in the save is exactly these two and nothing is left over from another test.
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = hero;
        cGameSaveManager::mPlayerEntitiesInGameSave[1] = second;
        // Map 12 has neighbours on both sides, so one ladder up (11) and one down (13) both lead
        // to a real map.
        cMapManager::mCurrentMapIndex = 12;
        // The camera stands on the hero's tile. The fast travel test measures its distances to a
        // place and to a travel post from here.
        cCamera::mMapPosition.set(41.5f, 31.5f, 12);
        clearPending();
        cWindow_Message::resetAll();
    }
    // What the rules and tests changed is static and would leak into the next test, so it is put
    // back here. The item pointers are nulled together with the item table, so that none is left
    // on a row made by kind(). The base fixture is torn down last, after the player list has
    // stopped naming its entities.
    void TearDown() override {
        clearPending();
        cWindow_Message::resetAll();
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        DBPOI::resetAllForTest();
        DBItem::mCurrencyItemData = DBItem::mDefaultItemDragonWing = nullptr;
        DBItem::resetAllForTest();
        cEntityExtension_PortalPersonal::resetAllForTest();
        cGameSettings::MODE_ROGUELIKE = false;
        cMapManager::mCurrentMapIndex = 0;
        EntityTest::TearDown();
    }
    // Sets the tile position and then the world position worked out from it, so the two agree from
    // the start. The seat may be null, which gives a player entity that nobody controls.
    cEntity* player(cPlayer* seat, float x, float y) {
        cEntity* e = cEntity::container_SpawnNew_AsPlayer(seat);
        e->initFromNewData(nullptr, true, false);
        e->mMapPosition->set(x, y, 12);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
        return e;
    }
    // The -1 leaves the entity's map index as it is, so this is a move within the current map.
    static void teleportTo(cEntity* e, float x, float y) { GC::teleport_SendEntityTo(e, x, y, -1, false); }
    // Forgets pending moves, the fade and the carry-over list without running any of them. A walk
    // already given to an entity is not touched, so a test that checks for no walk must delete it
    // first.
    static void clearPending() {
        GC::mMapPosition_TeleportSameMapRequest.reset();
        cMapManager::mChangingMapWithFade_TargetMapPosition.reset();
        cFadeManager::resetAllForTest();
        cMapManager::carryOverEntityList_Reset();
    }
    // Where the pending party move leads, on another map or on this one.
    static std::optional<cMapPosition> mapChange() {
        // The position is handed out as a copy, so a result that a test has kept stays valid after
        // clearPending or a map load.
        if (!cMapManager::mChangingMapWithFade_TargetMapPosition) return std::nullopt;
        return *cMapManager::mChangingMapWithFade_TargetMapPosition;
    }
    static std::optional<cMapPosition> sameMap() {
        if (!GC::mMapPosition_TeleportSameMapRequest) return std::nullopt;
        return *GC::mMapPosition_TeleportSameMapRequest;
    }
    static bool carried(const cEntity* e) {
        // Entries past the total do not count as carried, whatever they still hold.
        for (int i = 0; i < cMapManager::mCarryOverEntityList_Total; ++i)
            if (cMapManager::mCarryOverEntityList[static_cast<size_t>(i)] == e) return true;
        return false;
    }
    static pf::Vec2 walkTarget(const cEntity* e) {
        // Without a walk the answer is (-999, -999), which matches no target used here, so a
        // missing walk fails the comparison instead of reading through a null pointer.
        return e->mExtension_Automove ? e->mExtension_Automove->mTargetPositionOrDirection : pf::Vec2{-999, -999};
    }
    // The fade runs until its full-black action has run.
    static void fadeToBlack() {
        // The loop ends as soon as the fade no longer darkens. The limit of 200 steps of 0.05 is
        // ten seconds of fade time, so a fade that never finishes fails the test's checks rather
        // than hanging it.
        for (int i = 0; i < 200 && cFadeManager::isCurrentlyFadingToBlack(); ++i)
            cFadeManager::updateManualWithDelta(0.05f);
    }
    static std::string box() {
        const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
        // No open box and a box without text both give an empty string, so comparing with a
        // language text also shows that a box is open.
        return b ? b->mDescription : "";
    }
    // Makes an item row with just enough filled in to be held and counted. It is marked as
    // stacking because the tests put thousands of one kind into an inventory.
    static cItemData* kind(int baseTypeIn, const std::string& nameIn) {
        cItemData* row = nullptr;
        DBItem::cr(row, "", baseTypeIn, nullptr, 0.5f, 10, nullptr, nameIn, std::nullopt, nullptr, nullptr, nullptr, 0,
                   false);
        row->mDoesStack = true;
        return row;
    }

    // The seat is kept apart from its entity because the fall test needs the second player's input
    // manager.
    cPlayer* seat2 = nullptr;
    cEntity* hero = nullptr;
    cEntity* second = nullptr;
};

} // namespace

TEST_F(TravelTest, LaddersLeadOneMapUpOrDownOrToTheirFlagsMapAndLeaveTheDeadBehind) {
    struct Case {
        const char* name;
        std::function<void(const cMapPosition&)> use;
        int wantMap; // -1: refused
    };
    // Up lowers the map index and down raises it, so from map 12 they give 11 and 13. The last two
    // cases check both ends of the index range: 9999 is past the existing maps and -3 is below
    // zero.
    const std::vector<Case> cases = {
        {"up", [](const cMapPosition& p) { GC::ladder_GoUp(p, p); }, 11},
        {"down", [](const cMapPosition& p) { GC::ladder_GoDown(p, p); }, 13},
        {"to its map", [](const cMapPosition& p) { GC::ladder_GoToMap(p, 5); }, 5},
        {"to a map that does not exist", [](const cMapPosition& p) { GC::ladder_GoToMap(p, 9999); }, -1},
        {"to a negative map", [](const cMapPosition& p) { GC::ladder_GoToMap(p, -3); }, -1},
    };
    const cMapPosition ladder(40.5f, 30.5f, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPending();
        // A walk left by an accepted case would still be there in the refused ones, which expect
        // none. The accepted ladder to map 5 runs just before the refused 9999.
        hero->automove_Delete();
        second->mIsDead = true;
        c.use(ladder);
        // A refusal must leave no trace at all: no pending map, no darkening screen and no walk. A
        // fade without a target would black out the game for nothing.
        if (c.wantMap < 0) {
            EXPECT_FALSE(mapChange());
            EXPECT_FALSE(cFadeManager::isCurrentlyFadingToBlack());
            EXPECT_EQ(hero->mExtension_Automove, nullptr);
            continue;
        }
        ASSERT_TRUE(mapChange());
        // Only the map index changes. The party arrives on the ladder's own x and y, which is why
        // a ladder and its way back have to stand on the same tile.
        EXPECT_TRUE(mapChange()->isSameAs(cMapPosition(40.5f, 30.5f, c.wantMap)));
        EXPECT_TRUE(cFadeManager::isCurrentlyFadingToBlack()) << "the map changes at full black";
        EXPECT_TRUE(carried(hero));
        EXPECT_FALSE(carried(second)) << "dead party members stay behind";
        // The party steps towards the ladder while the screen darkens.
        EXPECT_EQ(walkTarget(hero), ladder.getOrmetPosition());
        // The walk runs at a quarter of the speed, while fast travel further down uses 0.8.
        EXPECT_FLOAT_EQ(hero->mExtension_Automove->mSpeedMult, 0.25f);
        EXPECT_EQ(second->mExtension_Automove, nullptr);
    }
    second->mIsDead = false;
    // Up from the overworld there is no map.
    cMapManager::mCurrentMapIndex = 0;
    clearPending();
    // The ladder's position still says map 12, so a rule counting from there would lead to 11. The
    // refusal shows that the current map counts, and from 0 there is no map above.
    GC::ladder_GoUp(ladder, ladder);
    EXPECT_FALSE(mapChange());
}

TEST_F(TravelTest, ATeleportOnThisMapWaitsForFullBlackWithAFadeAndMovesAtOnceWithout) {
    const cMapPosition from(40.5f, 30.5f, 12);
    // The target names map 12, the current one, so the request goes into the same-map slot and no
    // map change is pending.
    GC::teleport_SendAllPlayerEntitiesTo(20.5f, 22.5f, 12, &from, true, true, false, 1, false, 0.25f, 0, 0, false,
                                         false);
    EXPECT_FALSE(mapChange());
    ASSERT_TRUE(sameMap());
    EXPECT_TRUE(sameMap()->isSameAs(cMapPosition(20.5f, 22.5f, 12)));
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 41.5f) << "nobody moves before the screen is black";
    fadeToBlack();
    // The full-black action has to clear the request as it carries it out, or the party would be
    // moved a second time.
    EXPECT_FALSE(sameMap());
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 20.5f);
    EXPECT_FLOAT_EQ(second->mMapPosition->mY, 22.5f);

    clearPending();
    GC::teleport_SendAllPlayerEntitiesTo(30.5f, 12.5f, 12, nullptr, false, false, false, 1, false, 0.25f, 0, 0, false,
                                         false);
    EXPECT_FALSE(sameMap());
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 30.5f) << "in the same frame";
    EXPECT_FLOAT_EQ(hero->mMapPosition->mY, 12.5f);
    // Positions off the grid are refused.
    GC::teleport_SendAllPlayerEntitiesTo(-4, 12.5f, 12, nullptr, false, false, false, 1, false, 0.25f, 0, 0, false,
                                         false);
    GC::teleport_SendAllPlayerEntitiesTo(30.5f, 1e7f, 12, nullptr, false, false, false, 1, false, 0.25f, 0, 0, false,
                                         false);
    // The first refused call differs from the hero's place only in x (-4) and the second only in y
    // (1e7), so these two checks together show that neither call moved anybody.
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 30.5f);
    EXPECT_FLOAT_EQ(hero->mMapPosition->mY, 12.5f);
}

TEST_F(TravelTest, APortalGathersTheOthersAndLeadsToItsPlace) {
    cPOIData* place = DBPOI::cr();
    // The place lies on map 3, so the portal's trip shows up as a map change and not as a move on
    // this map.
    place->mMapPosition_NonDiscovery.set(70.5f, 12.5f, 3);
    const cMapPosition portal(40.5f, 30.5f, 12);
    GC::ladder_Portal(hero, nullptr, portal);
    EXPECT_FALSE(mapChange()) << "no place: nothing";
    GC::ladder_Portal(hero, place, portal);
    ASSERT_TRUE(mapChange());
    EXPECT_TRUE(mapChange()->isSameAs(place->mMapPosition_NonDiscovery));
    // The second player started at x 42.5 and the hero at 41.5. Both are brought to one tile
    // before the walk, so the whole party sets off towards the portal from the same spot.
    EXPECT_FLOAT_EQ(second->mMapPosition->mX, hero->mMapPosition->mX) << "gathered on the source's tile";
    EXPECT_EQ(walkTarget(second), portal.getOrmetPosition());
}

TEST_F(TravelTest, ThePersonalPortalLeadsTwoTilesNorthOfTheSpawnAndClosesAfterTheWayBack) {
    // North is the smaller y, so a spawn at y 50.5 puts the far end of the portal at 48.5. The
    // spawn is on map 12 as well, which makes both trips below same-map requests.
    hero->mPlayerData->mSpawnPosition.set(60.5f, 50.5f, 12);
    GC::ladder_Portal_CreatePersonal(hero);
    cEntityExtension_PortalPersonal* pp = hero->mExtension_PortalPersonal;
    ASSERT_NE(pp, nullptr);
    ASSERT_TRUE(pp->mIsActive_);
    EXPECT_TRUE(pp->mMapPosition_Target.isSameAs(cMapPosition(60.5f, 48.5f, 12)));
    // The maker steps off south and the finder looks again when the step ends.
    ASSERT_NE(hero->mExtension_Automove, nullptr);
    ASSERT_NE(hero->mExtension_Automove->mActionOnComplete, nullptr);
    EXPECT_EQ(hero->mExtension_Automove->mActionOnComplete->mActionIndex, cActionManager::GAME_INTERACTION_LOOKFORNEW);
    // Both ends are copied, so the later checks compare with where the pair was made even if the
    // extension changes in the meantime.
    const cMapPosition source = pp->mMapPosition_Source;
    const cMapPosition target = pp->mMapPosition_Target;

    GC::ladder_Portal_ProcessPersonal(hero, source);
    ASSERT_TRUE(sameMap());
    EXPECT_TRUE(sameMap()->isSameAs(target));
    // Leaving from the source keeps the pair open, because the hero still needs the far end to get
    // back.
    EXPECT_FALSE(pp->mMarkedForDeletion);
    // The first trip's request is dropped here. Otherwise a second call that did nothing would
    // still find a request waiting.
    clearPending();
    GC::ladder_Portal_ProcessPersonal(hero, target);
    ASSERT_TRUE(sameMap());
    EXPECT_TRUE(sameMap()->isSameAs(source)) << "the far end leads back";
    EXPECT_TRUE(pp->mMarkedForDeletion) << "and the pair closes at the next load";
    clearPending();
    // This position is on the same map but at neither end of the pair, so the rule has no other
    // end to send the hero to and must ask for no move.
    GC::ladder_Portal_ProcessPersonal(hero, cMapPosition(5, 5, 12));
    EXPECT_FALSE(sameMap());
    EXPECT_FALSE(mapChange());
}

TEST_F(TravelTest, ThePersonalPortalItemIsRefusedInTheRoguelikeMode) {
    // The mode is a static setting shared with the other tests, and TearDown turns it off again.
    cGameSettings::MODE_ROGUELIKE = true;
    GC::ladder_Portal_CreatePersonal(hero);
    EXPECT_EQ(box(), cLanguage::ITEM_PORTALPERSONAL_NOTINROGUELIKE);
    // The extension itself may exist after the refusal. What must not exist is an active portal.
    EXPECT_TRUE(hero->mExtension_PortalPersonal == nullptr || !hero->mExtension_PortalPersonal->mIsActive_);
}

TEST_F(TravelTest, FastTravelAsksOnlyAwayFromThePlaceAndChecksThePriceWhenItIsPaid) {
    cItemData* coin = kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
    DBItem::mCurrencyItemData = coin;
    cPOIData* here = DBPOI::cr();
    here->mMapPosition_NonDiscovery.set(43.5f, 33.5f, 12); // 8 squared tiles from the camera
    here->mMapPosition_NonDiscovery_IsSet = true;
    cPOIData* far = DBPOI::cr();
    far->mMapPosition_NonDiscovery.set(300.5f, 200.5f, 0);
    far->mMapPosition_NonDiscovery_IsSet = true;
    cPlayer* p = cPlayer::mMainPlayer;

    // The camera is close enough to this place to count as being there, so the box only informs:
    // it has no yes action, and nothing can be charged from it.
    GC::fastTravel_DoubleCheckIfWantToGoToPOI(p, here);
    EXPECT_EQ(box(), cLanguage::FASTTRAVEL_ALREADYTHERE);
    EXPECT_EQ(cWindow_Message::getCurrent()->mActionOnYesPressed, nullptr);
    // The box is closed first, since getCurrent would otherwise still return this message when the
    // next question is checked.
    cWindow_Message::resetAll();
    GC::fastTravel_DoubleCheckIfWantToGoToPOI(p, far);
    const cWindow_Message_Entry* ask = cWindow_Message::getCurrent();
    ASSERT_NE(ask, nullptr);
    ASSERT_NE(ask->mActionOnYesPressed, nullptr);
    EXPECT_EQ(ask->mActionOnYesPressed->mActionIndex, cActionManager::GAME_FASTTRAVEL_PROMPTFULFIL);
    // The question carries the place as its database index, and the fulfil call takes that same
    // index to find the place again after the yes.
    EXPECT_EQ(ask->mActionOnYesPressed->mCustomInt1, far->mIndexInDatabase);
    cWindow_Message::resetAll();

    struct Case {
        int64_t held;
        bool travels;
    };
    // The price here is 2000. With 1999 the trip is refused and the purse stays full, 2000 pays
    // exactly and leaves 0, and 4500 leaves 2500.
    for (const Case& c : {Case{1999, false}, Case{2000, true}, Case{4500, true}}) {
        SCOPED_TRACE(c.held);
        clearPending();
        cWindow_Message::resetAll();
        // The purse is emptied first, because the refused case leaves its 1999 coins and they
        // would be added to the next case's amount.
        hero->mInventory->removeQuantity(coin, hero->mInventory->getQuantity(coin), false, false);
        hero->mInventory->addItem(coin, c.held, false, false);
        // Fulfil is called directly, without the question, so the purse is checked at the moment
        // of payment. Coins spent while the box was open therefore cannot buy a trip.
        GC::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(p, far->mIndexInDatabase);
        if (!c.travels) {
            EXPECT_EQ(box(), cLanguage::FASTTRAVEL_NOTENOUGHCURRENCY);
            EXPECT_EQ(hero->mInventory->getQuantity(coin), c.held) << "nothing taken";
            EXPECT_FALSE(mapChange());
            continue;
        }
        EXPECT_EQ(hero->mInventory->getQuantity(coin), c.held - 2000);
        ASSERT_TRUE(mapChange());
        EXPECT_TRUE(mapChange()->isSameAs(cMapPosition(300.5f, 202.5f, 0))) << "two tiles south of the place";
        // No travel post near: the party sets off from where the traveller stands.
        EXPECT_EQ(walkTarget(hero), hero->mMapPosition->getOrmetPosition(0.8f, -0.1f));
        EXPECT_FLOAT_EQ(hero->mExtension_Automove->mSpeedMult, 0.8f);
    }
    // A travel post within reach of the camera is where the party walks.
    clearPending();
    // The last case left 2500 coins, so the hero now holds 4500 and can pay once more.
    hero->mInventory->addItem(coin, 2000, false, false);
    // The post stands 4 tiles east and 2 south of the camera, away from the hero's own tile, so
    // the walk target tells which of the two was chosen.
    const cMapPosition postAt(45.5f, 33.5f, 12);
    cMapManager::spawnMapObjectPlaceholder_Manual(DBMapObject::mDefaultFastTravel, postAt, -1);
    GC::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(p, far->mIndexInDatabase);
    ASSERT_TRUE(mapChange());
    EXPECT_EQ(walkTarget(hero), postAt.getOrmetPosition(0.8f, -0.1f));
    // A place that does not exist charges nothing.
    clearPending();
    // The purse still holds 2500 here, enough for the price, so an unchanged amount shows that the
    // missing place stopped the trip and not a lack of money.
    const int64_t before = hero->mInventory->getQuantity(coin);
    GC::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(p, 77);
    EXPECT_EQ(hero->mInventory->getQuantity(coin), before);
    EXPECT_FALSE(mapChange());
}

TEST_F(TravelTest, TheDragonWingTakesOneWingAndTheLivingPartyHomeWithoutAWalk) {
    cItemData* wing = kind(cItemData::BASETYPE_CONSUMABLE, "Dragon wing");
    DBItem::mDefaultItemDragonWing = wing;
    // With two wings in the bag, one left afterwards proves that exactly one was taken, not the
    // whole stack.
    hero->mInventory->addItem(wing, 2, false, false);
    // The spawn is on map 3, so going home must ask for a map change that carries the living
    // along.
    hero->mPlayerData->mSpawnPosition.set(10.5f, 11.5f, 3);
    second->mIsDead = true;
    GC::dragonWing_Fulfil(hero, nullptr);
    EXPECT_EQ(hero->mInventory->getQuantity(wing), 1);
    ASSERT_TRUE(mapChange());
    EXPECT_TRUE(mapChange()->isSameAs(hero->mPlayerData->mSpawnPosition));
    EXPECT_EQ(hero->mExtension_Automove, nullptr) << "no walk";
    EXPECT_TRUE(carried(hero));
    EXPECT_FALSE(carried(second));
    // The dead cannot use it.
    clearPending();
    // The dead player gets a spawn on another map, so a trip wrongly granted would be visible as a
    // pending map change.
    second->mPlayerData->mSpawnPosition.set(1, 1, 2);
    GC::dragonWing_Fulfil(second, nullptr);
    EXPECT_FALSE(mapChange());
    second->mIsDead = false;
    // The request asks first and carries the item to its yes.
    GC::dragonWing_Request(hero, nullptr);
    const cWindow_Message_Entry* ask = cWindow_Message::getCurrent();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mActionOnYesPressed->mActionIndex, cActionManager::GAME_DRAGONWING);
    EXPECT_EQ(ask->mActionOnYesPressed->mCustomInt1, 1);
}

// The sleep runs in two halves. The request stores where the sleeper stood and starts the walk to
// the bed and the fade; the action at full black heals the party, turns the time of day and sends
// the sleeper back to the stored position.
TEST_F(TravelTest, SleepingHealsEveryoneAndTurnsDayIntoNightAndBack) {
    cMapObjectPlaceholder bedPlace;
    bedPlace.mMapPosition.set(44.5f, 30.5f, 12);
    cMapObject bed;
    // The bed borrows its position from the placeholder, so the placeholder must be declared first
    // and outlive it.
    bed.mMapPosition = &bedPlace.mMapPosition;
    // Noon and 23 hours cover both directions, from day into night and from night into day.
    for (int hour : {12, 23}) {
        SCOPED_TRACE(hour);
        // The comma expression sets the hour before isDaytime reads it, so the answer belongs to
        // this case's hour.
        const bool wasDay = (cTimeOfDayManager::mHour = hour, cTimeOfDayManager::isDaytime());
        hero->mStatHP_ = 10;
        second->mStatHP_ = 1;
        hero->mPlayerData->mStatMP = 0;
        // This has to be a copy taken before the request, since the hero's own position object may
        // move with the hero.
        const cMapPosition stood = *hero->mMapPosition;
        GC::sleep_RequestSleep(hero, &bed, true);
        ASSERT_NE(hero->mPlayerData->mAutoMovePosition_StoredForBackup, nullptr);
        EXPECT_TRUE(hero->mPlayerData->mAutoMovePosition_StoredForBackup->isSameAs(stood));
        EXPECT_EQ(walkTarget(hero), bedPlace.mMapPosition.getOrmetPosition());
        fadeToBlack();
        EXPECT_FLOAT_EQ(hero->mStatHP_, hero->mStatTHP);
        EXPECT_FLOAT_EQ(second->mStatHP_, second->mStatTHP) << "both players";
        EXPECT_FLOAT_EQ(hero->mPlayerData->mStatMP, hero->mPlayerData->mStatTMP);
        EXPECT_NE(cTimeOfDayManager::isDaytime(), wasDay);
        // The target is the place stored before the walk, so the sleeper does not end up standing
        // in the bed.
        EXPECT_EQ(walkTarget(hero), stood.getOrmetPosition()) << "back from the bed";
        clearPending();
    }
    // Without a sleeper or without a bed nothing may begin. The loop ended with clearPending, so
    // any fade found below would come from these two calls.
    GC::sleep_RequestSleep(nullptr, &bed, true);
    GC::sleep_RequestSleep(hero, nullptr, true);
    EXPECT_FALSE(cFadeManager::isCurrentlyFadingToBlack());
}

// The music through a night's sleep: out in half a second without auto-play, back to full over five seconds, the
// same track playing on, and the next track following when it ends (the wake-up turns auto-play back on).
TEST_F(TravelTest, SleepFadesTheMusicOutAndBackAndTheNextTrackFollows) {
    cAudioMusicBH::resetAllForTest();
    cAudioMusicBH::init();
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioMusicBH::mMusic_Overworld);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    // Advances the clock and the music together in frames of a sixtieth of a second. Adding 0.5
    // before the cast rounds to the nearest frame, so 2.6 seconds become 156 frames even if the
    // product falls slightly short.
    const auto music = [](float secondsIn) {
        for (int i = 0; i < static_cast<int>(secondsIn * 60 + 0.5f); i++) {
            pf::Time::beginFrame(1.0f / 60);
            cAudioMusic::frameStep(1.0f / 60);
        }
    };
    // Counted after the map's music has started, so from here on the count grows only when another
    // track begins.
    const uint64_t plays = pf::Music::playCount();
    ASSERT_TRUE(pf::Audio::reportMusic().playing);
    cMapObjectPlaceholder bedPlace;
    bedPlace.mMapPosition.set(44.5f, 30.5f, 12);
    cMapObject bed;
    bed.mMapPosition = &bedPlace.mMapPosition;
    GC::sleep_RequestSleep(hero, &bed, true);
    music(0.5f);
    EXPECT_EQ(pf::Audio::reportMusic().volume, 0.0f);
    EXPECT_FALSE(cAudioMusic::mMusicCurrent.mIsActive);
    // The way back to full volume starts with the action at full black, so the fade has to finish
    // before the next seconds are measured.
    fadeToBlack();
    // Half of the five seconds gives half the volume. The tolerance allows for the steps in which
    // the volume rises.
    music(2.5f);
    EXPECT_NEAR(pf::Audio::reportMusic().volume, 0.5f * cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.02f);
    // Together with the 2.5 seconds above this makes 5.1, just past the end of the fade, so the
    // volume must now be exactly full.
    music(2.6f);
    EXPECT_FLOAT_EQ(pf::Audio::reportMusic().volume, cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
    EXPECT_EQ(pf::Music::playCount(), plays) << "the same track plays on";
    // The track has already played for some seconds, so running one whole length more is sure to
    // pass its end.
    music(pf::Music::lengthSeconds());
    EXPECT_EQ(pf::Music::playCount(), plays + 1) << "the next track follows the one the sleep faded";
    EXPECT_TRUE(pf::Audio::reportMusic().playing);
    clearPending();
    // TearDown does not touch the music, so the test puts its statics back itself.
    cAudioMusicBH::resetAllForTest();
    pf::Music::reset();
}

// Hears what the spawn point tells the achievements and which actions reach the game layer, in order.
struct SpawnListeners : public DBAchievement, public cActionManager {
    std::vector<std::string> heard;
    // The game reaches both managers through a static instance. One object takes both places, so
    // the two kinds of call land in one list and their order can be checked.
    SpawnListeners() {
        DBAchievement::mInstance = this;
        cActionManager::mInstance = this;
    }
    // Each place is emptied only if it still points here, so an instance set later is not cut off,
    // and no pointer to a destroyed listener stays behind.
    ~SpawnListeners() override {
        if (DBAchievement::mInstance == this) DBAchievement::mInstance = nullptr;
        if (cActionManager::mInstance == this) cActionManager::mInstance = nullptr;
    }
    void notify_InteractedWithMapObject(cMapObject* mo, cEntity* e) override {
        // Records whether the object and the entity were passed, not which ones, so a null
        // argument shows up in the compared text.
        heard.push_back("interacted:" + std::string(mo ? "object" : "none") + (e ? ":entity" : ""));
    }
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer*) override {
        heard.push_back("action:" + std::to_string(a->mActionIndex) + (e ? ":entity" : ""));
        return true;
    }
};

TEST_F(TravelTest, ASpawnPointSetsEveryonesSpawnAndRevivesTheDeadThere) {
    // The listener is a local, so it gives up both instances when the test ends, even after a
    // failed check.
    SpawnListeners listen;
    cMapObjectPlaceholder spawnPlace;
    spawnPlace.mMapPosition.set(50.5f, 40.5f, 12);
    cMapObject spawn;
    spawn.mMapPosition = &spawnPlace.mMapPosition;
    // Dead with no health left, and two tiles or more from the spawn point, so both the revival
    // and the move there can be seen.
    second->mIsDead = true;
    second->mStatHP_ = 0;
    GC::spawn_RequestSetAtMapObject(hero, &spawn, true);
    for (cEntity* e : {hero, second})
        EXPECT_TRUE(e->mPlayerData->mSpawnPosition.isSameAs(spawnPlace.mMapPosition));
    EXPECT_FALSE(second->mIsDead) << "revived at the spawn point";
    EXPECT_FLOAT_EQ(second->mMapPosition->mX, 50.5f);
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 41.5f) << "the living stay where they are";
    // Without a type row there is no extra action; the achievements still hear of it.
    EXPECT_EQ(listen.heard, (std::vector<std::string>{"interacted:object:entity"}));

    // A type with an extra action runs it for the player, after the achievements hear of the use.
    listen.heard.clear();
    cMapObjectData spiritSpawn;
    // The number 9101 serves here as a marker: the listener writes it into its list, where the
    // check below finds it.
    spiritSpawn.mAction_OnInteractionExtra = std::make_shared<cAction>(9101, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    spawn.mMapObjectData = &spiritSpawn;
    GC::spawn_RequestSetAtMapObject(hero, &spawn, false);
    // The whole list is compared, so a missing entry, an extra one or a swapped order fails the
    // test.
    EXPECT_EQ(listen.heard, (std::vector<std::string>{"interacted:object:entity", "action:9101:entity"}));
    // Not for a body without player data.
    listen.heard.clear();
    // The type row with its extra action is still attached, so an empty list means that neither
    // the achievements nor the action were reached.
    GC::spawn_RequestSetAtMapObject(nullptr, &spawn, false);
    EXPECT_TRUE(listen.heard.empty());
}

// The catalogue's gold and dark spawn points, built over the real status table, give their status to the
// whole party through the rule hub's real action; the plain one gives nothing.
TEST_F(TravelTest, TheGoldSpawnBlessesAndTheDarkSpawnCursesEveryPlayer) {
    DBElementBH elements;
    elements.loadDatabase();
    DBStatusBH statuses;
    statuses.loadDatabase();
    // SetUp built the map object types before the status table was loaded. They are built again
    // here, after elements and statuses, so that the spawn types' actions can refer to real status
    // rows.
    DBMapObject::resetAllForTest();
    respack::loadWorldTablesForTools();
    // The rows are asserted first because the loops below pass them to status_Remove and
    // hasStatus, where a null row would make the result meaningless.
    ASSERT_NE(DBStatusBH::rExperience_Bonus, nullptr);
    ASSERT_NE(DBStatusBH::rHitFriendlyNPCs, nullptr);
    cMapObjectPlaceholder spawnPlace;
    spawnPlace.mMapPosition.set(50.5f, 40.5f, 12);
    cMapObject spawn;
    spawn.mMapPosition = &spawnPlace.mMapPosition;
    struct Case {
        cMapObjectData* type;
        bool blessed, cursed;
    };
    // The plain spawn runs as well, so a rule that gave a status at any spawn point would fail its
    // first case.
    for (const Case& c :
         {Case{DBMapObjectBH::rSpiritSpawn, false, false}, Case{DBMapObjectBH::rSpiritSpawn_Gold, true, false},
          Case{DBMapObjectBH::rSpiritSpawn_Dark, false, true}}) {
        SCOPED_TRACE(c.type->mName);
        for (cEntity* e : {hero, second})
            for (cStatusData* s : {DBStatusBH::rExperience_Bonus, DBStatusBH::rHitFriendlyNPCs})
                GC::status_Remove(e, s, false);
        // The same object is reused and only its type changes, so a difference between the cases
        // can come only from the type row.
        spawn.mMapObjectData = c.type;
        GC::spawn_RequestSetAtMapObject(hero, &spawn, false);
        for (cEntity* e : {hero, second}) {
            EXPECT_EQ(e->hasStatus(DBStatusBH::rExperience_Bonus), c.blessed);
            EXPECT_EQ(e->hasStatus(DBStatusBH::rHitFriendlyNPCs), c.cursed);
        }
    }
}

TEST_F(TravelTest, AFallPlaysOnASpriteBodyAndItsEndPutsAPlayerBackOrTakesTheBody) {
    // A sprite-framed body shows its fall and then stands again; a skeleton body is only marked.
    cOrmetAnimationHelper sprite(nullptr);
    // The helper is a local, lent to the hero for this part of the test. It must be taken off
    // again before the function ends, or the hero would keep a pointer to a dead object.
    hero->mOrmetAnimationHelper = &sprite;
    GC::fall_RequestFall(hero);
    EXPECT_TRUE(hero->mIsFalling);
    EXPECT_EQ(sprite.mCurrentlyPlayingAnimation, "entity_Falling");
    // Standing is queued behind the fall, so the body does not freeze on the last frame of the
    // falling animation.
    EXPECT_EQ(sprite.mQueuedAnimationName, "entity_Idle");
    hero->mOrmetAnimationHelper = nullptr;
    GC::fall_RequestFall(second);
    EXPECT_TRUE(second->mIsFalling);

    struct Case {
        const char* what;
        int safeMap; // -1: no safe ground known
        float wantHPShare;
        float wantX;
    };
    cInputManager* heroInput = cPlayer::mMainPlayer->mInputManager_Mem.get();
    cInputManager* otherInput = seat2->mInputManager_Mem.get();
    // With ground to return to, the fall costs 32 percent of full health: 100 of 100 would become
    // 68, and the hero is put at x 45.5. With map -1 the fall takes all health and the hero stays
    // at 41.5.
    for (const Case& c : {Case{"back on safe ground", 12, 0.68f, 45.5f}, Case{"nowhere safe", -1, 0.0f, 41.5f}}) {
        // Place, death, health and the falling mark are all set again, because the case before has
        // changed them.
        teleportTo(hero, 41.5f, 31.5f);
        hero->mIsDead = false;
        hero->mStatHP_ = hero->mStatTHP;
        hero->mIsFalling = true;
        hero->mPlayerData->mLastKnownSafePosition.set(45.5f, 33.5f, c.safeMap);
        // Both seats are given a movement, so the checks can tell clearing the faller's input
        // apart from clearing everybody's.
        heroInput->mMovementVector = otherInput->mMovementVector = {1, 0};
        GC::fall_HandleFinishedFalling(hero);
        EXPECT_FALSE(hero->mIsFalling) << c.what;
        EXPECT_NEAR(hero->mStatHP_, hero->mStatTHP * c.wantHPShare, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(hero->mMapPosition->mX, c.wantX) << c.what;
        // The faller's seat lets go of its input; the other player's walk goes on.
        EXPECT_FLOAT_EQ(heroInput->mMovementVector.x, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(otherInput->mMovementVector.x, 1.0f) << c.what;
    }
    otherInput->mMovementVector = {};
    cEntity* rat = spawnFor(placeholder(bodies->mData[0].get(), 2.5f, 2.5f));
    // Set to true beforehand, so that the false found below is the work of the fall and not a
    // default value.
    rat->mLegitimateKill = true;
    rat->mIsFalling = true;
    GC::fall_HandleFinishedFalling(rat);
    EXPECT_FALSE(rat->mIsFalling);
    EXPECT_TRUE(rat->mIsDead) << "a body that falls is gone";
    EXPECT_FALSE(rat->mLegitimateKill) << "nobody earns a kill from a fall";
    ASSERT_NE(rat->mLinkedPlaceholder, nullptr);
    EXPECT_FALSE(rat->mLinkedPlaceholder->mLegitimateKill) << "nor from the body the placeholder brings back";
}

TEST_F(TravelTest, TheWayBackToTheSpawnTileIsAPathOrAJumpWhenAllowed) {
    // The drawing gives a free ring around one walled-in cell at column 5, row 4. The home tile at
    // 2.5, 2.5 and the starting point at 7.5, 4.5 both lie in the ring, so a way round exists
    // between them.
    GridFixture::draw({
        "##########",
        "#........#",
        "#........#",
        "#...###..#",
        "#...#.#..#",
        "#...###..#",
        "##########",
    });
    cEntity* rat = spawnFor(placeholder(bodies->mData[0].get(), 2.5f, 2.5f));
    teleportTo(rat, 7.5f, 4.5f);
    // A jump is allowed here, yet the rat must stay at x 7.5 and hold a path: walking comes before
    // jumping wherever a way exists.
    GC::pathFinding_ReturnToSpawnPoint(rat, 1.5f, true);
    EXPECT_NE(rat->mPathFinding_ResolvedPath, nullptr) << "an open way is walked";
    EXPECT_FLOAT_EQ(rat->mMapPosition->mX, 7.5f);

    struct Case {
        const char* name;
        float fromX; // 5.5 is the walled-in cell
        bool teleport;
        bool pathsUsedUp;
        float wantX;
    };
    const Case cases[] = {
        {"no way out, no jump", 5.5f, false, false, 5.5f},
        {"no way out, jump", 5.5f, true, false, 2.5f},
        {"this frame's paths used up count as no path", 7.5f, true, true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path from the call or case before is taken off first, so that it is not mistaken for
        // a way found in this one.
        rat->pathFinding_Remove();
        teleportTo(rat, c.fromX, 4.5f);
        // Three calculated paths use up the frame's allowance. From 7.5 the way home is open, so
        // in that case only the spent allowance explains the jump to 2.5.
        cPathFinding_2DTopDown::mNumberOfPathsCalculatedThisFrame = c.pathsUsedUp ? 3 : 0;
        GC::pathFinding_ReturnToSpawnPoint(rat, 1, c.teleport);
        EXPECT_FLOAT_EQ(rat->mMapPosition->mX, c.wantX);
    }
    // The counter is static and no frame runs here to reset it, so later tests would otherwise
    // start without paths.
    cPathFinding_2DTopDown::mNumberOfPathsCalculatedThisFrame = 0;
}

// Arriving somewhere else, or coming back to life, ends what the entity was about: its target, its wander goal,
// its attack and the path it was walking, which goes back to its pool for the next request.
TEST_F(TravelTest, ATeleportOrARespawnDropsTheTargetWanderGoalAttackAndPath) {
    using Path = cPathFinding_2DTopDown_ResolvedPath;
    struct Case {
        const char* name;
        std::function<void(cEntity*)> run;
    };
    const Case cases[] = {
        {"the teleport rule", [](cEntity* e) { teleportTo(e, 44.5f, 35.5f); }},
        {"the respawn rule", [](cEntity* e) { GC::death_RespawnPlayerEntity(e, false, 1.0f, false); }},
    };
    cEntity* rat = spawnFor(placeholder(bodies->mData[0].get(), 45.5f, 31.5f));
    cProjectileData attack;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count would otherwise carry over between the cases, and a refused request would
        // leave nothing to drop.
        cPathFinding_2DTopDown::mNumberOfPathsCalculatedThisFrame = 0;
        cAIManagerBH::setCombatTarget(second, rat);
        ASSERT_TRUE(cPathFinding_2DTopDown::request(second, *hero->mMapPosition, 1,
                                                    cPathFinding_2DTopDown::BEHAVIOUR_NPC_FOLLOWINGLEADER));
        // The pointer is kept because the entity's own one is null after the rule, while the path
        // object must still be looked at in its pool.
        Path* path = second->mPathFinding_ResolvedPath;
        ASSERT_NE(path, nullptr);
        ASSERT_TRUE(path->mIsActive);
        // Target, wander goal, attack and path are all set before the rule runs, so each null
        // found afterwards is something the rule dropped.
        const cMapPosition goal(50.5f, 31.5f, 12);
        second->wander_Set(&goal);
        second->mAI_AttackCurrentData = &attack;
        second->mAI_IsAttacking = true;

        c.run(second);
        EXPECT_EQ(second->mAI_CombatTarget, nullptr);
        EXPECT_EQ(second->mAI_WanderPosition, nullptr);
        EXPECT_EQ(second->mAI_AttackCurrentData, nullptr);
        EXPECT_FALSE(second->mAI_IsAttacking);
        EXPECT_EQ(second->mPathFinding_ResolvedPath, nullptr);
        EXPECT_FALSE(path->mIsActive) << "the path is free in its pool";
        EXPECT_EQ(path->mLinkedEntity, nullptr);
        // The search for a free path returns this same object, so it can really be handed out
        // again and is not merely cut off from its entity.
        EXPECT_EQ(Path::staticContainer_FindFree(), path);
    }
    cPathFinding_2DTopDown::mNumberOfPathsCalculatedThisFrame = 0;
}

// A companion lying dead is carried along in its death pose: the teleport does not stand it up.
TEST_F(TravelTest, ADeadCompanionTeleportedKeepsItsDeathPose) {
    // The pose is read from the skeleton's combat track, so the test means nothing for a body
    // without one.
    ASSERT_NE(second->mSpineHelper_Current_Ref, nullptr);
    second->mIsDead = true;
    second->animation_SetDead_CanBeRevived(true, true);
    // The pose must survive both with the tracks left alone and with them reset. In the second
    // case it has to be put back after the reset.
    for (bool resetTracks : {false, true}) {
        SCOPED_TRACE(resetTracks);
        second->resetFromJustTeleported(resetTracks);
        EXPECT_EQ(second->mSpineHelper_Current_Ref->current(cEntity::SPINE_ANIMATIONTRACK_COMBAT)->name(), "dieNoFade");
    }
    // Once more through the teleport rule itself, since the loop above calls only the entity's own
    // part of it.
    teleportTo(second, 44.5f, 35.5f);
    EXPECT_EQ(second->mSpineHelper_Current_Ref->current(cEntity::SPINE_ANIMATIONTRACK_COMBAT)->name(), "dieNoFade");
}

TEST_F(TravelTest, TheStandInLadderLeadsIntoItsDungeonOntoTheWayBackUp) {
    // Builds the map from its index and a fixed seed, turns it into bytes and reads them with the
    // real loader. The old map's data is cleared first and the current index set before loading,
    // so that ladders used afterwards count from the right map.
    auto load = [](int mapIndex) {
        const std::vector<uint8_t> bytes = respack::makeStandInMap(mapIndex, respack::STANDIN_MAP_SEED).toBytes();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cMapManager::mCurrentMapIndex = mapIndex;
        return cMapManager::loadMap_FromBytes(mapIndex, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
    };
    ASSERT_TRUE(load(0));
    const cMapPosition at(respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y, 0);
    cMapObjectPlaceholder* down =
        cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(at, DBMapObjectBH::rLadder_Wood_D, 1);
    ASSERT_NE(down, nullptr);
    ASSERT_TRUE(down->hasFlag());
    // The position is copied because loading the dungeon clears this map's data, and the
    // placeholder must not be read after that. The last checks still need it.
    const cMapPosition ladderDown = down->mMapPosition;
    // The ladder's flag holds the index of the map it leads to, so the test follows the map's own
    // data and not a number written here.
    GC::ladder_GoToMap(ladderDown, down->mFlag->mInt1);
    ASSERT_TRUE(mapChange());
    // Copied before clearPending empties the pending target, since the arrival is needed to load
    // the dungeon and to look for the way back.
    const cMapPosition arrival = *mapChange();
    EXPECT_EQ(arrival.mMapIndex, respack::TRAVEL_LADDER_DUNGEON);

    clearPending();
    ASSERT_TRUE(load(arrival.mMapIndex));
    // Casting to int cuts the fraction off and gives the tile the party stands on. Arriving inside
    // a wall would leave the party stuck.
    EXPECT_FALSE(cMapManager::getTileSafe_IsCollision(static_cast<int>(arrival.mX), static_cast<int>(arrival.mY),
                                                      DBTerrain::COLLISION_NORMAL_GROUND))
        << "the party arrives on floor";
    cMapObjectPlaceholder* up =
        cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(arrival, DBMapObjectBH::rLadder_Wood_U, 1);
    ASSERT_NE(up, nullptr) << "the way back stands where the party arrives";
    ASSERT_TRUE(up->hasFlag());
    GC::ladder_GoToMap(up->mMapPosition, up->mFlag->mInt1);
    ASSERT_TRUE(mapChange());
    EXPECT_EQ(mapChange()->mMapIndex, 0);
    // Both trips keep x and y, so the way back ends exactly on the first ladder only because the
    // two ladders share one tile.
    EXPECT_FLOAT_EQ(mapChange()->mX, ladderDown.mX);
    EXPECT_FLOAT_EQ(mapChange()->mY, ladderDown.mY);
}

// Placing one entity: a body off the map stays where it is, a player entity still in the game moves even while
// inactive; the map index goes only to player entities and only when one is given.
TEST_F(TravelTest, PlacingOneEntityMovesLivingBodiesAndPlayersStillInTheGame) {
    cEntity* rat = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
    rat->mMapPosition->set(3.5f, 4.5f, 0);
    rat->mIsActive = false;
    // The map index 2 differs from the rat's 0, so the same call can also show, once the rat is
    // active, that a body does not take over the map.
    cGameChanger::teleport_SendEntityTo(rat, 8.5f, 9.5f, 2, false);
    EXPECT_FLOAT_EQ(rat->mMapPosition->mX, 3.5f) << "an inactive body stays";
    rat->mIsActive = true;
    cGameChanger::teleport_SendEntityTo(rat, 8.5f, 9.5f, 2, false);
    EXPECT_FLOAT_EQ(rat->mMapPosition->mX, 8.5f);
    EXPECT_FLOAT_EQ(rat->mMapPosition->mY, 9.5f);
    EXPECT_EQ(rat->mMapPosition->mMapIndex, 0) << "a body keeps its map";

    // Without a seat nobody controls this player, as with one who waits on the map while the
    // others play on.
    cEntity* waiting = player(nullptr, 10.5f, 10.5f);
    waiting->mIsActive = false;
    waiting->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    // The entity is inactive just like the rat at first, but its player state still counts it in
    // the game, so it moves and takes over map 4.
    cGameChanger::teleport_SendEntityTo(waiting, 20.5f, 21.5f, 4, false);
    EXPECT_FLOAT_EQ(waiting->mMapPosition->mX, 20.5f);
    EXPECT_EQ(waiting->mMapPosition->mMapIndex, 4);
    cGameChanger::teleport_SendEntityTo(waiting, 22.5f, 23.5f, -1, false);
    EXPECT_EQ(waiting->mMapPosition->mMapIndex, 4) << "-1 keeps the map";
    waiting->mPlayerData->mPlayerState = cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
    // Inactive as before, with only the player state changed, so the state alone decides. The
    // position stays at 22.5 from the previous call.
    cGameChanger::teleport_SendEntityTo(waiting, 1.5f, 1.5f, 0, false);
    EXPECT_FLOAT_EQ(waiting->mMapPosition->mX, 22.5f) << "not part of the game";
}
