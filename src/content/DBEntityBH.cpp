#include "content/DBEntityBH.h"

#include "core/cUtil.h"
#include <string>

DBEntityBH::DBEntityBH() {
    mInstance = this;
}

DBEntityBH::~DBEntityBH() {
    if (mInstance == this) mInstance = nullptr;
}

void DBEntityBH::loadDatabase() {
    setArraySize(421, 170);
    constexpr int G = BASETYPE_GROUNDBASED;
    cEntityData** players[] = {&de_Player_0, &de_Player_1, &de_Player_2, &de_Player_3,
                               &de_Player_4, &de_Player_5, &de_Player_6, &de_Player_7};
    for (cEntityData** p : players)
        cr(*p, false, "", 1.0f, 1, G, AITYPE_ENEMY_GENERIC, "", "entityPlayer", "", false);

    struct Tame {
        cEntityData** ref;
        float speed;
        int level, ai;
        const char* prefab;
        const char* skin;
    };
    const Tame tame[] = {
        {&de_Dog_1, 0.9f, 2, AITYPE_WILDLIFE_DOG, "dog", "0"},
        {&de_Dog_2, 0.8f, 2, AITYPE_WILDLIFE_DOG, "dog", "1"},
        {&de_Dog_3, 0.85f, 2, AITYPE_WILDLIFE_DOG, "dog", "2"},
        {&de_Dog_4, 0.92f, 2, AITYPE_WILDLIFE_DOG, "dog", "3"},
        {&de_Cat_1, 0.9f, 3, AITYPE_WILDLIFE_DOG, "cat", "0"},
        {&de_Cat_2, 0.85f, 3, AITYPE_WILDLIFE_DOG, "cat", "1"},
        {&de_Cat_3, 0.94f, 3, AITYPE_WILDLIFE_DOG, "cat", "2"},
        {&de_Cat_4, 0.89f, 3, AITYPE_WILDLIFE_DOG, "cat", "3"},
        {&de_Pibble_1, 0.9f, 3, AITYPE_WILDLIFE_DOG, "pibble", "0"},
        {&de_Pibble_2, 0.9f, 3, AITYPE_WILDLIFE_DOG, "pibble", "1"},
        {&de_Pibble_3, 0.9f, 3, AITYPE_WILDLIFE_DOG, "pibble", "2"},
        {&de_Pibble_4, 0.9f, 3, AITYPE_WILDLIFE_DOG, "pibble", "3"},
        {&de_Loviebun, 0.9f, 5, AITYPE_ENEMY_GENERIC, "loviebun", ""},
        {&de_Bird_Garden_1, 2, 1, AITYPE_WILDLIFE_BIRD, "birdGarden", "0"},
        {&de_Bird_Garden_2, 2, 1, AITYPE_WILDLIFE_BIRD, "birdGarden", "1"},
        {&de_Bird_Garden_3, 2, 1, AITYPE_WILDLIFE_BIRD, "birdGarden", "2"},
        {&de_Bird_Garden_4, 2, 1, AITYPE_WILDLIFE_BIRD, "birdGarden", "3"},
        {&de_Bird_Garden_5, 2, 1, AITYPE_WILDLIFE_BIRD, "birdGarden", "4"},
        {&de_Bird_Raven, 2, 1, AITYPE_WILDLIFE_BIRD, "raven", ""},
    };
    for (const Tame& t : tame)
        cr(*t.ref, false, "", t.speed, t.level, G, t.ai, "", t.prefab, t.skin, false);

    struct Hostile {
        cEntityData** ref;
        int level;
        float speed;
        const char* prefab;
        const char* skin;
    };
    const Hostile hostile[] = {
        {&de_Rat_S, 2, 0.7f, "rat", "0"},        {&de_Rat_S_Dark, 3, 0.75f, "rat", "1"},
        {&de_Rat_L, 4, 0.8f, "ratL", "0"},       {&de_Rat_Decayed, 6, 0.83f, "ratL", "1"},
        {&de_Rat_Golden, 13, 0.9f, "ratL", "2"},
    };
    for (const Hostile& h : hostile)
        cr(*h.ref, false, "", h.speed, h.level, G, AITYPE_ENEMY_GENERIC, "", h.prefab, h.skin, true);

    cUtil::log("Database entity BH loaded! Total=" + std::to_string(mTotal));
}
