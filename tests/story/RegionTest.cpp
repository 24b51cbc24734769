// The place table's discovery areas and region tracker on real rows: which place holds a position, the
// full map's north-to-south order, and a place discovered once.
#include <gtest/gtest.h>

#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cWeatherManager.h"
#include "content/DBAchievementBH.h"
#include "core/cGameSettings.h"
#include "core/cVisualLogManager.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"

namespace {

class Regions : public ::testing::Test {
protected:
    DBPOI table;
    void SetUp() override {
        DBPOI::resetAllForTest();
        cVisualLogManager::mData.clear();
    }
    void TearDown() override {
        cGameSettings::MODE_ROGUELIKE = false;
        cWeatherManager::resetToNewGame();
        cWeatherManager::mCurrentState_WasSetByRegion = false;
        DBPOI::resetAllForTest();
    }
    cPOIData* place(int type) { return DBPOI::cr(DBPOI::mTotal, type, false, nullptr); }
    static cPOIData* at(float x, float y, bool walking) {
        DBPOI::discovery_SyncFromMapPosition(cMapPosition(x, y, 0), walking, true, false);
        return DBPOI::mCurrentlyInsideRegion;
    }
};

TEST_F(Regions, TheFirstPlaceInTableOrderHoldingThePositionIsTheRegion) {
    place(DBPOI::BASETYPE_MYLOCATION);
    cPOIData* town = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 10, 10, 20, 10, true);
    cPOIData* square = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 15, 12, 4, 4, false);
    cPOIData* spawn = place(DBPOI::BASETYPE_BLOODSPAWN)->discovery_AddXYWHArea(0, 50, 50, 5, 5, false);
    cPOIData* wholeMap = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddExtraMapIndexes({3});
    table.otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    EXPECT_EQ(DBPOI::mTotal_CanBeDiscoveredByBoundaryList, 3) << "the map-index place has no rectangle";
    struct Case {
        float x, y;
        bool walking;
        cPOIData* want;
    };
    const Case cases[] = {
        {10.0f, 10.0f, true, town},                                 // edges are inside
        {30.0f, 20.0f, true, town},                                 // x + w and y + h too
        {30.1f, 20.0f, true, nullptr},  {16.0f, 13.0f, true, town}, // overlapping areas: table order wins
        {52.0f, 52.0f, true, nullptr},                              // a spawn point is never found by position
        {52.0f, 52.0f, false, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(c.x, c.y, c.walking), c.want) << c.x << "," << c.y;
    (void)square;
    (void)spawn;
    // A whole-map place is found only by a check that scans every row.
    EXPECT_EQ(at(5.0f, 5.0f, true), nullptr);
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(5.0f, 5.0f, 3), false, true, true);
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, wholeMap);
    // The centred area puts the full-map cursor at its middle, by whole tiles.
    ASSERT_NE(town->getMapPositionForWorldMap(), nullptr);
    EXPECT_EQ(town->getMapPositionForWorldMap()->mX, 20.0f);
    EXPECT_EQ(town->getMapPositionForWorldMap()->mY, 15.0f);
    EXPECT_EQ(square->getMapPositionForWorldMap(), nullptr);
}

TEST_F(Regions, EnteringARegionDiscoversItOnceAndTheRoguelikeHasNone) {
    cPOIData* town = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 10, 10, 20, 10, true);
    town->setLanguage(cLanguage::lang("Hollow", "", ""));
    table.otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    cAudioClipGroup sound;
    sound.sfx_Set("poi_discovered", 1, 1, 0, false, 1, 10);
    cAudioClipGroup* const before = cAudioSFXBH::sPOI_Discovered;
    cAudioSFXBH::sPOI_Discovered = &sound;
    EXPECT_TRUE(town->canBeDiscovered());
    at(12, 12, true);
    at(13, 12, true);
    EXPECT_TRUE(town->mDiscovery_HasDiscovered);
    EXPECT_FALSE(town->canBeDiscovered());
    int lines = 0;
    for (const cVisualLogEntry& e : cVisualLogManager::mData)
        lines += e.mText.find("Hollow") != std::string::npos;
    EXPECT_EQ(lines, 1) << "one discovery line";
    EXPECT_EQ(sound.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 9) << "one discovery sound";
    cAudioSFXBH::sPOI_Discovered = before;
    table.resetToEmpty_ForNewGame();
    EXPECT_FALSE(town->mDiscovery_HasDiscovered);
    cGameSettings::MODE_ROGUELIKE = true;
    EXPECT_EQ(at(12, 12, false), nullptr);
}

// The achievement table as the game builds it, listening for the places it is told of.
class ListeningAchievements : public DBAchievementBH {
public:
    std::vector<cPOIData*> found;
    void notify_LocationFound(cPOIData* p) override {
        found.push_back(p);
        DBAchievementBH::notify_LocationFound(p);
    }
};

TEST_F(Regions, ADiscoveryTellsTheAchievementTableOnceAndNothingElseIsUnlocked) {
    DBAchievement* const before = DBAchievement::mInstance;
    ListeningAchievements achievements;
    achievements.loadDatabase();
    achievements.resetToEmpty_ForNewGame();
    cPOIData* town = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 10, 10, 20, 10, true);
    town->setLanguage(cLanguage::lang("Hollow", "", ""));
    cPOIData* camp = place(DBPOI::BASETYPE_FASTTRAVEL)->discovery_AddXYWHArea(5, 0, 0, 2, 2, false);
    table.otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    at(12, 12, true);
    at(13, 12, true);
    at(50, 50, true);
    at(12, 12, true);
    EXPECT_EQ(achievements.found, std::vector<cPOIData*>{town}) << "walking in, out and back tells it once";
    // A discovery trigger's road names the place by its row.
    cGameChanger::poi_RequestDiscover(camp->mIndexInDatabase);
    cGameChanger::poi_RequestDiscover(camp->mIndexInDatabase);
    cGameChanger::poi_RequestDiscover(9999);
    EXPECT_EQ(achievements.found, (std::vector<cPOIData*>{town, camp}));
    for (int i = 0; i < DBAchievement::mTotal; i++)
        EXPECT_FALSE(DBAchievement::getSafe(i)->mHasBeenAchieved_ThisSession) << "no row waits on a discovery: " << i;
    DBAchievement::mInstance = before;
}

TEST_F(Regions, TheFullMapOrderRunsNorthToSouthKeepingTableOrderForEqualRows) {
    cPOIData* none = place(DBPOI::BASETYPE_MYLOCATION);
    cPOIData* south = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 0, 90, 10, 10, true);
    cPOIData* northA = place(DBPOI::BASETYPE_FASTTRAVEL);
    northA->mMapPosition_NonDiscovery.set(5, 20, 0);
    northA->mMapPosition_NonDiscovery_IsSet = true;
    cPOIData* northB = place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 0, 15, 10, 10, true);
    table.otherList_SortByY_AfterInit();
    EXPECT_EQ(DBPOI::mData_SORTED_BY_Y_VALUE, (std::vector<cPOIData*>{northA, northB, south}));
    EXPECT_EQ(DBPOI::mTotal_YSorted, 3);
    (void)none;
}

// Two neighbouring regions that both pin the weather, one of them with its own music and darkness, and a plain
// region between them: the order of undoing and applying, and what a clearing check leaves alone.
TEST_F(Regions, WalkingBetweenRegionsUndoesTheOldBehavioursThenAppliesTheNew) {
    cAudioClipGroup mapMusic, townMusic;
    mapMusic.music_SetSize(1)->music_Add("02_Travel_00_001b", 1);
    townMusic.music_SetSize(1)->music_Add("01_Town_Ashwick_Town04", 1);
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(&mapMusic);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    // The music a place asked for, waiting for its delay.
    auto requested = [] {
        return cAudioMusic::mMusicOverrideRequest.mIsActive ? cAudioMusic::mMusicOverrideRequest.mAudioClipGroup
                                                            : nullptr;
    };
    cPOIData* snowTown = place(DBPOI::BASETYPE_SETTLEMENT)
                             ->discovery_AddXYWHArea(0, 0, 0, 10, 10, false)
                             ->behaviour_Set_WeatherOverride(cWeatherManager::STATE_SNOWING, 0.3f, 0.3f)
                             ->behaviour_Set_Darkness(0.6f)
                             ->behaviour_Set_MusicOverride(&townMusic);
    cPOIData* rainField = place(DBPOI::BASETYPE_WEATHERREGION)
                              ->discovery_AddXYWHArea(0, 11, 0, 10, 10, false)
                              ->behaviour_Set_WeatherOverride(cWeatherManager::STATE_RAINING, 0.8f, 0.8f);
    place(DBPOI::BASETYPE_SETTLEMENT)->discovery_AddXYWHArea(0, 22, 0, 10, 10, false);
    table.otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    auto walk = [](float x) { DBPOI::discovery_SyncFromMapPosition(cMapPosition(x, 5, 0), true, false, false); };

    walk(5);
    EXPECT_EQ(cWeatherManager::mCurrentState_Static, cWeatherManager::STATE_SNOWING);
    EXPECT_FLOAT_EQ(cWeatherManager::mCurrentState_TargetSeverity, 0.3f);
    EXPECT_EQ(DBPOI::mDarknessValFromRegion_0IsNone, 0.6f);
    EXPECT_EQ(requested(), &townMusic);
    // Into the rain: the snow is not released in between, the darkness goes, and the town's music, left within
    // its delay, never starts: the map's plays on.
    walk(15);
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, rainField);
    EXPECT_EQ(cWeatherManager::mCurrentState_Static, cWeatherManager::STATE_RAINING);
    EXPECT_FLOAT_EQ(cWeatherManager::mCurrentState_TargetSeverity, 0.8f);
    EXPECT_TRUE(cWeatherManager::mCurrentState_WasSetByRegion);
    EXPECT_EQ(DBPOI::mDarknessValFromRegion_0IsNone, 0.0f);
    EXPECT_EQ(requested(), nullptr);
    EXPECT_EQ(cAudioMusic::mMusicCurrent.mAudioClipGroup, &mapMusic);
    // Into a region that pins nothing: the weather is released to a random draw.
    walk(25);
    EXPECT_FALSE(cWeatherManager::mCurrentState_WasSetByRegion);
    EXPECT_NE(cWeatherManager::mCurrentState_Static, cWeatherManager::STATE_SNOWING);
    // Back in the town, then a map load's clearing check elsewhere: nothing of the town is undone.
    walk(5);
    EXPECT_EQ(requested(), &townMusic);
    DBPOI::discovery_SyncFromMapPosition(cMapPosition(50, 50, 0), false, true, true);
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, nullptr);
    EXPECT_EQ(requested(), &townMusic);
    EXPECT_EQ(DBPOI::mDarknessValFromRegion_0IsNone, 0.6f);
    // The roguelike mode neither applies nor undoes.
    walk(5);
    cGameSettings::MODE_ROGUELIKE = true;
    walk(15);
    EXPECT_EQ(cWeatherManager::mCurrentState_Static, cWeatherManager::STATE_SNOWING);
    EXPECT_EQ(DBPOI::mCurrentlyInsideRegion, nullptr);
    (void)snowTown;
    cAudioMusic::resetAllForTest();
}

} // namespace
