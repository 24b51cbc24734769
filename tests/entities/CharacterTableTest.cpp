// The named character table as the game loads it (every table, in the loading stages' order): the ids the save
// game stores, the builders' rules, the week schedules, the shared looks and the places' resident lists.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../saves/SaveWorld.h"
#include "ambience/cSchedule.h"
#include "ambience/cTimeOfDayManager.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "content/DBPOIBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBCharacter.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "story/DBDialogue.h"
#include "story/DBPOI.h"
#include "story/cDia.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "support/LogCapture.h"

namespace {

using C = DBCharacterBH;
using W = DBWaypointBH;

// Builds a whole game world before each test, and the tests then read the character rows through
// static fields. Some tests change those rows for good, such as killing a resident, moving Jospeth
// or giving the travel masters hair, and rely on the next SetUp to start from newly built records.
class CharacterTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture has to exist before the world is built, because the table writes its closing
        // line while it loads.
        testsupport::LogCapture log;
        world = std::make_unique<savesfixture::SaveWorld>();
        // The number of matching lines is kept rather than a yes or no, so a table that loaded
        // twice would give 2 and fail the first test.
        loaded = log.countHolding("Database Character BH loaded! Total=209");
    }
    void TearDown() override {
        // entryAt leaves the static clock at the last day and hour it was asked for, so the clock
        // goes back to day 0, hour 10 before another test runs.
        cTimeOfDayManager::mDayOfWeek = 0;
        cTimeOfDayManager::mHour = 10;
        world.reset();
    }
    // Gives the rows in id order, as borrowed pointers. Empty slots are not filtered out, so the
    // tests that dereference every entry depend on ids 0 to 208 all being filled.
    static std::vector<cCharacterData*> rows() {
        std::vector<cCharacterData*> out;
        for (int i = 0; i < DBCharacter::mTotal; i++)
            out.push_back(DBCharacter::getSafe(i));
        return out;
    }
    // The entry a schedule gives at that day and hour.
    static const cScheduleHour* entryAt(const cSchedule& s, int day, int hour) {
        // The schedule lookup takes no arguments and reads the static clock, so day and hour must
        // be set before the call. They stay set afterwards.
        cTimeOfDayManager::mDayOfWeek = day;
        cTimeOfDayManager::mHour = hour;
        // This asks the schedule itself, not the character. Flein's row is marked to ignore his
        // week, and the lookup still gives his route.
        return s.resolveScheduleHour_CheckForIgnore();
    }
    std::unique_ptr<savesfixture::SaveWorld> world;
    size_t loaded = 0;
};

TEST_F(CharacterTable, AllRecordsSitAtTheirIdsInASizedArray) {
    EXPECT_EQ(loaded, 1u) << "the closing log line";
    ASSERT_EQ(DBCharacter::mTotal, 209);
    // mTotal counts the filled rows and the array is longer: 209 records in 260 slots leave ids
    // 209 to 259 empty.
    ASSERT_EQ(DBCharacter::mData.size(), 260u);
    // The loop runs over every slot instead of stopping at mTotal, so a record placed past id 208
    // is found as well.
    for (int i = 0; i < 260; i++) {
        const cCharacterData* c = DBCharacter::getSafe(i);
        if (i >= 209) {
            EXPECT_EQ(c, nullptr) << i;
            continue;
        }
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->mIndexInDatabase, i);
        EXPECT_FALSE(c->mName.empty()) << i;
        EXPECT_EQ(c, C::mNamedRows[static_cast<size_t>(i)][0]) << "the field list is the id order";
    }
    // Rows built out of their id order keep their ids.
    const std::pair<cCharacterData*, int> named[] = {
        {C::rAshwick_Jospeth, 0},
        {C::rAshwick_Bluhndihr, 6},
        {C::rAshwick_Ghenril, 7},
        {C::rFirlun_Rilleno, 14},
        {C::rLorwyck_FeastMaker, 74},
        {C::rLorwyck_KingLorwyck, 86},
        {C::rCardNPC_Grylin, 126},
        {C::rTravelMaster_Ashwick, 135},
        {C::rTeaMasterVazi, 145},
        {C::rPet_Cat_Max, 155},
        {C::rBoss_AshwickSewer_FirstRat, 160},
        {C::rBoss_RilesunCrypt_, 169},
        {C::rBoss_RudiraValchist, 190},
        {C::rDarkRolls1, 191},
        {C::rRudira_Spirit_GhostAtEndgame, 196},
        {C::rCamel, 197},
        {C::rCamel2, 198},
        {C::rRogue_Rogihr, 208},
    };
    // The ids are written out by hand here. The loop above compares the rows only with their own
    // index and the field list, and would still pass if a row and its field had moved together to
    // another id, which would break the ids in stored games.
    for (auto [row, id] : named) {
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->mIndexInDatabase, id) << row->mName;
    }
}

TEST_F(CharacterTable, TheBuildersLooksAndSchedulesAddUp) {
    int bosses = 0, bankers = 0, others = 0, ownLooks = 0, sharedLooks = 0, autoScheds = 0, handScheds = 0;
    for (const cCharacterData* c : rows()) {
        // The base type is asked before the subtype, so each row lands in exactly one group and
        // the three counts must add up to the table: 164 + 9 + 36 = 209.
        if (c->mType == DBCharacter::BASETYPE_BOSS)
            bosses++;
        else if (c->mSubType == DBCharacter::SUBTYPE_BANKER)
            bankers++;
        else
            others++;
        // The raw pointer is the look a row uses, and the owning pointer is filled only when the
        // look is the row's own. A raw pointer without an owner must therefore be the travel
        // masters' common look, and such a row must also have the fast travel dialogue.
        if (c->mSpineHumanNPCSkinOverride_CanBeNull_Owned) {
            ownLooks++;
            EXPECT_EQ(c->mSpineHumanNPCSkinOverride_CanBeNull, c->mSpineHumanNPCSkinOverride_CanBeNull_Owned.get());
        } else if (c->mSpineHumanNPCSkinOverride_CanBeNull) {
            sharedLooks++;
            EXPECT_EQ(c->mSpineHumanNPCSkinOverride_CanBeNull, C::mTravelMasterSkinOverride.get()) << c->mName;
            EXPECT_EQ(c->mDialogue, DBDialogueBH::rFastTravel) << c->mName;
        }
        if (!c->mSchedule) continue;
        // A working week has a day off on its leisure route; a hand-built week is the same every day.
        bool sameEveryDay = true;
        // The first hour of each day is enough to tell the two kinds apart, because a day off uses
        // the leisure route at all hours. With day 5 off, hour 0 of day 5 names another route than
        // hour 0 of day 0, so the week counts as a working week.
        for (const auto& day : c->mSchedule->mScheduleDay)
            sameEveryDay = sameEveryDay && day->mScheduleHour[0]->mWaypointData ==
                                               c->mSchedule->mScheduleDay[0]->mScheduleHour[0]->mWaypointData;
        (sameEveryDay ? handScheds : autoScheds)++;
    }
    EXPECT_EQ(others, 164);
    EXPECT_EQ(bankers, 9);
    EXPECT_EQ(bosses, 36);
    EXPECT_EQ(ownLooks, 105);
    EXPECT_EQ(sharedLooks, 10);
    // Together with the hand-built ones this makes 53 + 20 = 73 rows with a schedule. The other
    // 136 have none and were skipped.
    EXPECT_EQ(autoScheds, 53);
    EXPECT_EQ(handScheds, 20);
}

TEST_F(CharacterTable, EachPlacesResidentsAreTheRowsThatNameItInIdOrder) {
    std::map<const cPOIData*, std::vector<cCharacterData*>> naming;
    // Rows are added in id order, so the vector comparison below checks the order of the residents
    // as well as who they are.
    for (cCharacterData* c : rows())
        if (c->mBelongsToRegion) naming[c->mBelongsToRegion].push_back(c);
    // If no row named a place, the loop below would only compare lists with empty ones, so that
    // case is ruled out first.
    ASSERT_FALSE(naming.empty());
    for (int i = 0; i < DBPOI::mTotal; i++) {
        const cPOIData* p = DBPOI::getSafe(i);
        if (!p || !p->mProsperityData) continue;
        // Indexing the map creates an empty list for a place that no row names. Such a place must
        // then have no residents and a total of 0.
        const std::vector<cCharacterData*>& want = naming[p];
        EXPECT_EQ(p->mProsperityData->mCharacter_Residents, want) << p->mIndexInDatabase;
        // The total is a field of its own beside the vector, so it can drift from the vector's
        // size and is checked separately.
        EXPECT_EQ(p->mProsperityData->mCharacter_Residents_Total, static_cast<int>(want.size())) << p->mIndexInDatabase;
    }
    // Fixed sizes, because the comparison above takes its expectation from the rows themselves: a
    // row that lost its place would vanish from both sides without a failure.
    const std::pair<cPOIData*, size_t> towns[] = {
        {DBPOIBH::rSettlement_Ashwick, 14u},  {DBPOIBH::rSettlement_Firlun, 9u},
        {DBPOIBH::rSettlement_Elmson, 13u},   {DBPOIBH::rSettlement_Rhunden, 22u},
        {DBPOIBH::rSettlement_Raderer, 16u},  {DBPOIBH::rSettlement_LorwyckCastle, 34u},
        {DBPOIBH::rPlace_LorwyckLibrary, 5u}, {DBPOIBH::rSettlement_Coulstell, 13u},
        {DBPOIBH::rDungeon_HoleOfKol, 4u},    {DBPOIBH::rDungeon_AshwickSewer, 2u},
    };
    for (auto [place, n] : towns)
        EXPECT_EQ(naming[place].size(), n) << place->mIndexInDatabase;
    // The dark rolls, the end-game characters and the hub belong nowhere.
    for (const cCharacterData* c : {C::rDarkRolls2, C::rRudira, C::rSireOfDeath, C::rRogue_Rogihr, C::rCamel})
        EXPECT_EQ(c->mBelongsToRegion, nullptr) << c->mName;
}

TEST_F(CharacterTable, AWorkingWeekSendsToWorkHomeAndOnTheDayOffToLeisure) {
    // A record outside the table, so the builder can be tried with known numbers without changing
    // a real character's week.
    cCharacterData c;
    // Day 5 is the day off. On the other days the work window is 6 to 17, and on the day off the
    // leisure window is 10 to 19. The builder is reached through DBCharacterBH, so the table's
    // instance is cast to that type.
    dynamic_cast<DBCharacterBH*>(DBCharacter::mInstance)
        ->util_AutoSched(&c, 5, W::rAshwick_Jospeth, 6, 17, W::rAshwick_Jospeth_DayOffLeisure, 10, 19);
    ASSERT_NE(c.mSchedule, nullptr);
    struct Case {
        int day, hour;
        cWaypointData* route;
        bool towardsEnd;
    };
    // The start hour belongs to the window and the end hour does not: at 6 and 16 he heads for the
    // end of the work route, at 5 and 17 for its start. Going home is the same route walked the
    // other way, so the route stays and only the direction flag changes. Day 6 shows that work
    // resumes right after the day off.
    const Case cases[] = {
        {0, 6, W::rAshwick_Jospeth, true},
        {0, 16, W::rAshwick_Jospeth, true},
        {0, 17, W::rAshwick_Jospeth, false},
        {0, 5, W::rAshwick_Jospeth, false},
        {6, 10, W::rAshwick_Jospeth, true},
        {5, 12, W::rAshwick_Jospeth_DayOffLeisure, true},
        {5, 9, W::rAshwick_Jospeth_DayOffLeisure, false},
        {5, 20, W::rAshwick_Jospeth_DayOffLeisure, false},
    };
    for (const Case& k : cases) {
        const cScheduleHour* h = entryAt(*c.mSchedule, k.day, k.hour);
        ASSERT_NE(h, nullptr) << k.day << " " << k.hour;
        EXPECT_EQ(h->mWaypointData, k.route) << k.day << " " << k.hour;
        EXPECT_EQ(h->mWaypoint_HeadTowardsEnd, k.towardsEnd) << k.day << " " << k.hour;
        // The walking speed is the same in every case, whether he is working, going home or at
        // leisure.
        EXPECT_FLOAT_EQ(h->mMovementSpeedMult, 0.45f);
    }
    // Henroth's day off is Monday with the window 12 to 12: he keeps to the route's start all day.
    for (int hour = 0; hour < 24; hour++) {
        // A window from 12 to 12 is empty, because no hour is both at least 12 and below 12. He
        // still gets the leisure route at every hour, but never the direction towards its end.
        const cScheduleHour* h = entryAt(*C::rAshwick_Henroth->mSchedule, 0, hour);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->mWaypointData, W::rAshwick_Henroth_DayOffLeisure) << hour;
        EXPECT_FALSE(h->mWaypoint_HeadTowardsEnd) << hour;
    }
}

TEST_F(CharacterTable, SchedulesNameTheirRoutesByFieldNotByCharacter) {
    struct Case {
        cCharacterData* who;
        int day, hour;
        cWaypointData* route;
    };
    // The routes are compared by pointer, and their field names often differ from the character's,
    // as with Ressem of Coulstell on a Raderer route. Picking a route by matching names would send
    // these characters to the wrong place.
    const Case cases[] = {
        {C::rCoulstell_Ressem, 0, 12, W::rRaderer_Ressem_GoToWork},
        {C::rCoulstell_Feelidne, 1, 12, W::rRaderer_Feelidne_DayOffLeisure},
        {C::rLorwyck_SheechanFisher, 2, 12, W::rLorwyck_RoyalFish_GoToWork},
        {C::rAshwick_Flein, 3, 12, W::rAshwick_Flien},
        {C::rLorwyck_Ingirn, 4, 12, W::rLorwyck_Fielsin},
        {C::rFirlun_FishyTim, 4, 0, W::rFirlun_FishyTim_DayOffLeisure},
        {C::rRogue_BlackSmith, 0, 12, W::rRhunden_Thenoth_GoToWork},
    };
    for (const Case& k : cases) {
        ASSERT_NE(k.who->mSchedule, nullptr) << k.who->mName;
        const cScheduleHour* h = entryAt(*k.who->mSchedule, k.day, k.hour);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->mWaypointData, k.route) << k.who->mName;
        // All these hours lie inside the window of their day. FishyTim's is tested at hour 0, so
        // his day off already sends him out at midnight.
        EXPECT_TRUE(h->mWaypoint_HeadTowardsEnd) << k.who->mName;
    }
    // Flein has a week but starts a game not following it.
    EXPECT_TRUE(C::rAshwick_Flein->mSchedule_Ignore);
    // The flag exists twice, as the current state and as the value for a new game, and both must
    // be set for him.
    EXPECT_TRUE(C::rAshwick_Flein->mSchedule_Ignore_DefaultNewGame);
    // No other row may start with its week ignored, otherwise that character would have a schedule
    // and not follow it.
    for (const cCharacterData* c : rows())
        if (c != C::rAshwick_Flein) {
            EXPECT_FALSE(c->mSchedule_Ignore) << c->mName;
        }
}

TEST_F(CharacterTable, AHomeTileGivesThreeSeparatePositionsAtItsCentre) {
    struct Case {
        cCharacterData* who;
        int map;
        float x, y;
    };
    // Homes are whole tiles and the positions are their centres, half a tile further on each axis:
    // tile 383, 602 becomes 383.5, 602.5, and tile 1, 1 becomes 1.5, 1.5.
    const Case cases[] = {
        {C::rAshwick_Jospeth, 0, 383.5f, 602.5f},
        {C::rCamel2, 0, 1.5f, 1.5f},
        {C::rSireOfDeath, 0, 1.5f, 1.5f},
        {C::rBoss_RilesunCrypt_, 12, 738.5f, 491.5f},
        {C::rRudira_Spirit_GhostAtEndgame, 48, 459.5f, 245.5f},
        {C::rRogue_Rogihr, 50, 473.5f, 149.5f},
    };
    for (const Case& k : cases) {
        cCharacterData* c = k.who;
        // One home fills three fields: where a new game puts the character, where it is now, and
        // the point it wanders around.
        for (const cMapPosition* p : {&c->mMapPosition_NewGameDefault, &c->mMapPosition_Current_,
                                      &c->mMapPosition_WanderAroundThisAnchoredPosition}) {
            EXPECT_EQ(p->mMapIndex, k.map) << c->mName;
            EXPECT_FLOAT_EQ(p->mX, k.x) << c->mName;
            EXPECT_FLOAT_EQ(p->mY, k.y) << c->mName;
        }
    }
    cCharacterData* jospeth = C::rAshwick_Jospeth;
    // Moving the current position must leave the other two alone. If they shared one object, a
    // character that walked away would lose its starting place and its anchor.
    jospeth->mMapPosition_Current_.set(10.5f, 11.5f, 3);
    EXPECT_FLOAT_EQ(jospeth->mMapPosition_NewGameDefault.mX, 383.5f);
    EXPECT_FLOAT_EQ(jospeth->mMapPosition_WanderAroundThisAnchoredPosition.mX, 383.5f);
}

TEST_F(CharacterTable, AnAITypeBelowZeroTakesTheBodysOwn) {
    struct Case {
        cCharacterData* who;
        int ai;
    };
    // The expected types cover rows with a type of their own and rows that were given a value
    // below zero and so take the type of their body.
    const Case cases[] = {
        {C::rAshwick_Jospeth, cAIManager::AITYPE_NPC_GENERIC},
        {C::rAshwick_Blonir, cAIManager::AITYPE_NPC_GENERIC_GUARD},
        {C::rFirlun_Rilleno, cAIManager::AITYPE_NPC_GENERIC},
        {C::rAshwick_MediumJohn, cAIManager::AITYPE_NPC_STANDSTILL_TELEPORTBACK},
        {C::rLorwyck_KingLorwyck, cAIManager::AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK},
        {C::rRogue_OldMan, cAIManager::AITYPE_NPC_ROGUE},
        {C::rPet_Cat_Paddy, 401},
        // Bosses take their bodies' types: the first rat fights as a plain enemy, the others as bosses.
        {C::rBoss_AshwickSewer_FirstRat, cAIManager::AITYPE_ENEMY_GENERIC},
        {C::rBoss_HouseOfRy_, cAIManager::AITYPE_ENEMY_BOSS_GENERIC},
    };
    for (const Case& k : cases) {
        // The resolved type is kept for a new game and for the present, and both must already be
        // filled after loading.
        EXPECT_EQ(k.who->mResolvedAIType_DefaultNewGame, k.ai) << k.who->mName;
        EXPECT_EQ(k.who->mResolvedAIType, k.ai) << k.who->mName;
    }
    // A row taking its body's type stores that type, never the -1 it was given.
    ASSERT_NE(DBEntityBH::de_Human_Village_Guard, nullptr);
    // Compared with the body's own field rather than a constant, so the check still holds if the
    // guard body is given another type.
    EXPECT_EQ(C::rAshwick_Blonir->mResolvedAIType, DBEntityBH::de_Human_Village_Guard->mAIType);
}

TEST_F(CharacterTable, BossesBankersAndTheDarkRollsFollowTheirBuilders) {
    // The three dark rolls are bosses with one difference, skin colour 15 where the other bosses
    // have -1. Further down, a dark roll that is not a boss fails.
    std::set<const cCharacterData*> darkRolls{C::rDarkRolls1, C::rDarkRolls2, C::rDarkRolls3};
    int notRevivableCrC = 0;
    for (const cCharacterData* c : rows()) {
        if (c->mType == DBCharacter::BASETYPE_BOSS) {
            EXPECT_FALSE(c->mDeath_CanBeRevived) << c->mName;
            EXPECT_EQ(c->mScheduleState_Default, cSchedule::STATE_NORMAL) << c->mName;
            EXPECT_EQ(c->mFactionOverride, nullptr) << c->mName;
            EXPECT_EQ(c->mSchedule, nullptr) << c->mName;
            EXPECT_EQ(c->mSkinColorIndex, darkRolls.count(c) ? 15 : -1) << c->mName;
            // Bosses are done here. The dialogue, subtype and revival checks below are for the
            // remaining rows, so the revival count leaves out the bosses, none of which can be
            // revived.
            continue;
        }
        EXPECT_EQ(darkRolls.count(c), 0u);
        if (!c->mDeath_CanBeRevived) notRevivableCrC++;
        if (c->mSubType == DBCharacter::SUBTYPE_BANKER) {
            EXPECT_EQ(c->mDialogue, DBDialogueBH::rBankGeneric) << c->mName;
            EXPECT_EQ(c->mSkinColorIndex, -1) << c->mName;
            EXPECT_EQ(c->mSchedule, nullptr) << c->mName;
            EXPECT_EQ(c->mSpineHumanNPCSkinOverride_CanBeNull, nullptr) << c->mName;
        } else {
            // Apart from bosses there are just two subtypes in the table, banker and none.
            EXPECT_EQ(c->mSubType, DBCharacter::SUBTYPE_NONE) << c->mName;
        }
    }
    EXPECT_EQ(notRevivableCrC, 1) << "the shadow heron alone";
    EXPECT_FALSE(C::rShadowHeron->mDeath_CanBeRevived);
    EXPECT_EQ(C::rBoss_HoleOfKol_4_->mBelongsToRegion, DBPOIBH::rDungeon_HoleOfKol);
    // A boss's home need not be on a dungeon map: this one stands on map 0, the same map as
    // Jospeth's home.
    EXPECT_EQ(C::rBoss_FeinhallRuin_1_->mMapPosition_NewGameDefault.mMapIndex, 0);
    EXPECT_EQ(C::rCardNPC_Gerrrny->mFactionOverride, DBFactionBH::rImmortalFaction);
    // The comparison above would also hold if both sides were null, so the faction itself has to
    // exist for it to mean anything.
    ASSERT_NE(DBFactionBH::rImmortalFaction, nullptr);
    EXPECT_TRUE(C::rCamel->isMount());
}

// A look's slots are the rows' own: the pub keepers each hold their own shirt colour, and the travel masters'
// one look changes for all ten at once.
TEST_F(CharacterTable, LooksAreOwnedByTheirRowsAndTheTravelMastersShareOne) {
    using S = cSpineHelper_HumanNPCSkin;
    const cCharacterData* pubs[] = {C::rAshwick_MediumJohn, C::rRhunden_SizeableJohn, C::rRaderer_HotJohn,
                                    C::rLorwyck_RoyalJohn, C::rCoulstell_SmallJohn};
    // Collects the addresses of the colours, not their values. All five shirts have the same red,
    // so only the addresses show whether the keepers share one colour object.
    std::set<const cColor*> shirts;
    for (const cCharacterData* c : pubs) {
        const auto& body = c->mSpineHumanNPCSkinOverride_CanBeNull->mData[S::SLOT_BODY];
        ASSERT_NE(body, nullptr) << c->mName;
        EXPECT_EQ(body->mAttachmentName, "de_Human_shirt6");
        ASSERT_NE(body->mColor, nullptr);
        EXPECT_NEAR(body->mColor->mColor.r, 115 / 255.0f, 1e-4f);
        shirts.insert(body->mColor.get());
    }
    // Five different addresses mean that tinting one keeper's shirt leaves the other four
    // unchanged.
    EXPECT_EQ(shirts.size(), 5u);
    // Wolten's lower legs only; Foddy makes no look at all.
    const auto& wolten = C::rAshwick_Wolten->mSpineHumanNPCSkinOverride_CanBeNull->mData;
    EXPECT_EQ(wolten[S::SLOT_LEGBL]->mAttachmentName, "de_Human_trou_legbl");
    // A look need not fill every slot. Those the row does not set stay null, so code that walks
    // the slots has to check each one.
    EXPECT_EQ(wolten[S::SLOT_LEGBU], nullptr);
    EXPECT_EQ(wolten[S::SLOT_HIPS], nullptr);
    EXPECT_EQ(C::rAshwick_Foddy->mSpineHumanNPCSkinOverride_CanBeNull, nullptr);
    // Clothes take the body table's shared colours, copied into the row's own slot.
    const auto& flein = C::rAshwick_Flein->mSpineHumanNPCSkinOverride_CanBeNull->mData;
    ASSERT_NE(flein[S::SLOT_LEGFU], nullptr);
    EXPECT_EQ(flein[S::SLOT_LEGFU]->mAttachmentName, "de_Human_dress_legfu");
    ASSERT_NE(flein[S::SLOT_LEGFU]->mColor, nullptr);
    // The values are compared, not the addresses, since the slot holds its own copy of the shared
    // blue.
    EXPECT_FLOAT_EQ(flein[S::SLOT_LEGFU]->mColor->r(), DBEntityBH::mCol_Blue.r());
    EXPECT_FLOAT_EQ(flein[S::SLOT_LEGFU]->mColor->b(), DBEntityBH::mCol_Blue.b());
    const auto& hair = C::rAshwick_Jospeth->mSpineHumanNPCSkinOverride_CanBeNull->mData[S::SLOT_HAIR];
    EXPECT_EQ(hair->mAttachmentName, "de_Human_hair_2");
    EXPECT_FLOAT_EQ(hair->mColor->g(), cColor::mColor_HairColor_00.g());
    EXPECT_EQ(C::rAshwick_Jospeth->mSpineHumanNPCSkinOverride_CanBeNull->mData[S::SLOT_BODY]->mColor, nullptr)
        << "the apron is untinted";
    const auto& master = C::rTravelMaster_Coulstell->mSpineHumanNPCSkinOverride_CanBeNull->mData;
    // The hair slot is empty at first, so the hair found after the change below can only have come
    // from that change.
    EXPECT_EQ(master[S::SLOT_HAIR], nullptr);
    EXPECT_EQ(master[S::SLOT_BODY]->mAttachmentName, "de_Human_shirt2");
    // The change is made on the common look and read through another master's row. If each row
    // held a copy, Bohlgul's hair slot would still be null and the read below would fail.
    C::mTravelMasterSkinOverride->setHair("de_Human_hair_1", nullptr);
    EXPECT_EQ(C::rTravelMaster_Bohlgul->mSpineHumanNPCSkinOverride_CanBeNull->mData[S::SLOT_HAIR]->mAttachmentName,
              "de_Human_hair_1");
}

} // namespace

namespace {

// The places and the dialogue registry ask the character table for its records; both sides are the real tables.
TEST_F(CharacterTable, APlacesCompletionCountsItsLivingResidentsAndItsDeadBosses) {
    cProsperityData* town = DBPOIBH::rSettlement_Ashwick->mProsperityData.get();
    cProsperityData* sewer = DBPOIBH::rDungeon_AshwickSewer->mProsperityData.get();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(sewer, nullptr);
    // Both values are recalculated first, so the later difference comes from the two deaths alone
    // and not from an outdated starting value.
    town->recalcProsperity();
    sewer->recalcProsperity();
    const float townBefore = town->getProsperityValue(), sewerBefore = sewer->getProsperityValue();
    // The same state has opposite effects: a dead resident lowers the town's value and a dead boss
    // raises the dungeon's. Only the direction is checked, so the weights may change without
    // breaking the test.
    C::rAshwick_Wolten->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    C::rBoss_AshwickSewer_FirstRat->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    town->recalcProsperity();
    sewer->recalcProsperity();
    EXPECT_LT(town->getProsperityValue(), townBefore) << "a dead resident no longer counts";
    EXPECT_GT(sewer->getProsperityValue(), sewerBefore) << "a dead boss counts";
}

TEST_F(CharacterTable, EveryDialogueTheRegistryBindsBelongsToAFilledRecord) {
    std::map<const cDia*, int> owners;
    int talkers = 0;
    for (const cCharacterData* c : rows()) {
        if (!c->mDialogue) continue;
        talkers++;
        owners[c->mDialogue]++;
    }
    // Nine bankers and ten travel masters share these two dialogues, so both are left out of the
    // one-owner rule below.
    EXPECT_EQ(owners[DBDialogueBH::rBankGeneric], 9);
    EXPECT_EQ(owners[DBDialogueBH::rFastTravel], 10);
    int own = 0;
    for (int i = 0; i < DBDialogue::mTotal; i++) {
        const cDia* d = DBDialogue::get(i);
        // Dialogues that no character uses are passed over. The lookup uses count, because
        // indexing would add an entry for each of them.
        if (!d || d == DBDialogueBH::rBankGeneric || d == DBDialogueBH::rFastTravel || !owners.count(d)) continue;
        EXPECT_EQ(owners[d], 1) << "row " << i << " is one character's own";
        own++;
    }
    // The 19 are the 9 bankers and 10 travel masters. A character whose dialogue is not in the
    // registry would count as a talker but not in own, and the sum would not match.
    EXPECT_EQ(talkers, own + 19);
    // A lower bound, so the test cannot pass with a registry that binds almost nothing.
    EXPECT_GT(own, 150);
    for (const cCharacterData* c : rows())
        if (c->mDialogue) {
            EXPECT_FALSE(c->mName.empty());
        }
}

// A boss stands at its home on its own dungeon map, on its boss body, once that map is loaded.
TEST_F(CharacterTable, ABossIsPlacedAtItsHomeOnItsDungeonMap) {
    // Placeholders are static, so the list is emptied before the map is filled and holds only what
    // this spawn adds.
    cEntityPlaceholder::container_ClearAll();
    DBCharacter::spawn_CharactersOnMap(12);
    const cCharacterData* boss = C::rBoss_RilesunCrypt_;
    ASSERT_NE(boss->mLinkedPlaceholder, nullptr);
    EXPECT_EQ(boss->mLinkedPlaceholder->mEntityData, DBEntityBH::rBoss_RilesunCrypt_);
    EXPECT_FLOAT_EQ(boss->mLinkedPlaceholder->mMapPosition.mX, 738.5f);
    EXPECT_FLOAT_EQ(boss->mLinkedPlaceholder->mMapPosition.mY, 491.5f);
    // Nobody of the overworld is placed on the crypt's map.
    EXPECT_EQ(C::rAshwick_Jospeth->mLinkedPlaceholder, nullptr);
    // A record without a body has nothing to stand as, and is left off the map rather than placed empty.
    cCharacterData* crypt = C::rBoss_RilesunCrypt_;
    // The body is taken off the row for the second spawn and put back afterwards, so it has to be
    // remembered here.
    cEntityData* body = crypt->mEntityData;
    crypt->mEntityData = nullptr;
    cEntityPlaceholder::container_ClearAll();
    DBCharacter::spawn_CharactersOnMap(12);
    EXPECT_EQ(crypt->mLinkedPlaceholder, nullptr);
    // Not even an empty placeholder may be left. The total of 0 also shows that nobody else is
    // placed on map 12.
    EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0);
    crypt->mEntityData = body;
    // Drops every row's link, so that no record keeps pointing at a placeholder from this test.
    // The array has empty slots, hence the null check.
    for (auto& c : DBCharacter::mData)
        if (c) c->mLinkedPlaceholder = nullptr;
}

} // namespace
