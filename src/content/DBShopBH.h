/*
 * Names the rows of the shop table as static pointers, so that other code can refer to a shop by
 * name instead of by number. The pointers are shared by the whole program rather than held per
 * object, and all start null, so they are of use only once the table has been loaded. Position
 * matters here: the number beside a pointer is the row it stands for, and the two constants at the
 * end bound those rows. A new shop therefore touches the pointer list and the row count together.
 */
#pragma once

#include "items/trade/DBShop.h"

// The game's shop table, built in code.
class DBShopBH : public DBShop {
public:
    // One row per shop, in creation order (the comment is the row id): the town keepers' shops, which the
    // dialogue registry binds to their keepers' conversations, then the roguelike merchants', which their
    // scripts open.
    inline static cShopData* rShop_Ashwick_Foddy_Kitchen = nullptr;           // 0
    inline static cShopData* rShop_Ashwick_Jospeth_CreatureShop = nullptr;    // 1
    inline static cShopData* rShop_Ashwick_Henroth_WeaponShop = nullptr;      // 2
    inline static cShopData* rShop_Ashwick_AMourey_ArmourShop = nullptr;      // 3
    inline static cShopData* rShop_Ashwick_WizardessJimeah_Alchemy = nullptr; // 4
    // Firlun takes rows 5 to 9, straight after Ashwick's 0 to 4. Inserting a shop between two
    // towns would move each later row up by one, so a row number noted elsewhere would then name a
    // different shop.
    inline static cShopData* rShop_Firlun_FishyTim_FishMerchant = nullptr;    // 5
    inline static cShopData* rShop_Firlun_Coswin_Carpenter = nullptr;         // 6
    inline static cShopData* rShop_Firlun_Milland_ArmourShop = nullptr;       // 7
    inline static cShopData* rShop_Firlun_Hoppson_Blacksmith = nullptr;       // 8
    inline static cShopData* rShop_Firlun_Rilleno_MagicWeaving = nullptr;     // 9
    // From here on most names drop the "rShop_" prefix, so a search for that prefix finds only
    // some of the shops.
    inline static cShopData* rElmson_GemmyLeGem = nullptr;                    // 10
    inline static cShopData* rElmson_Winholo = nullptr;                       // 11
    inline static cShopData* rElmson_Pleon = nullptr;                         // 12
    inline static cShopData* rElmson_Mitten = nullptr;                        // 13
    inline static cShopData* rElmson_Vlendo = nullptr;                        // 14
    inline static cShopData* rRhunden_SeasonySam = nullptr;                   // 15
    inline static cShopData* rRhunden_Troutman = nullptr;                     // 16
    inline static cShopData* rRhunden_Thenoth = nullptr;                      // 17
    inline static cShopData* rRhunden_Firsteph = nullptr;                     // 18
    inline static cShopData* rRhunden_Dlemnir = nullptr;                      // 19
    inline static cShopData* rRhunden_Chemson = nullptr;                      // 20
    inline static cShopData* rRhunden_Jheniver = nullptr;                     // 21
    inline static cShopData* rRhunden_Poudlah = nullptr;                      // 22
    inline static cShopData* rRhunden_Girello = nullptr;                      // 23
    inline static cShopData* rRaderer_HotJohn = nullptr;                      // 24
    inline static cShopData* rRaderer_Pepyun = nullptr;                       // 25
    inline static cShopData* rRaderer_Dlenfin = nullptr;                      // 26
    inline static cShopData* rRaderer_Slahsh = nullptr;                       // 27
    inline static cShopData* rRaderer_Domyu = nullptr;                        // 28
    inline static cShopData* rRaderer_Yarrrn = nullptr;                       // 29
    inline static cShopData* rRaderer_Blossun = nullptr;                      // 30
    inline static cShopData* rRaderer_Cradley = nullptr;                      // 31
    inline static cShopData* rLorwyck_FeastMaker = nullptr;                   // 32
    inline static cShopData* rLorwyck_SheechanFisher = nullptr;               // 33
    inline static cShopData* rLorwyck_Flelsin = nullptr;                      // 34
    inline static cShopData* rLorwyck_Werline = nullptr;                      // 35
    inline static cShopData* rLorwyck_Onnagr = nullptr;                       // 36
    inline static cShopData* rLorwyck_Juntilf = nullptr;                      // 37
    inline static cShopData* rLorwyck_Drengal = nullptr;                      // 38
    inline static cShopData* rLorwyck_Quen = nullptr;                         // 39
    inline static cShopData* rLorwyck_Lendry = nullptr;                       // 40
    inline static cShopData* rLorwyck_Ilsul = nullptr;                        // 41
    // Named for a place and not a keeper, but it counts as an ordinary row, the last of the
    // Lorwyck run that starts at 32.
    inline static cShopData* rShop_LorwyckLibrary = nullptr;                  // 42
    inline static cShopData* rCoulstell_Ressem = nullptr;                     // 43
    inline static cShopData* rCoulstell_Wetfish = nullptr;                    // 44
    inline static cShopData* rCoulstell_Dhortu = nullptr;                     // 45
    inline static cShopData* rCoulstell_Tranglin = nullptr;                   // 46
    inline static cShopData* rCoulstell_Nmolm = nullptr;                      // 47
    inline static cShopData* rCoulstell_Feelidne = nullptr;                   // 48
    // Row 49 stands apart from the other Raderer shops, which are rows 24 to 31. A town's shops
    // can't be picked out by a single range of row numbers.
    inline static cShopData* rRaderer_Mundurl = nullptr;                      // 49
    // The roguelike merchants start here and fill rows 50 to 57, which leaves rows 0 to 49 to the
    // town keepers.
    inline static cShopData* rRogue_Alchemy = nullptr;                        // 50
    inline static cShopData* rRogue_Cooking = nullptr;                        // 51
    inline static cShopData* rRogue_Weapon = nullptr;                         // 52
    inline static cShopData* rRogue_Armour = nullptr;                         // 53
    inline static cShopData* rRogue_Jewel = nullptr;                          // 54
    inline static cShopData* rRogue_MagicWeave = nullptr;                     // 55
    inline static cShopData* rRogue_BlackSmith = nullptr;                     // 56
    inline static cShopData* rRogue_CreatureShop = nullptr;                   // 57
    // Room for rows beyond the game's; only the first TOTAL_SHOPS are made.
    static constexpr int ARRAY_SIZE = 101;
    // One more than the last row number above: 57 + 1 = 58. A pointer added without raising this
    // count would name a row past the ones that are made. It must also stay within ARRAY_SIZE,
    // which at present leaves 101 - 58 = 43 spare places.
    static constexpr int TOTAL_SHOPS = 58;

    // Constructing the object and filling the table are separate steps, the second being
    // loadDatabase.
    DBShopBH();
    void loadDatabase() override;
};
