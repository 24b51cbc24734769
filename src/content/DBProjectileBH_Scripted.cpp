// The scripted attacks: patterns of projectiles a single row cannot express, for player abilities, non-player
// spell schools, trap objects and trap items.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cAbilityData.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cSummonEntityDataCollection.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "items/cEquipSlotData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Log.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cQuestData.h"
#include "text/cLanguage.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;
// One full turn in radians; scriptedAttack_Helper_CalcAngleSpread divides it by the shot count to
// get the angle between neighbours.
constexpr float TWO_PI = 6.28318530718f;

// Everything a spawn may set; the rest are the defaults of every scripted projectile.
struct Shot {
    // These fields are handed by spawn to initFromNewData_ without being checked, so a null item,
    // source or homing target is passed on as null. Callers use designated initialisers, which
    // must follow the declaration order here; reordering the fields breaks those calls.
    cItemData* item = nullptr;
    pf::Vec2 direction{0, 0};
    cEntity* source = nullptr;
    cMapObject* sourceMapObject = nullptr;
    float scale = 1, speed = 1, lifespan = 1;
    // Points into the player's current weapon hit data for weapon bursts and stays null for the
    // other attacks. The shot does not own it.
    const cCombat_WeaponHitData_Sub* hitData = nullptr;
    // Patterns build their rhythm with this: the projectiles are all spawned in the same call and
    // differ just in the delay they are given.
    float delay = 0;
    cEntity* homing = nullptr;
    // The map object and item trap attacks pass false here; player abilities and NPC spells keep
    // true.
    bool overwriteDirection = true;
    float strength = 1;
    bool fromItemTrap = false;
    // Asks spawn to give the projectile a random look from the row's own list of special
    // attachments.
    bool specialAttachment = false;
};

// Spawns one projectile of the row at the working position; false without a free pooled projectile.
bool spawn(cProjectileData* row, const Shot& s) {
    // Rows come from containers and resolvers that may yield nothing, so several callers pass a
    // row on unchecked and rely on this test.
    if (!row) return false;
    cProjectile* pr = cProjectile::container_SpawnNew(row);
    if (!pr) return false;
    // The working position is shared static scratch space that callers must set before spawning.
    // Taking a copy keeps the pointer given to initFromNewData_ apart from that scratch space.
    const cMapPosition at = P::mWorkingMapPositionTemp;
    if (!pr->initFromNewData_(s.item, &at, s.direction, s.source, s.sourceMapObject, s.scale, s.speed, s.lifespan, 1,
                              nullptr, s.hitData, s.delay, s.homing, s.overwriteDirection, s.strength, nullptr,
                              s.fromItemTrap))
        return false;
    // The look can be changed after initialisation only if the row lists names and the projectile
    // has a spine helper. The empty test also protects the random index below, which relies on
    // randomInt leaving out its upper bound: three names give index 0, 1 or 2.
    if (s.specialAttachment && !row->mNPCSpell_SpineAttachmentNames_Special.empty() && pr->mAnimation_SpineHelper) {
        const auto& names = row->mNPCSpell_SpineAttachmentNames_Special;
        cUtil::spine_ChangeAttachment(
            pr->mAnimation_SpineHelper->mSkeleton, row->mNPCSpell_SpineAttachmentNames_Special_EfficientSlot,
            names[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(names.size())))], nullptr);
    }
    return true;
}

// Turns an angle, measured from the positive x axis, into a unit vector, so a shot's speed does
// not depend on its angle. For example, 0 gives {1, 0} and half of pi gives about {0, 1}.
pf::Vec2 dirOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Looks the slot up by its database index, which may be negative or beyond the player's slot
// array; both give null, as a missing player or slot does. The returned item still belongs to the
// player, and it is null for an empty slot.
cItem* equippedIn(cPlayerData* p, cEquipSlotData* slot) {
    if (!p || !slot || slot->mIndexInDatabase < 0 ||
        static_cast<size_t>(slot->mIndexInDatabase) >= p->mEquipSlot.size())
        return nullptr;
    return p->mEquipSlot[static_cast<size_t>(slot->mIndexInDatabase)].mItem;
}

// Chooses the burst by the weapon's skill row. Swords are the fallback for a missing item, a
// missing skill or a skill outside the table, so the caller gets a usable pattern in each case.
int burstPattern(const cItemData* item) {
    using S = DBSkillBH;
    const cSkillData* s = item ? item->mSkillData : nullptr;
    if (!s) return P::SCRIPTEDATTACK_WEAPONBURST_SWORDS;
    // The table is built anew on each call, so it uses the skill row pointers as they are now.
    // Making it static would freeze the values of the first call.
    const std::pair<cSkillData*, int> table[] = {{S::rLongSwords, P::SCRIPTEDATTACK_WEAPONBURST_SWORDS},
                                                 {S::rGreatSwords, P::SCRIPTEDATTACK_WEAPONBURST_SWORDS_2H},
                                                 {S::rAxes, P::SCRIPTEDATTACK_WEAPONBURST_AXES},
                                                 {S::rGreatAxes, P::SCRIPTEDATTACK_WEAPONBURST_AXES_2H},
                                                 {S::rPolearms, P::SCRIPTEDATTACK_WEAPONBURST_POLEARMS},
                                                 {S::rBlunts, P::SCRIPTEDATTACK_WEAPONBURST_BLUNTS},
                                                 {S::rGreatBlunts, P::SCRIPTEDATTACK_WEAPONBURST_BLUNTS_2H},
                                                 {S::rDaggers, P::SCRIPTEDATTACK_WEAPONBURST_DAGGERS},
                                                 {S::rBows, P::SCRIPTEDATTACK_WEAPONBURST_BOWS},
                                                 {S::rCrossbows, P::SCRIPTEDATTACK_WEAPONBURST_CROSSBOWS}};
    for (const auto& [skill, pattern] : table)
        if (skill && s == skill) return pattern;
    return P::SCRIPTEDATTACK_WEAPONBURST_SWORDS;
}

// A ring of n around the working position, starting from the up direction.
void ring(cProjectileData* row, int n, Shot s, float delayStep) {
    // The centre is whatever the caller last stored in the working position; ring does not set it.
    float theta = 0, step = 0;
    // The helper starts half a turn away from the direction it is given, so theta begins at minus
    // half pi, direction {0, -1}. With n = 4 the shots go to {0, -1}, {1, 0}, {0, 1} and {-1, 0}.
    P::scriptedAttack_Helper_CalcAngleSpread(n, {0, 1}, theta, step);
    for (int k = 0; k < n; ++k) {
        s.direction = dirOf(theta);
        Shot one = s;
        // The shot's own delay moves the whole ring, while delayStep staggers the shots inside it.
        // A delay of 0.3 with a step of 0.1 gives 0.3, 0.4, 0.5 and so on; a step of 0 releases
        // the ring at once.
        one.delay = s.delay + delayStep * static_cast<float>(k);
        spawn(row, one);
        theta += step;
    }
}

// The weapon bursts: volley w from 0, projectile j from 0 within it.
void weaponBurst(int pattern, cEntity* e, cProjectileData* row, cItemData* item, const cCombat_WeaponHitData_Sub* hit,
                 int W, float s, float a) {
    // The caster must have a map position. Each pattern is laid out relative to this point.
    const cMapPosition& c = *e->mMapPosition;
    // X and Y are the half extents of the view in tiles. The axe, blunt and crossbow patterns use
    // them to place shots near its edges, so their layout follows the size of the view.
    const float X = static_cast<float>(cMapPresenter::mTilesOnShowMidpointX);
    const float Y = static_cast<float>(cMapPresenter::mTilesOnShowMidpointY);
    Shot base{.item = item, .source = e, .hitData = hit};
    // Scales a shot count by the tier's multiplier and rounds towards zero: 7 at a = 1.3 is 9.1
    // and becomes 9.
    auto truncMul = [a](int v) { return static_cast<int>(a * static_cast<float>(v)); };
    // Shared by the patterns that fire outwards from the caster. They differ in count, scale,
    // speed and in delayOf, which maps volley, shot and ring size to a delay.
    auto ringVolleys = [&](int n, int volleys, float scale, float speed, float life, auto delayOf) {
        float theta = 0, step = 0;
        P::scriptedAttack_Helper_CalcAngleSpread(n, {0, 1}, theta, step);
        for (int w = 0; w < volleys; ++w)
            for (int j = 0; j < n; ++j) {
                // The working position is set again for each shot, so no shot depends on what
                // earlier code left there.
                P::mWorkingMapPositionTemp.set(c);
                Shot one = base;
                one.direction = dirOf(theta);
                one.scale = scale;
                one.speed = speed;
                one.lifespan = life;
                one.delay = delayOf(w, j, n);
                spawn(row, one);
                // theta is not reset between volleys. After n steps it has made a full turn, so
                // the next volley repeats the same directions.
                theta += step;
            }
    };
    // Drawn once per attack, between -0.3 and 0.3, so the shots that use it all lean the same way
    // instead of scattering.
    const float tilt = cUtil::randomFloat(0, 0.6f) - 0.3f;
    switch (pattern) {
    case P::SCRIPTEDATTACK_WEAPONBURST_SWORDS:
        // Odd shots wait 0.16 longer than even ones, so a ring leaves as two interleaved halves.
        // The multiplier gives 8, 10 and 14 shots for tiers 1 to 3, since 8 * 1.3 = 10.4 and 8 *
        // 1.8 = 14.4 are cut down.
        ringVolleys(static_cast<int>(8 * a), W, s, 1, 1,
                    [](int w, int j, int) { return 0.4f * static_cast<float>(w) + (j % 2 == 1 ? 0.16f : 0.0f); });
        break;
    case P::SCRIPTEDATTACK_WEAPONBURST_SWORDS_2H:
        // Half as many shots as the one-handed burst before truncation, at twice the scale: 4, 5
        // and 7 for the three tiers. Each volley leaves as one.
        ringVolleys(static_cast<int>(4 * a), W, 2 * s, 1, 1,
                    [](int w, int, int) { return 0.3f * static_cast<float>(w); });
        break;
    case P::SCRIPTEDATTACK_WEAPONBURST_POLEARMS:
        // The delay grows with the shot index, so the ring sweeps round. With 8 shots the last
        // waits 0.56, while the next volley begins at 0.25, so the sweeps overlap. The count is
        // drawn once and shared by the volleys.
        ringVolleys(truncMul(cUtil::randomInt(6, 10)), W, 1.5f * s, 1, 1,
                    [](int w, int j, int) { return 0.25f * static_cast<float>(w) + 0.08f * static_cast<float>(j); });
        break;
    case P::SCRIPTEDATTACK_WEAPONBURST_DAGGERS:
        // The delay falls as j rises, so this ring sweeps in the opposite sense to the polearms.
        // With 12 daggers the first in the loop waits 0.72 and the last 0.06.
        ringVolleys(truncMul(cUtil::randomInt(12, 20)), W, 0.7f * s, 1.7f, 1, [](int w, int j, int n) {
            return 0.2f * static_cast<float>(w) + 0.06f * static_cast<float>(n - j);
        });
        break;
    case P::SCRIPTEDATTACK_WEAPONBURST_BOWS:
        // Bows get one volley more than the tier, so a tier 1 burst has two. The 0.02 step makes a
        // very quick sweep.
        ringVolleys(truncMul(cUtil::randomInt(10, 16)), W + 1, 0.8f * s, 2, 1,
                    [](int w, int j, int) { return 0.2f * static_cast<float>(w) + 0.02f * static_cast<float>(j); });
        break;
    case P::SCRIPTEDATTACK_WEAPONBURST_AXES:
    case P::SCRIPTEDATTACK_WEAPONBURST_AXES_2H: {
        const bool top = pattern == P::SCRIPTEDATTACK_WEAPONBURST_AXES;
        // Drawn before the loops, so the volleys of one attack have equal size. Great axes use
        // fewer shots at double scale and leave longer gaps between volleys.
        const int n = top ? truncMul(cUtil::randomInt(7, 10)) : truncMul(cUtil::randomInt(3, 6));
        for (int w = 0; w < W; ++w)
            for (int j = 0; j < n; ++j) {
                // Spreads the starts evenly over half of X on either side of the caster: with X =
                // 10 that is 5 tiles left to 5 tiles right.
                const float x = c.mX + cUtil::randomFloat(0, X) - 0.5f * X;
                // Starts one tile inside the view's half height, with up to a tile of jitter so
                // that the shots do not form a straight line. The side chosen here and the sign of
                // the direction below are both decided by top.
                const float y =
                    top ? c.mY - (Y - 1) + cUtil::randomFloat(-1, 1) : c.mY + (Y - 1) + cUtil::randomFloat(-1, 1);
                P::mWorkingMapPositionTemp.set(x, y, c.mMapIndex);
                Shot one = base;
                one.direction = {tilt, top ? -1.0f : 1.0f};
                one.scale = top ? s : 2 * s;
                one.delay = (top ? 0.2f : 0.3f) * static_cast<float>(w);
                spawn(row, one);
            }
        break;
    }
    case P::SCRIPTEDATTACK_WEAPONBURST_BLUNTS:
    case P::SCRIPTEDATTACK_WEAPONBURST_BLUNTS_2H:
    case P::SCRIPTEDATTACK_WEAPONBURST_CROSSBOWS: {
        const bool heavy = pattern == P::SCRIPTEDATTACK_WEAPONBURST_BLUNTS_2H;
        const bool bolts = pattern == P::SCRIPTEDATTACK_WEAPONBURST_CROSSBOWS;
        // Heavy blunts draw 3 or 4, light blunts 7 to 9 and crossbows 10 to 15 before the tier
        // multiplier. At tier 3 a heavy draw of 4 becomes 7.
        const int n = heavy ? truncMul(cUtil::randomInt(3, 5))
                            : truncMul(bolts ? cUtil::randomInt(10, 16) : cUtil::randomInt(7, 10));
        // Crossbows, like bows, get one volley more than the tier number.
        const int volleys = bolts ? W + 1 : W;
        // The heavy blunts come from one side for the whole attack.
        const bool heavyFromRight = heavy && cUtil::randomBool();
        for (int w = 0; w < volleys; ++w)
            for (int j = 0; j < n; ++j) {
                // Light blunts and bolts alternate sides by index: even shots start on the right
                // and odd ones on the left, so an odd count puts one more on the right.
                const bool fromLeft = heavy ? !heavyFromRight : (j % 2 == 1);
                const float x =
                    fromLeft ? c.mX - (X - 1) + cUtil::randomFloat(-1, 1) : c.mX + (X - 1) + cUtil::randomFloat(-1, 1);
                // Keeps the start height within 0.3 * Y of the caster, so the shots cross the
                // middle band of the view.
                const float y = c.mY + cUtil::randomFloat(0, 0.6f * Y) - 0.3f * Y;
                P::mWorkingMapPositionTemp.set(x, y, c.mMapIndex);
                Shot one = base;
                const float side = fromLeft ? 1.0f : -1.0f;
                // Each bolt draws its own slope, so bolts fan out, whereas light blunts fly level.
                if (bolts)
                    one.direction = {side, cUtil::randomFloat(0, 0.6f) - 0.3f};
                else if (heavy)
                    one.direction = fromLeft ? pf::Vec2{1, 0} : pf::Vec2{-1, tilt};
                else
                    one.direction = {side, 0};
                one.scale = bolts ? 0.8f * s : heavy ? 2.4f * s : s;
                one.speed = bolts ? 2.0f : 1.8f;
                one.lifespan = bolts ? 1.7f : heavy ? 1.4f : 1.2f;
                // For heavy blunts both terms count: with 3 shots the first volley leaves at 0,
                // 0.2 and 0.4 and the second starts at 0.32, so the volleys overlap. Bolts and
                // light blunts release a whole volley together.
                one.delay = bolts   ? 0.1f * static_cast<float>(w)
                            : heavy ? 0.32f * static_cast<float>(w) + 0.2f * static_cast<float>(j)
                                    : 0.276f * static_cast<float>(w);
                spawn(row, one);
            }
        break;
    }
    default:
        break;
    }
}

// A missing body means no summon and a false result. Source and target may be null here; both are
// passed on as they are.
bool summonFor(cEntityData* body, cEntity* source, const cMapPosition* at, cEntity* target, float mult) {
    if (!body) return false;
    return cGameChanger::summon_RequestSummon(body, source, at, target, mult);
}

int npcLevel(const cEntity* e) {
    return e ? e->getLevel_NPC() : 0;
}
// The caster's spell school for the attack, with the scale its shots are drawn at; none for an unknown school.
const DBProjectileBH::SpellSchool* npcSchool(const cEntity* e, int scriptedAttackIn, float& scale) {
    // scale is written just for the generic schools and for a healer that chooses to fight. For
    // the others it keeps the caller's value, so the caller must set it first, as
    // scriptedAttack_Process_NPC does with 1.
    const P::SpellSchool* school = nullptr;
    switch (scriptedAttackIn) {
    case P::SPELLS_GENERIC_LOWLEVEL:
        school = &P::de_NPCSpells_Generic_LowLevel, scale = 0.6f;
        break;
    case P::SPELLS_GENERIC_MIDLEVEL:
        school = &P::de_NPCSpells_Generic_MidLevel, scale = 0.8f;
        break;
    case P::SPELLS_GENERIC_HIGHLEVEL:
        school = &P::de_NPCSpells_Generic_HighLevel, scale = 0.9f;
        break;
    case P::SPELLS_FIRE:
        school = &P::de_NPCSpells_Fire;
        break;
    case P::SPELLS_ICE:
        school = &P::de_NPCSpells_Ice;
        break;
    case P::SPELLS_EARTH:
        school = &P::de_NPCSpells_Earth;
        break;
    case P::SPELLS_DARK:
        school = &P::de_NPCSpells_Dark;
        break;
    case P::SPELLS_LIGHT:
        school = &P::de_NPCSpells_Light;
        break;
    case P::SPELLS_BLOOD:
        school = &P::de_NPCSpells_Blood;
        break;
    case P::SPELLS_PLAGUE:
        school = &P::de_NPCSpells_Plague;
        break;
    case P::SPELLS_POISON:
        school = &P::de_NPCSpells_Poison;
        break;
    case P::SPELLS_SUMMONER:
        school = &P::de_NPCSpells_Summoner;
        break;
    case P::SPELLS_HEALING:
        // A healer at good health, or by chance, fights instead of healing.
        if (!e->mPlayerData && (cUtil::randomChance(0.4f) || e->mStatHP_ >= 0.93f * e->mStatTHP)) {
            // With 200 total HP, a caster without player data fights from 186 HP up. Below that
            // the chance roll alone can still send it here. The generic scale has to be set too,
            // since the shots now come from that school.
            school = &P::de_NPCSpells_Generic_MidLevel;
            scale = 0.8f;
        } else {
            // A caster with player data gets here whatever its health, because the test above
            // excludes it first.
            school = &P::de_NPCSpells_Healing;
        }
        break;
    case P::SPELLS_MEGA:
        school = &P::de_NPCSpells_Mega;
        break;
    case P::SPELLS_CHAMPION:
        school = &P::de_NPCSpells_Champion;
        break;
    default:
        // An unknown value is logged and ends the cast, as the caller treats null as failure.
        pf::logWarning("scriptedAttack_Process_NPC - no spell school {}", scriptedAttackIn);
        return nullptr;
    }
    return school;
}

// The heal targets of one cast, in a fixed array so a cast allocates nothing; no row heals more than this.
constexpr int MAX_HEAL_TARGETS = 8;
// The entries from 0 up to placed are filled and distinct; the rest are null. The pointers are
// borrowed from the entity pools for the length of one cast.
struct HealTargets {
    std::array<cEntity*, MAX_HEAL_TARGETS> places{};
    int placed = 0;
};

// The caster first when it is hurt, then hurt friends near it, from a random start in each pool, up to n.
HealTargets npcHealTargets(cEntity* e, int n) {
    HealTargets h;
    auto& places = h.places;
    int& placed = h.placed;
    // Caps the request at the array size so the writes below stay in bounds. A count of zero or
    // less gives an empty result.
    n = std::min(n, MAX_HEAL_TARGETS);
    // The caster needs healing below 86% of its total HP, while friends qualify below 90%. With
    // 100 total HP, a caster at 88 is passed over but a friend at 88 is taken.
    if (e->mStatHP_ < 0.86f * e->mStatTHP && n > 0) places[static_cast<size_t>(placed++)] = e;
    // Applies the limit, then the cheap tests of state, then range and duplicates. The caster is
    // refused here because it was dealt with above.
    auto consider = [&](cEntity* o) {
        if (placed >= n) return;
        if (!o || o == e || !o->isOK(true) || o->mStatHP_ >= 0.9f * o->mStatTHP || !o->isFriendlyWith(e)) return;
        if (!o->mMapPosition->isInRange(*e->mMapPosition, 6, 5)) return;
        // An entity met again in another pool must not take a second place, or it would get two of
        // the cast's shots.
        for (int k = 0; k < placed; ++k)
            if (places[static_cast<size_t>(k)] == o) return;
        places[static_cast<size_t>(placed++)] = o;
    };
    // total is the filled part of the pool, which can be smaller than the vector, so it is passed
    // separately; the callers cap it to the vector's size.
    auto scan = [&](const std::vector<cEntity*>& pool, int total) {
        if (total <= 0) return;
        // The random start keeps the first entries of a pool from being favoured on each cast.
        // With 5 entries and a start of 3, the order is 3, 4, 0, 1, 2.
        const int start = cUtil::randomInt(0, total);
        for (int k = 0; k < total; ++k)
            consider(pool[static_cast<size_t>((start + k) % total)]);
    };
    // This pool is searched first, so its hurt friends take places before the unique prefab pools
    // are looked at.
    scan(cEntity::mStaticArray,
         std::min<int>(cEntity::mStaticArrayTotal, static_cast<int>(cEntity::mStaticArray.size())));
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t)
        if (cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)])
            scan(u->mMapPresenter_Entity,
                 std::min<int>(u->mMapPresenterTotal, static_cast<int>(u->mMapPresenter_Entity.size())));
    return h;
}

// The cast's conclusion: how its n shots leave the caster.
bool npcConclusion(cProjectileData* R, cEntity* e, const Shot& base, pf::Vec2 directionIn, int n,
                   const HealTargets& heal) {
    // The row supplies the gap between shots; shot k waits k times this value in the conclusions
    // that fire several.
    const float delayStep = R->mNPCSpell_DelayPerProjectileIteration;
    const float strength = base.strength;
    const auto& places = heal.places;
    const int placed = heal.placed;
    // The angle about which fans are built. A zero direction gives 0, which points along positive
    // x.
    const float theta0 = std::atan2(directionIn.y, directionIn.x);
    switch (R->mNPCSpell_ScriptedAttack_Conclusion) {
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___SIMPLE_SINGLE_PROJECTILE: {
        P::mWorkingMapPositionTemp.set(*e->mMapPosition);
        // The count n plays no part in this conclusion. The true result means the cast was carried
        // out; it does not report whether a pooled projectile was free.
        Shot one = base;
        one.direction = directionIn;
        spawn(R, one);
        return true;
    }
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___SPREADSHOT:
        for (int k = 0; k < n; ++k) {
            P::mWorkingMapPositionTemp.set(*e->mMapPosition);
            Shot one = base;
            // The fan starts 0.29 radians to one side and advances by 0.58 / n. With n = 4 the
            // offsets are -0.29, -0.145, 0 and 0.145.
            one.direction = dirOf(theta0 - 0.29f + static_cast<float>(k) * 0.58f / static_cast<float>(n));
            one.delay = delayStep * static_cast<float>(k);
            spawn(R, one);
        }
        return true;
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_AT_SELF:
        for (int k = 0; k < n; ++k) {
            // The shots keep the zero direction of base and share the caster's position; they
            // differ by delay and by the random look.
            P::mWorkingMapPositionTemp.set(*e->mMapPosition);
            Shot one = base;
            one.delay = delayStep * static_cast<float>(k);
            one.specialAttachment = true;
            spawn(R, one);
        }
        return true;
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_NEAR_TARGET: {
        cEntity* target = e->mAI_CombatTarget;
        // This conclusion needs a target to place its shots around, so without one the cast fails
        // before anything spawns.
        if (!target) return false;
        bool any = false;
        for (int k = 0; k < n; ++k)
            for (int attempt = 0; attempt < 5; ++attempt) {
                // Offset and sign are drawn separately, which leaves a small gap around the
                // target: at least 0.25 and at most 5 tiles sideways, and 0.14 to 3.5 tiles
                // vertically.
                const float x = target->mMapPosition->mX + cUtil::randomFloat(0.25f, 5) * cUtil::randomFloat1orMinus1();
                const float y =
                    target->mMapPosition->mY + cUtil::randomFloat(0.14f, 3.5f) * cUtil::randomFloat1orMinus1();
                // A blocked tile uses up one of the five attempts for this shot. If all five are
                // blocked the shot is dropped and the loop goes on with the next one.
                if (cMapManager::getTileSafe_IsLOSBlack_OR_Wall(static_cast<int>(x), static_cast<int>(y))) continue;
                P::mWorkingMapPositionTemp.set(x, y, e->mMapPosition->mMapIndex);
                Shot one = base;
                one.delay = delayStep * static_cast<float>(k);
                one.specialAttachment = true;
                // spawn must stay on the left of the ||. With any first, short-circuiting would
                // skip the remaining spawns after the first success.
                any = spawn(R, one) || any;
                // Ends the attempts once an open tile was found, even if no projectile could be
                // spawned there.
                break;
            }
        return any;
    }
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY: {
        // Counts the shots sent, not the targets visited. With the caster and two allies, n is 3
        // and the allies get k = 0 and 1, so their offsets are -0.29 and about -0.097 and the
        // first ally's shot has no delay.
        int k = 0;
        for (int i = 0; i < placed; ++i) {
            cEntity* ally = places[static_cast<size_t>(i)];
            if (ally == e) {
                // The caster heals itself at once; the fan does not turn for it.
                cActionManager::processAction(R->mProcess_Action_OnHitEntity.get(), e, nullptr, nullptr, strength, e,
                                              nullptr, nullptr);
                continue;
            }
            P::mWorkingMapPositionTemp.set(*e->mMapPosition);
            Shot one = base;
            one.direction = dirOf(theta0 - 0.29f + static_cast<float>(k) * 0.58f / static_cast<float>(n));
            // Replaces the homing target from base, which may be the caster's enemy when the row
            // has homing enabled; the heal has to follow the ally.
            one.homing = ally;
            one.delay = delayStep * static_cast<float>(k);
            spawn(R, one);
            ++k;
        }
        return true;
    }
    case P::SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON: {
        // A summon never summons in its turn.
        if (e->mLinkedPlaceholder && e->mLinkedPlaceholder->mSummon_IsASummon) return false;
        const int L = e->getLevel_NPC() + 5;
        // Maps the raised level to one of ten lists, ten levels to each. Level 23 becomes 28 and
        // picks list 2; level 120 becomes 125, which would give 12 and is clamped to 9.
        const int list = std::clamp(static_cast<int>(static_cast<float>(L) / 100.0f * 10.0f), 0, 9);
        // The caster calls a kind of its own strength, not more of itself.
        const auto& lists = DBEntity::mSummonEntityDataCollection;
        // The clamp covers ten lists, but the collection may hold fewer, so the index is checked
        // against its real size as well.
        cEntityData* kind =
            list < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(list)].getRandom() : nullptr;
        if (!kind) return false;
        // No position is given to the request, and the combat target may be null.
        return cGameChanger::summon_RequestSummon(kind, e, nullptr, e->mAI_CombatTarget,
                                                  R->mNPCSpell_Summon_DurationMult);
    }
    default:
        return false;
    }
}

// Calling the mount is free: no cost, no cooldown, nothing shown; errorString says why it could not come.
void callMount(cEntity* e, std::string& errorString) {
    // The checks run before any sound or movement, so a refused call changes nothing but
    // errorString.
    if (!DBQuestBH::r_CamelMount || !DBQuestBH::r_CamelMount->isComplete_CallOnMainNodeOnly()) {
        errorString = cLanguage::MOUNT_CALL_FAILED_NOTUNLOCKEDYET;
        return;
    }
    cCharacterData* camel = DBCharacterBH::rCamel;
    if (e->mMapPosition->mMapIndex != 0 || !camel || !camel->mLinkedPlaceholder) {
        errorString = cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP;
        return;
    }
    // Starts as the caster's own position, which remains the destination if all six attempts hit
    // blocked tiles or water.
    cMapPosition spot = *e->mMapPosition;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Each axis is moved by up to 1.5 tiles in either direction, so the mount arrives close to
        // the caster.
        const float x = e->mMapPosition->mX + cUtil::randomFloat(0, 1.5f) * cUtil::randomFloat1orMinus1();
        const float y = e->mMapPosition->mY + cUtil::randomFloat(0, 1.5f) * cUtil::randomFloat1orMinus1();
        if (!cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(static_cast<int>(x), static_cast<int>(y))) {
            spot.set(x, y);
            break;
        }
    }
    cAudioSFX::play(cAudioSFXBH::mAbility_CallMount, 1);
    cGameChanger::mount_SendMountTo(camel, spot);
    // An empty string is how success is told apart from failure, since scriptedAttack_Process
    // returns false for this attack in both cases.
    errorString.clear();
}

// Stones fall in waves around the caster, within the part of the map on show.
void earthquake(cEntity* e, const cAbilityData* sourceAbiltyIn, float strengthMult_SpellOnly) {
    const cMapPosition& c = *e->mMapPosition;
    const float X = static_cast<float>(cMapPresenter::mTilesOnShowMidpointX);
    const float Y = static_cast<float>(cMapPresenter::mTilesOnShowMidpointY);
    // Without a source ability the lowest tier is used.
    const int T = sourceAbiltyIn ? sourceAbiltyIn->mTier : 0;
    cProjectileData* stone = P::mAbility_EarthQuake.getSafe(T);
    // Drawn once, so the waves of one quake have the same number of attempts and the same area.
    const float r = cUtil::randomFloat(0.8f, 1.2f);
    // At tier 2 with r = 1 this is 4 * 1.1 = 4.4, cut to 4; with three waves that makes at most 12
    // stones. The smallest case, tier 0 with r = 0.8, still gives 1.
    const int count = static_cast<int>(static_cast<float>(T + 2) * 1.1f * r);
    // The area widens with the count, so bigger quakes do not just become denser. The cap of 0.87
    // of the view's half extent keeps the stones from landing off screen.
    const float RX = std::min(0.87f * X, static_cast<float>(count));
    const float RY = std::min(0.87f * Y, 0.6f * static_cast<float>(count));
    for (int w = 0; w < T + 1; ++w)
        for (int k = 0; k < count; ++k) {
            // The lower limit of 0.2 * RX keeps stones away from the caster's own column, and the
            // next line does the same for its row. With RX = 4 the distance is 0.8 to 4 tiles.
            const float x = c.mX + cUtil::randomFloat(0.2f * RX, RX) * cUtil::randomFloat1orMinus1();
            const float y = c.mY + cUtil::randomFloat(0.2f * RY, RY) * cUtil::randomFloat1orMinus1();
            // There is no second attempt here: a stone that would land on a blocked tile is left
            // out, so quakes in narrow places drop fewer stones.
            if (cMapManager::getTileSafe_IsLOSBlack_OR_Wall(static_cast<int>(x), static_cast<int>(y))) continue;
            P::mWorkingMapPositionTemp.set(x, y, c.mMapIndex);
            // Done without spawn, because the stone's look comes from a name list and slot shared
            // by the quake rows, not from the row's own special attachments.
            cProjectile* pr = cProjectile::container_SpawnNew(stone);
            if (!pr) continue;
            const cMapPosition at = P::mWorkingMapPositionTemp;
            // Wave w is held back by 0.3 * w, so the waves fall one after another although they
            // are spawned together.
            pr->initFromNewData_(nullptr, &at, {0, 0}, e, nullptr, 1, 1, 1, 1, nullptr, nullptr,
                                 0.3f * static_cast<float>(w), nullptr, true, strengthMult_SpellOnly, nullptr, false);
            const auto& names = P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names;
            if (pr->mAnimation_SpineHelper && !names.empty())
                cUtil::spine_ChangeAttachment(
                    pr->mAnimation_SpineHelper->mSkeleton, &P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone,
                    names[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(names.size())))], nullptr);
        }
}

} // namespace

// Gives the start angle and step for n shots spread over a full circle. A count below 1 is treated
// as 1, which avoids dividing by zero.
void DBProjectileBH::scriptedAttack_Helper_CalcAngleSpread(int32_t numProjectilesIn, pf::Vec2 beginDirection,
                                                           float& currentRadians, float& radiansSpreadPerIteration) {
    const int n = std::max(numProjectilesIn, 1);
    radiansSpreadPerIteration = TWO_PI / static_cast<float>(n);
    // Half of n steps is half a turn for any n, so the start is opposite to beginDirection. For
    // {0, 1} and n = 8 the start is about -1.571 and the step about 0.785.
    currentRadians =
        std::atan2(beginDirection.y, beginDirection.x) - static_cast<float>(n) * 0.5f * radiansSpreadPerIteration;
}

// Sorts a weapon into one of three groups and answers with that group's rule. A weapon without a
// skill, or with one not named here, counts as melee.
bool DBProjectileBH::scriptedAttack_Helper_ResolveWeaponItemData_CheckRules(const cItemData* id, bool rule_AllowMelee,
                                                                            bool rule_AllowBows, bool rule_AllowWands) {
    if (!id || !id->isWeapon()) return false;
    const cSkillData* s = id->mSkillData;
    if (s && s == DBSkillBH::rMagicalStaves) return rule_AllowWands;
    if (s && (s == DBSkillBH::rBows || s == DBSkillBH::rCrossbows)) return rule_AllowBows;
    return rule_AllowMelee;
}

// Writes itemData and the hit data on success only. The hit data pointer refers to a member of the
// player, so it must not outlive that player. errorString is set when neither weapon passes the
// rules, but not when the player is missing.
bool DBProjectileBH::scriptedAttack_Helper_ResolveWeaponItemData(cPlayerData* p, cItemData*& itemData,
                                                                 cCombat_WeaponHitData_Sub*& resolved_WeaponHitData_Sub,
                                                                 bool rule_AllowMelee, bool rule_AllowBows,
                                                                 bool rule_AllowWands, std::string& errorString) {
    if (!p) return false;
    cCombat_WeaponHitData_Sub& main = p->mCurrentWeaponHitData.mWeapon_Main;
    cCombat_WeaponHitData_Sub& second = p->mCurrentWeaponHitData.mWeapon_Secondary;
    const bool mainOk = scriptedAttack_Helper_ResolveWeaponItemData_CheckRules(main.mItemDataBasedOn, rule_AllowMelee,
                                                                               rule_AllowBows, rule_AllowWands);
    const bool secondOk = scriptedAttack_Helper_ResolveWeaponItemData_CheckRules(
        second.mItemDataBasedOn, rule_AllowMelee, rule_AllowBows, rule_AllowWands);
    // When both hands hold a permitted weapon, one is picked at random for this attack, so
    // repeated bursts may switch between them.
    cCombat_WeaponHitData_Sub* chosen = nullptr;
    if (mainOk && secondOk)
        chosen = cUtil::randomBool() ? &second : &main;
    else if (mainOk)
        chosen = &main;
    else if (secondOk)
        chosen = &second;
    if (!chosen) {
        errorString = cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(rule_AllowMelee, rule_AllowBows, rule_AllowWands);
        return false;
    }
    itemData = chosen->mItemDataBasedOn;
    resolved_WeaponHitData_Sub = chosen;
    return true;
}

bool DBProjectileBH::scriptedAttack_Process(cEntity* e, cPlayerData* p, cAbilityData* sourceAbiltyIn,
                                            int32_t scriptedAttackIn, std::string& errorString,
                                            float strengthMult_SpellOnly) {
    if (!e) return false;
    // For a weapon burst this is replaced by the pattern matching the weapon; the two abilities
    // keep the requested value.
    int resolved = scriptedAttackIn;
    if (scriptedAttackIn == SCRIPTEDATTACK_CALL_MOUNT) {
        callMount(e, errorString);
        // False even when the mount was sent, so the caller must look at errorString for the
        // outcome.
        return false;
    }
    cProjectileData* row = nullptr;
    cItemData* item = nullptr;
    cCombat_WeaponHitData_Sub* hit = nullptr;
    int W = 1;
    float s = 1, a = 1;
    if (scriptedAttackIn >= SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_1 &&
        scriptedAttackIn <= SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_3) {
        if (!p) return false;
        // Staves are refused by the last rule, so such a weapon never reaches burstPattern, where
        // it would fall back to swords.
        if (!scriptedAttack_Helper_ResolveWeaponItemData(p, item, hit, true, true, false, errorString)) return false;
        resolved = burstPattern(item);
        const cProjectileData_Container* set = &mScriptedAttack_WeaponBurst;
        if (resolved == SCRIPTEDATTACK_WEAPONBURST_BOWS || resolved == SCRIPTEDATTACK_WEAPONBURST_CROSSBOWS) {
            const bool bows = resolved == SCRIPTEDATTACK_WEAPONBURST_BOWS;
            cItem* ammo =
                equippedIn(p, bows ? DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW : DBEquipSlotBH::EQUIP_SLOT_AMMO_BOLT);
            // The removal stands last in the chain, so nothing is taken unless the ammunition and
            // inventory checks passed. One piece pays for the whole burst, however many shots it
            // has.
            if (!ammo || !e->mInventory || !ammo->mItemData || !e->mInventory->removeQuantity(ammo, 1, true, false)) {
                errorString = bows ? cLanguage::PROJECTILE_NO_AMMO_ARROWS : cLanguage::PROJECTILE_NO_AMMO_BOLTS;
                return false;
            }
            item = ammo->mItemData;
            // Arrows and bolts share this set of rows. The shots now carry the ammunition's item,
            // while hit still describes the bow or crossbow.
            set = &mScriptedAttack_WeaponBurst_Arrow;
        }
        // The tier constants double as the numbers 1 to 3: they index the row set, give the volley
        // count and choose the multipliers. Renumbering them would break all three uses.
        const int tier = scriptedAttackIn;
        row = set->getSafe(tier - 1);
        // W is volleys, s the scale and a the count multiplier. A tier 2 great sword burst has W =
        // 2, s = 1.4 and a = 1.3: two volleys of 5 shots at scale 2.8, with delays 0 and 0.3.
        W = tier;
        s = tier == 1 ? 1.0f : tier == 2 ? 1.4f : 2.1f;
        a = tier == 1 ? 1.0f : tier == 2 ? 1.3f : 1.8f;
    } else if (scriptedAttackIn != SCRIPTEDATTACK_ABILITY_EARTHQUAKE &&
               scriptedAttackIn != SCRIPTEDATTACK_ABILITY_BANISH) {
        pf::logWarning("scriptedAttack_Process - no scripted attack {}", scriptedAttackIn);
        return false;
    }
    // Formatted on the stack: a burst from warm pools allocates nothing.
    char line[64];
    // The fixed text takes 36 characters and an int at most 11, so the line fits the buffer with
    // its terminator.
    std::snprintf(line, sizeof(line), "Scripted Ability: Resolved attack = %d", resolved);
    cUtil::log(line);
    const cMapPosition& c = *e->mMapPosition;
    if (resolved == SCRIPTEDATTACK_ABILITY_EARTHQUAKE) {
        earthquake(e, sourceAbiltyIn, strengthMult_SpellOnly);
        return true;
    }
    if (resolved == SCRIPTEDATTACK_ABILITY_BANISH) {
        const int T = sourceAbiltyIn ? sourceAbiltyIn->mTier : 0;
        cProjectileData* blade = mAbility_LightBanish.getSafe(T);
        // Tiers 0 to 2 throw T + 1 rings of T + 4 blades, so tier 1 gives two rings of 5, the
        // second 0.3 later. From tier 3 on it is a single projectile.
        const int n = T < 3 ? T + 4 : 1;
        const int volleys = T < 3 ? T + 1 : 1;
        for (int w = 0; w < volleys; ++w) {
            mWorkingMapPositionTemp.set(c);
            ring(blade, n, Shot{.source = e, .delay = 0.3f * static_cast<float>(w), .strength = strengthMult_SpellOnly},
                 0);
        }
        return true;
    }
    // The spell strength multiplier is not passed on: weapon shots keep a strength of 1 and carry
    // the weapon's hit data instead.
    weaponBurst(resolved, e, row, item, hit, W, s, a);
    return true;
}

bool DBProjectileBH::scriptedAttack_Process_NPC(cEntity* e, cEntityData* entityData, int scriptedAttackIn,
                                                pf::Vec2 directionIn) {
    if (!e || !entityData) return false;
    const float strength = cFormulaManagerBH::combat_GetNPCProjectileStrengthMult_Spell(e);
    const int tierCap = entityData->mSpells_AbilityTierAvailableToEntity;
    // The tier is drawn below the cap, so a cap of 3 gives 0, 1 or 2. Caps of 0 and 1 both mean
    // tier 0 and skip the draw.
    const int tier = tierCap < 2 ? 0 : cUtil::randomInt(0, tierCap);
    float scale = 1;
    const SpellSchool* school = npcSchool(e, scriptedAttackIn, scale);
    // A tier beyond the end of the school fails the cast instead of falling back to a lower one.
    if (!school || tier < 0 || static_cast<size_t>(tier) >= school->size()) return false;
    cProjectileData* R = nullptr;
    // The school entry is resolved to a concrete row using the caster's level; R is valid only
    // after this succeeds.
    if (!(*school)[static_cast<size_t>(tier)].resolve_AsNPCSpell(R, npcLevel(e)) || !R) return false;
    int n = R->mNPCSpell_NumberOfProjectiles;
    const int conclusion = R->mNPCSpell_ScriptedAttack_Conclusion;
    HealTargets heal;
    // Targets are gathered before anything is spawned, so a heal with nobody to heal returns
    // false. From here n is the number of targets found, which also sets the spacing of the fan.
    if (conclusion == SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY) {
        heal = npcHealTargets(e, n);
        n = heal.placed;
        if (n == 0) return false;
    }
    // May be null even with homing enabled, when the caster has no combat target.
    cEntity* homing = R->mBehaviour_Homing_Enabled ? e->mAI_CombatTarget : nullptr;
    const Shot base{.source = e, .scale = scale, .homing = homing, .strength = strength};
    return npcConclusion(R, e, base, directionIn, n, heal);
}

bool DBProjectileBH::scriptedAttack_Process_MapObject(cMapObject* mo, cMapObjectData* mapObjectDataData,
                                                      int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull) {
    if (!mo || !mo->mMapPosition) return false;
    cEntity* trigger = triggeredByEntity_CanBeNull;
    // These three values summon a body; any other value goes on to the projectile branch below.
    if (scriptedAttackIn == 1 || scriptedAttackIn == 2 || scriptedAttackIn == 4) {
        // Only the players' side wakes it: a hostile creature that steps on it wakes nothing.
        cEntity* mainEntity = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        // A trigger is optional: without one this test is passed over and the summon is requested
        // with no target.
        if (trigger && !trigger->isFriendlyWith(mainEntity)) return false;
        cEntityData* body = scriptedAttackIn == 1   ? DBEntityBH::de_Spider_L
                            : scriptedAttackIn == 2 ? DBEntityBH::de_Spider_Dark
                                                    : DBEntityBH::de_Spirit_Lord;
        // Nobody casts it: the summon keeps its own body's side and goes for the one who woke it.
        return summonFor(body, nullptr, mo->mMapPosition, trigger, 1);
    }
    cProjectileData* row = mapObjectDataData ? mapObjectDataData->mCombat_ProjectileData : nullptr;
    if (!row) return false;
    mWorkingMapPositionTemp.set(*mo->mMapPosition);
    // Value 3 fires five shots 72 degrees apart; the remaining values that get here fire one. The
    // row's delay step releases them in turn.
    ring(row, scriptedAttackIn == 3 ? 5 : 1, Shot{.sourceMapObject = mo, .overwriteDirection = false},
         row->mNPCSpell_DelayPerProjectileIteration);
    return true;
}

// Sorts by ranges, so the S, M and L constants of each attack must stay consecutive, and the
// twelve spell constants must form one unbroken block.
int DBProjectileBH::scriptedAttack_ItemConclusion(int32_t scriptedAttackIn) {
    if (scriptedAttackIn >= SCRIPTEDATTACK_ITEM_DEPLETEHP_S && scriptedAttackIn <= SCRIPTEDATTACK_ITEM_DEPLETEHP_L)
        return SCRIPTEDATTACK_ITEM_CONCLUSION___DEPLETEHP;
    if (scriptedAttackIn >= SCRIPTEDATTACK_ITEM_ARROWBURST_S && scriptedAttackIn <= SCRIPTEDATTACK_ITEM_ARROWBURST_L)
        return SCRIPTEDATTACK_ITEM_CONCLUSION___PROJECTILEBURST;
    // Fire circle, ice storm, rock and dark void, three sizes each, in that order.
    if (scriptedAttackIn >= SCRIPTEDATTACK_ITEM_FIRECIRCLE_S && scriptedAttackIn <= SCRIPTEDATTACK_ITEM_DARKVOID_L)
        return SCRIPTEDATTACK_ITEM_CONCLUSION___DOSPELL;
    if (scriptedAttackIn >= SCRIPTEDATTACK_ITEM_SUMMON_S && scriptedAttackIn <= SCRIPTEDATTACK_ITEM_SUMMON_L)
        return SCRIPTEDATTACK_ITEM_CONCLUSION___SUMMON;
    // Means that no conclusion applies; scriptedAttack_Process_ItemAsTrap then falls through to
    // its final false.
    return 0;
}

bool DBProjectileBH::scriptedAttack_Process_ItemAsTrap(cItemData* itemDataIn, const cMapPosition& mapPositionIn,
                                                       int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull,
                                                       cEntity* sourceEntityIn) {
    (void)itemDataIn;
    cEntity* trigger = triggeredByEntity_CanBeNull;
    const int conclusion = scriptedAttack_ItemConclusion(scriptedAttackIn);
    if (conclusion == SCRIPTEDATTACK_ITEM_CONCLUSION___DEPLETEHP) {
        if (!trigger) return false;
        const float flat[] = {100, 350, 900};
        const float share[] = {0.02f, 0.1f, 0.2f};
        // The conclusion has already confined the value to the S to L range, so i is 0, 1 or 2 and
        // fits both tables.
        const size_t i = static_cast<size_t>(scriptedAttackIn - SCRIPTEDATTACK_ITEM_DEPLETEHP_S);
        // The loss is a flat part plus a share of total HP, passed as a negative change. The
        // middle size on a target with 1000 total HP takes 350 + 100 = 450.
        cGameChanger::modifyHP(trigger, -(flat[i] + share[i] * trigger->mStatTHP), sourceEntityIn, true, true);
        return true;
    }
    if (conclusion == SCRIPTEDATTACK_ITEM_CONCLUSION___PROJECTILEBURST) {
        cProjectileData* row = mDefaultProjectileData_MapObject;
        if (!row) return false;
        const size_t i = static_cast<size_t>(scriptedAttackIn - SCRIPTEDATTACK_ITEM_ARROWBURST_S);
        const int counts[] = {3, 4, 8};
        const float scales[] = {0.9f, 1.05f, 1.3f};
        const float strengths[] = {1, 2, 5};
        mWorkingMapPositionTemp.set(mapPositionIn);
        // The three sizes fire 3, 4 or 8 shots, each size with a larger scale and strength than
        // the one before. The row's step spaces them in time.
        ring(row, counts[i],
             Shot{.source = sourceEntityIn, .scale = scales[i], .overwriteDirection = false, .strength = strengths[i]},
             row->mNPCSpell_DelayPerProjectileIteration);
        return true;
    }
    if (conclusion == SCRIPTEDATTACK_ITEM_CONCLUSION___DOSPELL) {
        // The order must match the spell constants, since the position in this list is computed
        // from the attack value. Scales below use the same order, with one column per size.
        const cProjectileData_Container* sets[] = {&mAbility_FireCircle, &mAbility_IceStorm, &mAbility_EarthQuake,
                                                   &mAbility_DarkVoid};
        const float scales[4][3] = {{0.8f, 0.75f, 0.7f}, {0.8f, 0.7f, 0.6f}, {0.8f, 0.74f, 0.62f}, {0.8f, 0.7f, 0.6f}};
        // k / 3 picks the spell and k % 3 the size: k = 7 gives the earthquake at tier 1 with
        // scale 0.74.
        const int k = scriptedAttackIn - SCRIPTEDATTACK_ITEM_FIRECIRCLE_S;
        cProjectileData* row = sets[k / 3]->getSafe(k % 3);
        if (!row) return false;
        mWorkingMapPositionTemp.set(mapPositionIn);
        // The result is true even when spawn finds no free projectile; a missing row is the one
        // failure reported in this branch.
        return spawn(row, Shot{.source = sourceEntityIn,
                               .scale = scales[k / 3][k % 3],
                               .overwriteDirection = false,
                               .fromItemTrap = true,
                               .specialAttachment = true}) ||
               true;
    }
    if (conclusion == SCRIPTEDATTACK_ITEM_CONCLUSION___SUMMON) {
        using B = DBEntityBH;
        // One row per size and five candidates in each. The column count must agree with the bound
        // of the random draw below, so adding a candidate means changing both.
        cEntityData* lists[3][5] = {
            {B::de_Crab_Horned, B::de_Fungus, B::de_Bat_L, B::de_Goblin_Scout, B::de_Metler_Fire},
            {B::de_Goblin_Warrior, B::de_Kobold_Bandit, B::de_Naiad_Ice, B::de_Serphini_Dark, B::de_Orijaw_Snapper},
            {B::de_Spirit_Fire, B::de_Spirit_Ice, B::de_Hellhound, B::de_Undead_TowerKnight, B::de_Wraith}};
        // The chosen entry may be null, which summonFor turns into a false result. The trigger
        // becomes the summon's target and sourceEntityIn its source; neither is checked here.
        cEntityData* body = lists[scriptedAttackIn - SCRIPTEDATTACK_ITEM_SUMMON_S][cUtil::randomInt(0, 5)];
        return summonFor(body, sourceEntityIn, &mapPositionIn, trigger, 1);
    }
    return false;
}
