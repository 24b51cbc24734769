/*
 * Counts enemy deaths down to a random mini-boss and turns an existing placeholder into it. When
 * the countdown runs out, a pending flag and a random fraction are stored and a spawn is requested
 * at once. The flag stays set until a promoted placeholder's death is reported, which also draws
 * the next countdown. All state is static, so one countdown serves the whole game and goes through
 * the save as a single block.
 */
#include "entities/cRandomMiniBoss.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cRandomMiniBoss::resetToEmpty_ForNewGame() {
    // A countdown of 0 or 1 has the same effect: the first counted kill brings it below 1.
    mCountdownToSpawningMiniboss = cGameSettings::MODE_ROGUELIKE ? cUtil::randomInt(0, 20) : cUtil::randomInt(70, 150);
    mGeneratedMiniBoss_Active = false;
    mGeneratedMiniBoss_PlaceholderIndex = -1;
}

void cRandomMiniBoss::resetCounter() {
    mCountdownToSpawningMiniboss = cGameSettings::MODE_ROGUELIKE ? cUtil::randomInt(20, 50) : cUtil::randomInt(70, 150);
}

void cRandomMiniBoss::notify_EnemyKilled(cEntity* deadEntity, cEntity* killerEntity) {
    // A mini-boss's own death ends here, so it does not also count towards the next one.
    if (deadEntity && deadEntity->mLinkedPlaceholder && deadEntity->mLinkedPlaceholder->mIsRandomMiniBoss) {
        cRandomSpecialItemDrop::spawn_Request(deadEntity, killerEntity);
        resetCounter();
        mGeneratedMiniBoss_Active = false;
        return;
    }
    // While one is pending or alive, kills do not count.
    if (mGeneratedMiniBoss_Active) return;
    --mCountdownToSpawningMiniboss;
    // With this cheat on, the first counted kill triggers the spawn.
    if (cGameSettings::CHEAT_IMMORTAL) mCountdownToSpawningMiniboss = 0;
    if (mCountdownToSpawningMiniboss < 1) {
        mGeneratedMiniBoss_Active = true;
        // Despite its name this holds a fraction of the placeholder list, not an index, so it can
        // be applied to a map with a list of another length.
        mGeneratedMiniBoss_PlaceholderIndex = cUtil::randomFloat(0, 1);
        spawn_MiniBoss_Request();
    }
}

void cRandomMiniBoss::spawn_MiniBoss_Request() {
    const int count = cEntityPlaceholder::mStaticArrayTotal;
    // An empty list returns early, which also keeps the clamp below from getting an upper bound of
    // -1.
    if (count < MINIMUM_ENTITY_ON_MAP_SIZE || !mGeneratedMiniBoss_Active) return;
    auto at = [](int i) { return cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)]; };
    // A fraction of 0.5 with 40 placeholders gives index 20; 1.0 would give 40, one past the end,
    // and is clamped to 39. The -1 that stands for none ends up at 0.
    const int first =
        std::clamp(static_cast<int>(mGeneratedMiniBoss_PlaceholderIndex * static_cast<float>(count)), 0, count - 1);
    cEntityPlaceholder* candidate = at(first);
    if (!isPlaceholderValidCandidateForMiniBoss(candidate)) {
        candidate = nullptr;
        for (int i = 0; i < RANDOM_CANDIDATE_TRIES && !candidate; ++i) {
            cEntityPlaceholder* p = at(cUtil::randomInt(0, count));
            if (isPlaceholderValidCandidateForMiniBoss(p)) candidate = p;
        }
        // Still pending: the next map load tries again.
        if (!candidate) return;
    }
    spawn_MiniBoss_PromoteEntityPlaceholder(candidate);
}

bool cRandomMiniBoss::isPlaceholderValidCandidateForMiniBoss(const cEntityPlaceholder* p) {
    // Summons, characters and placeholders already linked to an entity are refused.
    if (!p || p->mSummon_IsASummon || !p->mLegitimateKill || p->mCharacterData || p->mLinkedEntity) return false;
    if (p->mCurrentState != cEntityPlaceholder::STATE_ALIVE) return false;
    const cEntityData* d = p->mEntityData;
    if (!d) return false;
    if (d->mAIType != cAIManager::AITYPE_ENEMY_GENERIC && d->mAIType != cAIManager::AITYPE_ENEMY_RANGED) return false;
    // Enemies left out of the hunting journal or with a capture defence of 0 do not qualify
    // either.
    return d->mHuntingJournal_IncludedInHuntingJournal && d->mCreature_CaptureDefence != 0;
}

void cRandomMiniBoss::spawn_MiniBoss_PromoteEntityPlaceholder(cEntityPlaceholder* p) {
    if (!p) return;
    cUtil::log("MiniBoss spawned! Location= " + cTextCol::gold(p->mMapPosition.toString()));
    p->mIsRandomMiniBoss = true;
    p->mCurrentHP = cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(p);
}

void cRandomMiniBoss::toSaveString(pf::BinaryWriter& w) {
    // The order and widths must match the parser: 4 + 1 + 4 = 9 bytes.
    w.writeInt32(mCountdownToSpawningMiniboss);
    w.writeBool(mGeneratedMiniBoss_Active);
    w.writeFloat(mGeneratedMiniBoss_PlaceholderIndex);
}

bool cRandomMiniBoss::parseFromSaveString_(pf::BinaryReader& r) {
    try {
        const int32_t countdown = r.readInt32();
        // Read as a raw byte so that values above 1 can be told apart and refused below.
        const uint8_t activeByte = r.readUInt8();
        const float fraction = r.readFloat();
        // A flag other than 0 or 1, or a fraction that is neither "none" nor within the list, is a damaged block:
        // a fraction like NaN would otherwise pick a placeholder outside the list.
        const bool fractionOk = fraction == -1.0f || (fraction >= 0.0f && fraction <= 1.0f);
        if (activeByte > 1 || !fractionOk) throw std::runtime_error("damaged block");
        const bool active = activeByte == 1;
        // The members are assigned only after all three values are read and checked.
        mCountdownToSpawningMiniboss = countdown;
        mGeneratedMiniBoss_Active = active;
        mGeneratedMiniBoss_PlaceholderIndex = fraction;
        return true;
    } catch (const std::exception&) {
        // The save reader fails the whole load on this line; the state loaded so far stays as it was.
        cUtil::log("cRandomMiniBoss failed to parse");
        return false;
    }
}

void cRandomMiniBoss::resetAllForTest() {
    // A fixed value instead of a random draw, equal to the member's initial value in the class.
    mCountdownToSpawningMiniboss = 40;
    mGeneratedMiniBoss_Active = false;
    mGeneratedMiniBoss_PlaceholderIndex = -1;
}
