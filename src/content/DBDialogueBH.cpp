/*
 * Builds the game's dialogue scripts and ties each one to the character, quest and shop it works
 * with, then hands card decks to the characters that own them. The constructor creates the
 * scripts; loadDatabase creates them again, binds them row by row through cr, and notes under each
 * script's field name the character that cr returned. Only after the last row does it walk the
 * deck table, so a deck finds its character through the script's name and the two tables need not
 * share an order. Character, quest and shop fields are read at the moment a row runs, so those
 * tables have to be filled before loadDatabase binds. The count mTotal decides whether a call
 * binds at all.
 */
#include "content/DBDialogueBH.h"

#include <string_view>
#include <unordered_map>

#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"

// Makes the scripts exist as soon as the object does, but binds nothing: no character, quest, shop
// or deck is touched until loadDatabase runs. Code that runs between the two calls can therefore
// meet scripts that have not yet been through cr. Keep reads of the DBCharacterBH, DBQuestBH and
// DBShopBH fields out of here, because this object may be constructed before those tables are
// filled.
DBDialogueBH::DBDialogueBH() {
    // Set before createScripts, so that anything reached from that call which looks at mInstance
    // already finds this object. It holds a plain address and no copy, so the object has to live
    // as long as mInstance is used.
    mInstance = this;
    // The first of at least two runs on the same object, since loadDatabase calls createScripts
    // again at its start. Whatever is added to createScripts has to cope with being repeated.
    createScripts();
}

// Gives the table that loadDatabase walks once its rows are bound. Each entry names a script
// field, the card families of its deck and an AI level. The script is named by text and not by
// pointer, so the table can be built without any script or character existing yet. The returned
// reference stays valid for the rest of the program, because the table is a static local.
const std::vector<DBDialogueBH::Deck>& DBDialogueBH::decks() {
    // Built on the first call and reused afterwards; being const, it can't be changed by a caller.
    // The first text must match the field name used in a row of loadDatabase letter for letter,
    // case included, for the deck to reach a character. A script may have no entry:
    // rLorwyck_KingLorwyck has a row below but no deck here. A family may serve several
    // characters, as de_Slime_Bloodied does for rFirlun_Coswin and rElmson_Pleon. The level is 0
    // to 10 or -1, and 0 is a value in its own right, used by rAshwick_Wolten.
    static const std::vector<Deck> table = {
        {"rMQ_Ghenril", {"de_Crab"}, 10},
        {"rAshwick_Jospeth", {"de_SandCreeper"}, 9},
        {"rAshwick_MediumJohn",
         {"de_Dragon_Light", "de_Dragon_Dark", "de_Dragon_Earth", "de_Dragon_Ice", "de_Dragon_Fire"},
         -1},
        {"rAshwick_Henroth", {"de_Snake_Green"}, 6},
        {"rAshwick_AMourey", {"de_SandHopper"}, 5},
        {"rAshwick_Foddy", {"de_Spider_Dark"}, 7},
        {"rAshwick_WizardessJimeah", {"de_Spider"}, 5},
        {"rAshwick_Flein", {"de_Bat_S"}, 5},
        {"rAshwick_Tobbiun", {"de_Slime"}, 4},
        {"rAshwick_Blonir", {"de_Rat"}, 2},
        {"rAshwick_Charloenne", {"de_Rat_S"}, 3},
        {"rAshwick_Kathein", {"de_Dog"}, 1},
        {"rAshwick_Wolten", {"de_Pibble"}, 0},
        {"rMQ_Estelene", {"de_Snake_Yellow"}, -1},
        {"rFirlun_Rilleno", {"de_Treefox"}, -1},
        {"rFirlun_Hoppson", {"de_Rat_Decayed"}, -1},
        {"rFirlun_Milland", {"de_Slime_Fat"}, -1},
        {"rFirlun_FishyTim", {"de_Bat_L", "de_DesertWorm"}, -1},
        {"rFirlun_Coswin", {"de_Slime_Bloodied"}, -1},
        {"rFirlun_Fithswin", {"de_Snake_Blood"}, -1},
        {"rFirlun_Dornir", {"de_Grub_Blight"}, -1},
        {"rElmson_GemmyLeGem", {"de_LivingCactus_Flowered"}, -1},
        {"rElmson_Winholo", {"de_Bat_Ice"}, -1},
        {"rElmson_Pleon", {"de_Slime_Bloodied"}, -1},
        {"rElmson_Mitten", {"de_Bat_Fire"}, -1},
        {"rElmson_Vlendo", {"de_Bat_Undead"}, -1},
        {"rElmson_Rasirth", {"de_Rat_Golden"}, -1},
        {"rElmson_Esrell", {"de_Fungus"}, -1},
        {"rElmson_Tonahd", {"de_Goblin_Fawn"}, -1},
        {"rElmson_Deeslthin", {"de_Pincake"}, -1},
        {"rElmson_Grollt", {"de_Fungus_Tempered"}, -1},
        {"rElmson_Capuire", {"de_BodyMorph_Cursed"}, -1},
        {"rElmson_Sanniyyh", {"de_UndeadCrawler"}, -1},
        {"rRhunden_SeasonySam", {"de_Aligator"}, -1},
        {"rRhunden_Troutman", {"de_Pincake_Golden"}, -1},
        {"rRhunden_Thenoth", {"de_Skeleton_Knight"}, -1},
        {"rRhunden_Firsteph", {"de_SilverThalope"}, -1},
        {"rRhunden_Dlemnir", {"de_Skeleton_Priest"}, -1},
        {"rRhunden_Chemson", {"de_Skeleton"}, -1},
        {"rRhunden_Jheniver", {"de_KlhonBard", "de_KlhonBard_Sinister"}, -1},
        {"rRhunden_Poudlah", {"de_Crab_Fire", "de_Crab_Ice"}, -1},
        {"rRhunden_Girello", {"de_SandCrawler"}, -1},
        {"rRhunden_SizeableJohn", {"de_Rainbird", "de_Lich", "de_Lich_Warlock"}, -1},
        {"rRhunden_Senrilh", {"de_Florun_Fire", "de_Florun_Ice", "de_Florun_Earth"}, -1},
        {"rRhunden_Blinmo", {"de_Wolf"}, -1},
        {"rRhunden_Cadty", {"de_Metler_Fire"}, -1},
        {"rRhunden_Quiss", {"de_Thalope"}, -1},
        {"rRhunden_Loppeni", {"de_Serpent_Poison"}, -1},
        {"rRhunden_Freeis", {"de_Toisen", "de_Melter_Earthed"}, -1},
        {"rRhunden_Mlonten", {"de_Goblin_Leader"}, -1},
        {"rRhunden_Oril", {"de_Goblin_Elite"}, -1},
        {"rRhunden_Gubble", {"de_Lamohttel"}, -1},
        {"rRhunden_Saussy", {"de_Toisen_Horned"}, -1},
        {"rRaderer_Pepyun", {"de_Hirn", "de_Hirn_NatureBlessed"}, -1},
        {"rRaderer_Dlenfin", {"de_Camel"}, -1},
        {"rRaderer_Slahsh", {"de_Grintel"}, -1},
        {"rRaderer_Domyu", {"de_Sattaricus"}, -1},
        {"rRaderer_Yarrrn", {"de_Curfian_Rogue"}, -1},
        {"rRaderer_Blossun", {"de_Kobold_Peasant"}, -1},
        {"rRaderer_Cradley", {"de_Soul_Forgotten"}, -1},
        {"rRaderer_HotJohn", {"de_Bane_Light", "de_Demonspawn", "de_Demonspawn_Emperor"}, -1},
        {"rRaderer_Satdy", {"de_Moth_Forge", "de_Moth_Ice"}, -1},
        {"rRaderer_Gorimene", {"de_SandCrawler_Horned", "de_Hollow_Camel"}, -1},
        {"rRaderer_Prylo", {"de_Kobold_Fighter"}, -1},
        {"rRaderer_Crossi", {"de_Kobold_Crusader"}, -1},
        {"rRaderer_Wunfeid", {"de_Curfian_SharpShooter", "de_Curfian_RangeLord"}, -1},
        {"rRaderer_Lonnsad", {"de_WineWolf", "de_WineWolf_Golden"}, -1},
        {"rRaderer_Mundurl", {"de_Naric"}, -1},
        {"rLorwyck_FeastMaker", {"de_Orijaw_Dark", "de_Orijaw"}, -1},
        {"rLorwyck_SheechanFisher", {"de_BennyFish", "de_SheeChan"}, -1},
        {"rLorwyck_Flelsin", {"de_Moth_Death"}, -1},
        {"rLorwyck_Werline", {"de_Aligator_Silver"}, -1},
        {"rLorwyck_Onnagr", {"de_Naiad_Fire", "de_Naiad_Ice"}, -1},
        {"rLorwyck_Juntilf", {"de_Naiad_Light", "de_Naiad_Earth"}, -1},
        {"rLorwyck_Drengal", {"de_Honoriut_Horned"}, -1},
        {"rLorwyck_Quen", {"de_Rhagdolos_Knight", "de_Rhagdolos_Champion"}, -1},
        {"rLorwyck_Lendry", {"de_Rhagdolos_Grunt"}, -1},
        {"rLorwyck_Ilsul", {"de_Soul_Ancient"}, -1},
        {"rLorwyck_RoyalJohn", {"de_Hypocron", "de_Hypocron_Darkened"}, -1},
        {"rLorwyck_Yunrul", {"de_Lutrak"}, -1},
        {"rLorwyck_Yenderh", {"de_Trollkyn_Peasant", "de_Trollkyn_Hammerlord"}, -1},
        {"rLorwyck_Relhin", {"de_Pulpyt", "de_Pulpyt_Bleeding"}, -1},
        {"rLorwyck_Ingirn", {"de_Trollkyn_Champion", "de_Serphini"}, -1},
        {"rLorwyck_Betrie", {"de_Hellhound"}, -1},
        {"rLorwyck_Leatle", {"de_Mutant", "de_Mutant_Dark"}, -1},
        {"rLorwyck_Plonbun", {"de_Skinrit", "de_Skinrit_Magi"}, -1},
        {"rLorwyck_Steeph", {"de_MaxCat", "de_Pimsel"}, -1},
        {"rLorwyck_Khennle", {"de_Skinrit_Tormentor"}, -1},
        {"rLorwyck_Wruen", {"de_Vampire_Scavenger"}, -1},
        {"rLorwyck_Rehtu", {"de_Vampire_Priest", "de_Vampire_Queen"}, -1},
        {"rLorwyck_Illnoit", {"de_Serphini_Fire", "de_Serphini_Frost"}, -1},
        {"rLorwyck_Dheson", {"de_Undead_TowerKnight"}, -1},
        {"rLorwyck_Uunndal", {"de_Undead_Summoner", "de_Undead_HammerKnight"}, -1},
        {"rLorwyck_Erelisn", {"de_Minotaur"}, -1},
        {"rLorwyck_Ylondor", {"de_Minotaur_Healer", "de_Minotaur_King"}, -1},
        {"rLorwyck_Huoling", {"de_Balhound", "de_Balhound_Death"}, -1},
        {"rLorwyck_Grelson", {"de_Wolf_Nightmare"}, -1},
        {"rLorwyck_Briijor", {"de_Serpent_King"}, -1},
        {"rLorwyck_Crundle", {"de_Aligator_Red"}, -1},
        {"rLorwyckLib_Buhuk",
         {"de_Spirit_Fire", "de_Spirit_Ice", "de_Spirit_Earth", "de_Spirit_Dark", "de_Spirit_Light"},
         -1},
        {"rLorwyckLib_Paarchmehnt", {"de_Falhorn"}, -1},
        {"rLorwyckLib_Kwihl", {"de_Manticore", "de_Unigriff"}, -1},
        {"rLorwyckLib_Gloorndi", {"de_Lync"}, -1},
        {"rLorwyckLib_Firenth", {"de_Lync_Feral"}, -1},
        {"rCoulstell_Ressem", {"de_DeadKnight_Ruined", "de_DeadKnight_Conqueror"}, -1},
        {"rCoulstell_Wetfish", {"de_SnowTrawler"}, -1},
        {"rCoulstell_Dhortu", {"de_Yeti", "de_Yeti_Dark"}, -1},
        {"rCoulstell_Tranglin", {"de_Bane_Fire", "de_Bane_Frost", "de_Bane_Earth", "de_Bane_Dark"}, -1},
        {"rCoulstell_Nmolm", {"de_KusmutiDemon"}, -1},
        {"rCoulstell_Feelidne", {"de_HorScremmer", "de_HorScremmer_Foul"}, -1},
        {"rCoulstell_SmallJohn", {"de_IceDemon", "de_Wyvern", "de_Wyvern_Silver"}, -1},
        {"rCoulstell_Sholwisk", {"de_IceShard", "de_Felworm", "de_Crypt_Felworm"}, -1},
        {"rCoulstell_Flundy", {"de_Wraith", "de_Wraith_King"}, -1},
        {"rCoulstell_Berrshin", {"de_SpiritWalker", "de_SpiritWalker_Blooded"}, -1},
        {"rCoulstell_Quunb", {"de_FrostSpawn", "de_EyeOfApion"}, -1},
        {"rCoulstell_Vennbel", {"de_Snowman", "de_Serphini_Dark"}, -1},
        {"rCardNPC_Grylin", {"de_Treefox_Coaled"}, -1},
        {"rCardNPC_Yonndil", {"de_LivingCactus"}, -1},
        {"rCardNPC_Lackshier", {"de_BodyMorph"}, -1},
        {"rCardNPC_Flonyrin", {"de_Naric_Cub"}, -1},
        {"rCardNPC_Gerrrny", {"de_WaterGern"}, -1},
        {"rCardNPC_Trelnin", {"de_Serphini_Light"}, -1},
        {"rCardNPC_Loviebun", {"de_Loviebun"}, -1},
        {"rCardNPC_BigJohn", {"de_Dragon_Dark", "de_Dragon_Light", "de_Dragon_Golden"}, -1},
        {"rCardNPC_GrandPappyJohn", {"de_Valchist", "de_Valchist_King"}, -1},
    };
    // Handed out by reference, so no call copies the entries or their family lists. The deck loop
    // in loadDatabase can hold a reference to an entry for the length of a pass without owning
    // anything.
    return table;
}

// Works in three steps whose order matters: create the scripts, bind every row while recording its
// character, then give out the decks. The decks come last because they look up characters that the
// rows record. A character, quest or shop that is filled in after this has run is not picked up by
// a later call, because the check on mTotal returns before any row is reached again. The DBCardBH
// families are also looked up here, so the card table belongs among the things to load first.
void DBDialogueBH::loadDatabase() {
    // Stands before the check on mTotal, so it runs on every call, including those that return
    // straight after it. The rows further down pass the script fields by value, so whatever
    // createScripts puts into those fields has to be there before the first row. Moving this call
    // below the rows would bind the old values.
    createScripts();
    // Bound once per run of the loading stages.
    if (mTotal > 0) return;
    // Done ahead of the first cr call and only on a call that really binds. There are 159 rows
    // below, numbered 0 to 158, so look at CAPACITY whenever a row is added.
    setArraySize(CAPACITY);
    // A field still empty (a character, quest or shop row not built yet) binds nothing.
    // Each script's character by field name, for the decks.
    std::unordered_map<std::string_view, cCharacterData*> characterOfScript;
    // Binds one script and remembers the outcome in a single step, so a row can't be bound without
    // also being recorded for the decks. Note the changed order: the row gives script, character,
    // quest, shop, and cr takes them in that same order, while the field name goes only to the
    // map. What is stored is the result of cr and not the argument c. The keys are views that own
    // no text; that works because each one comes from a string literal, which lasts for the whole
    // program. Binding one field name twice would leave the later character in the map.
    auto bind = [&](std::string_view field, cDia* d, cCharacterData* c, cQuestData* q, cShopData* s) {
        characterOfScript[field] = cr(d, c, q, s);
    };
// Writes the field name once and uses it twice: #d turns it into text for the map and the plain d
// passes the script itself. For example row(rCardGame, nullptr, nullptr, nullptr) becomes
// bind("rCardGame", rCardGame, nullptr, nullptr, nullptr). Renaming a script field therefore
// changes its key too, and its entry in decks() has to be renamed with it, which the compiler
// won't point out. The row numbers are only comments, and cr is called in the order written.
// Quests may repeat across rows: rMainQuest serves many scripts, and rRaderer_Prylo takes the
// quest of rRhunden_SeasonySam. The name is undefined after the last row so that it can't clash
// with later code.
#define row(d, c, q, s) bind(#d, d, c, q, s)
    /*   0 */ row(rCompanion, nullptr, DBQuestBH::rCompanionQuest, nullptr);
    /*   1 */ row(rBankGeneric, nullptr, nullptr, nullptr);
    /*   2 */ row(rCardGame, nullptr, nullptr, nullptr);
    /*   3 */ row(rFastTravel, nullptr, nullptr, nullptr);
    /*   4 */ row(rDeathlyWhispers, nullptr, nullptr, nullptr);
    /*   5 */ row(rMQ_Rudira, DBCharacterBH::rRudira, DBQuestBH::rMainQuest, nullptr);
    /*   6 */ row(rMQ_RudiraCommander, DBCharacterBH::rRudirasCommander, DBQuestBH::rMainQuest, nullptr);
    /*   7 */ row(rMQ_SireOfDeath, DBCharacterBH::rSireOfDeath, DBQuestBH::rMainQuest, nullptr);
    /*   8 */ row(rMQ_RudiraSpirit, DBCharacterBH::rRudira_Spirit_GhostAtEndgame, DBQuestBH::rMainQuest, nullptr);
    /*   9 */ row(rMQ_Ghenril, DBCharacterBH::rAshwick_Ghenril, DBQuestBH::rMainQuest, nullptr);
    /*  10 */ row(rAshwick_Jospeth, DBCharacterBH::rAshwick_Jospeth, nullptr,
                  DBShopBH::rShop_Ashwick_Jospeth_CreatureShop);
    /*  11 */ row(rAshwick_MediumJohn, DBCharacterBH::rAshwick_MediumJohn, DBQuestBH::rAshwick_MediumJohn_Food,
                  nullptr);
    /*  12 */ row(rAshwick_Henroth, DBCharacterBH::rAshwick_Henroth, nullptr,
                  DBShopBH::rShop_Ashwick_Henroth_WeaponShop);
    /*  13 */ row(rAshwick_AMourey, DBCharacterBH::rAshwick_AMourey, nullptr,
                  DBShopBH::rShop_Ashwick_AMourey_ArmourShop);
    /*  14 */ row(rAshwick_Foddy, DBCharacterBH::rAshwick_Foddy, DBQuestBH::rAshwick_Foddy_Food,
                  DBShopBH::rShop_Ashwick_Foddy_Kitchen);
    /*  15 */ row(rAshwick_WizardessJimeah, DBCharacterBH::rAshwick_WizardessJimeah,
                  DBQuestBH::rAshwick_WizardessJimeah_Alchemy, DBShopBH::rShop_Ashwick_WizardessJimeah_Alchemy);
    /*  16 */ row(rAshwick_Flein, DBCharacterBH::rAshwick_Flein, DBQuestBH::rMainQuest, nullptr);
    /*  17 */ row(rAshwick_Tobbiun, DBCharacterBH::rAshwick_Tobbiun, nullptr, nullptr);
    /*  18 */ row(rAshwick_Blonir, DBCharacterBH::rAshwick_Blonir, DBQuestBH::rAshwick_Blonir_SnakeSkin, nullptr);
    /*  19 */ row(rAshwick_Charloenne, DBCharacterBH::rAshwick_Charloenne, DBQuestBH::rAshwick_Charloenne, nullptr);
    /*  20 */ row(rAshwick_Kathein, DBCharacterBH::rAshwick_Kathein, nullptr, nullptr);
    /*  21 */ row(rAshwick_Wolten, DBCharacterBH::rAshwick_Wolten, nullptr, nullptr);
    /*  22 */ row(rMQ_Estelene, DBCharacterBH::rFirlun_Estelene, DBQuestBH::rMainQuest, nullptr);
    /*  23 */ row(rFirlun_Rilleno, DBCharacterBH::rFirlun_Rilleno, DBQuestBH::rFirlun_MagicWeaving,
                  DBShopBH::rShop_Firlun_Rilleno_MagicWeaving);
    /*  24 */ row(rFirlun_Hoppson, DBCharacterBH::rFirlun_Hoppson, DBQuestBH::rFirlun_Metalwork,
                  DBShopBH::rShop_Firlun_Hoppson_Blacksmith);
    /*  25 */ row(rFirlun_Milland, DBCharacterBH::rFirlun_Milland, DBQuestBH::rFirlun_ArmourSmithing,
                  DBShopBH::rShop_Firlun_Milland_ArmourShop);
    /*  26 */ row(rFirlun_FishyTim, DBCharacterBH::rFirlun_FishyTim, DBQuestBH::rFirlun_FishyTim_TeachFishing,
                  DBShopBH::rShop_Firlun_FishyTim_FishMerchant);
    /*  27 */ row(rFirlun_Coswin, DBCharacterBH::rFirlun_Coswin, DBQuestBH::rFirlun_MagicSaw,
                  DBShopBH::rShop_Firlun_Coswin_Carpenter);
    /*  28 */ row(rFirlun_Fithswin, DBCharacterBH::rFirlun_Fithswin, DBQuestBH::rFirlun_Fithswin_OpenGate, nullptr);
    /*  29 */ row(rFirlun_Dornir, DBCharacterBH::rFirlun_Dornir, DBQuestBH::rFirlun_Dornir_Goblin, nullptr);
    /*  30 */ row(rElmson_GemmyLeGem, DBCharacterBH::rElmson_GemmyLeGem, DBQuestBH::rElmson_GemmyLeGem,
                  DBShopBH::rElmson_GemmyLeGem);
    /*  31 */ row(rElmson_Winholo, DBCharacterBH::rElmson_Winholo, DBQuestBH::rElmson_Winholo,
                  DBShopBH::rElmson_Winholo);
    /*  32 */ row(rElmson_Pleon, DBCharacterBH::rElmson_Pleon, DBQuestBH::rElmson_Pleon, DBShopBH::rElmson_Pleon);
    /*  33 */ row(rElmson_Mitten, DBCharacterBH::rElmson_Mitten, DBQuestBH::rElmson_Mitten, DBShopBH::rElmson_Mitten);
    /*  34 */ row(rElmson_Vlendo, DBCharacterBH::rElmson_Vlendo, DBQuestBH::rElmson_Vlendo, DBShopBH::rElmson_Vlendo);
    /*  35 */ row(rElmson_Rasirth, DBCharacterBH::rElmson_Rasirth, DBQuestBH::rMainQuest, nullptr);
    /*  36 */ row(rElmson_Esrell, DBCharacterBH::rElmson_Esrell, DBQuestBH::rElmson_Esrell, nullptr);
    /*  37 */ row(rElmson_Tonahd, DBCharacterBH::rElmson_Tonahd, DBQuestBH::rElmson_Tonahd, nullptr);
    /*  38 */ row(rElmson_Deeslthin, DBCharacterBH::rElmson_Deeslthin, DBQuestBH::rElmson_Deeslthin, nullptr);
    /*  39 */ row(rElmson_Grollt, DBCharacterBH::rElmson_Grollt, nullptr, nullptr);
    /*  40 */ row(rElmson_Capuire, DBCharacterBH::rElmson_Capuire, nullptr, nullptr);
    /*  41 */ row(rElmson_Sanniyyh, DBCharacterBH::rElmson_Sanniyyh, DBQuestBH::rElmson_Sanniyyh, nullptr);
    /*  42 */ row(rRhunden_SeasonySam, DBCharacterBH::rRhunden_SeasonySam, DBQuestBH::rRhunden_SeasonySam,
                  DBShopBH::rRhunden_SeasonySam);
    /*  43 */ row(rRhunden_Troutman, DBCharacterBH::rRhunden_Troutman, DBQuestBH::rRhunden_Troutman,
                  DBShopBH::rRhunden_Troutman);
    /*  44 */ row(rRhunden_Thenoth, DBCharacterBH::rRhunden_Thenoth, DBQuestBH::rRhunden_Thenoth,
                  DBShopBH::rRhunden_Thenoth);
    /*  45 */ row(rRhunden_Firsteph, DBCharacterBH::rRhunden_Firsteph, nullptr, DBShopBH::rRhunden_Firsteph);
    /*  46 */ row(rRhunden_Dlemnir, DBCharacterBH::rRhunden_Dlemnir, DBQuestBH::rRhunden_Dlemnir,
                  DBShopBH::rRhunden_Dlemnir);
    /*  47 */ row(rRhunden_Chemson, DBCharacterBH::rRhunden_Chemson, DBQuestBH::rRhunden_Chemson,
                  DBShopBH::rRhunden_Chemson);
    /*  48 */ row(rRhunden_Jheniver, DBCharacterBH::rRhunden_Jheniver, nullptr, DBShopBH::rRhunden_Jheniver);
    /*  49 */ row(rRhunden_Poudlah, DBCharacterBH::rRhunden_Poudlah, nullptr, DBShopBH::rRhunden_Poudlah);
    /*  50 */ row(rRhunden_Girello, DBCharacterBH::rRhunden_Girello, nullptr, DBShopBH::rRhunden_Girello);
    /*  51 */ row(rRhunden_SizeableJohn, DBCharacterBH::rRhunden_SizeableJohn, DBQuestBH::rRhunden_SizeableJohn,
                  nullptr);
    /*  52 */ row(rRhunden_Senrilh, DBCharacterBH::rRhunden_Senrilh, DBQuestBH::rMainQuest, nullptr);
    /*  53 */ row(rRhunden_Blinmo, DBCharacterBH::rRhunden_Blinmo, DBQuestBH::rRhunden_Blinmo, nullptr);
    /*  54 */ row(rRhunden_Cadty, DBCharacterBH::rRhunden_Cadty, DBQuestBH::rRhunden_Cadty, nullptr);
    /*  55 */ row(rRhunden_Quiss, DBCharacterBH::rRhunden_Quiss, DBQuestBH::rRhunden_Quiss, nullptr);
    /*  56 */ row(rRhunden_Loppeni, DBCharacterBH::rRhunden_Loppeni, DBQuestBH::rRhunden_Loppeni, nullptr);
    /*  57 */ row(rRhunden_Freeis, DBCharacterBH::rRhunden_Freeis, DBQuestBH::rRhunden_Freeis, nullptr);
    /*  58 */ row(rRhunden_Mlonten, DBCharacterBH::rRhunden_Mlonten, nullptr, nullptr);
    /*  59 */ row(rRhunden_Oril, DBCharacterBH::rRhunden_Oril, nullptr, nullptr);
    /*  60 */ row(rRhunden_Gubble, DBCharacterBH::rRhunden_Gubble, nullptr, nullptr);
    /*  61 */ row(rRhunden_Saussy, DBCharacterBH::rRhunden_Saussy, DBQuestBH::rRhunden_Saussy, nullptr);
    /*  62 */ row(rRaderer_Pepyun, DBCharacterBH::rRaderer_Pepyun, nullptr, DBShopBH::rRaderer_Pepyun);
    /*  63 */ row(rRaderer_Dlenfin, DBCharacterBH::rRaderer_Dlenfin, nullptr, DBShopBH::rRaderer_Dlenfin);
    /*  64 */ row(rRaderer_Slahsh, DBCharacterBH::rRaderer_Slahsh, nullptr, DBShopBH::rRaderer_Slahsh);
    /*  65 */ row(rRaderer_Domyu, DBCharacterBH::rRaderer_Domyu, DBQuestBH::rRaderer_Domyu, DBShopBH::rRaderer_Domyu);
    /*  66 */ row(rRaderer_Yarrrn, DBCharacterBH::rRaderer_Yarrrn, DBQuestBH::rRaderer_Yarrrn,
                  DBShopBH::rRaderer_Yarrrn);
    /*  67 */ row(rRaderer_Blossun, DBCharacterBH::rRaderer_Blossun, DBQuestBH::rRaderer_Blossun_And_Cradley,
                  DBShopBH::rRaderer_Blossun);
    /*  68 */ row(rRaderer_Cradley, DBCharacterBH::rRaderer_Cradley, DBQuestBH::rRaderer_Blossun_And_Cradley,
                  DBShopBH::rRaderer_Cradley);
    /*  69 */ row(rRaderer_HotJohn, DBCharacterBH::rRaderer_HotJohn, nullptr, DBShopBH::rRaderer_HotJohn);
    /*  70 */ row(rRaderer_Satdy, DBCharacterBH::rRaderer_Satdy, DBQuestBH::rRaderer_Satdy, nullptr);
    /*  71 */ row(rRaderer_Gorimene, DBCharacterBH::rRaderer_Gorimene, DBQuestBH::rRaderer_Gorimene, nullptr);
    /*  72 */ row(rRaderer_Prylo, DBCharacterBH::rRaderer_Prylo, DBQuestBH::rRhunden_SeasonySam, nullptr);
    /*  73 */ row(rRaderer_Crossi, DBCharacterBH::rRaderer_Crossi, DBQuestBH::rRaderer_Crossi, nullptr);
    /*  74 */ row(rRaderer_Wunfeid, DBCharacterBH::rRaderer_Wunfeid, DBQuestBH::rRaderer_Wunfeid, nullptr);
    /*  75 */ row(rRaderer_Lonnsad, DBCharacterBH::rRaderer_Lonnsad, nullptr, nullptr);
    /*  76 */ row(rRaderer_Mundurl, DBCharacterBH::rRaderer_Mundurl, DBQuestBH::rRaderer_Mundurl,
                  DBShopBH::rRaderer_Mundurl);
    /*  77 */ row(rLorwyck_FeastMaker, DBCharacterBH::rLorwyck_FeastMaker, DBQuestBH::rLorwyck_FeastMaker,
                  DBShopBH::rLorwyck_FeastMaker);
    /*  78 */ row(rLorwyck_SheechanFisher, DBCharacterBH::rLorwyck_SheechanFisher, DBQuestBH::rLorwyck_SheechanFisher,
                  DBShopBH::rLorwyck_SheechanFisher);
    /*  79 */ row(rLorwyck_Flelsin, DBCharacterBH::rLorwyck_Flelsin, DBQuestBH::rLorwyck_Flelsin,
                  DBShopBH::rLorwyck_Flelsin);
    /*  80 */ row(rLorwyck_Werline, DBCharacterBH::rLorwyck_Werline, DBQuestBH::rLorwyck_Werline,
                  DBShopBH::rLorwyck_Werline);
    /*  81 */ row(rLorwyck_Onnagr, DBCharacterBH::rLorwyck_Onnagr, nullptr, DBShopBH::rLorwyck_Onnagr);
    /*  82 */ row(rLorwyck_Juntilf, DBCharacterBH::rLorwyck_Juntilf, DBQuestBH::rLorwyck_Juntilf,
                  DBShopBH::rLorwyck_Juntilf);
    /*  83 */ row(rLorwyck_Drengal, DBCharacterBH::rLorwyck_Drengal, DBQuestBH::rLorwyck_Drengal,
                  DBShopBH::rLorwyck_Drengal);
    /*  84 */ row(rLorwyck_Quen, DBCharacterBH::rLorwyck_Quen, nullptr, DBShopBH::rLorwyck_Quen);
    /*  85 */ row(rLorwyck_Lendry, DBCharacterBH::rLorwyck_Lendry, nullptr, DBShopBH::rLorwyck_Lendry);
    /*  86 */ row(rLorwyck_Ilsul, DBCharacterBH::rLorwyck_Ilsul, DBQuestBH::rLorwyck_Ilsul, DBShopBH::rLorwyck_Ilsul);
    /*  87 */ row(rLorwyck_RoyalJohn, DBCharacterBH::rLorwyck_RoyalJohn, nullptr, nullptr);
    /*  88 */ row(rLorwyck_KingLorwyck, DBCharacterBH::rLorwyck_KingLorwyck, DBQuestBH::rMainQuest, nullptr);
    /*  89 */ row(rLorwyck_AhdVisse, DBCharacterBH::rLorwyck_AhdVisse, nullptr, nullptr);
    /*  90 */ row(rLorwyck_Yunrul, DBCharacterBH::rLorwyck_Yunrul, DBQuestBH::rLorwyck_Yunrul, nullptr);
    /*  91 */ row(rLorwyck_Yenderh, DBCharacterBH::rLorwyck_Yenderh, DBQuestBH::rLorwyck_Yenderh, nullptr);
    /*  92 */ row(rLorwyck_Relhin, DBCharacterBH::rLorwyck_Relhin, nullptr, nullptr);
    /*  93 */ row(rLorwyck_Ingirn, DBCharacterBH::rLorwyck_Ingirn, DBQuestBH::rLorwyck_Ingirn, nullptr);
    /*  94 */ row(rLorwyck_Betrie, DBCharacterBH::rLorwyck_Betrie, nullptr, nullptr);
    /*  95 */ row(rLorwyck_Leatle, DBCharacterBH::rLorwyck_Leatle, nullptr, nullptr);
    /*  96 */ row(rLorwyck_Plonbun, DBCharacterBH::rLorwyck_Plonbun, DBQuestBH::rLorwyck_Plonbun, nullptr);
    /*  97 */ row(rLorwyck_Steeph, DBCharacterBH::rLorwyck_Steeph, DBQuestBH::rLorwyck_Steeph, nullptr);
    /*  98 */ row(rLorwyck_Khennle, DBCharacterBH::rLorwyck_Khennle, DBQuestBH::rLorwyck_Khennle, nullptr);
    /*  99 */ row(rLorwyck_Wruen, DBCharacterBH::rLorwyck_Wruen, nullptr, nullptr);
    /* 100 */ row(rLorwyck_Rehtu, DBCharacterBH::rLorwyck_Rehtu, nullptr, nullptr);
    /* 101 */ row(rLorwyck_Illnoit, DBCharacterBH::rLorwyck_Illnoit, nullptr, nullptr);
    /* 102 */ row(rLorwyck_Dheson, DBCharacterBH::rLorwyck_Dheson, nullptr, nullptr);
    /* 103 */ row(rLorwyck_Uunndal, DBCharacterBH::rLorwyck_Uunndal, DBQuestBH::rLorwyck_Uunndal, nullptr);
    /* 104 */ row(rLorwyck_Erelisn, DBCharacterBH::rLorwyck_Erelisn, nullptr, nullptr);
    /* 105 */ row(rLorwyck_Ylondor, DBCharacterBH::rLorwyck_Ylondor, nullptr, nullptr);
    /* 106 */ row(rLorwyck_Huoling, DBCharacterBH::rLorwyck_Huoling, nullptr, nullptr);
    /* 107 */ row(rLorwyck_Grelson, DBCharacterBH::rLorwyck_Grelson, nullptr, nullptr);
    /* 108 */ row(rLorwyck_Briijor, DBCharacterBH::rLorwyck_Briijor, nullptr, nullptr);
    /* 109 */ row(rLorwyck_Crundle, DBCharacterBH::rLorwyck_Crundle, nullptr, nullptr);
    /* 110 */ row(rLorwyckLib_Buhuk, DBCharacterBH::rLorwyckLib_Buhuk, DBQuestBH::rLibraryQuest, nullptr);
    /* 111 */ row(rLorwyckLib_Paarchmehnt, DBCharacterBH::rLorwyckLib_Paarchmehnt, nullptr,
                  DBShopBH::rShop_LorwyckLibrary);
    /* 112 */ row(rLorwyckLib_Kwihl, DBCharacterBH::rLorwyckLib_Kwihl, nullptr, nullptr);
    /* 113 */ row(rLorwyckLib_Gloorndi, DBCharacterBH::rLorwyckLib_Gloorndi, nullptr, nullptr);
    /* 114 */ row(rLorwyckLib_Firenth, DBCharacterBH::rLorwyckLib_Firenth, nullptr, nullptr);
    /* 115 */ row(rCoulstell_Ressem, DBCharacterBH::rCoulstell_Ressem, DBQuestBH::rCoulstell_Ressem,
                  DBShopBH::rCoulstell_Ressem);
    /* 116 */ row(rCoulstell_Wetfish, DBCharacterBH::rCoulstell_Wetfish, DBQuestBH::rCoulstell_Wetfish,
                  DBShopBH::rCoulstell_Wetfish);
    /* 117 */ row(rCoulstell_Dhortu, DBCharacterBH::rCoulstell_Dhortu, DBQuestBH::rCoulstell_Dhortu,
                  DBShopBH::rCoulstell_Dhortu);
    /* 118 */ row(rCoulstell_Tranglin, DBCharacterBH::rCoulstell_Tranglin, nullptr, DBShopBH::rCoulstell_Tranglin);
    /* 119 */ row(rCoulstell_Nmolm, DBCharacterBH::rCoulstell_Nmolm, DBQuestBH::rCoulstell_Nmolm,
                  DBShopBH::rCoulstell_Nmolm);
    /* 120 */ row(rCoulstell_Feelidne, DBCharacterBH::rCoulstell_Feelidne, nullptr, DBShopBH::rCoulstell_Feelidne);
    /* 121 */ row(rCoulstell_SmallJohn, DBCharacterBH::rCoulstell_SmallJohn, nullptr, nullptr);
    /* 122 */ row(rCoulstell_Sholwisk, DBCharacterBH::rCoulstell_Sholwisk, DBQuestBH::rMainQuest, nullptr);
    /* 123 */ row(rCoulstell_Flundy, DBCharacterBH::rCoulstell_Flundy, DBQuestBH::rCoulstell_Flundy, nullptr);
    /* 124 */ row(rCoulstell_Berrshin, DBCharacterBH::rCoulstell_Berrshin, DBQuestBH::rCoulstell_Berrshin, nullptr);
    /* 125 */ row(rCoulstell_Quunb, DBCharacterBH::rCoulstell_Quunb, DBQuestBH::rCoulstell_Quunb, nullptr);
    /* 126 */ row(rCoulstell_Vennbel, DBCharacterBH::rCoulstell_Vennbel, DBQuestBH::rCoulstell_Vennbel, nullptr);
    /* 127 */ row(rCardNPC_Grylin, DBCharacterBH::rCardNPC_Grylin, nullptr, nullptr);
    /* 128 */ row(rCardNPC_Yonndil, DBCharacterBH::rCardNPC_Yonndil, nullptr, nullptr);
    /* 129 */ row(rCardNPC_Lackshier, DBCharacterBH::rCardNPC_Lackshier, nullptr, nullptr);
    /* 130 */ row(rCardNPC_Flonyrin, DBCharacterBH::rCardNPC_Flonyrin, DBQuestBH::rCardNPC_Flonyrin, nullptr);
    /* 131 */ row(rCardNPC_Gerrrny, DBCharacterBH::rCardNPC_Gerrrny, nullptr, nullptr);
    /* 132 */ row(rCardNPC_Trelnin, DBCharacterBH::rCardNPC_Trelnin, nullptr, nullptr);
    /* 133 */ row(rCardNPC_Loviebun, DBCharacterBH::rCardNPC_Loviebun, nullptr, nullptr);
    /* 134 */ row(rCardNPC_BigJohn, DBCharacterBH::rCardNPC_BigJohn, nullptr, nullptr);
    /* 135 */ row(rCardNPC_GrandPappyJohn, DBCharacterBH::rCardNPC_GrandPappyJohn, nullptr, nullptr);
    /* 136 */ row(rLostBrother, DBCharacterBH::rLostBrother, DBQuestBH::rElmson_Esrell, nullptr);
    /* 137 */ row(rShadowHeron, DBCharacterBH::rShadowHeron, DBQuestBH::rShadowGuild, nullptr);
    /* 138 */ row(rShadowGhost, DBCharacterBH::rShadowGhost, DBQuestBH::rShadowGuild, nullptr);
    /* 139 */ row(rCalsParadise_Cal, DBCharacterBH::rCal, nullptr, nullptr);
    /* 140 */ row(rHouseOfRy_Ghost1, DBCharacterBH::rHouseOfRy_Ghost1, nullptr, nullptr);
    /* 141 */ row(rHouseOfRy_Ghost2, DBCharacterBH::rHouseOfRy_Ghost2, nullptr, nullptr);
    /* 142 */ row(rVazi, DBCharacterBH::rTeaMasterVazi, DBQuestBH::rVaziQuest, nullptr);
    /* 143 */ row(rStableMaster, DBCharacterBH::rCamelStableMaster, DBQuestBH::r_CamelMount, nullptr);
    /* 144 */ row(rSkinMorpher, DBCharacterBH::rMirrorKeeper, nullptr, nullptr);
    /* 145 */ row(rPet_Cat_Max, DBCharacterBH::rPet_Cat_Max, DBQuestBH::rLorwyck_Steeph, nullptr);
    /* 146 */ row(rPet_Cat_Paddy, DBCharacterBH::rPet_Cat_Paddy, nullptr, nullptr);
    /* 147 */ row(rPet_Cat_Pimsel, DBCharacterBH::rPet_Cat_Pimsel, nullptr, nullptr);
    /* 148 */ row(rPet_Cat_Dango, DBCharacterBH::rPet_Cat_Dango, nullptr, nullptr);
    /* 149 */ row(rPet_Wolf_Harry, DBCharacterBH::rPet_Wolf_Harry, DBQuestBH::rCoulstell_Flundy, nullptr);
    /* 150 */ row(rRogue_Alchemy, DBCharacterBH::rRogue_Alchemy, nullptr, nullptr);
    /* 151 */ row(rRogue_Cooking, DBCharacterBH::rRogue_Cooking, nullptr, nullptr);
    /* 152 */ row(rRogue_Weapon, DBCharacterBH::rRogue_Weapon, nullptr, nullptr);
    /* 153 */ row(rRogue_Armour, DBCharacterBH::rRogue_Armour, nullptr, nullptr);
    /* 154 */ row(rRogue_Jewel, DBCharacterBH::rRogue_Jewel, nullptr, nullptr);
    /* 155 */ row(rRogue_MagicWeave, DBCharacterBH::rRogue_MagicWeave, nullptr, nullptr);
    /* 156 */ row(rRogue_BlackSmith, DBCharacterBH::rRogue_BlackSmith, nullptr, nullptr);
    /* 157 */ row(rRogue_CreatureShop, DBCharacterBH::rRogue_CreatureShop, nullptr, nullptr);
    /* 158 */ row(rRogue_OldMan, DBCharacterBH::rRogue_OldMan, nullptr, nullptr);
#undef row
    // Runs after all rows so that every recorded character is available, whatever the order of the
    // two tables. Take the first entry, rMQ_Ghenril with de_Crab and 10: row 9 stored its
    // character under "rMQ_Ghenril", the lookup finds it, the list gets the one family for
    // de_Crab, and crCard is called with 10 and that list. A script entered twice in the table
    // would have crCard called twice on the same character.
    for (const Deck& deck : decks()) {
        // The map compares the characters of the names and not their addresses, so the literal in
        // the deck table matches the separate literal made by the row macro. Using find also
        // leaves the map as it is, where the [] operator would add an empty entry for an unknown
        // name.
        auto at = characterOfScript.find(deck.scriptField);
        // Folds two cases into one null pointer: a name that no row recorded, and a row for which
        // cr returned null. The test against end() has to come first, since the end iterator must
        // not be read.
        cCharacterData* character = at != characterOfScript.end() ? at->second : nullptr;
        // A deck without a character is passed over without a message and the remaining decks
        // still go through. Because later calls stop at the check on mTotal, a deck skipped here
        // isn't tried again once rows have been counted. When a character turns out to have no
        // cards, check the spelling of its deck entry and whether its character was filled in
        // before this ran.
        if (!character) continue;
        std::vector<const cCharacterData::CardFamily*> families;
        // Turns the family names into pointers to the card table's entries, one per name and in
        // the order written. For rAshwick_MediumJohn that makes five pointers, starting with
        // de_Dragon_Light and ending with de_Dragon_Fire. The list is new for each deck, so no
        // families carry over from the character before. The pointers are to const data: the
        // characters share the families and none of this code owns or frees them.
        for (const char* f : deck.families)
            families.push_back(DBCardBH::family(f));
        // The level goes through exactly as the table has it, so -1 and 0 both reach crCard and
        // neither is filtered out here. The list is a local of this pass and is destroyed at its
        // end; only the family pointers inside it can outlast the call.
        character->crCard(deck.aiLevel, families);
    }
    // Reached only by a call that went through the rows and decks, because the early return leaves
    // before it. A second call that finds mTotal above zero therefore logs nothing. The total
    // speaks of the dialogue rows and says nothing about how many decks found a character.
    cUtil::log("Database dialogue Database BH loaded! Total=" + std::to_string(mTotal));
}
