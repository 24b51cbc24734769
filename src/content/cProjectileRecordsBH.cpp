/*
 * Fills the shared projectile templates in one constructor, pairing each prefab with its sounds,
 * and makes the one idle clip object that spells hold through a shared pointer.
 */
#include "content/cProjectileRecordsBH.h"

#include "ambience/cAudioSFXBH.h"
#include "content/DBProjectileBH.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"

namespace {
using P = DBProjectileBH;
using S = cAudioSFXBH;
} // namespace

// The second argument is the sound of the cast and the third an idle sound. Only the six area
// spells, such as fireCircle and diseaseBurst, have an idle sound; the other nine pass null.
// partyHeal and partyRegen share one sound and differ only in their prefab. Prefab names are plain
// strings that the compiler cannot check, and the poison shard's is the one with an underscore. In
// subIdle, 1 is the second track because tracks count from 0.
cProjectileRecordsBH::cProjectileRecordsBH()
    : fireBall(P::pre("projectileFireBall"), S::sProj_Spell_FireBall, nullptr),
      fireCircle(P::pre("projectileFireCircle"), S::sProj_Spell_FireCircle_Create, S::sProj_Spell_FireCircle_Idle),
      iceBall(P::pre("projectileIceBall"), S::sProj_Spell_IceBall, nullptr),
      iceStorm(P::pre("projectileIceStorm"), S::sProj_Spell_IceCircle_Create, S::sProj_Spell_IceCircle_Idle),
      earthRock(P::pre("projectileEarthRock"), S::sProj_Spell_EarthBall, nullptr),
      earthQuake(P::pre("projectileEarthQuake"), S::sProj_Spell_EarthCircle_Create, S::sProj_Spell_EarthCircle_Idle),
      darkSpite(P::pre("projectileDarkSpite"), S::sProj_Spell_DarkBall, nullptr),
      darkVoid(P::pre("projectileDarkVoid"), S::sProj_Spell_DarkCircle_Create, S::sProj_Spell_DarkCircle_Idle),
      lightBanish(P::pre("projectileLightBanish"), S::sProj_Spell_LightBall, nullptr),
      lightPillar(P::pre("projectileLightPillar"), S::sProj_Spell_LightCircle_Create, S::sProj_Spell_LightCircle_Idle),
      poisonShard(P::pre("projectilePoison_Shard"), S::sProj_Spell_PoisonBall, nullptr),
      diseaseBurst(P::pre("projectileDiseaseBurst"), S::sProj_Spell_PoisonCircle_Create,
                   S::sProj_Spell_PoisonCircle_Idle),
      partyHeal(P::pre("projectilePartyHeal"), S::sProj_Spell_Heal, nullptr),
      partyRegen(P::pre("projectilePartyRegen"), S::sProj_Spell_Heal, nullptr),
      koboldArrow(P::pre("projectileKoboldArrow"), S::sProj_Bow, nullptr),
      subIdle(std::make_shared<cSpineHelper_TrackAnimContainer>("sub_Idle", true, 1)) {}
