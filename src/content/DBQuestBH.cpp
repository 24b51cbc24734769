/*
 * Gives every quest pointer a record before any quest text or stage exists, so other tables can
 * already refer to quests. RECORDS holds the addresses of the static pointers, and createRows and
 * resetAllForTest both walk it, one to fill them and the other to clear them. The constructor runs
 * createRows, and loadDatabase runs it again before it builds the quests. A record's place in
 * RECORDS becomes its index, so moving an entry renumbers quests.
 */
#include "content/DBQuestBH.h"

#include <iterator>

#include "core/cUtil.h"
#include "story/cQuestData.h"

namespace {
// The records in table order: a record's position here is its table index.
cQuestData** const RECORDS[] = {
    &DBQuestBH::rMainQuest,
    &DBQuestBH::rAshwick_Foddy_Food,
    &DBQuestBH::rAshwick_Foddy_Insult,
    &DBQuestBH::rAshwick_MediumJohn_Food,
    &DBQuestBH::rAshwick_Charloenne,
    &DBQuestBH::rAshwick_WizardessJimeah_Alchemy,
    &DBQuestBH::rAshwick_Blonir_SnakeSkin,
    &DBQuestBH::rFirlun_Fithswin_OpenGate,
    &DBQuestBH::rFirlun_FishyTim_TeachFishing,
    &DBQuestBH::rFirlun_Metalwork,
    &DBQuestBH::rFirlun_MagicWeaving,
    &DBQuestBH::rFirlun_MagicSaw,
    &DBQuestBH::rFirlun_ArmourSmithing,
    &DBQuestBH::rFirlun_Dornir_Goblin,
    &DBQuestBH::rElmson_GemmyLeGem,
    &DBQuestBH::rElmson_Winholo,
    &DBQuestBH::rElmson_Pleon,
    &DBQuestBH::rElmson_Mitten,
    &DBQuestBH::rElmson_Vlendo,
    &DBQuestBH::rElmson_Esrell,
    &DBQuestBH::rElmson_Tonahd,
    &DBQuestBH::rElmson_Deeslthin,
    &DBQuestBH::rElmson_Sanniyyh,
    &DBQuestBH::rRhunden_SeasonySam,
    &DBQuestBH::rRhunden_Troutman,
    &DBQuestBH::rRhunden_Thenoth,
    &DBQuestBH::rRhunden_Dlemnir,
    &DBQuestBH::rRhunden_Chemson,
    &DBQuestBH::rRhunden_SizeableJohn,
    &DBQuestBH::rRhunden_Blinmo,
    &DBQuestBH::rRhunden_Cadty,
    &DBQuestBH::rRhunden_Quiss,
    &DBQuestBH::rRhunden_Loppeni,
    &DBQuestBH::rRhunden_Freeis,
    &DBQuestBH::rRhunden_Saussy,
    &DBQuestBH::rRaderer_Domyu,
    &DBQuestBH::rRaderer_Yarrrn,
    &DBQuestBH::rRaderer_Blossun_And_Cradley,
    &DBQuestBH::rRaderer_Mundurl,
    &DBQuestBH::rRaderer_Gorimene,
    &DBQuestBH::rRaderer_Satdy,
    &DBQuestBH::rRaderer_Crossi,
    &DBQuestBH::rRaderer_Wunfeid,
    &DBQuestBH::rLorwyck_FeastMaker,
    &DBQuestBH::rLorwyck_SheechanFisher,
    &DBQuestBH::rLorwyck_Flelsin,
    &DBQuestBH::rLorwyck_Werline,
    &DBQuestBH::rLorwyck_Juntilf,
    &DBQuestBH::rLorwyck_Drengal,
    &DBQuestBH::rLorwyck_Ilsul,
    &DBQuestBH::rLorwyck_Yunrul,
    &DBQuestBH::rLorwyck_Yenderh,
    &DBQuestBH::rLorwyck_Ingirn,
    &DBQuestBH::rLorwyck_Plonbun,
    &DBQuestBH::rLorwyck_Steeph,
    &DBQuestBH::rLorwyck_Khennle,
    &DBQuestBH::rLorwyck_Uunndal,
    &DBQuestBH::rCoulstell_Ressem,
    &DBQuestBH::rCoulstell_Wetfish,
    &DBQuestBH::rCoulstell_Dhortu,
    &DBQuestBH::rCoulstell_Nmolm,
    &DBQuestBH::rCoulstell_Vennbel,
    &DBQuestBH::rCoulstell_Flundy,
    &DBQuestBH::rCoulstell_Berrshin,
    &DBQuestBH::rCoulstell_Quunb,
    &DBQuestBH::r_CamelMount,
    &DBQuestBH::rCompanionQuest,
    &DBQuestBH::rLibraryQuest,
    &DBQuestBH::rVaziQuest,
    &DBQuestBH::rCardNPC_Flonyrin,
    &DBQuestBH::rCardNPC_BigJohn_,
    &DBQuestBH::rShadowGuild};
// Compares the count alone: a 73rd entry stops the build until QUEST_COUNT is raised, but a
// swapped or repeated entry still compiles.
static_assert(std::size(RECORDS) == DBQuestBH::QUEST_COUNT);
} // namespace

DBQuestBH::DBQuestBH() {
    mInstance = this;
    createRows();
}

void DBQuestBH::createRows() {
    // Made once per table; a test that emptied the table also dropped these records.
    if (holds(rMainQuest)) return;
    // With an empty table the numbering restarts at 0, so rMainQuest, made first, gets index 0
    // again after a reset.
    if (mTotal == 0) cQuestData::staticIndexInArrayCounter = 0;
    for (cQuestData** r : RECORDS) *r = makeInAdvance();
}

void DBQuestBH::resetAllForTest() {
    DBQuest::resetAllForTest();
    // Nulling the pointers after the base reset leaves none aimed at a dropped record, and the
    // next createRows fills all 72 anew.
    for (cQuestData** r : RECORDS) *r = nullptr;
}

// Takes the pointer by reference, like cr, so the caller's static names the quest; the final true
// is what marks it hidden.
cQuestData* DBQuestBH::crHidden(cQuestData*& refIn) {
    return cr(nullptr, refIn, "", "", nullptr, true);
}
