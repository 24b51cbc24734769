#pragma once

#include <cstdint>

#include "story/DBQuest.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's quest table, built in code.
class DBQuestBH : public DBQuest {
public:
    // One record per quest, in table order (the position is the table index). Made in advance, so the tables
    // that load before the quests can name them; r_CamelMount unlocks calling the camel mount.
    inline static cQuestData* rMainQuest = nullptr;
    inline static cQuestData* rAshwick_Foddy_Food = nullptr;
    inline static cQuestData* rAshwick_Foddy_Insult = nullptr;
    inline static cQuestData* rAshwick_MediumJohn_Food = nullptr;
    inline static cQuestData* rAshwick_Charloenne = nullptr;
    inline static cQuestData* rAshwick_WizardessJimeah_Alchemy = nullptr;
    inline static cQuestData* rAshwick_Blonir_SnakeSkin = nullptr;
    inline static cQuestData* rFirlun_Fithswin_OpenGate = nullptr;
    inline static cQuestData* rFirlun_FishyTim_TeachFishing = nullptr;
    inline static cQuestData* rFirlun_Metalwork = nullptr;
    inline static cQuestData* rFirlun_MagicWeaving = nullptr;
    inline static cQuestData* rFirlun_MagicSaw = nullptr;
    inline static cQuestData* rFirlun_ArmourSmithing = nullptr;
    inline static cQuestData* rFirlun_Dornir_Goblin = nullptr;
    inline static cQuestData* rElmson_GemmyLeGem = nullptr;
    inline static cQuestData* rElmson_Winholo = nullptr;
    inline static cQuestData* rElmson_Pleon = nullptr;
    inline static cQuestData* rElmson_Mitten = nullptr;
    inline static cQuestData* rElmson_Vlendo = nullptr;
    inline static cQuestData* rElmson_Esrell = nullptr;
    inline static cQuestData* rElmson_Tonahd = nullptr;
    inline static cQuestData* rElmson_Deeslthin = nullptr;
    inline static cQuestData* rElmson_Sanniyyh = nullptr;
    inline static cQuestData* rRhunden_SeasonySam = nullptr;
    inline static cQuestData* rRhunden_Troutman = nullptr;
    inline static cQuestData* rRhunden_Thenoth = nullptr;
    inline static cQuestData* rRhunden_Dlemnir = nullptr;
    inline static cQuestData* rRhunden_Chemson = nullptr;
    inline static cQuestData* rRhunden_SizeableJohn = nullptr;
    inline static cQuestData* rRhunden_Blinmo = nullptr;
    inline static cQuestData* rRhunden_Cadty = nullptr;
    inline static cQuestData* rRhunden_Quiss = nullptr;
    inline static cQuestData* rRhunden_Loppeni = nullptr;
    inline static cQuestData* rRhunden_Freeis = nullptr;
    inline static cQuestData* rRhunden_Saussy = nullptr;
    inline static cQuestData* rRaderer_Domyu = nullptr;
    inline static cQuestData* rRaderer_Yarrrn = nullptr;
    inline static cQuestData* rRaderer_Blossun_And_Cradley = nullptr;
    inline static cQuestData* rRaderer_Mundurl = nullptr;
    inline static cQuestData* rRaderer_Gorimene = nullptr;
    inline static cQuestData* rRaderer_Satdy = nullptr;
    inline static cQuestData* rRaderer_Crossi = nullptr;
    inline static cQuestData* rRaderer_Wunfeid = nullptr;
    inline static cQuestData* rLorwyck_FeastMaker = nullptr;
    inline static cQuestData* rLorwyck_SheechanFisher = nullptr;
    inline static cQuestData* rLorwyck_Flelsin = nullptr;
    inline static cQuestData* rLorwyck_Werline = nullptr;
    inline static cQuestData* rLorwyck_Juntilf = nullptr;
    inline static cQuestData* rLorwyck_Drengal = nullptr;
    inline static cQuestData* rLorwyck_Ilsul = nullptr;
    inline static cQuestData* rLorwyck_Yunrul = nullptr;
    inline static cQuestData* rLorwyck_Yenderh = nullptr;
    inline static cQuestData* rLorwyck_Ingirn = nullptr;
    inline static cQuestData* rLorwyck_Plonbun = nullptr;
    inline static cQuestData* rLorwyck_Steeph = nullptr;
    inline static cQuestData* rLorwyck_Khennle = nullptr;
    inline static cQuestData* rLorwyck_Uunndal = nullptr;
    inline static cQuestData* rCoulstell_Ressem = nullptr;
    inline static cQuestData* rCoulstell_Wetfish = nullptr;
    inline static cQuestData* rCoulstell_Dhortu = nullptr;
    inline static cQuestData* rCoulstell_Nmolm = nullptr;
    inline static cQuestData* rCoulstell_Vennbel = nullptr;
    inline static cQuestData* rCoulstell_Flundy = nullptr;
    inline static cQuestData* rCoulstell_Berrshin = nullptr;
    inline static cQuestData* rCoulstell_Quunb = nullptr;
    inline static cQuestData* r_CamelMount = nullptr;
    inline static cQuestData* rCompanionQuest = nullptr;
    inline static cQuestData* rLibraryQuest = nullptr;
    inline static cQuestData* rVaziQuest = nullptr;
    inline static cQuestData* rCardNPC_Flonyrin = nullptr;
    inline static cQuestData* rCardNPC_BigJohn_ = nullptr;
    inline static cQuestData* rShadowGuild = nullptr;

    static constexpr int QUEST_COUNT = 72;

    DBQuestBH();
    // The 72 quests with their stages and reward chains (DBQuestBH_Rows.cpp).
    void loadDatabase() override;
    // Makes the records in advance, once per table (again after a test emptied the table).
    static void createRows();
    // Empties the table and forgets the records made in advance (tests).
    static void resetAllForTest();
    // A hidden quest: no target, title, text or region.
    static cQuestData* crHidden(cQuestData*& refIn);

    // ---- The quests block of the save file ----
    // int32 1, int32 quest count, then per quest its state, whether it has a current node and, when it has,
    // that node's stage id (0: the record itself) and state.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a cut-short block or a count above the registered quests or the bytes left; nothing is set until
    // the whole block has been read. The current node and every node above it are marked reached, so a stage
    // passed before the save is not accepted again after a load.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
