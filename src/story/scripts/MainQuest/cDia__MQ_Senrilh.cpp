/*
 * Builds Senrilh's conversation for each stage of the main quest. After the check for a recent
 * revival, the entry method hands over to the stage dispatch. The first briefing is a long
 * exchange with the player and alone changes the quest, on its very last node; the other builders
 * are short and leave the stage untouched.
 */
#include "story/scripts/MainQuest/cDia__MQ_Senrilh.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using fmt::arg;
} // namespace

// A talk just after a revival ends here with two lines, so the briefing and its stage change wait
// for another conversation.
void cDia__MQ_Senrilh::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Senrilh.Revived", 1, 2);
        return;
    }
    using S = cDia__MQ_Senrilh;
    // Stages 0, 1 and 2 all lead to the briefing, so a player who skipped the earlier stops still
    // gets it. From stage 3 on each stage has its own entry, except stage 9, whose nullptr keeps
    // the lines for stage 10 in the right place.
    P::stage_Dispatch<S>(*this,
                         {.stage = {&S::diaConstruct_HeadingToRhunden, &S::diaConstruct_HeadingToRhunden,
                                    &S::diaConstruct_HeadingToRhunden, &S::diaConstruct_HeadingToLorwyckCastle,
                                    &S::diaConstruct_HeadingToCoulstell, &S::diaConstruct_HeadingToHalstormCastle,
                                    &S::diaConstruct_HeadingToBohghulMountain, &S::diaConstruct_HeadingToScornOfHell,
                                    &S::diaConstruct_KilledRudira, nullptr, &S::diaConstruct_Complete}});
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToRhunden() {
    const std::string lorwyck = P::name(L::rSettlement_LorwyckCastle), king = P::name(C::rLorwyck_KingLorwyck);
    const std::string elmson = P::name(L::rSettlement_Elmson), vundil = P::name(L::rDungeon_VundilPass);
    P::says(*this, "Senrilh.Start", 1, 4, arg("sinrock", P::name(L::rDungeon_Sinrock)));
    // The player speaks three lines in a row here, numbered apart from Senrilh's own. His run
    // stops at 4 before them and goes on at 5 after them.
    P::replies(*this, "Senrilh.Start.Player", 1, 3, arg("ashwick", P::name(L::rSettlement_Ashwick)),
               arg("firlun", P::name(L::rSettlement_Firlun)), arg("elmson", elmson), arg("lorwyck", lorwyck));
    P::says(*this, "Senrilh.Start", 5, 9, arg("king", king), arg("elmson", elmson),
            arg("east", continentNameZidivudud()), arg("lorwyck", lorwyck));
    P::pause(*this, 0);
    P::says(*this, "Senrilh.Start", 10, 11);
    P::pause(*this, 0);
    P::says(*this, "Senrilh.Start", 12, 16, arg("lorwyck", lorwyck), arg("vundil", vundil));
    P::reply(*this, "Senrilh.Start.Player.4");
    // The call returns a node of the run it adds, and the action is set on that. With stage 3 set,
    // the next talk picks the short reminder instead of this briefing, so the quest is not set
    // back to 3 by a later visit.
    P::says(*this, "Senrilh.Start", 17, 18)->action_Set(cAction::crQuest_Set(mQuestRelated, 3, nullptr));
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToLorwyckCastle() {
    P::says(*this, "Senrilh.Stage3", 1, 3, arg("vundil", P::name(L::rDungeon_VundilPass)),
            arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)));
    // The reply is the same text the player gives near the end of the briefing, so editing it
    // changes both conversations.
    P::reply(*this, "Senrilh.Start.Player.4");
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToCoulstell() {
    P::says(*this, "Senrilh.Stage4", 1, 6, arg("rudira", P::name(C::rRudira)),
            arg("king", P::name(C::rLorwyck_KingLorwyck)), arg("player", playerName()),
            arg("coulstell", P::name(L::rSettlement_Coulstell)));
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "Senrilh.Stage5", 1, 5, arg("halstorm", P::name(L::rDungeon_HalstormCastle)),
            arg("player", playerName()));
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "Senrilh.Stage6", 1, 3, arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)));
}

void cDia__MQ_Senrilh::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "Senrilh.Stage7", 1, 3, arg("rudira", P::name(C::rRudira)), arg("player", playerName()));
}

void cDia__MQ_Senrilh::diaConstruct_KilledRudira() {
    P::says(*this, "Senrilh.Stage8", 1, 2, arg("rudira", P::name(C::rRudira)));
}

// Heard at stage 10; at stage 8 the shorter lines above are used, and between the two he has none.
void cDia__MQ_Senrilh::diaConstruct_Complete() {
    P::says(*this, "Senrilh.Stage10", 1, 4, arg("rhunden", P::name(L::rSettlement_Rhunden)),
            arg("sire", P::name(C::rSireOfDeath)), arg("gauntlet", P::name(L::rDungeon_Gauntlet)),
            arg("player", playerName()));
}
