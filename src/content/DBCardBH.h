/*
 * Describes each card family once, in a macro list, and lets separate expansions of that list
 * declare the pointer fields, build the rows and find a family by name. Field, row and name
 * therefore stay in step when a line is added. Position matters as much as content, since it
 * decides the row ids, the place in the random sequence and the group a family lands in. New
 * families belong at the end, and families of one tier have to stand together. The fields hold
 * null pointers until loadDatabase fills them.
 */
#pragma once

#include <array>
#include <string_view>

#include "minigames/cards/DBCard.h"

// A forward declaration is enough, since elements are handled by pointer only. The element column
// in the list below names local variables of loadDatabase, such as None and Fire, so an expansion
// that uses the column needs those names in scope. Expansions that drop it compile anywhere.
class cElementData;

// Every card family in table order: field, element, base level, fixed level multiplier (0 or below: drawn),
// level tier. Family k is rows 3k to 3k+2, so this order is the saves' card ids.
#define LORWYCK_CARD_FAMILIES(X) \
    /* tier 0 */ \
    X(de_Pibble, None, 4, -100.0f, 0) \
    X(de_Dog, None, 5, -100.0f, 0) \
    X(de_Rat_S, None, 7, -100.0f, 0) \
    X(de_Rat, None, 9, -100.0f, 0) \
    X(de_Slime, None, 10, -100.0f, 0) \
    X(de_Bat_S, None, 11, -100.0f, 0) \
    X(de_Spider, None, 10, -100.0f, 0) \
    X(de_Spider_Dark, Dark, 13, -100.0f, 0) \
    X(de_SandHopper, None, 12, -100.0f, 0) \
    X(de_Snake_Green, None, 13, -100.0f, 0) \
    X(de_SandCreeper, None, 15, -100.0f, 0) \
    X(de_Crab, None, 16, -100.0f, 0) \
    X(de_Snake_Yellow, None, 17, -100.0f, 0) \
    X(de_Bat_L, None, 15, -100.0f, 0) \
    X(de_Rat_Decayed, Dark, 18, -100.0f, 0) \
    /* tier 1 */ \
    X(de_Treefox, Earth, 16, -100.0f, 1) \
    X(de_Treefox_Coaled, Fire, 18, -100.0f, 1) \
    X(de_Slime_Fat, Earth, 18, -100.0f, 1) \
    X(de_Slime_Bloodied, Dark, 21, -100.0f, 1) \
    X(de_Snake_Blood, Dark, 19, -100.0f, 1) \
    X(de_Grub_Blight, Earth, 19, -100.0f, 1) \
    X(de_DesertWorm, Earth, 20, -100.0f, 1) \
    X(de_LivingCactus, None, 21, -100.0f, 1) \
    X(de_LivingCactus_Flowered, Earth, 24, -100.0f, 1) \
    X(de_Rat_Golden, Light, 21, -100.0f, 1) \
    X(de_Bat_Undead, Dark, 22, -100.0f, 1) \
    X(de_Bat_Ice, Ice, 23, -100.0f, 1) \
    X(de_Bat_Fire, Fire, 23, -100.0f, 1) \
    X(de_BodyMorph, None, 21, -100.0f, 1) \
    X(de_BodyMorph_Cursed, Earth, 24, -100.0f, 1) \
    X(de_Fungus, Earth, 21, -100.0f, 1) \
    X(de_Fungus_Tempered, Dark, 26, -100.0f, 1) \
    X(de_UndeadCrawler, Dark, 25, -100.0f, 1) \
    X(de_Goblin_Fawn, None, 23, -100.0f, 1) \
    X(de_Goblin_Leader, None, 26, -100.0f, 1) \
    X(de_Goblin_Elite, None, 30, -100.0f, 1) \
    X(de_Toisen, Earth, 28, -100.0f, 1) \
    X(de_Toisen_Horned, Earth, 30, -100.0f, 1) \
    /* tier 2 */ \
    X(de_Serpent_Poison, Earth, 30, -100.0f, 2) \
    X(de_Metler_Fire, Fire, 32, -100.0f, 2) \
    X(de_Melter_Earthed, Earth, 32, -100.0f, 2) \
    X(de_Wolf, None, 34, -100.0f, 2) \
    X(de_Crab_Ice, Ice, 36, -100.0f, 2) \
    X(de_Crab_Fire, Fire, 36, -100.0f, 2) \
    X(de_Naric_Cub, None, 37, -100.0f, 2) \
    X(de_Skeleton, Dark, 34, -100.0f, 2) \
    X(de_Skeleton_Priest, Dark, 38, -100.0f, 2) \
    X(de_Skeleton_Knight, Dark, 43, -100.0f, 2) \
    /* tier 3 */ \
    X(de_Pincake, None, 39, -100.0f, 3) \
    X(de_Pincake_Golden, Light, 43, -100.0f, 3) \
    X(de_Aligator, None, 40, -100.0f, 3) \
    X(de_WaterGern, Ice, 42, -100.0f, 3) \
    X(de_Lamohttel, None, 42, -100.0f, 3) \
    X(de_Thalope, Earth, 40, -100.0f, 3) \
    X(de_SilverThalope, Light, 43, -100.0f, 3) \
    X(de_SandCrawler, None, 42, -100.0f, 3) \
    X(de_SandCrawler_Horned, Earth, 47, -100.0f, 3) \
    X(de_KlhonBard, None, 40, -100.0f, 3) \
    X(de_KlhonBard_Sinister, Dark, 43, -100.0f, 3) \
    X(de_Florun_Fire, Fire, 46, -100.0f, 3) \
    X(de_Florun_Ice, Ice, 46, -100.0f, 3) \
    X(de_Florun_Earth, Earth, 46, -100.0f, 3) \
    X(de_Kobold_Peasant, None, 41, -100.0f, 3) \
    X(de_Kobold_Fighter, None, 45, -100.0f, 3) \
    X(de_Kobold_Crusader, None, 50, -100.0f, 3) \
    X(de_Sattaricus, None, 47, -100.0f, 3) \
    X(de_Hirn, None, 45, -100.0f, 3) \
    X(de_Hirn_NatureBlessed, Earth, 50, -100.0f, 3) \
    X(de_Camel, Light, 45, -100.0f, 3) \
    X(de_Hollow_Camel, Dark, 50, -100.0f, 3) \
    X(de_Grintel, None, 49, -100.0f, 3) \
    X(de_Moth_Ice, Ice, 49, -100.0f, 3) \
    X(de_Moth_Forge, Fire, 49, -100.0f, 3) \
    /* tier 4 */ \
    X(de_Soul_Forgotten, Dark, 52, -100.0f, 4) \
    X(de_Curfian_Rogue, None, 47, -100.0f, 4) \
    X(de_Curfian_SharpShooter, None, 52, -100.0f, 4) \
    X(de_Curfian_RangeLord, None, 57, -100.0f, 4) \
    X(de_WineWolf, Earth, 54, -100.0f, 4) \
    X(de_WineWolf_Golden, Light, 55, -100.0f, 4) \
    X(de_Naric, None, 50, -100.0f, 4) \
    X(de_Moth_Death, None, 55, -100.0f, 4) \
    X(de_Aligator_Red, Dark, 55, -100.0f, 4) \
    X(de_Serpent_King, None, 55, -100.0f, 4) \
    X(de_Wolf_Nightmare, Dark, 56, -100.0f, 4) \
    X(de_Trollkyn_Peasant, None, 50, -100.0f, 4) \
    X(de_Trollkyn_Hammerlord, None, 53, -100.0f, 4) \
    X(de_Trollkyn_Champion, None, 58, -100.0f, 4) \
    X(de_Undead_TowerKnight, Dark, 45, -100.0f, 4) \
    X(de_Undead_Summoner, Dark, 55, -100.0f, 4) \
    X(de_Undead_HammerKnight, Dark, 60, -100.0f, 4) \
    X(de_Serphini, None, 54, -100.0f, 4) \
    X(de_Mutant, Earth, 50, -100.0f, 4) \
    X(de_Mutant_Dark, Dark, 60, -100.0f, 4) \
    X(de_Pulpyt, None, 55, -100.0f, 4) \
    X(de_Pulpyt_Bleeding, Dark, 58, -100.0f, 4) \
    /* tier 5 */ \
    X(de_Snowman, Ice, 60, -100.0f, 5) \
    X(de_Orijaw, Earth, 62, -100.0f, 5) \
    X(de_Orijaw_Dark, Dark, 65, -100.0f, 5) \
    X(de_Naiad_Fire, Fire, 62, -100.0f, 5) \
    X(de_Naiad_Ice, Ice, 62, -100.0f, 5) \
    X(de_Naiad_Earth, Earth, 62, -100.0f, 5) \
    X(de_Naiad_Light, Light, 62, -100.0f, 5) \
    X(de_Lutrak, None, 65, -100.0f, 5) \
    X(de_Soul_Ancient, Dark, 65, -100.0f, 5) \
    X(de_Rhagdolos_Grunt, None, 61, -100.0f, 5) \
    X(de_Rhagdolos_Knight, None, 64, -100.0f, 5) \
    X(de_Rhagdolos_Champion, None, 67, -100.0f, 5) \
    X(de_Honoriut_Horned, Dark, 66, -100.0f, 5) \
    X(de_Hellhound, Dark, 67, -100.0f, 5) \
    X(de_Aligator_Silver, Light, 68, -100.0f, 5) \
    X(de_Minotaur, None, 58, -100.0f, 5) \
    X(de_Minotaur_Healer, None, 63, -100.0f, 5) \
    X(de_Minotaur_King, None, 67, -100.0f, 5) \
    X(de_Vampire_Scavenger, Dark, 65, -100.0f, 5) \
    X(de_Vampire_Priest, Dark, 68, -100.0f, 5) \
    X(de_Vampire_Queen, Dark, 72, -100.0f, 5) \
    /* tier 6 */ \
    X(de_Skinrit, None, 65, -100.0f, 6) \
    X(de_Skinrit_Magi, None, 69, -100.0f, 6) \
    X(de_Skinrit_Tormentor, None, 73, -100.0f, 6) \
    X(de_Serphini_Fire, Fire, 70, -100.0f, 6) \
    X(de_Serphini_Frost, Ice, 70, -100.0f, 6) \
    X(de_Serphini_Dark, Dark, 70, -100.0f, 6) \
    X(de_Serphini_Light, Light, 70, -100.0f, 6) \
    X(de_BennyFish, Ice, 73, 0.93f, 6) \
    X(de_MaxCat, Earth, 73, 0.93f, 6) \
    X(de_Balhound, None, 72, -100.0f, 6) \
    X(de_Balhound_Death, Dark, 73, -100.0f, 6) \
    X(de_Lync, Light, 69, -100.0f, 6) \
    X(de_Lync_Feral, Light, 75, -100.0f, 6) \
    X(de_Unigriff, Light, 71, -100.0f, 6) \
    X(de_Manticore, Dark, 75, -100.0f, 6) \
    X(de_Falhorn, Earth, 75, -100.0f, 6) \
    X(de_SheeChan, Dark, 77, 0.93f, 6) \
    X(de_Pimsel, Light, 77, 0.93f, 6) \
    X(de_Spirit_Fire, Fire, 76, -100.0f, 6) \
    X(de_Spirit_Ice, Ice, 76, -100.0f, 6) \
    X(de_Spirit_Earth, Earth, 76, -100.0f, 6) \
    X(de_Spirit_Dark, Dark, 76, -100.0f, 6) \
    X(de_Spirit_Light, Light, 76, -100.0f, 6) \
    X(de_Wraith, Dark, 76, -100.0f, 6) \
    X(de_Wraith_King, Dark, 79, -100.0f, 6) \
    /* tier 7 */ \
    X(de_Loviebun, Light, 80, -100.0f, 7) \
    X(de_DeadKnight_Ruined, Dark, 79, -100.0f, 7) \
    X(de_DeadKnight_Conqueror, Dark, 82, -100.0f, 7) \
    X(de_SnowTrawler, Ice, 81, -100.0f, 7) \
    X(de_Yeti, Ice, 80, -100.0f, 7) \
    X(de_Yeti_Dark, Ice, 82, -100.0f, 7) \
    X(de_Bane_Fire, Fire, 82, -100.0f, 7) \
    X(de_Bane_Frost, Ice, 82, -100.0f, 7) \
    X(de_Bane_Earth, Earth, 82, -100.0f, 7) \
    X(de_Bane_Dark, Dark, 82, -100.0f, 7) \
    X(de_KusmutiDemon, None, 83, -100.0f, 7) \
    X(de_HorScremmer, Dark, 81, -100.0f, 7) \
    X(de_HorScremmer_Foul, Dark, 83, -100.0f, 7) \
    X(de_Felworm, Dark, 80, -100.0f, 7) \
    X(de_Crypt_Felworm, Dark, 86, -100.0f, 7) \
    X(de_IceShard, Ice, 86, -100.0f, 7) \
    X(de_SpiritWalker, Dark, 85, -100.0f, 7) \
    X(de_SpiritWalker_Blooded, Dark, 87, -100.0f, 7) \
    X(de_EyeOfApion, Light, 87, -100.0f, 7) \
    X(de_FrostSpawn, Ice, 88, -100.0f, 7) \
    /* tier 8 */ \
    X(de_IceDemon, Ice, 90, -100.0f, 8) \
    X(de_Wyvern, None, 91, 1.0f, 8) \
    X(de_Wyvern_Silver, Light, 91, -100.0f, 8) \
    X(de_Hypocron, Earth, 90, -100.0f, 8) \
    X(de_Hypocron_Darkened, Dark, 92, -100.0f, 8) \
    X(de_Demonspawn, Fire, 87, -100.0f, 8) \
    X(de_Demonspawn_Emperor, Dark, 93, -100.0f, 8) \
    X(de_Bane_Light, Light, 90, -100.0f, 8) \
    X(de_Rainbird, Earth, 91, -100.0f, 8) \
    X(de_Lich, Dark, 90, -100.0f, 8) \
    X(de_Lich_Warlock, Light, 96, -100.0f, 8) \
    X(de_Dragon_Fire, Fire, 97, 0.91f, 8) \
    X(de_Dragon_Ice, Ice, 97, 0.91f, 8) \
    X(de_Dragon_Earth, Earth, 97, 0.91f, 8) \
    X(de_Dragon_Dark, Dark, 97, 0.91f, 8) \
    X(de_Dragon_Light, Light, 97, 0.91f, 8) \
    X(de_Dragon_Golden, None, 98, 1.2f, 8) \
    X(de_Valchist, Dark, 99, 0.92f, 8) \
    X(de_Valchist_King, Dark, 100, 0.95f, 8)

// The game's card table, built in code: 180 families of three rows (normal, framed, shiny), their stats drawn
// from the engine's generator under a fixed seed, and nine generic level groups of the normal and framed rows.
class DBCardBH : public DBCard {
public:
    using Family = std::array<cCardData*, 3>;
    // Ceiling for one position, not for the card. A shiny total can reach 45, and what does not
    // fit is lost: with weights 0.5 and 0.2 it splits into 18, 6 and a remaining 21, which is cut
    // to 18.
    static constexpr int MAX_STAT_VALUE = 18;
    // The 180 families take 540 rows, which leaves 60, enough for 20 more families.
    static constexpr int CAPACITY = 600;
    // One sequence runs through the whole list, seven draws per family, so another seed redraws
    // the whole table. Families with a fixed multiplier are affected too, because their positions
    // and split weights are still drawn.
    static constexpr int32_t GENERATOR_SEED = 394;

// Declares one static array of three null pointers per family, indexed by rarity: 0 normal, 1
// framed, 2 shiny. Only the field column is used.
#define LORWYCK_CARD_FAMILY_FIELD(field, element, level, mult, tier) inline static Family field{};
    LORWYCK_CARD_FAMILIES(LORWYCK_CARD_FAMILY_FIELD)
#undef LORWYCK_CARD_FAMILY_FIELD

    int mGenericLevelGroupTierIndex = 0;
    // First row the next group has to look at. It moves on as groups are closed, so no row is
    // offered to two groups; after tier 0 it is 44.
    int mGenericLevelGroupStartIndex = 0;
    // Normal and framed rows made since the last group was closed, two per family, and so the
    // exact size of the next group: 30 for the 15 families of tier 0. Closing a group sets it back
    // to 0.
    int mGenericLevelGroupTotal = 0;

    // Makes this object the table's current instance. No rows exist yet, so family() finds nothing
    // until the load.
    DBCardBH();
    // Needs the element rows first, because each card keeps the element pointer it is given. A
    // table that already has rows returns before the generator or the groups are touched, so a
    // repeated call adds no second set of cards.
    void loadDatabase() override;
    // The family of that field name ("de_Crab"), or none; none too before the table is loaded.
    static const Family* family(std::string_view fieldNameIn);
    // Clears the family fields with the rows (tests).
    static void resetAllForTest();

private:
    // Makes the three rows of one family and stores them in familyOut by rarity. The multiplier,
    // the order of positions and the split weights are drawn once and shared by the three rows,
    // which differ in their totals. An override of 0 or below selects the drawn multiplier,
    // between 0.75 and 1.
    void crCard(Family& familyOut, std::string_view fieldNameIn, cElementData* elementIn, int baseLevelIn,
                float levelMultOverrideIn);
    // Takes a share of the total for one position and lowers the total by the same amount, so the
    // order of calls matters. A total of 20 at weight 0.5 gives 11 and leaves 9 for the next call.
    // The share is at least 1 even when nothing is left.
    static void setStat(int32_t& statInOut, int32_t& totalInOut, float weightIn);
    // Call it once per tier, after the tier's last family and before the first of the next. The
    // group index counts these calls and does not read the tier number, so a tier split into two
    // runs would fill two groups. The group vector grows when the index passes its end.
    void cardGroup_CompileForThisLevelTier();
};
