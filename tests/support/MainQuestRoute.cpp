/*
 * Holds the main quest's road as fixed data, from the new game to stage 10. Small builders each
 * fill in a default RouteStep for one kind of action, build() strings the steps into eleven legs
 * in stage order, and the two public functions hand out views of that single table. Each leg's
 * first step lies on the map where the leg before it ended, so the legs join up only when played
 * in order. Nothing here runs the game or looks up a content row; the steps carry only the
 * addresses of the rows' static fields.
 */
#include "support/MainQuestRoute.h"

#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_QuestGates.h"
#include "tools/respack/StandInMap_BossArenas.h"

namespace testsupport {

namespace {

using C = DBCharacterBH;
using K = RouteStepKind;

// Below a character at home: the tile south of its home cell, where the interact key reaches it facing north.
RouteStep talk(cCharacterData** whoIn, int mapIn, int homeXIn, int homeYIn, std::vector<std::string> answersIn,
               std::string whatIn) {
    RouteStep s;
    s.kind = K::Talk;
    s.map = mapIn;
    // A home cell of (389, 607) gives (389.5, 608.3): centred across the column and 0.3 into the
    // next tile down, as y grows southward.
    s.x = static_cast<float>(homeXIn) + 0.5f;
    s.y = static_cast<float>(homeYIn) + 1.3f;
    // Only the field's address is kept, so the road can be built before the content tables have
    // filled the field in.
    s.character = whoIn;
    s.answers = std::move(answersIn);
    s.what = std::move(whatIn);
    return s;
}

// A waypoint with nothing to do on arrival. toMap keeps its default of 0, which is also the world
// map's number, so a reader has to go by kind to tell that this step changes no map.
RouteStep walk(int mapIn, float xIn, float yIn, std::string whatIn) {
    RouteStep s;
    s.kind = K::Walk;
    s.map = mapIn;
    s.x = xIn;
    s.y = yIn;
    s.what = std::move(whatIn);
    return s;
}

// A ladder takes the hero to the same tile on the map its flag names.
RouteStep ladder(int mapIn, float xIn, float yIn, int toMapIn, std::string whatIn) {
    RouteStep s;
    s.kind = K::Travel;
    s.by = RouteTravelBy::Ladder;
    s.map = mapIn;
    s.x = xIn;
    s.y = yIn;
    s.toMap = toMapIn;
    // Because arrival equals departure, the way back is the same call with the maps swapped:
    // (288.5, 129.5) leads from map 0 to 39 in leg 6 and from 39 to 0 in leg 7.
    s.toX = xIn;
    s.toY = yIn;
    s.what = std::move(whatIn);
    return s;
}

// The position is the hero's, not the chest's, so the callers pass the chest's y + 1. The count
// stays at its default of 1.
RouteStep fetch(cItemData** itemIn, int mapIn, float xIn, float yIn, std::string whatIn) {
    RouteStep s;
    s.kind = K::Fetch;
    s.map = mapIn;
    s.x = xIn;
    s.y = yIn;
    s.item = itemIn;
    s.what = std::move(whatIn);
    return s;
}

RouteStep beat(cEntityData** bodyIn, int mapIn, float xIn, float yIn, std::string whatIn) {
    RouteStep s;
    s.kind = K::Beat;
    s.map = mapIn;
    s.x = xIn;
    s.y = yIn;
    s.body = bodyIn;
    s.what = std::move(whatIn);
    return s;
}

// Beside a locked gate or door: the switch or lock that using it with its key opens.
RouteStep open(int mapIn, float xIn, float yIn, int switchIn, int lockIn, std::string whatIn) {
    RouteStep s;
    s.kind = K::Open;
    s.map = mapIn;
    s.x = xIn;
    s.y = yIn;
    // The callers give one of the two and pass -1 for the other: the frozen gate has a switch, the
    // Scorn of Hell's seal a lock.
    s.openSwitch = switchIn;
    s.openLock = lockIn;
    s.what = std::move(whatIn);
    return s;
}

std::vector<RouteLeg> build() {
    using R = respack::BossArena;
    // Unlike the content rows, the arena's numbers are copied into the steps, so they must already
    // hold their values when the road is first asked for.
    const R& rudira = respack::BOSSARENA_RUDIRA;
    const R& sire = respack::BOSSARENA_SIREOFDEATH;
    std::vector<RouteLeg> legs;
    // A new game wakes in the cellar under Ashwick (map 1); its ladder comes up on the same tile of the world map.
    legs.push_back({0,
                    RouteSetBy::ScriptLine,
                    "Ghenril",
                    0,
                    0,
                    {ladder(1, respack::ASHWICK_SEWER_ARRIVAL_X + 0.5f, respack::ASHWICK_SEWER_ARRIVAL_Y + 0.5f, 0,
                            "the cellar's ladder up to the world map"),
                     talk(&C::rAshwick_Ghenril, 0, 389, 607, {"Ghenril.Start.AnswerA"}, "Ghenril at his home")}});
    // Firlun's elder at her home sends the player on to Elmson.
    legs.push_back({1,
                    RouteSetBy::ScriptLine,
                    "Estelene",
                    0,
                    0,
                    {talk(&C::rFirlun_Estelene, 0, 312, 538, {"Estelene.Start.AnswerA"}, "Estelene at her home")}});
    // Legs 1 to 5 are one talk each, all on the world map, so none needs a ladder.
    legs.push_back({2,
                    RouteSetBy::ScriptLine,
                    "Rasirth",
                    0,
                    0,
                    {talk(&C::rElmson_Rasirth, 0, 555, 500, {}, "Rasirth at his home")}});
    legs.push_back({3,
                    RouteSetBy::ScriptLine,
                    "Senrilh",
                    0,
                    0,
                    {talk(&C::rRhunden_Senrilh, 0, 736, 556, {}, "Senrilh at his home")}});
    // The king's audience in his hall; either send-off moves the quest on.
    legs.push_back(
        {4,
         RouteSetBy::StoryEvent,
         "KLowryck_SentAway_Reserved",
         0,
         0,
         {talk(&C::rLorwyck_KingLorwyck, 0, 210, 557, {"King.Audience.AnswerB"}, "King Lorwyck in his hall")}});
    legs.push_back({5,
                    RouteSetBy::ScriptLine,
                    "Sholwisk",
                    0,
                    0,
                    {talk(&C::rCoulstell_Sholwisk, 0, 455, 118, {}, "Sholwisk at his home in Coulstell")}});
    // Receiving the key sets the stage while the hero is still in the castle, so mapWhenSet is 39
    // and the climb out opens the next leg.
    legs.push_back({6,
                    RouteSetBy::ItemReceived,
                    "the frozen gate's key",
                    39,
                    0,
                    {ladder(0, 288.5f, 129.5f, 39, "down into Halstorm Castle"),
                     beat(&DBEntityBH::rBoss_HalstormCastle_IceGuardian, 39, 306.5f, 79.3f,
                          "the Ice Guardian, who stands before the key's chest"),
                     fetch(&DBItemBH::rQuestItem_IceMainKey, 39, respack::HALSTORM_KEY_CHEST_X,
                           respack::HALSTORM_KEY_CHEST_Y + 1, "the frozen gate's key from the Ice Guardian's hall")}});
    // The gate step needs the key fetched in leg 6 and comes before the ladder down to map 45.
    legs.push_back({7,
                    RouteSetBy::ScriptLine,
                    "Rudira's Commander",
                    45,
                    0,
                    {ladder(39, 288.5f, 129.5f, 0, "back up out of Halstorm Castle"),
                     open(0, respack::FROZENGATE_X + 1, respack::FROZENGATE_Y, respack::FROZENGATE_SWITCH, -1,
                          "the frozen gate in the walls of Bohlgul Mountain, opened with the ice key"),
                     ladder(0, 82.5f, 210.5f, 45, "down into the Shadow of Rudira"),
                     talk(&C::rRudirasCommander, 45, 142, 88, {}, "Rudira's commander in his fortress")}});
    // Two descents in a fixed order: the key from the Hollow Mountain has to be in hand before the
    // seal step, and the seal comes before the ladder to Rudira's map.
    legs.push_back(
        {8,
         RouteSetBy::BossDeath,
         "Rudira",
         rudira.map,
         0,
         {ladder(45, 82.5f, 210.5f, 0, "back up out of the Shadow of Rudira"),
          ladder(0, 139.5f, 376.5f, respack::HOLLOW_MOUNTAIN_MAP, "down into the Hollow Mountain"),
          fetch(&DBItemBH::rQuestItem_ScornOfHellKey, respack::HOLLOW_MOUNTAIN_MAP, respack::HOLLOWMOUNTAIN_KEY_CHEST_X,
                respack::HOLLOWMOUNTAIN_KEY_CHEST_Y + 1, "the Scorn of Hell's key from the Hollow Mountain's hall"),
          ladder(respack::HOLLOW_MOUNTAIN_MAP, 139.5f, 376.5f, 0, "back up out of the Hollow Mountain"),
          open(0, respack::SCORNSEAL_X + 1, respack::SCORNSEAL_Y, -1, respack::SCORNSEAL_LOCK,
               "the Scorn of Hell's seal, opened with its key"),
          ladder(0, 195.5f, 370.5f, rudira.map, "down into the Scorn of Hell"),
          walk(rudira.map, rudira.gateX(), rudira.corridorEndY(), "the corridor below Rudira's arena"),
          beat(&DBEntityBH::de_Rudira, rudira.map, rudira.standX, rudira.standY, "Rudira in his arena")}});
    legs.push_back({9,
                    RouteSetBy::StoryEvent,
                    "LorwyckTurn_4",
                    0,
                    0,
                    {walk(rudira.map, rudira.gateX(), rudira.corridorEndY(), "out of Rudira's arena, its gates open"),
                     ladder(rudira.map, 195.5f, 370.5f, 0, "back up out of the Scorn of Hell"),
                     talk(&C::rLorwyck_KingLorwyck, 0, 210, 557, {}, "the king in his hall, told of Rudira's death")}});
    // The stage comes from a story event, not from the boss's death as in leg 8, so the talk with
    // the spirit has to follow the fight.
    legs.push_back({10,
                    RouteSetBy::StoryEvent,
                    "Game_Complete",
                    sire.map,
                    0,
                    {ladder(0, 137.5f, 514.5f, sire.map, "down into the Gauntlet"),
                     walk(sire.map, sire.gateX(), sire.corridorEndY(), "the corridor below the Sire's arena"),
                     beat(&DBEntityBH::de_SireOfDeath, sire.map, sire.standX, sire.standY, "the Sire of Death"),
                     talk(&C::rRudira_Spirit_GhostAtEndgame, sire.map, 459, 245, {}, "Rudira's spirit")}});
    return legs;
}

} // namespace

// The table is built on the first call and stays unchanged until the program ends, so the span and
// pointers to its legs stay valid between calls.
std::span<const RouteLeg> mainQuestRoute() {
    static const std::vector<RouteLeg> legs = build();
    return legs;
}

// Matches the stage field, not the position in the table: 7 gives the leg that leads from stage 6
// to 7. Stages without a leg, such as -1 or 11, give null, so the caller checks before use.
const RouteLeg* mainQuestRouteLeg(int stageIn) {
    for (const RouteLeg& leg : mainQuestRoute())
        if (leg.stage == stageIn) return &leg;
    return nullptr;
}

} // namespace testsupport
