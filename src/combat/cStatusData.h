#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/cBuff.h"
#include "platform/Math.h"

class cAction;
class cLanguageContainer;
class cStatusGameObject;
namespace pf {
struct Sprite;
}

// One status row: how long a status lasts, what it does per tick or while it lasts, how it shows, and the
// pool of particle objects every entity with this status shares.
class cStatusData {
public:
    // The row's particle pool starts with this many empty entries and grows by POOL_GROWTH.
    static constexpr int POOL_INITIAL = 5;
    static constexpr int POOL_GROWTH = 10;

    cLanguageContainer* mLanguage = nullptr;
    int32_t mIndexInDatabase = -1;
    int32_t mBaseType = 0;
    float mTick_Duration_Base = 1.0f;
    float mTick_Total_Base = 1.0f;
    std::shared_ptr<cAction> mActionPerTick;
    bool mUseSpellMultFromBuild = true;
    std::vector<cBuff> mBuffs;
    float mStrengthMult_Max = -1.0f;
    pf::Sprite* mGUISprite = nullptr;
    // The particle template's resource path; empty for none.
    std::string mPrefab;
    pf::Vec2 mPrefab_InitialOffset{0, 0};
    bool mIsBeneficial = true;
    bool mIsPermanent_RemovedOnly = false;
    uint8_t mEmissionType = 0;
    // Added to the entity's skeleton alpha while the status runs.
    float mEntityAlphaMod = 0.0f;
    float mMiscValueMax = 10.0f;
    int32_t mMaxParticles = 1;
    int32_t mGameObjectTotal = 0;
    std::vector<cStatusGameObject*> mStatusGameObjectContainer = std::vector<cStatusGameObject*>(POOL_INITIAL);

    // The pool's objects belong to the scene; they stop pointing back at a row that goes.
    ~cStatusData();

    // A particle object of this row that is not in use, made when none is free; none without a template.
    cStatusGameObject* findFreeStatusGameObject();
    // A pooled object the scene destroyed leaves its entry; the next request makes a new one there.
    void notify_GameObjectDestroyed(cStatusGameObject* g);
};
