#pragma once

#include <cassert>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/cMapObjectData.h"

#include "core/cSpriteBank.h"
#include "core/cUniquePrefabData.h"

class cAudioCollection_MapObject;
namespace pf {
class Atlas;
struct Sprite;
} // namespace pf

// The engine layer's table of map object types. A type's number is its position in registration
// order; map files store placed objects by that number. The game layer (DBMapObjectBH) builds the rows.
class DBMapObject {
public:
    static constexpr int32_t BASETYPE_GENERIC = 0;
    static constexpr int32_t BASETYPE_AUTODOOR = 1;
    static constexpr int32_t BASETYPE_WINDOW = 2;
    static constexpr int32_t BASETYPE_SWITCH = 3;
    static constexpr int32_t BASETYPE_LADDER_U = 4;
    static constexpr int32_t BASETYPE_LADDER_D = 5;
    static constexpr int32_t BASETYPE_CHEST = 6;
    static constexpr int32_t BASETYPE_SPAWN = 7;
    static constexpr int32_t BASETYPE_BREAKABLE = 8;
    static constexpr int32_t BASETYPE_BREAKABLE_MINECARTONLY = 9;
    static constexpr int32_t BASETYPE_GATE = 10;
    static constexpr int32_t BASETYPE_TREE = 17;
    static constexpr int32_t BASETYPE_SHOP = 18;
    static constexpr int32_t BASETYPE_BED = 19;
    static constexpr int32_t BASETYPE_WALLCRACK = 20;
    static constexpr int32_t BASETYPE_SWITCH_PRESSURE = 21;
    static constexpr int32_t BASETYPE_PORTAL = 22;
    static constexpr int32_t BASETYPE_ORB = 23;
    static constexpr int32_t BASETYPE_FASTTRAVEL = 24;
    static constexpr int32_t BASETYPE_TRAP = 25;
    static constexpr int32_t BASETYPE_SIGN = 27;
    static constexpr int32_t BASETYPE_COOKER = 28;
    static constexpr int32_t BASETYPE_DIALOGUE = 29;
    static constexpr int32_t BASETYPE_PIMSEL_UFOPLATFORM = 30;
    static constexpr int32_t BASETYPE_HEALTHPICKUP = 31;
    static constexpr int32_t BASETYPE_SWITCH_LEVELTEMPORARY = 32;
    static constexpr int32_t BASETYPE_GATE_LEVELTEMPORARY = 33;
    static constexpr int32_t BASETYPE_PORTAL_PERSONAL = 34;
    static constexpr int32_t BASETYPE_LADDER_FLAG_MAPBASED = 35;
    static constexpr int32_t BASETYPE_POIDISCOVER_INVISIBLE = 36;
    static constexpr int32_t BASETYPE_ALCHEMYBENCH = 37;
    static constexpr int32_t BASETYPE_SMELTING = 38;
    static constexpr int32_t BASETYPE_WEAPONSMITH = 39;
    static constexpr int32_t BASETYPE_ARMOURSMITH = 40;
    static constexpr int32_t BASETYPE_JEWELCRAFT = 41;
    static constexpr int32_t BASETYPE_MAGICWEAVING = 42;
    static constexpr int32_t BASETYPE_ABILITYCOIN = 43;
    static constexpr int32_t BASETYPE_COLOREDLIGHT_SPECIAL = 44;
    static constexpr int32_t BASETYPE_EVENT_TRIGGER = 45;
    static constexpr int32_t BASETYPE_MINECARTMOUNT = 46;
    static constexpr int32_t BASETYPE_APPEARANCECHANGE = 47;
    static constexpr int32_t MAX_BASETYPES = 48;

    static constexpr int32_t SUBTYPE_SPAWN_NORMAL = 1;
    static constexpr int32_t SUBTYPE_SPAWN_GOLD = 2;
    static constexpr int32_t SUBTYPE_SPAWN_DARK = 3;
    static constexpr int32_t SUBTYPE_TRAP_WALLSLAMMER = 4;
    static constexpr int32_t SUBTYPE_TRAP_CIELINGAXE = 5;
    static constexpr int32_t SUBTYPE_TRAP_ROTATINGSPINNERS = 11;
    static constexpr int32_t SUBTYPE_TRAP_ROTATINGSWITCH = 12;
    static constexpr int32_t SUBTYPE_TRAP_ROTATINGSHOOT = 13;
    static constexpr int32_t SUBTYPE_TRAP_SPIKES = 14;
    static constexpr int32_t SUBTYPE_TRAP_SPIKES_SWITCHABLE = 15;
    static constexpr int32_t SUBTYPE_TRAP_SHOOTVIACODE_U = 16;
    static constexpr int32_t SUBTYPE_TRAP_SHOOTVIACODE_D = 17;
    static constexpr int32_t SUBTYPE_TRAP_SHOOTVIACODE_L = 18;
    static constexpr int32_t SUBTYPE_TRAP_SHOOTVIACODE_R = 19;
    static constexpr int32_t SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY = 25;

    static constexpr int32_t FLAGTYPE_ORB_ATTRIBUTE = 0;
    static constexpr int32_t FLAGTYPE_ORB_EXPERIENCE = 1;
    static constexpr int32_t FLAGTYPE_ORB_SKILLEXPERIENCE = 2;
    static constexpr int32_t FLAGTYPE_ORB_STATUSBUFF = 3;

    static constexpr uint8_t FLIPTYPE_ORIGINAL_ONLY = 0;
    static constexpr uint8_t FLIPTYPE_RANDOM = 1;
    static constexpr uint8_t FLIPTYPE_LOAD_FROM_FILE = 2;
    static constexpr uint8_t FLIPTYPE_FLIPPED = 3;

    static constexpr int32_t VISIBLEBLOCKTYPE_NONE = 0;
    static constexpr int32_t VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0 = 1;
    static constexpr int32_t VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_1 = 2;
    static constexpr int32_t VISIBLEBLOCKTYPE_WINDOW = 3;

    DBMapObject() = default;
    virtual ~DBMapObject() = default;
    virtual void loadDatabase() {}

    // Optional pre-baked sprite bank of the scene; when set and enabled it replaces the atlas scan.
    cSpriteBank* mSpriteBank = nullptr;
    bool mSpriteBank_Enabled = true;

    inline static std::array<bool, MAX_BASETYPES> mBaseTypesRequireUpdate{};
    inline static std::vector<std::unique_ptr<cMapObjectData>> mData;
    // The capacity the game layer declares for the table; rows are appended up to it.
    inline static int32_t mArraySize = 0;
    inline static cMapObjectData* mDefaultFastTravel = nullptr;
    inline static cMapObjectData* mDefaultPortalPersonal = nullptr;
    inline static cMapObjectData* mDefaultPOIInvisibleDiscovery = nullptr;
    inline static int32_t mTotal = 0;
    inline static DBMapObject* mInstance = nullptr;
    static constexpr int SPRITESFORLOADING_CAPACITY = 60;
    // Scratch of the sprite scan: the last slot holds the lookup that found nothing.
    inline static std::array<pf::Sprite*, SPRITESFORLOADING_CAPACITY> mSpritesForLoading{};
    inline static int32_t mSpriteVariations = 0;
    // One pool of live objects per distinct template, in the order rows first named them; entry 0 is the default.
    inline static std::vector<cUniquePrefabData*> mUniquePrefabData;
    inline static int32_t mUniquePrefabData_Total = 0;
    inline static int32_t mUniquePrefabData_DefaultSize = 10;
    // The default template keeps a larger pool: every row without a template of its own shares it.
    static constexpr int UNIQUEPREFAB_DEFAULTPOOLSIZE = 50;
    inline static cAudioCollection_MapObject* mDefaultAudioCollection = nullptr;
    inline static int32_t mSpriteBank_CurrentIndex = 0;

    // Allocates the type array and the template entries once and makes the default template entry 0;
    // a second call changes nothing.
    static void setArraySize(int sizeIn, int unqiuePrefabDataSizeIn, std::string_view defaultPrefabIn);
    // The entry of a template (by resource name; "" is the template that could not be loaded), made on first use
    // with a pool of arraySizeInIfNew; an existing entry keeps its first pool size.
    static cUniquePrefabData* uniquePrefab_ResolveFromPrefab(std::string_view prefabIn, int arraySizeInIfNew);
    // Registers a type at the next number and writes it into refIn (the game layer's named field).
    // An empty uniquePrefabIn gives the default template (entry 0).
    static void cr(cMapObjectData*& refIn, std::vector<cItemDrop> dropDataIn, int baseTypeIn,
                   std::string_view spriteNameIn, std::string_view uniquePrefabIn, bool isInteractiveIn,
                   bool hasFlagInfo, bool isFloorObject, float zOffsetIn, int visibleBlockTypeIn, float thpIn,
                   float miscDirectionIn, float combat_AttackMultIn, cAudioCollection_MapObject* audioCollectionIn,
                   std::string_view uniquePrefabSkinNameIn, std::string_view userVisibleName,
                   float placementOffsetWhenLoadX, float placementOffsetWhenLoadY, float customInteractionOffsetX,
                   float customInteractionOffsetY, int subTypeIn, bool loadSpriteData_EvenIfSpineBased,
                   uint8_t flipTypeIn);
    // An index the caller knows is valid (a row it registered); anything else is a programming error.
    static cMapObjectData* get(int indexIn) {
        assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
        return mData[static_cast<size_t>(indexIn)].get();
    }
    // Null for a negative index or one past the registered rows (map files and saves are outside input).
    static cMapObjectData* getSafe(int indexIn);
    static cMapObjectData* getFromName(std::string_view nameIn);
    // The variations of a base name in an atlas, or empty when variation 000 is missing.
    static std::vector<pf::Sprite*> resolveSprites_External(const pf::Atlas* spriteAtlasIn,
                                                            std::string_view filenameIn);

    // Drops every row and template entry; tests rebuild the table between cases.
    static void resetAllForTest();

private:
    // The sprite scan into mSpritesForLoading; returns the number of variations found.
    static int scanSprites(const pf::Atlas* atlasIn, std::string_view baseNameIn);
    inline static std::vector<std::unique_ptr<cUniquePrefabData>> mOwnedPrefabData;
    inline static int32_t mUniquePrefabData_Capacity = 0;
};
