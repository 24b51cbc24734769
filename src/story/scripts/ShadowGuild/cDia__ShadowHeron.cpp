/*
 * Builds the Shadow Heron's talk from two quests: the stuffed toy's, tested first, and the guild's
 * own, bound as mQuestRelated. While the toy quest is open its part may supply the whole talk;
 * otherwise the guild quest decides between a paid entry and the next task. Tasks alternate
 * between a stage that gives the order and one that waits for a mark or for deaths, read afresh
 * from the character rows on each talk. Progress is made by actions hung on closing lines, so a
 * branch that returns early repeats on the next visit.
 */
#include "story/scripts/ShadowGuild/cDia__ShadowHeron.h"

#include <iterator>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBStatusBH.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using fmt::arg;

// The toy's price while the player may still join, and the guild's price once the player has refused it.
constexpr int TOY_PRICE = 15000;
constexpr int JOIN_PRICE = 30000;

// These lists hold the addresses of the row pointers, not the rows, so a row is looked up when a
// check runs and may be filled in after the lists are set up.
cCharacterData* const* const GIRELLO[] = {&C::rRhunden_Girello};
cCharacterData* const* const FIRLUN[] = {&C::rFirlun_FishyTim, &C::rFirlun_Milland};
cCharacterData* const* const RADERER[] = {&C::rRaderer_Cradley, &C::rRaderer_Wunfeid, &C::rRaderer_Prylo,
                                          &C::rRaderer_Slahsh};
cCharacterData* const* const ASHWICK[] = {&C::rAshwick_Jospeth, &C::rAshwick_MediumJohn, &C::rAshwick_Henroth,
                                          &C::rAshwick_AMourey, &C::rAshwick_Foddy,      &C::rAshwick_WizardessJimeah,
                                          &C::rAshwick_Ghenril, &C::rAshwick_Flein,      &C::rAshwick_Tobbiun,
                                          &C::rAshwick_Blonir,  &C::rAshwick_Charloenne, &C::rAshwick_Kathein,
                                          &C::rAshwick_Wolten};

// The count comes from the array's own type, 4 for RADERER for example, so a name added to a list
// is checked without a number to update.
template <size_t N> bool allDead(cCharacterData* const* const (&targetsIn)[N]) {
    return cDia__ShadowHeron::specialCheck_AllDead(targetsIn, static_cast<int>(N));
}

// The mark is the talking player's own: in two-player mode the other player's mark does not count.
bool talkingPlayerIsMarked() {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    // With no player entity the answer is false, and stage 1 keeps to its "NotYet" lines.
    return e && e->hasStatus(DBStatusBH::rHitFriendlyNPCs);
}
} // namespace

// Stops at the first target that is missing or alive, so one survivor among thirteen is enough for
// false. A count of zero would give true, as nothing fails the test.
bool cDia__ShadowHeron::specialCheck_AllDead(cCharacterData* const* const* targetsIn, int countIn) {
    for (int i = 0; i < countIn; i++) {
        const cCharacterData* c = *targetsIn[i];
        if (!c) {
            cUtil::log("Dialogue - a target of the shadow guild has no character row; it counts as alive");
            return false;
        }
        if (!c->isDead()) return false;
    }
    return true;
}

bool cDia__ShadowHeron::specialCheck_AshwickHasFallen() {
    return allDead(ASHWICK);
}

// The order of the tests matters: the toy quest is asked before the guild quest. A player who
// bought the toy has it at stage 6 and no guild quest, so he falls through to the paid entry; one
// who lied for the guild has the guild quest started by the toy's stage 4 talk and goes on to
// diaConstruct_Guild.
void cDia__ShadowHeron::diaConstruct_Entry() {
    // Checked up front because every later branch depends on this quest's stage.
    const cQuestData* toy = DBQuestBH::rElmson_Deeslthin;
    if (!toy) {
        cUtil::log("Dialogue - the Shadow Heron has no stuffed-toy quest row; he only sends the player away");
        P::says(*this, "Heron.Dismiss", 1, 3, arg("elmson", P::name(DBPOIBH::rSettlement_Elmson)));
        return;
    }
    // Until the toy quest has moved past stage 0 he sends the player away, and the guild quest
    // isn't looked at.
    if (questNotStarted(toy) || questCheck(toy, 0)) {
        P::says(*this, "Heron.Dismiss", 1, 3, arg("elmson", P::name(DBPOIBH::rSettlement_Elmson)));
    } else if (questNotComplete(toy) && diaConstruct_Quest_StuffedToy_RETURN_FALSE_TOCARRYONWITHNORMALDIALOGUE()) {
        // The toy's talk was the whole conversation.
    } else if (questNotStarted()) {
        // Refused once, or bought the toy: joining costs gold now, tested here and paid when the talk ends.
        P::says(*this, "Heron.Rejoin", 1, 7);
        // Taking the gold and starting the quest are one chained action on the last paid line, so
        // the two go together; the other answers have no action and leave the guild quest not
        // started.
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Heron.Rejoin.Question", arg("price", currency(JOIN_PRICE))), false, nullptr);
        if (item_HasGot(DBItem::mCurrencyItemData, JOIN_PRICE)) {
            addChoice(choice, P::line("Heron.Rejoin.Pay"));
            P::says(*this, "Heron.Paid", 1, 5);
            P::say(*this, "Heron.Paid.6")
                ->action_Set(cAction::crItemTake(DBItem::mCurrencyItemData, JOIN_PRICE,
                                                 cAction::crQuest_Start(mQuestRelated, nullptr)));
            addChoice(choice, P::line("Heron.Rejoin.NoThanks"));
            P::says(*this, "Heron.NoThanks", 1, 3);
        } else {
            addChoice(choice, P::line("Heron.Rejoin.TooMuch"));
            P::says(*this, "Heron.TooMuch", 1, 3);
        }
    } else {
        diaConstruct_Guild();
    }
}

// Called from inside Entry's condition, so testing it also builds the talk. It must add nothing on
// the path that returns false, or those lines would run into the guild's talk.
bool cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_RETURN_FALSE_TOCARRYONWITHNORMALDIALOGUE() {
    const cQuestData* toyQuest = DBQuestBH::rElmson_Deeslthin;
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy);
    const auto t = arg("toy", toy);
    // Stages 1 and 2 share the first meeting; thinking it over leaves the stage alone, so the
    // meeting is held again next time.
    if (questCheck(toyQuest, 1) || questCheck(toyQuest, 2)) {
        const std::string hideout = P::name(DBPOIBH::rDungeon_BanditHideout);
        const auto h = arg("hideout", hideout);
        P::says(*this, "Heron.Meet", 1, 4, t);
        hideDialogueBox();
        P::say(*this, "Heron.Meet.5");
        P::reply(*this, "Heron.Meet.Player.1");
        P::says(*this, "Heron.Meet", 6, 8);
        P::reply(*this, "Heron.Meet.Player.2");
        P::says(*this, "Heron.Meet", 9, 14, h);
        P::reply(*this, "Heron.Meet.Player.3");
        P::says(*this, "Heron.Meet", 15, 20, t, arg("price", currency(TOY_PRICE)));
        diaConstruct_ToyChoice("Heron.Meet.Question", &cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_BuyToy);
        return true;
    }
    // The join answer sets stage 3. This talk carries no action, so it repeats until the stage is
    // moved from elsewhere.
    if (questCheck(toyQuest, 3)) {
        P::says(*this, "Heron.Waiting", 1, 3, t, arg("deeslthin", P::name(C::rElmson_Deeslthin)),
                arg("elmson", P::name(DBPOIBH::rSettlement_Elmson)));
        return true;
    }
    if (questCheck(toyQuest, 4)) {
        P::says(*this, "Heron.Deceived", 1, 4);
        // The child runs first: the guild quest starts, then the toy quest completes on the deception path.
        P::say(*this, "Heron.Deceived.5")
            ->action_Set(cAction::crQuest_Set(toyQuest, 5, cAction::crQuest_Start(mQuestRelated, nullptr)));
        return true;
    }
    // Reached when an open toy quest stands at none of the stages 1 to 4; Entry then goes on to
    // the guild quest.
    return false;
}

// Used twice on the way to a purchase, with only the buying step exchanged. "Heron.Meet.Question"
// leads a buyer to BuyToy, which asks "Heron.Buy.Question"; buying again there leads to
// BuyToy_Confirm. The gold is therefore spent after two picks, and the player can still join or
// think it over at the second.
void cDia__ShadowHeron::diaConstruct_ToyChoice(std::string_view questionNameIn,
                                               void (cDia__ShadowHeron::*buyIn)(cDiaNode*&)) {
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line(questionNameIn), false, nullptr);
    addChoice(choice, P::line("Heron.Choice.Join"));
    // The delegate is tied to the answer added just before it, so each addChoice and its
    // addDiaConstructFunction must stay together.
    addDiaConstructFunction(P::delegate(*this, &cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_JoinGuild));
    addChoice(choice, P::line("Heron.Choice.Buy", arg("toy", toy)));
    addDiaConstructFunction(P::delegate(*this, buyIn));
    addChoice(choice, P::line("Heron.Choice.Think"));
    P::says(*this, "Heron.Think", 1, 3);
}

// Moves just the toy quest, to stage 3. The guild quest starts later, in the stage 4 talk, once
// the lie has been told.
void cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_JoinGuild(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy);
    const std::string deeslthin = P::name(C::rElmson_Deeslthin), elmson = P::name(DBPOIBH::rSettlement_Elmson);
    P::says(*this, "Heron.Join", 1, 8, arg("toy", toy), arg("deeslthin", deeslthin), arg("elmson", elmson));
    P::say(*this, "Heron.Join.9")->action_Set(cAction::crQuest_Set(DBQuestBH::rElmson_Deeslthin, 3, nullptr));
    firstNode = b.first();
}

void cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_BuyToy(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy);
    const auto t = arg("toy", toy);
    // Tested when the answer is picked; the gold moves only with the purchase's stage, at the end of the talk.
    if (item_HasGot(DBItem::mCurrencyItemData, TOY_PRICE)) {
        P::says(*this, "Heron.Buy", 1, 5, t);
        // Sits inside the branch begun above, so the second question follows the "Heron.Buy"
        // lines, and b.first() still gives the first of those lines.
        diaConstruct_ToyChoice("Heron.Buy.Question", &cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_BuyToy_Confirm);
    } else {
        // No action here: a player short of gold keeps his toy stage and can come back to the
        // offer.
        P::says(*this, "Heron.Poor", 1, 4, t, arg("currency", currency()));
    }
    firstNode = b.first();
}

// Leaves the guild quest untouched. With the toy at stage 6, the next talk finds no toy lines and
// offers entry for JOIN_PRICE, 30,000.
void cDia__ShadowHeron::diaConstruct_Quest_StuffedToy_BuyToy_Confirm(cDiaNode*& firstNode) {
    P::Branch b;
    P::says(*this, "Heron.Sold", 1, 7, arg("toy", P::name(DBItemBH::rQuestItem_StuffedToy)));
    // Stage 6 takes the 15,000 and gives the toy.
    P::say(*this, "Heron.Sold.8")->action_Set(cAction::crQuest_Set(DBQuestBH::rElmson_Deeslthin, 6, nullptr));
    firstNode = b.first();
}

// Walks stages 0 to 8, one branch per talk, each setting the stage after its own. Stages 3, 5 and
// 7 name the targets or the town, and 4, 6 and 8 wait for the deaths; stage 2 waits for the one
// named in stage 1. A stage outside that range matches no branch and adds nothing.
void cDia__ShadowHeron::diaConstruct_Guild() {
    // Held in a local because bs refers to it in several branches below; the same goes for the
    // town names.
    const std::string bloodSpawn = cLanguage::BLOODSPAWNNAME_DARK;
    const std::string rhunden = P::name(DBPOIBH::rSettlement_Rhunden), firlun = P::name(DBPOIBH::rSettlement_Firlun),
                      raderer = P::name(DBPOIBH::rSettlement_Raderer), ashwick = P::name(DBPOIBH::rSettlement_Ashwick);
    const auto bs = arg("bloodspawn", bloodSpawn);
    if (questCheck(0)) {
        P::says(*this, "Heron.S0", 1, 4);
        P::reply(*this, "Heron.S0.Player");
        P::says(*this, "Heron.S0", 5, 10, bs);
        P::say(*this, "Heron.S0.11")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questCheck(1)) {
        // Returning before any action keeps the quest at stage 1, so an unmarked player hears this
        // on each visit until the mark is on him.
        if (!talkingPlayerIsMarked()) {
            P::says(*this, "Heron.S1.NotYet", 1, 2, bs);
            return;
        }
        const std::string girello = P::name(C::rRhunden_Girello);
        const auto g = arg("girello", girello);
        const auto r = arg("rhunden", rhunden);
        P::says(*this, "Heron.S1", 1, 4);
        P::reply(*this, "Heron.S1.Player.1");
        P::says(*this, "Heron.S1", 5, 7);
        P::reply(*this, "Heron.S1.Player.2");
        P::says(*this, "Heron.S1", 8, 9);
        hideDialogueBox();
        P::says(*this, "Heron.S1", 10, 15, g, r);
        // The player has the last word at this stage, so the action goes on the reply's node
        // instead of on a line of the Heron's.
        P::reply(*this, "Heron.S1.Player.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    } else if (questCheck(2)) {
        // Deaths are read at the time of the talk, so a target killed before the order was given
        // counts as well.
        if (!allDead(GIRELLO)) {
            P::says(*this, "Heron.S2.Alive", 1, 5, arg("girello", P::name(C::rRhunden_Girello)),
                    arg("rhunden", rhunden));
            return;
        }
        P::says(*this, "Heron.S2.Dead", 1, 4);
        P::reply(*this, "Heron.S2.Player");
        P::says(*this, "Heron.S2.Dead", 5, 7);
        P::say(*this, "Heron.S2.Dead.8")->action_Set(cAction::crQuest_Set(mQuestRelated, 3, nullptr));
    } else if (questCheck(3)) {
        const std::string fishyTim = P::name(C::rFirlun_FishyTim), milland = P::name(C::rFirlun_Milland);
        P::says(*this, "Heron.S3", 1, 5, arg("firlun", firlun), arg("fishytim", fishyTim), arg("milland", milland), bs);
        P::say(*this, "Heron.S3.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 4, nullptr));
    } else if (questCheck(4)) {
        // Both must be dead together: if one has been revived by the time the other falls, this
        // still answers with the "Alive" lines.
        if (!allDead(FIRLUN)) {
            const std::string fishyTim = P::name(C::rFirlun_FishyTim), milland = P::name(C::rFirlun_Milland);
            // These two opening lines are shared with stage 6; the lines after them name the
            // targets again as a reminder.
            P::says(*this, "Heron.StillLive", 1, 2);
            P::says(*this, "Heron.S4.Alive", 1, 3, arg("firlun", firlun), arg("fishytim", fishyTim),
                    arg("milland", milland));
            return;
        }
        P::says(*this, "Heron.S4.Dead", 1, 5);
        P::say(*this, "Heron.S4.Dead.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 5, nullptr));
    } else if (questCheck(5)) {
        P::says(*this, "Heron.S5", 1, 4);
        hideDialogueBox();
        P::says(*this, "Heron.S5", 5, 8, arg("raderer", raderer), arg("cradley", P::name(C::rRaderer_Cradley)),
                arg("wunfeid", P::name(C::rRaderer_Wunfeid)), arg("prylo", P::name(C::rRaderer_Prylo)),
                arg("slahsh", P::name(C::rRaderer_Slahsh)));
        P::say(*this, "Heron.S5.9")->action_Set(cAction::crQuest_Set(mQuestRelated, 6, nullptr));
    } else if (questCheck(6)) {
        // All four of Raderer are needed; with three dead the reminder still names all four, not
        // just the survivor.
        if (!allDead(RADERER)) {
            P::says(*this, "Heron.StillLive", 1, 2);
            P::says(*this, "Heron.S6.Alive", 1, 2, arg("raderer", raderer),
                    arg("cradley", P::name(C::rRaderer_Cradley)), arg("wunfeid", P::name(C::rRaderer_Wunfeid)),
                    arg("prylo", P::name(C::rRaderer_Prylo)), arg("slahsh", P::name(C::rRaderer_Slahsh)));
            return;
        }
        P::says(*this, "Heron.S6.Dead", 1, 6);
        hideDialogueBox();
        P::say(*this, "Heron.S6.Dead.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 7, nullptr));
    } else if (questCheck(7)) {
        // Gives the town's name alone, though stage 8 tests a fixed list of its people.
        P::says(*this, "Heron.S7", 1, 6, arg("ashwick", ashwick));
        P::say(*this, "Heron.S7.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 8, nullptr));
    } else if (questCheck(8)) {
        if (!specialCheck_AshwickHasFallen()) {
            P::says(*this, "Heron.S8.Alive", 1, 4, arg("ashwick", ashwick));
            return;
        }
        P::says(*this, "Heron.S8.Dead", 1, 4);
        P::reply(*this, "Heron.S8.Player");
        P::says(*this, "Heron.S8.Dead", 5, 15);
        // Stage 9 has no branch in this function, so once it is set the guild part has nothing
        // more to say.
        P::say(*this, "Heron.S8.Dead.16")->action_Set(cAction::crQuest_Set(mQuestRelated, 9, nullptr));
        // He dies as the event plays; the talk still ends as usual and the stage above is set then.
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___SHAODWGUILD_COMPLETE);
    }
}
