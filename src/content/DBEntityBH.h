#pragma once
#include "entities/DBEntity.h"

// This game's body table, in creation order (map files name creatures by it). The first rows are
// here; the rest of the creatures, humans and bosses follow in order with the creature content.
class DBEntityBH : public DBEntity {
public:
    static constexpr int AITYPE_ENEMY_GENERIC = 100;
    static constexpr int AITYPE_WILDLIFE_BIRD = 400;
    static constexpr int AITYPE_WILDLIFE_DOG = 401;

    DBEntityBH();
    ~DBEntityBH() override;
    void loadDatabase() override;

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
};
