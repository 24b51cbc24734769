// The attack rows of the weapon bursts and the abilities.
#include "ambience/cAudioSFXBH.h"
#include "combat/cProjectile.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "content/cProjectileRecordsBH.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "rules/cAction.h"

// Builds the attack rows of the weapon bursts, the stun wave, the revive, the element spells, the
// poison and disease spells and the creature party spells, and stores them set by set. Small
// tables hold the numbers that change from tier to tier; local helpers or loops turn each entry
// into one row through crVM3 or crVM3n, add its hit, skin, spin or offset, and hand the finished
// list to setData. List order is tier order, so a row that comes back null is still stored and the
// later tiers keep their index. The template records in rec must be filled before this runs.
void DBProjectileBH::loadDatabase_Abilities(const cProjectileRecordsBH& rec) {
    using E = DBElementBH;
    using St = DBStatusBH;
    using S = cAudioSFXBH;
    // One base type serves all the rows made below, so what sets a spell apart lies in its other
    // arguments and in the setters called afterwards.
    constexpr int R = BASETYPE_ENEMY_RANGED_UNIQUEPREFAB;
    const auto& subIdle = rec.subIdle;
    // The status is an argument, so this helper also gives the stun, the chill, the freeze, the
    // poison and the disease. The fixed true asks for the level-difference test, which the party
    // spells further down switch off in their own helper.
    auto burn = [](const cStatusData* s, float strength, float chance) {
        return cAction::crStatusGive(s, strength, chance, true, nullptr);
    };

    // Weapon bursts: a spinning copy of the weapon, or of the arrow or bolt, carrying the weapon's own hit.
    struct Burst {
        const char* path;
        cAudioClipGroup* sound;
        // The sign sets the direction: tier 2 of the plain burst uses -0.75 and so turns against
        // tiers 1 and 3.
        float spin;
        // Set for the arrow rows, which have no spin, and cleared for the spinning weapon rows; it
        // lands in the argument that the other row tables call faces.
        bool turned;
        float damageMult;
    };
    // Makes one row per entry and keeps the order of the list. Life 1, speed 1.7 and scale 2.3 are
    // the same for both burst sets, so a change there moves all six rows.
    auto bursts = [&](cProjectileData_Container& set, std::initializer_list<Burst> list) {
        std::vector<cProjectileData*> rows;
        for (const Burst& b : list) {
            cProjectileData* r = crVM3(pre(b.path), b.sound, R, true, 1, false, false, false, 1, 1.7f, 2.3f, 0, b.spin,
                                       false, 0, false, false, false, b.turned, "", nullptr, nullptr, false);
            // The setters are chained only on a row that exists; a null is pushed as it is,
            // because leaving it out would shift tier 3 into the slot of tier 2. The teleport
            // setting is cleared so that a delayed copy is not brought back to its source when it
            // becomes ready.
            rows.push_back(
                r ? r->crDamageMult(b.damageMult)->setHoming_TeleportToSourceEntity_IfDelayedAndWhenReady_FALSE()
                  : nullptr);
        }
        set.setData(std::move(rows));
    };
    // The damage factor scales the weapon's own hit, so a hit of 100 gives 50, 60 and 80 over the
    // three tiers before other effects.
    bursts(mScriptedAttack_WeaponBurst,
           {{"projectileWeaponBurst_Tier1", S::sProj_Ability_WeapBurst, 0.5f, false, 0.5f},
            {"projectileWeaponBurst_Tier2", S::sProj_Ability_WeapBurst, -0.75f, false, 0.6f},
            {"projectileWeaponBurst_Tier3", S::sProj_Ability_WeapBurst, 1, false, 0.8f}});
    // Each arrow tier has a factor 0.1 above the plain burst of the same tier: 0.6, 0.7 and 0.9.
    bursts(mScriptedAttack_WeaponBurst_Arrow,
           {{"projectileWeaponBurst_Arrow_Tier1", S::sProj_Ability_ArrowBurst, 0, true, 0.6f},
            {"projectileWeaponBurst_Arrow_Tier2", S::sProj_Ability_ArrowBurst, 0, true, 0.7f},
            {"projectileWeaponBurst_Arrow_Tier3", S::sProj_Ability_ArrowBurst, 0, true, 0.9f}});

    // Stun wave: a ring that grows out from the caster and stuns what it meets.
    {
        const std::string wave = pre("projectileStunWave");
        std::vector<cProjectileData*> rows;
        // Each array is one tier, unpacked as life, growth and stun strength. The f suffixes
        // matter: std::array deduces its element type here, and a bare 2 beside floats would not
        // compile. Tier 3 gives life 0.8, growth 2.3 and stun 3.5 at chance 1, with speed 0
        // throughout.
        for (auto [life, growth, stun] :
             {std::array{0.6f, 2.0f, 0.67f}, std::array{0.7f, 2.15f, 1.2f}, std::array{0.8f, 2.3f, 3.5f}})
            rows.push_back(crVM3(wave, S::sProj_Ability_StunWave_Cast, R, false, 1, false, false, false, life, 0, 1.5f,
                                 growth, 0, true, 0, false, false, false, false, "", nullptr,
                                 burn(St::rMovementSpeed_Stun, stun, 1), false));
        mAbility_StunWave.setData(std::move(rows));
    }
    // Revive: a slow homing light that may touch the fallen; tiers 2 and 3 share the full revive.
    {
        const std::string revive = pre("projectileRevive_Homing");
        // Only speed, scale and the restored share of health differ between the revive rows; life
        // stays at 5 for both.
        auto row = [&](float speed, float scale, float health) {
            cProjectileData* r =
                crVM3(revive, S::sProj_Spell_ReviveCast, R, true, 1, false, false, false, 5, speed, scale, 0, 0, false,
                      0, true, true, false, true, "", nullptr, cAction::crRevive(health, nullptr), false);
            // Without this setting the row could not do its work, since those it is meant for are
            // dead when it arrives.
            return r ? r->setCanHitDeadEntites() : nullptr;
        };
        cProjectileData* half = row(0.3f, 1, 0.5f);
        cProjectileData* full = row(0.6f, 1.6f, 1);
        // Two slots are filled here where the other sets have three, with the half revive at index
        // 0 and the full one at index 1. Code that picks by tier must not count on an index 2.
        mAbility_Revive.setData({half, full});
    }

    // The element spells: each set's rows share one template record made just before them.
    struct Tier {
        // Filled by position, and all six are floats, so two swapped numbers still compile. An
        // attack of 0 marks the spells that never call crHitData.
        float life, speed, scale, strength, chance, attack;
        // Comes last with a default so that a table may leave it out; the fire ball is the one
        // spell that reads it.
        bool follow = true;
    };
    // Calls makeRow once per entry, in list order, and stores whatever comes back, null included.
    // The null check therefore belongs in each makeRow that chains setters.
    auto tiers = [](cProjectileData_Container& set, std::initializer_list<Tier> list, auto&& makeRow) {
        std::vector<cProjectileData*> rows;
        for (const Tier& t : list)
            rows.push_back(makeRow(t));
        set.setData(std::move(rows));
    };
    // Fire ball: a homing bolt that may set its target burning.
    const cProjectile_GamePrefab& fireBall = rec.fireBall;
    // Tier 1 reads as life 1.5, speed 1, scale 0.25, burn strength 0.15 at chance 0.3 and attack
    // 5.5. Its trailing false clears follow, which the two higher tiers leave at true.
    tiers(mAbility_FireBall,
          {{1.5f, 1, 0.25f, 0.15f, 0.3f, 5.5f, false},
           {1.5f, 1.23f, 0.4f, 0.335f, 0.4f, 18},
           {1.5f, 1.5f, 0.65f, 0.5f, 0.5f, 42.5f}},
          [&](const Tier& t) {
              cProjectileData* r = crVM3n(fireBall, R, true, 1, false, true, true, t.life, t.speed, t.scale, 0, 0,
                                          false, 0, true, t.follow, true, true, "", subIdle,
                                          burn(St::rDeplete_HP_Element_Fire_ToEnemy, t.strength, t.chance), false);
              return r ? r->setSpineSkinName("0")->crHitData(E::rFire, t.attack, 0) : nullptr;
          });
    // Fire circle: flames round the caster that burn again every 0.75 s.
    const cProjectile_GamePrefab& fireCircle = rec.fireCircle;
    // Life divided by the 0.75 s repeat gives 2, 4 and 8 intervals for lives of 1.5, 3 and 6, so
    // lengthening a life also adds hits.
    tiers(mAbility_FireCircle,
          {{1.5f, 0, 0.56f, 0.1f, 0.14f, 28}, {3, 0, 0.84f, 0.2f, 0.3f, 46}, {6, 0, 1.1f, 0.34f, 0.5f, 80}},
          [&](const Tier& t) {
              // Speed is a literal 0 here and the flag after the spin is true, as in the stun
              // wave, the other spell centred on its caster.
              cProjectileData* r = crVM3n(fireCircle, R, false, 1, false, false, false, t.life, 0, t.scale, 0, 0, true,
                                          0.75f, false, false, false, false, "", subIdle,
                                          burn(St::rDeplete_HP_Element_Fire_ToEnemy, t.strength, t.chance), false);
              return r ? r->setSpineSkinName("0")->crHitData(E::rFire, t.attack, 0) : nullptr;
          });
    // Ice ball: a tumbling shard that may chill.
    const cProjectile_GamePrefab& iceBall = rec.iceBall;
    tiers(mAbility_IceBall,
          {{3.6f, 0.35f, 0.25f, 0.15f, 0.3f, 8.5f},
           {3.77f, 0.45f, 0.35f, 0.325f, 0.4f, 25},
           {3.9f, 0.64f, 0.48f, 0.5f, 0.5f, 50}},
          [&](const Tier& t) {
              // Spin 1 is the base rate that the randomising call below works from, with 0.7 and
              // 1.3 as its bounds.
              cProjectileData* r = crVM3n(iceBall, R, true, 1, false, true, true, t.life, t.speed, t.scale, 0, 1, false,
                                          0, true, true, true, false, "", nullptr,
                                          burn(St::rDeplete_HP_Element_Ice_ToEnemy, t.strength, t.chance), false);
              return r ? r->crHitData(E::rIce, t.attack, 0)
                             ->setRotationRandomiseOnInit(true, 0.7f, 1.3f)
                             ->setSpriteColor(cColor::mColor_White)
                       : nullptr;
          });
    // Ice storm: a slowly widening field that may freeze, hitting again every 0.45 s.
    const cProjectile_GamePrefab& iceStorm = rec.iceStorm;
    // With a repeat of 0.45 s, a life of 9 spans 20 intervals against 6 full ones for a life of 3.
    // The freeze chance is kept low, at 0.03 to 0.1, because the test can come round so often.
    tiers(mAbility_IceStorm, {{3, 0, 0.5f, 0.14f, 0.03f, 34}, {6, 0, 0.8f, 0.5f, 0.08f, 50}, {9, 0, 1, 1, 0.1f, 100}},
          [&](const Tier& t) {
              cProjectileData* r = crVM3n(iceStorm, R, false, 1, false, false, false, t.life, 0, t.scale, 0.01f, 0,
                                          false, 0.45f, false, false, false, false, "", subIdle,
                                          burn(St::rMovementSpeed_Frozen, t.strength, t.chance), false);
              return r ? r->crHitData(E::rIce, t.attack, 0)
                             ->setAutoSetColliderEnabledOnActive_FALSE()
                             ->setSpineSkinName("0")
                       : nullptr;
          });
    // Earth rock: a heavy rolling stone that keeps going through its target.
    const cProjectile_GamePrefab& earthRock = rec.earthRock;
    // The stone survives its target through two settings together: the ending flags are all false
    // in the call, and the homing rule that ends a row on its real target is cleared afterwards.
    tiers(mAbility_EarthRock,
          {{2.5f, 0.76f, 0.4f, 0.05f, 0.3f, 17.5f},
           {2.5f, 0.8f, 0.8f, 0.15f, 0.4f, 30},
           {2.5f, 0.9f, 1.1f, 0.25f, 0.5f, 70}},
          [&](const Tier& t) {
              cProjectileData* r = crVM3n(earthRock, R, true, 1, false, false, false, t.life, t.speed, t.scale, 0, 1,
                                          false, 0, true, false, true, false, "", nullptr,
                                          burn(St::rDeplete_HP_Element_Earth_ToEnemy, t.strength, t.chance), false);
              return r ? r->crHitData(E::rEarth, t.attack, 0)
                             ->setRotationRandomiseOnInit(true, 0.7f, 1.3f)
                             ->setHoming_DestroyOnRealTargetHit_FALSE()
                       : nullptr;
          });
    // Earthquake: stones that drop where the routine puts them, each showing one of the stone pictures.
    const cProjectile_GamePrefab& earthQuake = rec.earthQuake;
    tiers(mAbility_EarthQuake,
          {{1.2f, 0, 0.4f, 0.4f, 0.3f, 35}, {1.2f, 0, 0.65f, 0.7f, 0.4f, 60}, {1.2f, 0, 0.9f, 1, 0.5f, 140}},
          [&](const Tier& t) {
              cProjectileData* r = crVM3n(earthQuake, R, true, 1, false, false, false, t.life, 0, t.scale, 0, 0, false,
                                          0, false, false, false, false, "", nullptr,
                                          burn(St::rDeplete_HP_Element_Earth_ToEnemy, t.strength, t.chance), false);
              // The routine chooses where each stone falls, so the teleport to the source is
              // cleared here as it is for the bursts; otherwise a delayed stone would leave its
              // spot.
              return r ? r->crHitData(E::rEarth, t.attack, 0)
                             ->setAutoSetColliderEnabledOnActive_FALSE()
                             ->setHoming_TeleportToSourceEntity_IfDelayedAndWhenReady_FALSE()
                       : nullptr;
          });
    // Dark spite: a drifting homing shade that lingers after striking.
    const cProjectile_GamePrefab& darkSpite = rec.darkSpite;
    tiers(mAbility_DarkSpite,
          {{4, 0.26f, 0.4f, 0.4f, 0.3f, 29}, {4.5f, 0.43f, 0.6f, 0.7f, 0.4f, 49}, {5.5f, 0.7f, 0.78f, 1, 0.5f, 78}},
          [&](const Tier& t) {
              cProjectileData* r = crVM3n(darkSpite, R, true, 1, false, false, false, t.life, t.speed, t.scale, 0, 0,
                                          false, 0, true, true, true, false, "", subIdle,
                                          burn(St::rDeplete_HP_Element_Dark_ToEnemy, t.strength, t.chance), false);
              // The offset places the shade between 0.2 and 0.6 across and between 0.14 and 0.45
              // up or down, alike for all tiers. The final false leaves out the check on walls and
              // darkness that the dark void asks for.
              return r ? r->crHitData(E::rDark, t.attack, 0)
                             ->setHoming_DestroyOnRealTargetHit_FALSE()
                             ->setSpawningOffset(0.2f, 0.6f, 0.14f, 0.45f, false)
                             ->setSpineSkinName("0")
                       : nullptr;
          });
    // Dark void: slow spinning voids scattered round the cast point, never inside walls or the dark.
    const cProjectile_GamePrefab& darkVoid = rec.darkVoid;
    // A wider table than Tier, since these spells also vary spin and scatter; the light pillar
    // reuses it with spin 0.
    struct Void {
        float life, speed, scale, spin, maxX, maxY, strength, chance, attack;
    };
    {
        std::vector<cProjectileData*> rows;
        for (const Void& v : {Void{6, 0.26f, 0.3f, 0.2f, 0.6f, 0.5f, 0.2f, 0.1f, 28},
                              Void{8.8f, 0.43f, 0.46f, 0.3f, 0.85f, 0.7f, 0.3f, 0.25f, 50},
                              Void{12.5f, 0.7f, 0.6f, 0.4f, 1, 0.9f, 0.6f, 0.3f, 90}}) {
            // The 1 after the flag is the repeat interval, so lives of 6, 8.8 and 12.5 span 6, 8
            // and 12 full intervals.
            cProjectileData* r = crVM3n(darkVoid, R, true, 1, false, false, false, v.life, v.speed, v.scale, 0, v.spin,
                                        false, 1, false, false, false, false, "", subIdle,
                                        burn(St::rDeplete_HP_Element_Dark_ToEnemy, v.strength, v.chance), false);
            rows.push_back(r ? r->crHitData(E::rDark, v.attack, 0)
                                   ->setRotationRandomiseOnInit(true, 0.7f, 1.3f)
                                   ->setSpawningOffset(0.2f, v.maxX, 0.14f, v.maxY, true)
                                   ->setSpineSkinName("0")
                             : nullptr);
        }
        mAbility_DarkVoid.setData(std::move(rows));
    }
    // Light banish: a fast spinning light that passes through foes and ends at walls.
    const cProjectile_GamePrefab& lightBanish = rec.lightBanish;
    tiers(mAbility_LightBanish,
          {{1.5f, 1, 0.34f, 0.3f, 0.3f, 20}, {1.5f, 1.23f, 0.6f, 0.67f, 0.4f, 50}, {1.5f, 1.5f, 0.8f, 1, 0.5f, 100}},
          [&](const Tier& t) {
              // Of the three ending flags only the last, for terrain, is true, which is why foes
              // and map objects do not stop the light.
              cProjectileData* r = crVM3n(lightBanish, R, true, 1, false, false, true, t.life, t.speed, t.scale, 0,
                                          0.5f, false, 0, false, false, false, true, "", nullptr,
                                          burn(St::rDeplete_HP_Element_Light_ToEnemy, t.strength, t.chance), false);
              return r ? r->crHitData(E::rLight, t.attack, 0)
                             ->setRotationRandomiseOnInit(true, 0.7f, 1.3f)
                             ->setSpriteColor(cColor::mColor_White)
                       : nullptr;
          });
    // Light pillar: standing columns of light; the higher tiers scatter theirs.
    const cProjectile_GamePrefab& lightPillar = rec.lightPillar;
    {
        std::vector<cProjectileData*> rows;
        for (const Void& v :
             {Void{7, 0.26f, 0.6f, 0, 0, 0, 0.2f, 0.1f, 24}, Void{9.5f, 0.43f, 0.7f, 0, 0.85f, 0.7f, 0.3f, 0.25f, 45},
              Void{14.5f, 0.7f, 0.8f, 0, 1, 0.9f, 0.6f, 0.3f, 90}}) {
            cProjectileData* r = crVM3n(lightPillar, R, true, 1, false, false, false, v.life, v.speed, v.scale, 0, 0,
                                        false, 0, false, false, false, false, "", subIdle,
                                        burn(St::rDeplete_HP_Element_Light_ToEnemy, v.strength, v.chance), false);
            if (r) {
                r->crHitData(E::rLight, v.attack, 0)->setAutoSetColliderEnabledOnActive_FALSE();
                // Tier 1 has maxX 0 and takes no offset at all. Calling the setter for it would
                // pass a maximum of 0 below the minimum of 0.2.
                if (v.maxX > 0) r->setSpawningOffset(0.2f, v.maxX, 0.14f, v.maxY, true);
                r->setSpineSkinName("0");
            }
            // Pushed outside the null check so that a failed row still holds its tier's slot.
            rows.push_back(r);
        }
        mAbility_LightPillar.setData(std::move(rows));
    }
    // Poison shard and disease burst carry no hit of their own: all they do is their status.
    const cProjectile_GamePrefab& poisonShard = rec.poisonShard;
    tiers(mAbility_PoisonShard_To_Enemy,
          {{2, 0.5f, 0.21f, 0.3f, 0.3f, 0}, {2, 0.75f, 0.26f, 0.6f, 0.6f, 0}, {2, 1.24f, 0.3f, 1, 1, 0}},
          [&](const Tier& t) {
              // No setter follows, so the row is returned directly and needs no null check.
              return crVM3n(poisonShard, R, true, 1, false, true, true, t.life, t.speed, t.scale, 0, 0, false, 0, true,
                            true, true, true, "", nullptr, burn(St::rDeplete_HP_Poison_ToEnemy, t.strength, t.chance),
                            false);
          });
    const cProjectile_GamePrefab& diseaseBurst = rec.diseaseBurst;
    tiers(mAbility_Disease_To_Enemy,
          {{5, 0, 0.5f, 0.3f, 0.5f, 0}, {7.5f, 0, 0.75f, 0.5f, 0.8f, 0}, {10.5f, 0, 0.95f, 1, 1, 0}},
          [&](const Tier& t) {
              // The repeat of 1.2 s gives the status 4, 6 and 8 full intervals over lives of 5,
              // 7.5 and 10.5, each a further chance to take hold.
              cProjectileData* r = crVM3n(diseaseBurst, R, true, 1, false, false, false, t.life, 0, t.scale, 0, 0,
                                          false, 1.2f, false, false, false, false, "", nullptr,
                                          burn(St::rDeplete_HP_And_MP_Disease_ToEnemy, t.strength, t.chance), false);
              return r ? r->setSpineSkinName("0") : nullptr;
          });

    // Creature party spells: a homing light that ends on the creature it was sent to, growing with the tier.
    const cProjectile_GamePrefab& partyHeal = rec.partyHeal;
    const cProjectile_GamePrefab& partyRegen = rec.partyRegen;
    // Made here and not taken from rec; it lives until the end of this function, which covers the
    // party call that uses it.
    const cProjectile_GamePrefab partyAttack(pre("projectilePartyAttackBoost"), S::sProj_Spell_Heal, nullptr);
    const cProjectile_GamePrefab partyDefence(pre("projectilePartyDefenceBoost"), S::sProj_Spell_Heal, nullptr);
    // Takes the three actions by value because each is moved into its row and used once. A caller
    // must supply exactly one action per tier.
    auto party = [&](cProjectileData_Container& set, const cProjectile_GamePrefab& record,
                     std::array<std::shared_ptr<cAction>, 3> onHit) {
        std::vector<cProjectileData*> rows;
        constexpr std::array<float, 3> scales{0.4f, 0.6f, 1};
        for (size_t t = 0; t < 3; ++t)
            rows.push_back(crVM3n(record, R, true, 1, true, false, false, 4, 0.5f, scales[t], 0, 0, false, 0, true,
                                  true, false, true, "", nullptr, std::move(onHit[t]), false));
        set.setData(std::move(rows));
    };
    auto heal = [](float amount, float fraction) {
        return cAction::crModHP_AmountAndPercent(amount, fraction, false, nullptr);
    };
    // Chance is fixed at 1 and the level-difference test is off, since these statuses go to
    // friends. An optional child action rides along with the first.
    auto give = [](const cStatusData* s, float strength, std::shared_ptr<cAction> child = nullptr) {
        return cAction::crStatusGive(s, strength, 1, false, std::move(child));
    };
    // Each tier pairs a flat amount with a fraction, so tier 1 is 50 and 0.15.
    party(mAbility_CreatureHealthBoost, partyHeal, {heal(50, 0.15f), heal(250, 0.29f), heal(450, 0.5f)});
    party(mAbility_CreatureHealthRegen, partyRegen,
          {give(St::rRegen_HP_Magical, 1), give(St::rRegen_HP_Magical, 2.25f), give(St::rRegen_HP_Magical, 5.3f)});
    // The version for all creatures uses the same record but smaller figures, such as 150 and 0.24
    // in tier 2 against 250 and 0.29 for one creature.
    party(mAbility_CreatureHealthBoostAll, partyHeal, {heal(50, 0.1f), heal(150, 0.24f), heal(350, 0.4f)});
    party(mAbility_CreatureHealthRegenAll, partyRegen,
          {give(St::rRegen_HP_Magical, 1), give(St::rRegen_HP_Magical, 2.24f), give(St::rRegen_HP_Magical, 5.3f)});
    // A row has room for one action, so the second status is nested as the child of the first,
    // both at the same strength.
    auto paired = [&](const cStatusData* a, const cStatusData* b, float strength) {
        return give(a, strength, give(b, strength));
    };
    party(mAbility_CreatureAttackBoostAll, partyAttack,
          {paired(St::rCombat_Physical_Attack_Bonus, St::rCombat_Magical_Attack_Bonus, 0.3f),
           paired(St::rCombat_Physical_Attack_Bonus, St::rCombat_Magical_Attack_Bonus, 0.62f),
           paired(St::rCombat_Physical_Attack_Bonus, St::rCombat_Magical_Attack_Bonus, 1)});
    party(mAbility_CreatureDefenceBoostAll, partyDefence,
          {paired(St::rCombat_Physical_Defence_Bonus, St::rCombat_Magical_Defence_Bonus, 0.3f),
           paired(St::rCombat_Physical_Defence_Bonus, St::rCombat_Magical_Defence_Bonus, 0.62f),
           paired(St::rCombat_Physical_Defence_Bonus, St::rCombat_Magical_Defence_Bonus, 1)});
}
