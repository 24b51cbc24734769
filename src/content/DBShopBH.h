#pragma once

#include "items/trade/DBShop.h"

// The game's shop table, built in code.
class DBShopBH : public DBShop {
public:
    // The stand-in shops: a general store, one that sells only what the player has found, one open only
    // while the camel quest stands at its first stage, and the feast maker's stall. Each opens from its
    // keeper's conversation: Quen keeps the general store and the quest's stall, Werline the found-first one.
    inline static cShopData* rShop_General = nullptr;
    inline static cShopData* rShop_FoundFirst = nullptr;
    inline static cShopData* rShop_QuestLocked = nullptr;
    // The shops the dialogue registry binds and the scripts open, named like their keepers. LATER(content):
    // their rows (the feast maker's stall is built, and Quen and Werline keep stand-in stalls); until then
    // empty, so a binding names no shop.
    inline static cShopData* rShop_LorwyckLibrary = nullptr;
    inline static cShopData* rShop_Firlun_FishyTim_FishMerchant = nullptr;
    inline static cShopData* rElmson_Pleon = nullptr;
    inline static cShopData* rRhunden_Troutman = nullptr;
    inline static cShopData* rElmson_Vlendo = nullptr;
    inline static cShopData* rShop_Firlun_Coswin_Carpenter = nullptr;
    inline static cShopData* rShop_Firlun_Hoppson_Blacksmith = nullptr;
    inline static cShopData* rShop_Firlun_Milland_ArmourShop = nullptr;
    inline static cShopData* rShop_Firlun_Rilleno_MagicWeaving = nullptr;
    inline static cShopData* rShop_Ashwick_Foddy_Kitchen = nullptr;
    inline static cShopData* rShop_Ashwick_AMourey_ArmourShop = nullptr;
    inline static cShopData* rShop_Ashwick_Henroth_WeaponShop = nullptr;
    inline static cShopData* rShop_Ashwick_Jospeth_CreatureShop = nullptr;
    inline static cShopData* rShop_Ashwick_WizardessJimeah_Alchemy = nullptr;
    inline static cShopData* rRaderer_Yarrrn = nullptr;
    inline static cShopData* rRaderer_Blossun = nullptr;
    inline static cShopData* rRaderer_Cradley = nullptr;
    inline static cShopData* rRaderer_Dlenfin = nullptr;
    inline static cShopData* rRaderer_Domyu = nullptr;
    inline static cShopData* rRaderer_HotJohn = nullptr;
    inline static cShopData* rRaderer_Mundurl = nullptr;
    inline static cShopData* rRaderer_Pepyun = nullptr;
    inline static cShopData* rRaderer_Slahsh = nullptr;
    inline static cShopData* rLorwyck_FeastMaker = nullptr;
    inline static cShopData* rLorwyck_SheechanFisher = nullptr;
    inline static cShopData* rLorwyck_Flelsin = nullptr;
    inline static cShopData* rLorwyck_Ilsul = nullptr;
    inline static cShopData* rLorwyck_Onnagr = nullptr;
    inline static cShopData* rLorwyck_Quen = nullptr;
    inline static cShopData* rLorwyck_Lendry = nullptr;
    inline static cShopData* rLorwyck_Drengal = nullptr;
    inline static cShopData* rLorwyck_Juntilf = nullptr;
    inline static cShopData* rLorwyck_Werline = nullptr;
    inline static cShopData* rRhunden_Chemson = nullptr;
    inline static cShopData* rRhunden_Dlemnir = nullptr;
    inline static cShopData* rRhunden_Firsteph = nullptr;
    inline static cShopData* rRhunden_Girello = nullptr;
    inline static cShopData* rRhunden_Jheniver = nullptr;
    inline static cShopData* rRhunden_Poudlah = nullptr;
    inline static cShopData* rRhunden_SeasonySam = nullptr;
    inline static cShopData* rRhunden_Thenoth = nullptr;
    inline static cShopData* rRogue_Alchemy = nullptr;
    inline static cShopData* rRogue_Armour = nullptr;
    inline static cShopData* rRogue_BlackSmith = nullptr;
    inline static cShopData* rRogue_Cooking = nullptr;
    inline static cShopData* rRogue_CreatureShop = nullptr;
    inline static cShopData* rRogue_Jewel = nullptr;
    inline static cShopData* rRogue_MagicWeave = nullptr;
    inline static cShopData* rRogue_Weapon = nullptr;
    inline static cShopData* rElmson_GemmyLeGem = nullptr;
    inline static cShopData* rElmson_Mitten = nullptr;
    inline static cShopData* rElmson_Winholo = nullptr;
    inline static cShopData* rCoulstell_Dhortu = nullptr;
    inline static cShopData* rCoulstell_Feelidne = nullptr;
    inline static cShopData* rCoulstell_Nmolm = nullptr;
    inline static cShopData* rCoulstell_Ressem = nullptr;
    inline static cShopData* rCoulstell_Tranglin = nullptr;
    inline static cShopData* rCoulstell_Wetfish = nullptr;
    static constexpr int TOTAL_SHOPS = 4;
    static constexpr int SHOP_GENERAL = 0;
    static constexpr int SHOP_FOUNDFIRST = 1;
    static constexpr int SHOP_QUESTLOCKED = 2;
    static constexpr int SHOP_LORWYCK_FEASTMAKER = 3;

    DBShopBH();
    void loadDatabase() override;
};
