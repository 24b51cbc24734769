/*
 * Builds Rasirth's conversation for each stage of the main quest. The entry method answers a
 * recent revival first and otherwise dispatches on the stage. Only the long first briefing moves
 * the quest on, through an action on its closing reply; the builders for later stages are single
 * runs of lines that remind or comment and can be heard again without changing anything.
 */
#include "story/scripts/MainQuest/cDia__MQ_Rasirth.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using fmt::arg;
} // namespace

// The early return keeps the briefing out of the conversation that follows a revival, so those two
// lines cannot advance the quest.
void cDia__MQ_Rasirth::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Rasirth.Revived", 1, 2);
        return;
    }
    using R = cDia__MQ_Rasirth;
    // Entries are matched to stages by position. Stages 0 and 1 share the briefing, stage 2 has
    // the first reminder, and so on to stage 10. The nullptr stands for stage 9, which has no
    // lines here; it must stay, or the lines for stage 10 would slide into its place.
    P::stage_Dispatch<R>(*this,
                         {.stage = {&R::diaConstruct_HeadingToElmson, &R::diaConstruct_HeadingToElmson,
                                    &R::diaConstruct_HeadingToRhunden, &R::diaConstruct_HeadingToLorwyckCastle,
                                    &R::diaConstruct_HeadingToCoulstell, &R::diaConstruct_HeadingToHalstormCastle,
                                    &R::diaConstruct_HeadingToBohghulMountain, &R::diaConstruct_HeadingToScornOfHell,
                                    &R::diaConstruct_KilledRudira, nullptr, &R::diaConstruct_Complete}});
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToElmson() {
    // These names are fetched once because several runs below use them again; the ones needed only
    // once are fetched inside their call.
    const std::string ashwick = P::name(L::rSettlement_Ashwick), east = continentNameZidivudud();
    const std::string king = P::name(C::rLorwyck_KingLorwyck), lorwyck = P::name(L::rSettlement_LorwyckCastle);
    const std::string sinrock = P::name(L::rDungeon_Sinrock);
    P::says(*this, "Rasirth.Start", 1, 2);
    P::reply(*this, "Rasirth.Start.Player.1", arg("ashwick", ashwick));
    // The runs carry on one numbering, broken only by the player's replies: 1 to 2, 3 to 14, 15 to
    // 18, then 19 to 26. A line added in the middle shifts the bounds of every run after it.
    P::says(*this, "Rasirth.Start", 3, 14, arg("east", east), arg("king", king), arg("lorwyck", lorwyck));
    P::reply(*this, "Rasirth.Start.Player.2", arg("lorwyck", lorwyck));
    P::says(*this, "Rasirth.Start", 15, 18, arg("ashwick", ashwick), arg("king", king), arg("lorwyck", lorwyck));
    P::reply(*this, "Rasirth.Start.Player.3", arg("lorwyck", lorwyck));
    P::says(*this, "Rasirth.Start", 19, 26, arg("marsh", P::name(L::rDungeon_PoisonMarsh)), arg("sinrock", sinrock),
            arg("rhunden", P::name(L::rSettlement_Rhunden)));
    // The supplies of stage 2 come with the player's thanks, when the dialogue ends.
    P::reply(*this, "Rasirth.Start.Player.4")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
}

// Heard once the briefing has set stage 2. No action is attached, so asking again only repeats the
// directions.
void cDia__MQ_Rasirth::diaConstruct_HeadingToRhunden() {
    P::says(*this, "Rasirth.Stage2", 1, 4, arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)),
            arg("rhunden", P::name(L::rSettlement_Rhunden)), arg("sinrock", P::name(L::rDungeon_Sinrock)));
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToLorwyckCastle() {
    P::says(*this, "Rasirth.Stage3", 1, 3, arg("rhunden", P::name(L::rSettlement_Rhunden)),
            arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)));
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToCoulstell() {
    P::says(*this, "Rasirth.Stage4", 1, 4, arg("rudira", P::name(C::rRudira)), arg("continent", continentName()),
            arg("player", playerName()), arg("coulstell", P::name(L::rSettlement_Coulstell)),
            arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)));
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "Rasirth.Stage5", 1, 5, arg("player", playerName()));
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "Rasirth.Stage6", 1, 3, arg("player", playerName()));
}

void cDia__MQ_Rasirth::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "Rasirth.Stage7", 1, 3, arg("rudira", P::name(C::rRudira)));
}

void cDia__MQ_Rasirth::diaConstruct_KilledRudira() {
    P::says(*this, "Rasirth.Stage8", 1, 2, arg("rudira", P::name(C::rRudira)),
            arg("king", P::name(C::rLorwyck_KingLorwyck)));
}

// Reached at stage 10 only, past the gap at stage 9.
void cDia__MQ_Rasirth::diaConstruct_Complete() {
    P::says(*this, "Rasirth.Stage10", 1, 3, arg("player", playerName()));
}
