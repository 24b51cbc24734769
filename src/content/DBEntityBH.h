#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ambience/cAudioCollection_Entity.h"
#include "entities/DBEntity.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"

class cSpineHelper_ManualSkin;

// This game's body table, in creation order (map files name creatures by it). The first rows are
// here; the rest of the creatures, humans and bosses follow in order with the creature content.
class DBEntityBH : public DBEntity {
public:
    static constexpr int AITYPE_ENEMY_GENERIC = 100;
    static constexpr int AITYPE_WILDLIFE_BIRD = 400;
    static constexpr int AITYPE_WILDLIFE_DOG = 401;
    static constexpr int AITYPE_ENEMY_WATERBASED = 102;
    static constexpr int AITYPE_NPC_GENERIC = 300;
    static constexpr int AITYPE_NPC_STANDSTILL_TELEPORTBACK = 302;
    static constexpr int AITYPE_NPC_GENERIC_GUARD = 305;
    // Spell school codes of the rows so far (the projectile table owns the full list).
    static constexpr int SPELLS_NONE = 0;
    static constexpr int SPELLS_GENERIC_LOWLEVEL = 2;
    static constexpr int SPELLS_MEGA = 22;

    // The player's hair skins (by hair type) and skin-colour skins (by colour index); empty until
    // the player rig has them.
    inline static std::vector<cSpineHelper_ManualSkin*> mPlayerHair;
    inline static std::vector<cSpineHelper_ManualSkin*> mPlayerSkinColors;
    // The bare-skin slots of the human rig the skin colour tints: the head and both arms.
    inline static cSpineHelper_ManualSkin_EfficientSlot mSkinSlotHead{"head"};
    inline static cSpineHelper_ManualSkin_EfficientSlot mSkinSlotArmB{"armB"};
    inline static cSpineHelper_ManualSkin_EfficientSlot mSkinSlotArmF{"armF"};
    // The skin-colour skins themselves, one per palette entry, made once.
    inline static std::vector<std::unique_ptr<cSpineHelper_ManualSkin>> mOwnedSkinColors;
    // Bodies that trap objects and trap items summon; the creature content fills them (none until then, and a
    // summon of none is not asked for). LATER(content)
    inline static cEntityData* de_Spider_L = nullptr;
    inline static cEntityData* de_Spider_Dark = nullptr;
    inline static cEntityData* de_Spirit_Lord = nullptr;
    inline static cEntityData* de_Crab_Horned = nullptr;
    inline static cEntityData* de_Fungus = nullptr;
    inline static cEntityData* de_Bat_L = nullptr;
    inline static cEntityData* de_Goblin_Scout = nullptr;
    inline static cEntityData* de_Metler_Fire = nullptr;
    inline static cEntityData* de_Crab_Desert = nullptr;
    inline static cEntityData* de_Curfian_Summoner = nullptr;
    inline static cEntityData* de_Goblin_Warrior = nullptr;
    inline static cEntityData* de_Kobold_Bandit = nullptr;
    inline static cEntityData* de_Naiad_Ice = nullptr;
    inline static cEntityData* de_Serphini_Dark = nullptr;
    inline static cEntityData* de_Orijaw_Snapper = nullptr;
    inline static cEntityData* de_Spirit_Fire = nullptr;
    inline static cEntityData* de_Spirit_Ice = nullptr;
    inline static cEntityData* de_Hellhound = nullptr;
    inline static cEntityData* de_Undead_TowerKnight = nullptr;
    inline static cEntityData* de_Wraith = nullptr;

    DBEntityBH();
    ~DBEntityBH() override;
    void loadDatabase() override;
    // The skin colour of that index (clamped to the palette; below 0: none) on a character's skeleton, and the
    // player's own chosen colour on a player character's.
    void applySkinColor_NPC(cEntity* entityIn, int skinColIndexIn) override;
    void applySkinColor_Player(cEntity* entityIn) override;

    // Row builder of creatures, animals and player bodies. A template name of "same" continues the
    // current template run: the rows share its template and pool and are told apart by their skin
    // numbers. The attack set, skeleton tracks and manual skins join the arguments as their tables
    // arrive.
    static cEntityData* crEntity(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                 float movementSpeedMultIn, bool includeInHuntingJournal, int spellTypeIn,
                                 float spellRateIn, std::string_view entityGUISpriteNameIn, int levelIn,
                                 float captureDefenceIn, float projectileChanceMultIn, int aiTypeIn, float leapChanceIn,
                                 bool autoSetSkinInfo, int skinIndexOverrideIn, bool dontDoSkin);
    // The named rows point into the engine table's rows: a test that empties that table lets go of them here too,
    // so a later table built from them (the characters' bodies) never reads a freed row.
    static void resetAllForTest();
    // Modifiers of the row made last.
    static void rogue(int rogueLevelIn);
    // The human bodies, after the animals.
    static void loadDatabase_Humans();
    // The stand-in casters of the three spell schools the town's fields show, after the people.
    static void loadDatabase_StandInCasters();
    // The two riding camels, after the casters.
    static void loadDatabase_StandInCamels();
    // The camels' object template (a skeleton of its own with the mount side on it).
    static constexpr const char* TEMPLATE_CAMEL = "camel_Mount";
    inline static cEntityData* de_Camel_Mount = nullptr;
    // The second player's camel: the same body in the black skin.
    inline static cEntityData* de_Camel_Mount_Black = nullptr;
    // The world map's spirits and the end-game ghost every character but the Sire of Death takes, after the camels.
    static void loadDatabase_StandInSpirits();
    inline static cEntityData* de_Ghost_Vazi = nullptr;
    inline static cEntityData* de_GhostlySpirit = nullptr;

    inline static cEntityData* mCurrentEntity = nullptr;
    // Every named row field crEntity filled, for the reset.
    inline static std::vector<cEntityData**> mNamedRows;
    // When set, the sounds given to the rows built now in place of the table's default.
    inline static cAudioCollection_Entity* mCurrentAudioCollection = nullptr;
    // The seven body sound collections, made once by the load: the default, the players' and one for
    // each hit group.
    inline static std::vector<std::unique_ptr<cAudioCollection_Entity>> mAudioCollections;
    inline static cFactionData* mCurrentFaction = nullptr;
    inline static bool mDoingBosses = false;
    inline static std::string mPreviouslyUsed_Prefab;
    inline static cUniquePrefabData* mPreviouslyUsed_UniquePrefabData = nullptr;
    inline static int mPreviouslyUsed_SkinIndex = 0;
    inline static cEntityData* mPreviouslyUsed_EntityData = nullptr;

    inline static cEntityData* de_Player_0 = nullptr;
    inline static cEntityData* de_Player_1 = nullptr;
    inline static cEntityData* de_Player_2 = nullptr;
    inline static cEntityData* de_Player_3 = nullptr;
    inline static cEntityData* de_Player_4 = nullptr;
    inline static cEntityData* de_Player_5 = nullptr;
    inline static cEntityData* de_Player_6 = nullptr;
    inline static cEntityData* de_Player_7 = nullptr;
    inline static cEntityData* de_Dog_1 = nullptr;
    inline static cEntityData* de_Dog_2 = nullptr;
    inline static cEntityData* de_Dog_3 = nullptr;
    inline static cEntityData* de_Dog_4 = nullptr;
    inline static cEntityData* de_Cat_1 = nullptr;
    inline static cEntityData* de_Cat_2 = nullptr;
    inline static cEntityData* de_Cat_3 = nullptr;
    inline static cEntityData* de_Cat_4 = nullptr;
    inline static cEntityData* de_Pibble_1 = nullptr;
    inline static cEntityData* de_Pibble_2 = nullptr;
    inline static cEntityData* de_Pibble_3 = nullptr;
    inline static cEntityData* de_Pibble_4 = nullptr;
    inline static cEntityData* de_Loviebun = nullptr;
    inline static cEntityData* de_Bird_Garden_1 = nullptr;
    inline static cEntityData* de_Bird_Garden_2 = nullptr;
    inline static cEntityData* de_Bird_Garden_3 = nullptr;
    inline static cEntityData* de_Bird_Garden_4 = nullptr;
    inline static cEntityData* de_Bird_Garden_5 = nullptr;
    inline static cEntityData* de_Bird_Raven = nullptr;
    inline static cEntityData* de_Rat_S = nullptr;
    inline static cEntityData* de_Rat_S_Dark = nullptr;
    inline static cEntityData* de_Rat_L = nullptr;
    inline static cEntityData* de_Rat_Decayed = nullptr;
    inline static cEntityData* de_Rat_Golden = nullptr;
    // The human bodies of the named characters, from id 32; the other people follow with the character content.
    inline static cEntityData* de_Human_Village = nullptr;
    inline static cEntityData* de_Human_Village_Guard = nullptr;
    inline static cEntityData* de_Human_CreatureManager = nullptr;
    inline static cEntityData* de_Human_PubStaff = nullptr;
    inline static cEntityData* de_Human_Cook = nullptr;
    inline static cEntityData* de_Human_MagicWeaver = nullptr;
    inline static cEntityData* de_Grintel_Banker = nullptr;
    // LATER(content): the archer and the worm bodies.
    inline static cEntityData* de_Curfian_Archer = nullptr;
    inline static cEntityData* de_Felworm = nullptr;
    // The four boss families: each family's body rows lie between its first and last named row.
    // LATER(content): the boss bodies come with the boss creature rows; until then no row is in a family.
    inline static cEntityData* de_Bane_Fire = nullptr;
    inline static cEntityData* de_Bane_Mega = nullptr;
    inline static cEntityData* de_Dragon_Fire = nullptr;
    inline static cEntityData* de_Dragon_Golden = nullptr;
    inline static cEntityData* de_Valchist = nullptr;
    inline static cEntityData* de_Valchist_King = nullptr;
};
