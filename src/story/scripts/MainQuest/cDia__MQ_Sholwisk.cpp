/*
 * Builds Sholwisk's conversation for each stage of the main quest. The entry method deals with a
 * recent revival and then dispatches on the stage. The briefing, a long exchange with pauses and
 * player replies, ends by moving the quest to stage 5; the builders after it each match one later
 * stage and set nothing.
 */
#include "story/scripts/MainQuest/cDia__MQ_Sholwisk.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using fmt::arg;
} // namespace

// The revival line replaces the whole conversation, so no stage is set on that path.
void cDia__MQ_Sholwisk::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Sholwisk.Revived.1");
        return;
    }
    using S = cDia__MQ_Sholwisk;
    const auto briefing = &S::diaConstruct_HeadingToCoulstell;
    // The first five entries, stages 0 to 4, are the same briefing, so a player who arrives ahead
    // of the quest hears it too. Entry 5 is the first reminder. The nullptr at entry 9 holds the
    // place of a stage without lines and keeps the last builder at stage 10.
    P::stage_Dispatch<S>(
        *this, {.stage = {briefing, briefing, briefing, briefing, briefing, &S::diaConstruct_HeadingToHalstormCastle,
                          &S::diaConstruct_HeadingToBohghulMountain, &S::diaConstruct_HeadingToScornOfHell,
                          &S::diaConstruct_KilledRudira, nullptr, &S::diaConstruct_Complete}});
}

void cDia__MQ_Sholwisk::diaConstruct_HeadingToCoulstell() {
    // Every string here backs an argument stored just below, and those arguments only refer to it.
    // The strings must therefore be declared first and live as long as the arguments, to the end
    // of the method.
    const std::string player = playerName(), key = P::name(DBItemBH::rQuestItem_IceMainKey);
    const std::string rudira = P::name(C::rRudira), bohlgul = P::name(L::rDungeon_BohlgulMountain);
    const std::string halstorm = P::name(L::rDungeon_HalstormCastle);
    const auto p = arg("player", player), k = arg("key", key), r = arg("rudira", rudira);
    const auto b = arg("bohlgul", bohlgul), h = arg("halstorm", halstorm);
    P::says(*this, "Sholwisk.Start", 1, 3, p);
    P::reply(*this, "Sholwisk.Start.Player.1");
    P::says(*this, "Sholwisk.Start", 4, 5, r, k, b);
    P::pause(*this, 0.2f);
    P::say(*this, "Sholwisk.Start.6");
    // Player lines have a count of their own: 1 above, 2 to 3 here, then 4, then 5 to 6, while
    // Sholwisk's lines run on from 6 to 7 across this reply.
    P::replies(*this, "Sholwisk.Start.Player", 2, 3, r);
    P::says(*this, "Sholwisk.Start", 7, 8, k);
    P::reply(*this, "Sholwisk.Start.Player.4");
    P::says(*this, "Sholwisk.Start", 9, 14, b, k, h);
    P::replies(*this, "Sholwisk.Start.Player", 5, 6);
    P::says(*this, "Sholwisk.Start", 15, 18, p);
    P::pause(*this, 0.2f);
    P::say(*this, "Sholwisk.Start.19");
    P::say(*this, "Sholwisk.Start.20");
    P::pause(*this, 0.2f);
    P::say(*this, "Sholwisk.Start.21");
    // The stage change hangs on the end of the final run, so it comes after the directions have
    // been given. From stage 5 the dispatch no longer picks this briefing, and a later visit
    // cannot put the quest back.
    P::says(*this, "Sholwisk.Start", 22, 23, h, arg("continent", continentName()))
        ->action_Set(cAction::crQuest_Set(mQuestRelated, 5, nullptr));
}

void cDia__MQ_Sholwisk::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "Sholwisk.Stage5", 1, 3, arg("key", P::name(DBItemBH::rQuestItem_IceMainKey)),
            arg("halstorm", P::name(L::rDungeon_HalstormCastle)), arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)),
            arg("player", playerName()));
}

void cDia__MQ_Sholwisk::diaConstruct_HeadingToBohghulMountain() {
    const std::string key = P::name(DBItemBH::rQuestItem_IceMainKey), bohlgul = P::name(L::rDungeon_BohlgulMountain);
    P::says(*this, "Sholwisk.Stage6", 1, 6, arg("key", key), arg("bohlgul", bohlgul),
            arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)), arg("continent", continentName()));
    P::pause(*this, 0.1f);
    P::says(*this, "Sholwisk.Stage6", 7, 8);
}

void cDia__MQ_Sholwisk::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "Sholwisk.Stage7", 1, 4, arg("rudira", P::name(C::rRudira)),
            arg("king", P::name(C::rLorwyck_KingLorwyck)), arg("player", playerName()),
            arg("scorn", P::name(L::rDungeon_ScornOfHell)));
}

void cDia__MQ_Sholwisk::diaConstruct_KilledRudira() {
    P::says(*this, "Sholwisk.Stage8", 1, 2, arg("rudira", P::name(C::rRudira)),
            arg("king", P::name(C::rLorwyck_KingLorwyck)));
}

// Plays at stage 10 and sets nothing, so it can be heard any number of times.
void cDia__MQ_Sholwisk::diaConstruct_Complete() {
    P::says(*this, "Sholwisk.Stage10", 1, 4, arg("sire", P::name(C::rSireOfDeath)), arg("player", playerName()));
}
