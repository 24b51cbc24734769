#pragma once

#include <cstdint>
#include <vector>

class cBuff;
class cElementData;
class cEntity;
class cEntityData;
class cItem;
class cItemData;
class cPlayerData;

// The equipment kinds of one special-drop family, in the order the item table added them (rising
// equipment level).
class cRandomSpecialItemDrop_ItemDataGroup {
public:
    int32_t mItemDataArray_Total = 0;
    std::vector<cItemData*> mItemDataArray;

    explicit cRandomSpecialItemDrop_ItemDataGroup(int32_t arraySizeIn = 10) : mItemDataArray(arraySizeIn, nullptr) {}
    // Appends, growing the array by 10 entries when full.
    void addItem(cItemData* itemDataIn);
};

// Special items: equipment with one to three generated unique buffs, dropped by killed random mini-bosses,
// given to chest contents at load time and made for roguelike chests. Every draw goes through the engine's
// seeded generator in a fixed order, so seeded chest contents come out the same in every run.
class cRandomSpecialItemDrop {
public:
    cRandomSpecialItemDrop() = delete;
    // Copies of the mini-boss counters of the entities; nothing here reads them.
    static constexpr int MINIMUM_ENTITY_ON_MAP_SIZE = 1;
    inline static int mCountdownToSpawningMiniboss = 100;
    inline static bool mGeneratedMiniBoss_Active = false;
    inline static int mGeneratedMiniBoss_PlaceholderIndex = -1;

    // Drops a special item where a mini-boss died; false (with a red log line) when no kind resolves or
    // the spawn fails.
    static bool spawn_Request(cEntity* deadEntity, cEntity* killerEntity);
    // The kind a creature of that body would drop and, in levelTemp, the buff base level; nothing spawns.
    static cItemData* spawn_Request_FakeRogue_ItemData(cEntityData* deadEntity, cEntity* killerEntity,
                                                       int32_t& levelTemp);
    // Replaces the item's unique buffs with one to three new ones of distinct types.
    static void giveItemBuffs_ReplacesAll(cItem* itemIn, const cItemData* itemData, int32_t baseLevelIn_Max310,
                                          bool doMakeAwesomeCheck, const cElementData* elementOverrideIn,
                                          float awesomeCheckMult);
    // The killer's own player data, else its party leader's, else none.
    static cPlayerData* spawn_Request_ResolveSourcePlayerFromKiller(cEntity* killerIn);
    static cItemData* spawn_Request_ResolveItemDataFromDeadEntity(const cEntityData* deadIn, int32_t levelNotRead);
    static cBuff spawn_Request_GenerateBuff(const cElementData* elementOverrideIn, const cItemData* itemDataIn,
                                            int32_t levelNotRead, float buff_Level_MaxVal5);
    // The body level plus 0.6 of the source player's level, truncated.
    static int32_t calcBaseLevel(const cEntityData* deadIn, const cPlayerData* sourceIn);
};
