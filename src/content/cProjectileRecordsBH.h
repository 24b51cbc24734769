#pragma once

#include <memory>

#include "combat/cProjectile.h"

class cSpineHelper_TrackAnimContainer;

// The template records that several stretches of the projectile table share: the spell families that the player's
// abilities and the non-player schools both cast, and the kobold arrow of the guard and kobold archers. Made once
// at the start of each table load, so every stretch takes the very same record.
class cProjectileRecordsBH {
public:
    cProjectile_GamePrefab fireBall, fireCircle, iceBall, iceStorm, earthRock, earthQuake, darkSpite, darkVoid,
        lightBanish, lightPillar, poisonShard, diseaseBurst, partyHeal, partyRegen, koboldArrow;
    // The looped idle clip on the second track that every spell playing it shares.
    std::shared_ptr<cSpineHelper_TrackAnimContainer> subIdle;

    cProjectileRecordsBH();
};
