/*
 * Keeps the game's body rows as static pointers and declares the builders that fill them. The load
 * runs the family loaders in id order; a builder writes its row into the named field it gets by
 * reference, and the modifier calls after it change that same row. Template, faction, boss and
 * sound settings wait in static fields between calls, so statement order decides what a row
 * receives. Skins and sound collections are owned by lists of unique pointers, and the raw
 * pointers beside them are valid only while those lists hold the objects. None of this state is
 * atomic or per thread, so two loads must not overlap.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ambience/cAudioCollection_Entity.h"
#include "core/cColor.h"
#include "entities/DBEntity.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"

// Forward declarations are enough for types used here only through pointers, references or
// shared_ptr. The skin, slot, colour and sound collection headers are included in full because
// this class holds such objects by value or destroys them through unique_ptr. A file that creates
// or looks inside one of the types below must include its own header.
class cAction;
class cAudioClipGroup;
class cElementData;
class cItemData;
class cProjectileData_Container;
class cSpineHelper_HumanNPCSkin;
class cSpineHelper_ManualSkin_Data;
class cSpineHelper_TrackAnimContainer;

// This game's body table: every body row in creation order, ids 0 to 395 without gaps (map files name
// placed creatures by id and saves store bodies by id, so the order of the row code is binding).
class DBEntityBH : public DBEntity {
public:
    using Anim = std::shared_ptr<cSpineHelper_TrackAnimContainer>;
    using SkinEntries = std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>>;
    using HumanSkin = std::shared_ptr<cSpineHelper_HumanNPCSkin>;

    // Starts null, so code that reaches the virtual members through it must run after it has been
    // set. The rows, skins and sound collections are static and can be read without it. It is a
    // plain pointer and does not keep the object alive.
    inline static DBEntityBH* mSpecificClassInstance = nullptr;

    // The body slots a skin colour tints: ten on a player (with the sleeves' lower arms), eight on a character.
    inline static std::array<cSpineHelper_ManualSkin_EfficientSlot, 10> mPlayerSkin_Slots{{
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_head"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_body"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_armb"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_Player_armbl"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_armf"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_Player_armfl"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legbu"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legbl"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legfu"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legfl"},
    }};
    // Same order as the player list without its entries 3 and 5, so positions differ from there
    // on: de_Human_legbu is index 6 on a player but index 4 here. An index into one array must
    // never be used on the other. The size is part of the type, so a ninth slot fails to compile
    // until the 8 is raised.
    inline static std::array<cSpineHelper_ManualSkin_EfficientSlot, 8> mNPCSkin_Slots{{
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_head"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_body"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_armb"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_armf"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legbu"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legbl"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legfu"},
        cSpineHelper_ManualSkin_EfficientSlot{"de_Human_legfl"},
    }};
    // One colour-only skin per palette entry (same index), and the fifteen hair skins by hair type.
    inline static std::vector<cSpineHelper_ManualSkin*> mPlayerSkinColors;
    // Runs parallel to mPlayerSkinColors, so one palette index picks the same colour in both;
    // adding or removing an entry in just one list would shift the colours of the other. With five
    // entries the valid indexes are 0 to 4, so a request for 7 is clamped to 4 and -1 gives no
    // skin colour.
    inline static std::vector<cSpineHelper_ManualSkin*> mNPCSkinColors;
    // Indexed by hair type and not by palette entry, so a skin colour index has no meaning here.
    // Like the two colour lists it only borrows its skins: emptying mOwnedSkins without emptying
    // these lists would leave dangling pointers in them.
    inline static std::vector<cSpineHelper_ManualSkin*> mPlayerHair;
    // The skins above, made once by the first load.
    inline static std::vector<std::unique_ptr<cSpineHelper_ManualSkin>> mOwnedSkins;

    // The clothing colours of the human skins of the rows and of named characters.
    inline static const cColor mCol_LegsBrown{true, 141, 116, 83, 255};
    // Lighter than mCol_LegsBrown in all three colour numbers: 185, 155 and 115 against 141, 116
    // and 83. The two are separate constants, so changing one leaves the skins dressed in the
    // other as they are.
    inline static const cColor mCol_LegsBrown2{true, 185, 155, 115, 255};
    // These constants are shared by whatever skins name them, so a new value here recolours all of
    // those at the next load. A body that needs its own shade needs its own constant.
    inline static const cColor mCol_LegsGreen{true, 129, 171, 122, 255};
    inline static const cColor mCol_Grey{true, 200, 200, 200, 255};
    inline static const cColor mCol_Blue{true, 130, 177, 232, 255};
    inline static const cColor mCol_Yellow{true, 253, 231, 171, 255};
    inline static const cColor mCol_Salmon{true, 235, 169, 188, 255};
    // The darkest of these colours, with 100, 50 and 50. Its last number is 255, as in the other
    // seven.
    inline static const cColor mCol_DarkRolls{true, 100, 50, 50, 255};

    // Constructing the object is separate from filling the table: the row fields stay null until
    // loadDatabase has run.
    DBEntityBH();
    // The base destructor is virtual, as override requires, so deleting the table through a
    // DBEntity pointer also runs this one. The static lists are not part of the object and last
    // until the program ends, unless code empties them earlier.
    ~DBEntityBH() override;
    // Must run the five family loaders in the order they are declared below, since a row's id is
    // its position: 115, 91, 92, 59 and 39 rows make 396, ids 0 to 395. The sound collections have
    // to exist before the first row that names one, because the mAudio pointers are null until
    // then. The skins are made by the first load only, so a repeated load must reuse them instead
    // of adding a second set to the lists.
    void loadDatabase() override;
    // The skin colour of that index (clamped to the palette; below 0: none) on a character's body skeleton, and
    // the player's own chosen colour on a player character's.
    void applySkinColor_NPC(cEntity* entityIn, int skinColIndexIn) override;
    // Takes no index because the colour comes from the player's own choice. It needs the ten-slot
    // skins: the eight-slot ones leave out de_Human_Player_armbl and de_Human_Player_armfl, so the
    // sleeves' lower arms would keep their old tint. Nothing is returned, so a caller cannot tell
    // from the call whether a colour was applied.
    void applySkinColor_Player(cEntity* entityIn) override;
    // Colour-only skins over the ten player and the eight character body slots.
    static std::unique_ptr<cSpineHelper_ManualSkin> skinPlayerSkinCol(const cColor& colIn);
    // The caller owns the result, and dropping it destroys the skin. To list a skin in
    // mNPCSkinColors, move the unique pointer into mOwnedSkins and store the raw pointer taken
    // from it; storing the raw pointer alone would leave it dangling once the unique pointer goes
    // out of scope.
    static std::unique_ptr<cSpineHelper_ManualSkin> skinNPCSkinCol(const cColor& colIn);

    // Row builder of creatures, animals and player bodies. A template name of "same" continues the current
    // template run: the rows share its template and pool and are told apart by their skin numbers.
    static cEntityData* crEntity(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                 float movementSpeedMultIn, bool includeInHuntingJournal, int spellTypeIn,
                                 float spellRateIn, std::string_view entityGUISpriteNameIn, int levelIn,
                                 float captureDefenceIn, cProjectileData_Container* combatDataIn,
                                 float projectileChanceMultIn, int aiTypeIn, Anim spineAnim_OnInit, float leapChanceIn,
                                 SkinEntries manualSkinDataIn, bool autoSetSkinInfo, int skinIndexOverrideIn,
                                 bool dontDoSkin);
    // Row builder of human bodies dressed by a nine-slot skin: never capturable, no skin name.
    static cEntityData* crEntityHuman(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                      float movementSpeedMultIn, bool includeInHuntingJournal, int levelIn,
                                      int spellTypeIn, float spellRateIn, std::string_view entityGUISpriteNameIn,
                                      cProjectileData_Container* combatDataIn, float projectileChanceMultIn,
                                      int aiTypeIn, Anim spineAnim_OnInit, float leapChanceIn, HumanSkin humanSkinIn);
    // The spell chance of a level and rate, and the number of school tiers a body of that level casts from.
    static float spellChance(int levelIn, float spellRateIn);
    // Depends on the level alone, while spellChance also takes the rate. Two bodies of equal level
    // therefore share a tier count even when their spellRateIn differs, and tuning the rate
    // changes how often a body casts, not how many tiers it casts from.
    static int spellTierCount(int levelIn);
    // The named rows point into the engine table's rows: a test that empties that table lets go of them here too,
    // so a later table built from them (the characters' bodies) never reads a freed row.
    static void resetAllForTest();

    // Modifiers of the row made last. A second drop list replaces the first; the element must come before the
    // drops for it to reach the items those drops register first.
    static void itemDrop(cItemData* item1, float chanceMult1);
    // Each item is followed by its own chance multiplier. All drops of a row have to go into one
    // call, because a later call replaces the list: itemDrop(a, 1.0f) followed by itemDrop(b,
    // 0.5f) leaves only b, while itemDrop(a, 1.0f, b, 0.5f) keeps both.
    static void itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2);
    // The overloads differ only in argument count: two, four, six or eight. An item without its
    // multiplier gives an odd count and fails to compile instead of picking a shorter list.
    static void itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2, cItemData* item3,
                         float chanceMult3);
    // The longest list there is. A fifth drop needs a new overload, since adding it through a
    // second call would throw these four away.
    static void itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2, cItemData* item3,
                         float chanceMult3, cItemData* item4, float chanceMult4);
    // Call it after the builder and before itemDrop, so the sequence is crEntity, elem, itemDrop.
    // With the last two swapped, items first registered by those drops are registered while the
    // row does not yet have its element.
    static void elem(cElementData* mainElementIn, float multIn);
    // Footsteps are set here row by row, apart from the hurt and death sounds, which come from a
    // collection that several rows can share. Like the other modifiers it takes no row argument,
    // so a call placed after the next builder call lands on the wrong body.
    static void fs(cAudioClipGroup* footstepSFXIn, cAudioClipGroup* footstepSFXSecondary);
    // Touches only the row made last. When several rows of one template run should carry a rogue
    // level, the call has to follow each of them.
    static void rogue(int rogueLevelIn);
    // The shared pointer is passed by value, so the row can keep the action alive after the caller
    // lets go of it. Handing the same pointer to two rows makes both use one action object,
    // including any state that object holds.
    static void actionOnDeath(std::shared_ptr<cAction> a);

    // The rows by family, in creation order.
    static void loadDatabase_Animals();
    // Builds ids 115 to 205, which holds only if exactly 115 rows exist when it starts. The
    // template run lives in static fields and not in the loader, so a first row named "same" would
    // continue the last template of the animals.
    static void loadDatabase_TribesAndUndead();
    // Builds ids 206 to 297, 92 rows. Faction and sound settings left by the loader before it are
    // still in force at its start, so it has to set the ones it depends on.
    static void loadDatabase_WildAndDragons();
    // Builds ids 298 to 356. crEntityHuman takes one HumanSkin where crEntity takes a skin list
    // with its numbering arguments. Some fields in this range, such as de_WaterGernFriendly, do
    // not have a human name, so the range alone does not tell which builder a row needs.
    static void loadDatabase_Humans();
    // Builds ids 357 to 395 and has to come last. New bodies can be appended after its final row
    // without moving an existing id; a row added to any earlier loader would shift every boss.
    static void loadDatabase_Bosses();

    // Every object template name the rows pass, in first-use order, and what each resolved to.
    inline static std::vector<std::string> mTemplateNamesUsed;
    // Pairs with mTemplateNamesUsed, so the two lists have to be filled and emptied together for a
    // name to be matched with what it resolved to.
    inline static std::vector<std::string> mTemplatePathsLoaded;

    // The link between builders and modifiers: a builder sets it and the modifiers change the row
    // it points at. It is null before the first row, so a modifier cannot come first. It does not
    // own the row, and a reset that frees the rows has to clear it as well.
    inline static cEntityData* mCurrentEntity = nullptr;
    // Every named row field crEntity filled, for the reset.
    inline static std::vector<cEntityData**> mNamedRows;
    // When set, the sounds given to the rows built now in place of the table's default.
    inline static cAudioCollection_Entity* mCurrentAudioCollection = nullptr;
    // The seven body sound collections, made by the load: the default, the players' and one for each hit group
    // (hurt and death both from that group), named by it.
    inline static std::vector<std::unique_ptr<cAudioCollection_Entity>> mAudioCollections;
    // This pointer and the five below borrow from mAudioCollections, and they are null until the
    // load has made the collections. There are seven collections but six named pointers: the
    // default one has no field here and is what a row gets while mCurrentAudioCollection is null.
    inline static cAudioCollection_Entity* mAudio_Player = nullptr;
    // Meant to be assigned to mCurrentAudioCollection before the rows that use it. That setting
    // stays in force for all following rows, so it has to go back to null before a row that wants
    // the default sounds.
    inline static cAudioCollection_Entity* mAudio_hit_S = nullptr;
    inline static cAudioCollection_Entity* mAudio_hit_M = nullptr;
    inline static cAudioCollection_Entity* mAudio_hit_L = nullptr;
    // A collection can serve many rows at once, so changing the object behind this pointer changes
    // the sounds of all the bodies that share it. A different sound for a single body needs a
    // separate collection.
    inline static cAudioCollection_Entity* mAudio_hit_Skele = nullptr;
    inline static cAudioCollection_Entity* mAudio_hit_Ghost = nullptr;
    // Neither builder has a faction parameter, so the faction in force is carried here. It stays
    // set from row to row until it is changed, which makes moving a row to another place in a
    // loader a possible change of faction.
    inline static cFactionData* mCurrentFaction = nullptr;
    // Neither builder has a parameter for this either. Being static, it keeps its value when a
    // loader returns, so it has to be true before the first boss row and false again before
    // ordinary rows are built, also when the table is loaded a second time in one process.
    inline static bool mDoingBosses = false;
    // The template that a row named "same" continues. If row A passes a template name and rows B
    // and C pass "same", all three use A's template; placing a row with another name between B and
    // C would make C continue that one instead.
    inline static std::string mPreviouslyUsed_Prefab;
    // The template and pool data shared by the rows of the current run. It has to change together
    // with mPreviouslyUsed_Prefab, or a "same" row would join the pool of a different template.
    inline static cUniquePrefabData* mPreviouslyUsed_UniquePrefabData = nullptr;
    // Tells the rows of one run apart, since they share a template. Reordering rows inside a run
    // can therefore change their skin numbers as well as their ids, unless a row sets its number
    // through skinIndexOverrideIn.
    inline static int mPreviouslyUsed_SkinIndex = 0;
    // Borrowed like mCurrentEntity. After a reset it must not be left pointing at a freed row,
    // because the next table would start from it.
    inline static cEntityData* mPreviouslyUsed_EntityData = nullptr;

    // The body rows in creation order: a row's id is its position (map files and saves store it). Each field
    // stays null until the load builds its row.
    // Players, pets and animals (ids 0-114).
    inline static cEntityData* de_Player_0 = nullptr;             // 0
    // For the eight player bodies the number in the name equals the id, 0 to 7. The families after
    // them count from 1, so the same shortcut does not work there.
    inline static cEntityData* de_Player_1 = nullptr;             // 1
    inline static cEntityData* de_Player_2 = nullptr;             // 2
    inline static cEntityData* de_Player_3 = nullptr;             // 3
    inline static cEntityData* de_Player_4 = nullptr;             // 4
    inline static cEntityData* de_Player_5 = nullptr;             // 5
    inline static cEntityData* de_Player_6 = nullptr;             // 6
    inline static cEntityData* de_Player_7 = nullptr;             // 7
    // Dogs count from 1 and start at id 8, so the id is the number plus 7: de_Dog_4 is 11.
    inline static cEntityData* de_Dog_1 = nullptr;                // 8
    inline static cEntityData* de_Dog_2 = nullptr;                // 9
    inline static cEntityData* de_Dog_3 = nullptr;                // 10
    inline static cEntityData* de_Dog_4 = nullptr;                // 11
    // The id is the number plus 11: de_Cat_1 is 12 and de_Cat_4 is 15.
    inline static cEntityData* de_Cat_1 = nullptr;                // 12
    inline static cEntityData* de_Cat_2 = nullptr;                // 13
    inline static cEntityData* de_Cat_3 = nullptr;                // 14
    inline static cEntityData* de_Cat_4 = nullptr;                // 15
    // The id is the number plus 15, up to de_Pibble_4 at 19. A fifth variant cannot go right
    // behind it, because id 20 already belongs to de_Loviebun; it would have to be appended at the
    // end of the table.
    inline static cEntityData* de_Pibble_1 = nullptr;             // 16
    inline static cEntityData* de_Pibble_2 = nullptr;             // 17
    inline static cEntityData* de_Pibble_3 = nullptr;             // 18
    inline static cEntityData* de_Pibble_4 = nullptr;             // 19
    inline static cEntityData* de_Loviebun = nullptr;             // 20
    // Five numbered birds with the id at the number plus 20, so de_Bird_Garden_5 is 25.
    // de_Bird_Raven follows at 26 without a number.
    inline static cEntityData* de_Bird_Garden_1 = nullptr;        // 21
    inline static cEntityData* de_Bird_Garden_2 = nullptr;        // 22
    inline static cEntityData* de_Bird_Garden_3 = nullptr;        // 23
    inline static cEntityData* de_Bird_Garden_4 = nullptr;        // 24
    inline static cEntityData* de_Bird_Garden_5 = nullptr;        // 25
    inline static cEntityData* de_Bird_Raven = nullptr;           // 26
    // The sewer boss rBoss_AshwickSewer_FirstRat is a row of its own at id 357, so modifiers
    // applied to the rats here do not reach it.
    inline static cEntityData* de_Rat_S = nullptr;                // 27
    inline static cEntityData* de_Rat_S_Dark = nullptr;           // 28
    inline static cEntityData* de_Rat_L = nullptr;                // 29
    inline static cEntityData* de_Rat_Decayed = nullptr;          // 30
    inline static cEntityData* de_Rat_Golden = nullptr;           // 31
    inline static cEntityData* de_Spider_S = nullptr;             // 32
    inline static cEntityData* de_Spider_L = nullptr;             // 33
    inline static cEntityData* de_Spider_Dark = nullptr;          // 34
    inline static cEntityData* de_Snake_Green = nullptr;          // 35
    inline static cEntityData* de_Snake_Yellow = nullptr;         // 36
    inline static cEntityData* de_Snake_Blood = nullptr;          // 37
    inline static cEntityData* de_Snake_Python = nullptr;         // 38
    inline static cEntityData* de_Snake_Desert = nullptr;         // 39
    inline static cEntityData* de_Serpent_Poison = nullptr;       // 40
    inline static cEntityData* de_Serpent_Black = nullptr;        // 41
    inline static cEntityData* de_Serpent_King = nullptr;         // 42
    inline static cEntityData* de_Bat_S = nullptr;                // 43
    inline static cEntityData* de_Bat_L = nullptr;                // 44
    inline static cEntityData* de_Bat_Undead = nullptr;           // 45
    inline static cEntityData* de_Bat_Ice = nullptr;              // 46
    inline static cEntityData* de_Bat_Fire = nullptr;             // 47
    inline static cEntityData* de_Slime = nullptr;                // 48
    inline static cEntityData* de_Slime_Fat = nullptr;            // 49
    inline static cEntityData* de_Slime_Plaugue = nullptr;        // 50
    inline static cEntityData* de_Slime_Bloodied = nullptr;       // 51
    inline static cEntityData* de_Slime_Poison = nullptr;         // 52
    inline static cEntityData* de_Metler_Fire = nullptr;          // 53
    inline static cEntityData* de_Melter_Cursed = nullptr;        // 54
    inline static cEntityData* de_Melter_Earthed = nullptr;       // 55
    inline static cEntityData* de_BodyMorph = nullptr;            // 56
    inline static cEntityData* de_BodyMorph_Wilted = nullptr;     // 57
    inline static cEntityData* de_BodyMorph_Cursed = nullptr;     // 58
    inline static cEntityData* de_Fungus = nullptr;               // 59
    inline static cEntityData* de_Fungus_Horror = nullptr;        // 60
    inline static cEntityData* de_Fungus_Tempered = nullptr;      // 61
    inline static cEntityData* de_Crab = nullptr;                 // 62
    inline static cEntityData* de_Crab_Horned = nullptr;          // 63
    inline static cEntityData* de_Crab_Desert = nullptr;          // 64
    inline static cEntityData* de_Crab_Ice = nullptr;             // 65
    inline static cEntityData* de_Crab_Fire = nullptr;            // 66
    inline static cEntityData* de_Wolf_Cub = nullptr;             // 67
    // Shows why rows cannot be inserted: a new one between this and de_Wolf_Fierce would take id
    // 69, push de_Wolf_Fierce to 70 and move every later row by one. Creatures placed in maps and
    // stored in saves would then turn into their neighbours.
    inline static cEntityData* de_Wolf = nullptr;                 // 68
    inline static cEntityData* de_Wolf_Fierce = nullptr;          // 69
    inline static cEntityData* de_Wolf_Plagued = nullptr;         // 70
    inline static cEntityData* de_Wolf_Nightmare = nullptr;       // 71
    inline static cEntityData* de_Grub = nullptr;                 // 72
    inline static cEntityData* de_Grub_Horned = nullptr;          // 73
    inline static cEntityData* de_Grub_Blight = nullptr;          // 74
    inline static cEntityData* de_Moth_Giant = nullptr;           // 75
    inline static cEntityData* de_Moth_Forge = nullptr;           // 76
    inline static cEntityData* de_Moth_Ice = nullptr;             // 77
    inline static cEntityData* de_Moth_Death = nullptr;           // 78
    inline static cEntityData* de_Aligator = nullptr;             // 79
    inline static cEntityData* de_Aligator_Red = nullptr;         // 80
    inline static cEntityData* de_Aligator_Silver = nullptr;      // 81
    // Has a separate row far away in the table, de_WaterGernFriendly at id 355. Code that wants
    // both has to name both, because the ids are not adjacent.
    inline static cEntityData* de_WaterGern = nullptr;            // 82
    inline static cEntityData* de_WaterGern_Fierce = nullptr;     // 83
    inline static cEntityData* de_Naric_Cub = nullptr;            // 84
    inline static cEntityData* de_Naric = nullptr;                // 85
    inline static cEntityData* de_Naric_Fire = nullptr;           // 86
    inline static cEntityData* de_Lutrak = nullptr;               // 87
    inline static cEntityData* de_Lutrak_Horned = nullptr;        // 88
    inline static cEntityData* de_Falhorn = nullptr;              // 89
    inline static cEntityData* de_Rainbird = nullptr;             // 90
    inline static cEntityData* de_KusmutiDemon = nullptr;         // 91
    inline static cEntityData* de_Lamohttel = nullptr;            // 92
    inline static cEntityData* de_Lamohttel_Blood = nullptr;      // 93
    // Three families of seven follow one another from here: goblins 94 to 100, kobolds 101 to 107
    // and curfians 108 to 114.
    inline static cEntityData* de_Goblin_Fawn = nullptr;          // 94
    inline static cEntityData* de_Goblin_Scout = nullptr;         // 95
    inline static cEntityData* de_Goblin_Marauder = nullptr;      // 96
    inline static cEntityData* de_Goblin_Warrior = nullptr;       // 97
    inline static cEntityData* de_Goblin_TrueBlood = nullptr;     // 98
    inline static cEntityData* de_Goblin_Leader = nullptr;        // 99
    inline static cEntityData* de_Goblin_Elite = nullptr;         // 100
    inline static cEntityData* de_Kobold_Peasant = nullptr;       // 101
    inline static cEntityData* de_Kobold_Bandit = nullptr;        // 102
    inline static cEntityData* de_Kobold_Mystic = nullptr;        // 103
    inline static cEntityData* de_Kobold_Fighter = nullptr;       // 104
    inline static cEntityData* de_Kobold_Archer = nullptr;        // 105
    inline static cEntityData* de_Kobold_Warlock = nullptr;       // 106
    inline static cEntityData* de_Kobold_Crusader = nullptr;      // 107
    inline static cEntityData* de_Curfian_Rogue = nullptr;        // 108
    inline static cEntityData* de_Curfian_Archer = nullptr;       // 109
    inline static cEntityData* de_Curfian_Solider = nullptr;      // 110
    inline static cEntityData* de_Curfian_SharpShooter = nullptr; // 111
    inline static cEntityData* de_Curfian_Crossbower = nullptr;   // 112
    inline static cEntityData* de_Curfian_Summoner = nullptr;     // 113
    // Last row of the first loader. One more row there would take id 115 and push
    // de_Rhagdolos_Grunt and everything after it up by one.
    inline static cEntityData* de_Curfian_RangeLord = nullptr;    // 114
    // Tribes, naiads, undead, spirits and demons (ids 115-205).
    inline static cEntityData* de_Rhagdolos_Grunt = nullptr;        // 115
    // Four families of seven rows open this range: 115 to 121, 122 to 128, 129 to 135 and 136 to
    // 142. Position inside a family does not mean the same role across them: the shaman is third
    // among the Skinrit, at 124, but fifth among the Trollkyn, at 140.
    inline static cEntityData* de_Rhagdolos_ShieldBasher = nullptr; // 116
    inline static cEntityData* de_Rhagdolos_Aggressive = nullptr;   // 117
    inline static cEntityData* de_Rhagdolos_Knight = nullptr;       // 118
    inline static cEntityData* de_Rhagdolos_Armoured = nullptr;     // 119
    inline static cEntityData* de_Rhagdolos_Commander = nullptr;    // 120
    inline static cEntityData* de_Rhagdolos_Champion = nullptr;     // 121
    inline static cEntityData* de_Skinrit = nullptr;                // 122
    inline static cEntityData* de_Skinrit_Skirmisher = nullptr;     // 123
    inline static cEntityData* de_Skinrit_Shaman = nullptr;         // 124
    inline static cEntityData* de_Skinrit_SpearMaster = nullptr;    // 125
    inline static cEntityData* de_Skinrit_Butcher = nullptr;        // 126
    inline static cEntityData* de_Skinrit_Magi = nullptr;           // 127
    inline static cEntityData* de_Skinrit_Tormentor = nullptr;      // 128
    inline static cEntityData* de_Minotaur = nullptr;               // 129
    inline static cEntityData* de_Minotaur_Fighter = nullptr;       // 130
    inline static cEntityData* de_Minotaur_CursedWarrior = nullptr; // 131
    inline static cEntityData* de_Minotaur_Healer = nullptr;        // 132
    inline static cEntityData* de_Minotaur_Marauder = nullptr;      // 133
    inline static cEntityData* de_Minotaur_Beast = nullptr;         // 134
    inline static cEntityData* de_Minotaur_King = nullptr;          // 135
    inline static cEntityData* de_Trollkyn_Peasant = nullptr;       // 136
    inline static cEntityData* de_Trollkyn_Watcher = nullptr;       // 137
    inline static cEntityData* de_Trollkyn_Brute = nullptr;         // 138
    inline static cEntityData* de_Trollkyn_Hammerlord = nullptr;    // 139
    inline static cEntityData* de_Trollkyn_Shaman = nullptr;        // 140
    inline static cEntityData* de_Trollkyn_WarSmith = nullptr;      // 141
    inline static cEntityData* de_Trollkyn_Champion = nullptr;      // 142
    // The order of elements is not the same in every family, so an id cannot be computed as family
    // start plus element. The naiads have no dark row, which puts Light at 143 + 3 = 146, while
    // the spirits have one and reach Light at 166 + 4 = 170.
    inline static cEntityData* de_Naiad_Fire = nullptr;             // 143
    inline static cEntityData* de_Naiad_Ice = nullptr;              // 144
    inline static cEntityData* de_Naiad_Earth = nullptr;            // 145
    inline static cEntityData* de_Naiad_Light = nullptr;            // 146
    inline static cEntityData* de_Naiad_Queen = nullptr;            // 147
    inline static cEntityData* de_UndeadCrawler = nullptr;          // 148
    inline static cEntityData* de_UndeadCrawler_Fast = nullptr;     // 149
    inline static cEntityData* de_UndeadCrawler_Plagued = nullptr;  // 150
    // Nine skeleton rows, 151 to 159, are followed by six rows named de_Undead, 160 to 165. The
    // crawlers just above, 148 to 150, carry a similar name but are a separate group.
    inline static cEntityData* de_Skeleton = nullptr;               // 151
    inline static cEntityData* de_Skeleton_Fighter = nullptr;       // 152
    inline static cEntityData* de_Skeleton_Unrested = nullptr;      // 153
    inline static cEntityData* de_Skeleton_Relentless = nullptr;    // 154
    inline static cEntityData* de_Skeleton_Warlord = nullptr;       // 155
    inline static cEntityData* de_Skeleton_Magi = nullptr;          // 156
    inline static cEntityData* de_Skeleton_Priest = nullptr;        // 157
    inline static cEntityData* de_Skeleton_Archer = nullptr;        // 158
    inline static cEntityData* de_Skeleton_Knight = nullptr;        // 159
    inline static cEntityData* de_Undead_TowerKnight = nullptr;     // 160
    inline static cEntityData* de_Undead_HollowSoldier = nullptr;   // 161
    inline static cEntityData* de_Undead_Champion = nullptr;        // 162
    inline static cEntityData* de_Undead_GrandMage = nullptr;       // 163
    inline static cEntityData* de_Undead_Summoner = nullptr;        // 164
    inline static cEntityData* de_Undead_HammerKnight = nullptr;    // 165
    // Runs Fire, Ice, Earth, Dark, Light and then the lord, ids 166 to 171. The banes at 206 to
    // 211 and the dragons at 290 to 295 use the same order of elements, with another special row
    // in sixth place.
    inline static cEntityData* de_Spirit_Fire = nullptr;            // 166
    inline static cEntityData* de_Spirit_Ice = nullptr;             // 167
    inline static cEntityData* de_Spirit_Earth = nullptr;           // 168
    inline static cEntityData* de_Spirit_Dark = nullptr;            // 169
    inline static cEntityData* de_Spirit_Light = nullptr;           // 170
    inline static cEntityData* de_Spirit_Lord = nullptr;            // 171
    inline static cEntityData* de_Demonspawn = nullptr;             // 172
    inline static cEntityData* de_Demonspawn_Emperor = nullptr;     // 173
    inline static cEntityData* de_Hellhound = nullptr;              // 174
    inline static cEntityData* de_HellhoundCursed = nullptr;        // 175
    inline static cEntityData* de_Soul_Forgotten = nullptr;         // 176
    inline static cEntityData* de_Soul_Crypt = nullptr;             // 177
    inline static cEntityData* de_Soul_Dying = nullptr;             // 178
    inline static cEntityData* de_Soul_Ancient = nullptr;           // 179
    inline static cEntityData* de_Wraith = nullptr;                 // 180
    inline static cEntityData* de_Wraith_Shadowed = nullptr;        // 181
    inline static cEntityData* de_Wraith_King = nullptr;            // 182
    inline static cEntityData* de_SpiritWalker = nullptr;           // 183
    inline static cEntityData* de_SpiritWalker_Blooded = nullptr;   // 184
    inline static cEntityData* de_SpiritWalker_Holy = nullptr;      // 185
    inline static cEntityData* de_DeadKnight_Ruined = nullptr;      // 186
    inline static cEntityData* de_DeadKnight_Warlord = nullptr;     // 187
    inline static cEntityData* de_DeadKnight_Conqueror = nullptr;   // 188
    inline static cEntityData* de_Felworm = nullptr;                // 189
    inline static cEntityData* de_Felworm_Horned = nullptr;         // 190
    inline static cEntityData* de_Crypt_Felworm = nullptr;          // 191
    inline static cEntityData* de_HorScremmer = nullptr;            // 192
    inline static cEntityData* de_HorScremmer_Spitten = nullptr;    // 193
    inline static cEntityData* de_HorScremmer_Foul = nullptr;       // 194
    inline static cEntityData* de_Lich = nullptr;                   // 195
    inline static cEntityData* de_Lich_Scholar = nullptr;           // 196
    inline static cEntityData* de_Lich_Abyssal = nullptr;           // 197
    inline static cEntityData* de_Lich_Warlock = nullptr;           // 198
    inline static cEntityData* de_Vampire_Scavenger = nullptr;      // 199
    inline static cEntityData* de_Vampire_Fierce = nullptr;         // 200
    inline static cEntityData* de_Vampire_Loyalist = nullptr;       // 201
    inline static cEntityData* de_Vampire_Priest = nullptr;         // 202
    inline static cEntityData* de_Vampire_BladeMaster = nullptr;    // 203
    inline static cEntityData* de_Vampire_King = nullptr;           // 204
    // Last row of the second loader; the next one starts at id 206.
    inline static cEntityData* de_Vampire_Queen = nullptr;          // 205
    // Banes, wild, desert and frost creatures, dragons (ids 206-297).
    inline static cEntityData* de_Bane_Fire = nullptr;             // 206
    inline static cEntityData* de_Bane_Frost = nullptr;            // 207
    inline static cEntityData* de_Bane_Earth = nullptr;            // 208
    inline static cEntityData* de_Bane_Dark = nullptr;             // 209
    inline static cEntityData* de_Bane_Light = nullptr;            // 210
    inline static cEntityData* de_Bane_Mega = nullptr;             // 211
    inline static cEntityData* de_Pincake = nullptr;               // 212
    inline static cEntityData* de_Pincake_Golden = nullptr;        // 213
    // Only two of the three Grintel rows are here. de_Grintel_Banker sits among the story bodies
    // at id 393.
    inline static cEntityData* de_Grintel = nullptr;               // 214
    inline static cEntityData* de_Grintel_Mystic = nullptr;        // 215
    inline static cEntityData* de_Lync = nullptr;                  // 216
    inline static cEntityData* de_Lync_Feral = nullptr;            // 217
    inline static cEntityData* de_EyeOfApion = nullptr;            // 218
    // This family starts with a plain row, so its elements lie one place later than in the banes,
    // and it has no earth row: Fire is 220, Frost 221, Dark 222 and Light 223.
    inline static cEntityData* de_Serphini = nullptr;              // 219
    inline static cEntityData* de_Serphini_Fire = nullptr;         // 220
    inline static cEntityData* de_Serphini_Frost = nullptr;        // 221
    inline static cEntityData* de_Serphini_Dark = nullptr;         // 222
    inline static cEntityData* de_Serphini_Light = nullptr;        // 223
    inline static cEntityData* de_Thalope = nullptr;               // 224
    inline static cEntityData* de_EarthThalope = nullptr;          // 225
    inline static cEntityData* de_SilverThalope = nullptr;         // 226
    inline static cEntityData* de_Toisen = nullptr;                // 227
    inline static cEntityData* de_Toisen_Agitator = nullptr;       // 228
    inline static cEntityData* de_Toisen_Horned = nullptr;         // 229
    inline static cEntityData* de_Hirn = nullptr;                  // 230
    inline static cEntityData* de_Hirn_Horned = nullptr;           // 231
    inline static cEntityData* de_Hirn_NatureBlessed = nullptr;    // 232
    inline static cEntityData* de_Orijaw = nullptr;                // 233
    inline static cEntityData* de_Orijaw_Snapper = nullptr;        // 234
    inline static cEntityData* de_Orijaw_Dark = nullptr;           // 235
    inline static cEntityData* de_Balhound = nullptr;              // 236
    inline static cEntityData* de_Balhound_Hollow = nullptr;       // 237
    inline static cEntityData* de_Balhound_Death = nullptr;        // 238
    inline static cEntityData* de_Unigriff = nullptr;              // 239
    inline static cEntityData* de_Manticore = nullptr;             // 240
    inline static cEntityData* de_Honoriut = nullptr;              // 241
    inline static cEntityData* de_Honoriut_Horned = nullptr;       // 242
    inline static cEntityData* de_KlhonBard = nullptr;             // 243
    inline static cEntityData* de_KlhonBard_Skilled = nullptr;     // 244
    inline static cEntityData* de_KlhonBard_Sinister = nullptr;    // 245
    inline static cEntityData* de_Sattaricus = nullptr;            // 246
    inline static cEntityData* de_Bladed_Sattaricus = nullptr;     // 247
    inline static cEntityData* de_Pulpyt = nullptr;                // 248
    inline static cEntityData* de_Pulpyt_Bleeding = nullptr;       // 249
    inline static cEntityData* de_Pulpyt_Dead = nullptr;           // 250
    inline static cEntityData* de_Florun_Fire = nullptr;           // 251
    inline static cEntityData* de_Florun_Ice = nullptr;            // 252
    inline static cEntityData* de_Florun_Earth = nullptr;          // 253
    inline static cEntityData* de_Treefox = nullptr;               // 254
    inline static cEntityData* de_Treefox_Coaled = nullptr;        // 255
    inline static cEntityData* de_Mutant = nullptr;                // 256
    inline static cEntityData* de_Mutant_Bloodied = nullptr;       // 257
    inline static cEntityData* de_Mutant_Dark = nullptr;           // 258
    inline static cEntityData* de_WineWolf = nullptr;              // 259
    inline static cEntityData* de_WineWolf_Bloodied = nullptr;     // 260
    inline static cEntityData* de_WineWolf_Golden = nullptr;       // 261
    inline static cEntityData* de_SandCrawler = nullptr;           // 262
    inline static cEntityData* de_SandCrawler_Horned = nullptr;    // 263
    inline static cEntityData* de_DesertWorm = nullptr;            // 264
    inline static cEntityData* de_SandCreeper = nullptr;           // 265
    inline static cEntityData* de_SandCreeper_Fire = nullptr;      // 266
    inline static cEntityData* de_SandCreeper_Spirit = nullptr;    // 267
    // The two camels to ride, de_Camel_Mount and de_Camel_Mount_Black, are separate rows at ids
    // 394 and 395. Modifiers given to this row do not carry over to them.
    inline static cEntityData* de_Camel = nullptr;                 // 268
    inline static cEntityData* de_Hollow_Camel = nullptr;          // 269
    inline static cEntityData* de_LivingCactus = nullptr;          // 270
    inline static cEntityData* de_LivingCactus_Flowered = nullptr; // 271
    inline static cEntityData* de_SandHopper = nullptr;            // 272
    inline static cEntityData* de_Snowman = nullptr;               // 273
    inline static cEntityData* de_Yeti = nullptr;                  // 274
    inline static cEntityData* de_Yeti_Dark = nullptr;             // 275
    inline static cEntityData* de_IceShard = nullptr;              // 276
    inline static cEntityData* de_SnowTrawler = nullptr;           // 277
    inline static cEntityData* de_SnowTrawler_Mage = nullptr;      // 278
    inline static cEntityData* de_SnowTrawler_Warlock = nullptr;   // 279
    inline static cEntityData* de_FrostSpawn = nullptr;            // 280
    inline static cEntityData* de_FrostSpawn_Bloodied = nullptr;   // 281
    inline static cEntityData* de_IceDemon = nullptr;              // 282
    inline static cEntityData* de_Wyvern = nullptr;                // 283
    inline static cEntityData* de_Wyvern_Dire = nullptr;           // 284
    inline static cEntityData* de_Wyvern_Silver = nullptr;         // 285
    inline static cEntityData* de_Wyvern_Blooded = nullptr;        // 286
    inline static cEntityData* de_Hypocron = nullptr;              // 287
    inline static cEntityData* de_Hypocron_Agile = nullptr;        // 288
    inline static cEntityData* de_Hypocron_Darkened = nullptr;     // 289
    // Six dragons, ids 290 to 295. The wyverns at 283 to 286 are a family of their own and not
    // part of this run.
    inline static cEntityData* de_Dragon_Fire = nullptr;           // 290
    inline static cEntityData* de_Dragon_Ice = nullptr;            // 291
    inline static cEntityData* de_Dragon_Earth = nullptr;          // 292
    inline static cEntityData* de_Dragon_Dark = nullptr;           // 293
    inline static cEntityData* de_Dragon_Light = nullptr;          // 294
    inline static cEntityData* de_Dragon_Golden = nullptr;         // 295
    // The third row of this name, de_Valchist_Shadow, is at id 387 among the story bodies, so a
    // range check on 296 and 297 misses it.
    inline static cEntityData* de_Valchist = nullptr;              // 296
    inline static cEntityData* de_Valchist_King = nullptr;         // 297
    // Human enemies and townsfolk (ids 298-356).
    inline static cEntityData* de_Bandit_Archer = nullptr;              // 298
    // The four bandits here take ids 298 to 301. de_Bandit_ShadowHeron was given the last place of
    // this range, 356, so the bandits are not one unbroken block.
    inline static cEntityData* de_Bandit_Swordsman = nullptr;           // 299
    inline static cEntityData* de_Bandit_Assassin = nullptr;            // 300
    inline static cEntityData* de_Bandit_Chief = nullptr;               // 301
    inline static cEntityData* de_Desert_Raider = nullptr;              // 302
    inline static cEntityData* de_Desert_SkullCollector = nullptr;      // 303
    inline static cEntityData* de_Desert_Fighter = nullptr;             // 304
    inline static cEntityData* de_Desert_Scavenger = nullptr;           // 305
    inline static cEntityData* de_Desert_Marksman = nullptr;            // 306
    inline static cEntityData* de_Desert_Warrior = nullptr;             // 307
    inline static cEntityData* de_IceOutlaw = nullptr;                  // 308
    inline static cEntityData* de_IceOutlaw_Chopper = nullptr;          // 309
    inline static cEntityData* de_IceOutlaw_Warrior = nullptr;          // 310
    inline static cEntityData* de_IceOutlaw_Mage = nullptr;             // 311
    inline static cEntityData* de_IceOutlaw_Skinner = nullptr;          // 312
    inline static cEntityData* de_IceOutlaw_Chief = nullptr;            // 313
    inline static cEntityData* de_RedMagician_Apprentice = nullptr;     // 314
    inline static cEntityData* de_RedMagician = nullptr;                // 315
    inline static cEntityData* de_RedMagician_High = nullptr;           // 316
    inline static cEntityData* de_RedMagician_Lord = nullptr;           // 317
    // Start of 33 rows in a row whose names begin with de_Human, ids 318 to 350. The human enemies
    // above, 298 to 317, do not have that prefix, so neither the prefix nor this block covers all
    // human bodies.
    inline static cEntityData* de_Human_Village = nullptr;              // 318
    inline static cEntityData* de_Human_Village_Guard = nullptr;        // 319
    inline static cEntityData* de_Human_Town = nullptr;                 // 320
    inline static cEntityData* de_Human_Town_Guard = nullptr;           // 321
    // Kept as its own row because AI type and combat data are arguments of the builder, fixed for
    // each row. A guard who fights differently therefore needs a second row and not a setting on
    // the first.
    inline static cEntityData* de_Human_Town_Guard_Ranged = nullptr;    // 322
    inline static cEntityData* de_Human_Lorwyck_Noble = nullptr;        // 323
    inline static cEntityData* de_Human_Lorwyck_Guard = nullptr;        // 324
    inline static cEntityData* de_Human_Lorwyck_Guard_Ranged = nullptr; // 325
    inline static cEntityData* de_Human_Town_Cold = nullptr;            // 326
    inline static cEntityData* de_Human_Town_Cold_Guard = nullptr;      // 327
    inline static cEntityData* de_Human_Town_Desert = nullptr;          // 328
    inline static cEntityData* de_Human_Town_Desert_Guard = nullptr;    // 329
    // Eighteen rows named after trades begin here and end with de_Human_Butcher at 347. They are
    // distinct rows, so a change meant for all of them has to be made eighteen times.
    inline static cEntityData* de_Human_Cook = nullptr;                 // 330
    inline static cEntityData* de_Human_Fisher = nullptr;               // 331
    inline static cEntityData* de_Human_Armourer = nullptr;             // 332
    inline static cEntityData* de_Human_Smith = nullptr;                // 333
    inline static cEntityData* de_Human_Jeweler = nullptr;              // 334
    inline static cEntityData* de_Human_CreatureManager = nullptr;      // 335
    inline static cEntityData* de_Human_Alchemist = nullptr;            // 336
    inline static cEntityData* de_Human_Spellcrafter = nullptr;         // 337
    inline static cEntityData* de_Human_MagicWeaver = nullptr;          // 338
    inline static cEntityData* de_Human_Hunter = nullptr;               // 339
    inline static cEntityData* de_Human_Carpenter = nullptr;            // 340
    inline static cEntityData* de_Human_Baker = nullptr;                // 341
    inline static cEntityData* de_Human_Farmer = nullptr;               // 342
    inline static cEntityData* de_Human_Bookmaker = nullptr;            // 343
    inline static cEntityData* de_Human_Locksmith = nullptr;            // 344
    inline static cEntityData* de_Human_PubStaff = nullptr;             // 345
    inline static cEntityData* de_Human_InnKeeper = nullptr;            // 346
    inline static cEntityData* de_Human_Butcher = nullptr;              // 347
    inline static cEntityData* de_Human_Lorwyck_King = nullptr;         // 348
    inline static cEntityData* de_Human_BigJohn = nullptr;              // 349
    inline static cEntityData* de_Human_GrandPappyJohn = nullptr;       // 350
    // From here to de_WaterGernFriendly at 355 the rows are not human by name although they stand
    // in the human range. Deciding by id range whether a body is human would get these five wrong.
    inline static cEntityData* de_Ghost_Vazi = nullptr;                 // 351
    inline static cEntityData* de_GhostlySpirit = nullptr;              // 352
    inline static cEntityData* de_SkeleCrawler_Cal = nullptr;           // 353
    inline static cEntityData* de_Faceless = nullptr;                   // 354
    inline static cEntityData* de_WaterGernFriendly = nullptr;          // 355
    inline static cEntityData* de_Bandit_ShadowHeron = nullptr;         // 356
    // Bosses and story bodies (ids 357-395).
    inline static cEntityData* rBoss_AshwickSewer_FirstRat = nullptr;      // 357
    // Thirty fields with the rBoss prefix fill ids 357 to 386. The prefix belongs to the field
    // name and has no influence on the id.
    inline static cEntityData* rBoss_AshwickSewer_SewerLurker = nullptr;   // 358
    inline static cEntityData* rBoss_LuppiRuins_Goblin = nullptr;          // 359
    inline static cEntityData* rBoss_SerpentPit_SerpentBoss = nullptr;     // 360
    inline static cEntityData* rBoss_FortHinuol_TrappedWarrior = nullptr;  // 361
    inline static cEntityData* rBoss_GiirhunsDen_Giirhun = nullptr;        // 362
    // The underscore at the end is part of the identifier here and in many of the fields below, so
    // it has to be written out when the row is named.
    inline static cEntityData* rBoss_GrikkosCave_ = nullptr;               // 363
    inline static cEntityData* rBoss_YorgunMine_ = nullptr;                // 364
    inline static cEntityData* rBoss_Sinrock_ = nullptr;                   // 365
    inline static cEntityData* rBoss_RilesunCrypt_ = nullptr;              // 366
    inline static cEntityData* rBoss_HouseOfRy_ = nullptr;                 // 367
    inline static cEntityData* rBoss_BlacksteelFortress_ = nullptr;        // 368
    // Where several rows belong to one place, they are numbered from 1 and stand next to each
    // other. Here the id is the number plus 368; for rBoss_HoleOfKol it is the number plus 370, so
    // its fourth row is 374.
    inline static cEntityData* rBoss_FeinhallRuin_1_ = nullptr;            // 369
    inline static cEntityData* rBoss_FeinhallRuin_2_ = nullptr;            // 370
    inline static cEntityData* rBoss_HoleOfKol_1_ = nullptr;               // 371
    inline static cEntityData* rBoss_HoleOfKol_2_ = nullptr;               // 372
    inline static cEntityData* rBoss_HoleOfKol_3_ = nullptr;               // 373
    inline static cEntityData* rBoss_HoleOfKol_4_ = nullptr;               // 374
    // The id is the number plus 374, so the three rows are 375, 376 and 377.
    inline static cEntityData* rBoss_LeinhartHoard_1_ = nullptr;           // 375
    inline static cEntityData* rBoss_LeinhartHoard_2_ = nullptr;           // 376
    inline static cEntityData* rBoss_LeinhartHoard_3_ = nullptr;           // 377
    inline static cEntityData* rBoss_TenkirHide_ = nullptr;                // 378
    inline static cEntityData* rBoss_KrinsorDam_ = nullptr;                // 379
    inline static cEntityData* rBoss_ShatterdMine_ = nullptr;              // 380
    inline static cEntityData* rBoss_Minhern_ = nullptr;                   // 381
    // Two rows at 382 and 383, the number plus 381.
    inline static cEntityData* rBoss_FeldnirsLastStand_1_ = nullptr;       // 382
    inline static cEntityData* rBoss_FeldnirsLastStand_2_ = nullptr;       // 383
    inline static cEntityData* rBoss_ClanMagus_ = nullptr;                 // 384
    inline static cEntityData* rBoss_HalstormCastle_IceGuardian = nullptr; // 385
    inline static cEntityData* rBoss_CursedLair_ = nullptr;                // 386
    // From here to the end the rows use the de prefix again, ids 387 to 395. Searching for rBoss
    // alone therefore misses part of this range, de_Boss_DarkRolls1 to de_Boss_DarkRolls3 among
    // them.
    inline static cEntityData* de_Valchist_Shadow = nullptr;               // 387
    inline static cEntityData* de_Rudira = nullptr;                        // 388
    inline static cEntityData* de_SireOfDeath = nullptr;                   // 389
    // The id is the number plus 389, which gives 390, 391 and 392 for the three rows.
    inline static cEntityData* de_Boss_DarkRolls1 = nullptr;               // 390
    inline static cEntityData* de_Boss_DarkRolls2 = nullptr;               // 391
    inline static cEntityData* de_Boss_DarkRolls3 = nullptr;               // 392
    inline static cEntityData* de_Grintel_Banker = nullptr;                // 393
    inline static cEntityData* de_Camel_Mount = nullptr;                   // 394
    // The last id, which makes the table 396 rows long. The next free id is 396, and adding a row
    // there is the one place that leaves all existing ids alone.
    inline static cEntityData* de_Camel_Mount_Black = nullptr;             // 395
};
