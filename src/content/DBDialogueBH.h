/*
 * Declares the dialogue registry's storage: a named static pointer for each script, a private list
 * that owns the script objects, and a table type that ties scripts to card decks. Other code
 * reaches a script through its named pointer, which only borrows the object and must not be
 * deleted. The state is static, so it is shared by the whole program whichever DBDialogueBH object
 * is used. Each pointer is null until assigned, so code that runs before the scripts exist has to
 * expect null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/DBDialogue.h"
#include "story/cDia.h"

// The game's dialogue registry: one script object per character or service, made once for the whole run and
// bound to its character, quest and shop at load stage 7. Most characters also get their card deck here.
class DBDialogueBH : public DBDialogue {
public:
    // Matches the 159 pointers declared below, from rCompanion at place 0 to rRogue_OldMan at
    // place 158. Adding or removing a script means changing the list and this number together, as
    // the compiler does not compare them.
    static constexpr int TOTAL_SCRIPTS = 159;
    // Leaves 200 - 159 = 41 places above the present total.
    static constexpr int CAPACITY = 200;

    // A character's deck: one to five card families (each gives its shiny card) and the opponent's level, -1
    // meaning the base level of the last family's card.
    struct Deck {
        // The script is given as text rather than by pointer, so a misspelt or renamed field still
        // compiles. Only the address of the characters is stored; string literals suit this
        // because they last for the whole run, while the c_str() of a temporary string would
        // dangle.
        const char* scriptField;
        // Order matters when aiLevel is -1, because the last entry then sets the level. With
        // families A, B and C it is C that counts, so adding a family at the end can change the
        // opponent's strength.
        std::vector<const char*> families;
        // With families A and B, a value of 12 means level 12, while -1 means the base level of
        // B's card. The field has no default of its own: leaving it out of a braced Deck gives 0,
        // which is not the same as -1.
        int aiLevel;
    };

    // The scripts in registry order.
    inline static cDia* rCompanion = nullptr;
    // Being inline static, these pointers are defined by the header itself and need no second
    // definition in a .cpp. They are null before any run-time initialisation starts, so a null
    // test works even in early start-up code.
    inline static cDia* rBankGeneric = nullptr;
    inline static cDia* rCardGame = nullptr;
    inline static cDia* rFastTravel = nullptr;
    inline static cDia* rDeathlyWhispers = nullptr;
    inline static cDia* rMQ_Rudira = nullptr;
    inline static cDia* rMQ_RudiraCommander = nullptr;
    inline static cDia* rMQ_SireOfDeath = nullptr;
    inline static cDia* rMQ_RudiraSpirit = nullptr;
    inline static cDia* rMQ_Ghenril = nullptr;
    // Counting rCompanion as place 0, this run fills places 10 to 21. A pointer inserted here
    // pushes each later one up a place, so the order in which the scripts are made has to move
    // with it.
    inline static cDia* rAshwick_Jospeth = nullptr;
    inline static cDia* rAshwick_MediumJohn = nullptr;
    inline static cDia* rAshwick_Henroth = nullptr;
    inline static cDia* rAshwick_AMourey = nullptr;
    inline static cDia* rAshwick_Foddy = nullptr;
    inline static cDia* rAshwick_WizardessJimeah = nullptr;
    inline static cDia* rAshwick_Flein = nullptr;
    inline static cDia* rAshwick_Tobbiun = nullptr;
    inline static cDia* rAshwick_Blonir = nullptr;
    inline static cDia* rAshwick_Charloenne = nullptr;
    inline static cDia* rAshwick_Kathein = nullptr;
    inline static cDia* rAshwick_Wolten = nullptr;
    // Place 22. It shares its prefix with the pointers at places 5 to 9 but stands apart from
    // them, so a prefix does not mark one unbroken range.
    inline static cDia* rMQ_Estelene = nullptr;
    inline static cDia* rFirlun_Rilleno = nullptr;
    inline static cDia* rFirlun_Hoppson = nullptr;
    inline static cDia* rFirlun_Milland = nullptr;
    inline static cDia* rFirlun_FishyTim = nullptr;
    inline static cDia* rFirlun_Coswin = nullptr;
    inline static cDia* rFirlun_Fithswin = nullptr;
    inline static cDia* rFirlun_Dornir = nullptr;
    inline static cDia* rElmson_GemmyLeGem = nullptr;
    inline static cDia* rElmson_Winholo = nullptr;
    inline static cDia* rElmson_Pleon = nullptr;
    inline static cDia* rElmson_Mitten = nullptr;
    inline static cDia* rElmson_Vlendo = nullptr;
    inline static cDia* rElmson_Rasirth = nullptr;
    inline static cDia* rElmson_Esrell = nullptr;
    inline static cDia* rElmson_Tonahd = nullptr;
    inline static cDia* rElmson_Deeslthin = nullptr;
    inline static cDia* rElmson_Grollt = nullptr;
    inline static cDia* rElmson_Capuire = nullptr;
    inline static cDia* rElmson_Sanniyyh = nullptr;
    inline static cDia* rRhunden_SeasonySam = nullptr;
    inline static cDia* rRhunden_Troutman = nullptr;
    inline static cDia* rRhunden_Thenoth = nullptr;
    inline static cDia* rRhunden_Firsteph = nullptr;
    inline static cDia* rRhunden_Dlemnir = nullptr;
    inline static cDia* rRhunden_Chemson = nullptr;
    inline static cDia* rRhunden_Jheniver = nullptr;
    inline static cDia* rRhunden_Poudlah = nullptr;
    inline static cDia* rRhunden_Girello = nullptr;
    inline static cDia* rRhunden_SizeableJohn = nullptr;
    inline static cDia* rRhunden_Senrilh = nullptr;
    inline static cDia* rRhunden_Blinmo = nullptr;
    inline static cDia* rRhunden_Cadty = nullptr;
    inline static cDia* rRhunden_Quiss = nullptr;
    inline static cDia* rRhunden_Loppeni = nullptr;
    inline static cDia* rRhunden_Freeis = nullptr;
    inline static cDia* rRhunden_Mlonten = nullptr;
    inline static cDia* rRhunden_Oril = nullptr;
    inline static cDia* rRhunden_Gubble = nullptr;
    inline static cDia* rRhunden_Saussy = nullptr;
    inline static cDia* rRaderer_Pepyun = nullptr;
    inline static cDia* rRaderer_Dlenfin = nullptr;
    inline static cDia* rRaderer_Slahsh = nullptr;
    inline static cDia* rRaderer_Domyu = nullptr;
    inline static cDia* rRaderer_Yarrrn = nullptr;
    inline static cDia* rRaderer_Blossun = nullptr;
    inline static cDia* rRaderer_Cradley = nullptr;
    inline static cDia* rRaderer_HotJohn = nullptr;
    inline static cDia* rRaderer_Satdy = nullptr;
    inline static cDia* rRaderer_Gorimene = nullptr;
    inline static cDia* rRaderer_Prylo = nullptr;
    inline static cDia* rRaderer_Crossi = nullptr;
    inline static cDia* rRaderer_Wunfeid = nullptr;
    inline static cDia* rRaderer_Lonnsad = nullptr;
    inline static cDia* rRaderer_Mundurl = nullptr;
    inline static cDia* rLorwyck_FeastMaker = nullptr;
    inline static cDia* rLorwyck_SheechanFisher = nullptr;
    inline static cDia* rLorwyck_Flelsin = nullptr;
    inline static cDia* rLorwyck_Werline = nullptr;
    inline static cDia* rLorwyck_Onnagr = nullptr;
    inline static cDia* rLorwyck_Juntilf = nullptr;
    inline static cDia* rLorwyck_Drengal = nullptr;
    inline static cDia* rLorwyck_Quen = nullptr;
    inline static cDia* rLorwyck_Lendry = nullptr;
    inline static cDia* rLorwyck_Ilsul = nullptr;
    inline static cDia* rLorwyck_RoyalJohn = nullptr;
    inline static cDia* rLorwyck_KingLorwyck = nullptr;
    inline static cDia* rLorwyck_AhdVisse = nullptr;
    inline static cDia* rLorwyck_Yunrul = nullptr;
    inline static cDia* rLorwyck_Yenderh = nullptr;
    inline static cDia* rLorwyck_Relhin = nullptr;
    inline static cDia* rLorwyck_Ingirn = nullptr;
    inline static cDia* rLorwyck_Betrie = nullptr;
    inline static cDia* rLorwyck_Leatle = nullptr;
    inline static cDia* rLorwyck_Plonbun = nullptr;
    inline static cDia* rLorwyck_Steeph = nullptr;
    inline static cDia* rLorwyck_Khennle = nullptr;
    inline static cDia* rLorwyck_Wruen = nullptr;
    inline static cDia* rLorwyck_Rehtu = nullptr;
    inline static cDia* rLorwyck_Illnoit = nullptr;
    inline static cDia* rLorwyck_Dheson = nullptr;
    inline static cDia* rLorwyck_Uunndal = nullptr;
    inline static cDia* rLorwyck_Erelisn = nullptr;
    inline static cDia* rLorwyck_Ylondor = nullptr;
    inline static cDia* rLorwyck_Huoling = nullptr;
    inline static cDia* rLorwyck_Grelson = nullptr;
    inline static cDia* rLorwyck_Briijor = nullptr;
    inline static cDia* rLorwyck_Crundle = nullptr;
    inline static cDia* rLorwyckLib_Buhuk = nullptr;
    inline static cDia* rLorwyckLib_Paarchmehnt = nullptr;
    inline static cDia* rLorwyckLib_Kwihl = nullptr;
    inline static cDia* rLorwyckLib_Gloorndi = nullptr;
    inline static cDia* rLorwyckLib_Firenth = nullptr;
    inline static cDia* rCoulstell_Ressem = nullptr;
    inline static cDia* rCoulstell_Wetfish = nullptr;
    inline static cDia* rCoulstell_Dhortu = nullptr;
    inline static cDia* rCoulstell_Tranglin = nullptr;
    inline static cDia* rCoulstell_Nmolm = nullptr;
    inline static cDia* rCoulstell_Feelidne = nullptr;
    inline static cDia* rCoulstell_SmallJohn = nullptr;
    inline static cDia* rCoulstell_Sholwisk = nullptr;
    inline static cDia* rCoulstell_Flundy = nullptr;
    inline static cDia* rCoulstell_Berrshin = nullptr;
    inline static cDia* rCoulstell_Quunb = nullptr;
    inline static cDia* rCoulstell_Vennbel = nullptr;
    inline static cDia* rCardNPC_Grylin = nullptr;
    inline static cDia* rCardNPC_Yonndil = nullptr;
    inline static cDia* rCardNPC_Lackshier = nullptr;
    inline static cDia* rCardNPC_Flonyrin = nullptr;
    inline static cDia* rCardNPC_Gerrrny = nullptr;
    inline static cDia* rCardNPC_Trelnin = nullptr;
    inline static cDia* rCardNPC_Loviebun = nullptr;
    inline static cDia* rCardNPC_BigJohn = nullptr;
    inline static cDia* rCardNPC_GrandPappyJohn = nullptr;
    inline static cDia* rLostBrother = nullptr;
    inline static cDia* rShadowHeron = nullptr;
    inline static cDia* rShadowGhost = nullptr;
    inline static cDia* rCalsParadise_Cal = nullptr;
    inline static cDia* rHouseOfRy_Ghost1 = nullptr;
    inline static cDia* rHouseOfRy_Ghost2 = nullptr;
    inline static cDia* rVazi = nullptr;
    inline static cDia* rStableMaster = nullptr;
    inline static cDia* rSkinMorpher = nullptr;
    inline static cDia* rPet_Cat_Max = nullptr;
    inline static cDia* rPet_Cat_Paddy = nullptr;
    inline static cDia* rPet_Cat_Pimsel = nullptr;
    inline static cDia* rPet_Cat_Dango = nullptr;
    inline static cDia* rPet_Wolf_Harry = nullptr;
    // Places 150 to 158 close the list, so a script appended after rRogue_OldMan takes place 159
    // and shifts none of the others.
    inline static cDia* rRogue_Alchemy = nullptr;
    inline static cDia* rRogue_Cooking = nullptr;
    inline static cDia* rRogue_Weapon = nullptr;
    inline static cDia* rRogue_Armour = nullptr;
    inline static cDia* rRogue_Jewel = nullptr;
    inline static cDia* rRogue_MagicWeave = nullptr;
    inline static cDia* rRogue_BlackSmith = nullptr;
    inline static cDia* rRogue_CreatureShop = nullptr;
    inline static cDia* rRogue_OldMan = nullptr;

    DBDialogueBH();
    // Needs an object, unlike createScripts and decks, which are static. As an override it is also
    // reached through a DBDialogue pointer or reference.
    void loadDatabase() override;
    // Makes the 159 script objects, once for the run.
    static void createScripts();
    // The decks of the rows that have one, in registry order.
    static const std::vector<Deck>& decks();

private:
    // Sole owner of the scripts. The vector may move its unique_ptrs when it grows, but the cDia
    // objects stay where they are, so raw pointers to them keep working while more are added.
    // Clearing this list would destroy the objects and leave the named pointers dangling unless
    // they are set to null too.
    inline static std::vector<std::unique_ptr<cDia>> mScripts;
};
