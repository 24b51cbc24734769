// What the main quest's last fights ask of the hero, measured over the whole loaded game with its own rules: the
// hero set to a level, his attribute points spent and his skills at that level, wearing the strongest weapon the
// item table holds that he may wear and the armour with the most defence for each slot; his blows on each boss and
// theirs on him are dealt by the damage rule on the projectiles the attack rules make. From the experience table and
// the creatures the maps' hunting grounds hold, the game time a player needs to hunt his way to that level.
//
// The gear is the ceiling of what the world could offer by then, not what a road finds: the strongest the item
// table holds that the equip rule lets him wear, up to the level the weapons' locks allow a hero of his level. The
// figures go to the test's log ("road fights:" lines). What the test asserts is what the measure rests on: the level-0
// hero the road brings to Halstorm Castle falls to one blow of the Ice Guardian, as the playthrough sees him fall; the
// highest hero fares far better in each fight than the new one; and the maps' grounds take a hunter to the highest
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "../saves/SaveWorld.h"
#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "core/cGameSettings.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"
#include "tools/respack/StandInBestiary.h"

namespace {

using savesfixture::SaveWorld;

// The hero's swing: the quicker of the skeletons' two melee clips (a thrust of 0.4 s, a swing of 0.45), one after
// another with no pause, so the times below are the least a fight takes; a boss's or a creature's blow a second (the
// cooldown an enemy's attack resets). A hunter walks three seconds from one kill to the next.
constexpr float SWING_SECONDS = 0.4f, BLOW_SECONDS = 1.0f, WALK_SECONDS_PER_KILL = 3.0f;
constexpr int HERO_LEVEL_MAX = 100;
// The playthrough's budget for the whole of its second half.
constexpr float CI_BUDGET_SECONDS = 600;
// The large potions the road hands over: the elder of Coulstell's gift at stage 5.
constexpr float POTIONS_GIVEN = 25;

struct Fight {
    float heroBlow = 0, bossBlow = 0;
    int bossHP = 0, heroHP = 0;
    float hitsToKill() const { return heroBlow > 0 ? std::ceil(static_cast<float>(bossHP) / heroBlow) : 1e30f; }
    float secondsToKill() const { return hitsToKill() * SWING_SECONDS; }
    float damageTakenPerSecond() const { return bossBlow / BLOW_SECONDS; }
    float secondsToFall() const { return bossBlow > 0 ? static_cast<float>(heroHP) / damageTakenPerSecond() : 1e30f; }
    // How long he stands for every second he needs: above 1, he kills it before he falls.
    float margin() const { return secondsToFall() / secondsToKill(); }
};

class RoadFights : public ::testing::Test {
protected:
    SaveWorld world;
    cEntity* hero = nullptr;
    cPlayerData* pd = nullptr;
    std::vector<cItem*> given;

    void SetUp() override {
        SaveWorld::newGame();
        hero = SaveWorld::player(0);
        ASSERT_NE(hero, nullptr);
        pd = hero->mPlayerData;
        ASSERT_NE(pd, nullptr);
        pf::Random::global().seed(5);
    }

    // The level, its attribute points half in strength and half in endurance, every skill at the level (the
    // weapons' locks ask a skill of six tenths of their own level), and nothing worn.
    void becomeLevel(int levelIn) {
        for (const cEquipSlot& s : pd->mEquipSlot)
            if (s.mItem) cGameChanger::equip_RequestUnequipItem(s.mItem, hero, false);
        // A lock once met stays open for the game: each level starts from locks as a new game shuts them.
        for (int i = 0; i < DBItem::mTotal; ++i)
            if (cItemData* k = DBItem::getSafe(i); k && k->mEquipment_Lock) k->mEquipment_Lock->setAllLocked();
        pd->mLevel = levelIn;
        pd->mAttribute_ManuallyAdded.fill(0);
        pd->recalcAsPlayer();
        const int points = pd->mAttribute_PointsToSpend;
        pd->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_STR] = points / 2;
        pd->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_END] = points - points / 2;
        for (cSkill& s : pd->mSkill)
            s.mLevel = std::min(levelIn, 99);
        hero->recalc_Entity(false);
        hero->mStatHP_ = hero->mStatTHP;
    }

    // One of each kind in the bag, given once.
    std::map<cItemData*, cItem*> bag;
    cItem* give(cItemData* kindIn) {
        auto at = bag.find(kindIn);
        if (at == bag.end()) at = bag.emplace(kindIn, hero->mInventory->addItem(kindIn, 1, false, false)).first;
        return at->second;
    }
    // The kinds worn in a slot: melee weapons in the main hand, equipment for every other; none above the level
    // the weapons' locks let a hero of his level wear (their skill at six tenths of the piece's level), which the
    // pieces without a lock keep to as well (else a new hero would wear the last dungeons' rings).
    std::vector<cItemData*> kindsFor(int slotIn) {
        std::vector<cItemData*> out;
        const bool main = slotIn == DBEquipSlot::mEquipSlotIndex_Weapon_Main;
        const int highest = std::max(7, static_cast<int>(static_cast<float>(pd->mLevel) / 0.6f));
        for (int i = 0; i < DBItem::mTotal; ++i) {
            cItemData* k = DBItem::getSafe(i);
            if (!k || k->mBaseType != cItemData::BASETYPE_EQUIPMENT || k->mEquipmentSlot != slotIn ||
                k->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC > highest)
                continue;
            if (main ? k->isWeapon() && !k->mWeapon_IsRanged : !k->isWeapon()) out.push_back(k);
        }
        return out;
    }

    bool wear(cItemData* kindIn, int slotIn) {
        cItem* it = give(kindIn);
        std::string why;
        if (!it || !cGameChanger::equip_CanEquipItem(it, hero, slotIn, why)) return false;
        return cGameChanger::equip_RequestEquipItem(it, hero, slotIn, false, false, false, false);
    }

    // One blow as the attack rules deal it: the hero's from his weapon's projectile with the hit record fixed at the
    // swing, a body's from its own attack rows at its strength, each through the damage rule, averaged over its
    // random spread.
    float heroBlowOn(const cEntityData* bodyIn) {
        cEntity target;
        target.mIsActive = true;
        target.mEntityData = const_cast<cEntityData*>(bodyIn);
        const cProjectileData_Container* set = pd->mCurrentWeapon_ResolvedProjectileDataContainer
                                                   ? pd->mCurrentWeapon_ResolvedProjectileDataContainer
                                                   : &DBProjectileBH::mCombatData_Player_DefaultNoWeaponFound;
        cProjectileData* row = nullptr;
        if (!set->resolve(row, true, false, nullptr) || !row) return 0;
        cCombat_WeaponHitData snap;
        snap.copy(pd->mCurrentWeaponHitData, &pd->mElementStats_Attack);
        cProjectile p;
        p.mProjectileData = row;
        // As the projectile takes its hit record at its start.
        p.mCombat_WeaponHitData->copy(snap.mWeapon_Main, nullptr);
        float sum = 0;
        for (int i = 0; i < 20; ++i)
            sum += cFormulaManagerBH::combat_CalcDamageFromProjectile(&p, &target, hero, p.mCombat_StrengthMult);
        return sum / 20;
    }

    // A body's blow: the mean over its attack rows that carry a hit record.
    float bodyBlowOn(const cEntityData* bodyIn) {
        cEntity source;
        source.mIsActive = true;
        source.mEntityData = const_cast<cEntityData*>(bodyIn);
        const float strength = cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(&source);
        if (!bodyIn->mCombatData) return 0;
        float sum = 0;
        int rows = 0;
        for (cProjectileData* row : bodyIn->mCombatData->mData) {
            if (!row || !row->mCombat_HitData) continue;
            cProjectile p;
            p.mProjectileData = row;
            p.mCombat_WeaponHitData->copy(*row->mCombat_HitData, nullptr);
            p.mCombat_StrengthMult = strength;
            for (int i = 0; i < 20; ++i)
                sum += cFormulaManagerBH::combat_CalcDamageFromProjectile(&p, hero, &source, p.mCombat_StrengthMult);
            rows += 20;
        }
        return rows ? sum / static_cast<float>(rows) : 0;
    }

    // The fight as he stands now.
    Fight measure(const cEntityData* bodyIn) {
        hero->mStatHP_ = hero->mStatTHP;
        Fight f;
        f.heroBlow = heroBlowOn(bodyIn);
        f.bossBlow = bodyBlowOn(bodyIn);
        f.bossHP = cFormulaManagerBH::calcTHP_Enemy_Current(const_cast<cEntityData*>(bodyIn));
        f.heroHP = static_cast<int>(hero->mStatTHP);
        return f;
    }

    // Slot by slot, the weapon first, the piece he may wear that leaves him the longest against the body for the
    // time he needs to kill it; the fight measured in that gear, and the weapon's name.
    Fight bestGearAgainst(const cEntityData* bodyIn, std::string* weaponOut = nullptr) {
        const int main = DBEquipSlot::mEquipSlotIndex_Weapon_Main;
        std::vector<int> slots{main};
        for (int slot = 0; slot < static_cast<int>(pd->mEquipSlot.size()); ++slot)
            if (slot != main && slot != DBEquipSlot::mEquipSlotIndex_Weapon_Secondary) slots.push_back(slot);
        for (int slot : slots) {
            cItemData* bestPiece = nullptr;
            float best = measure(bodyIn).margin();
            for (cItemData* k : kindsFor(slot)) {
                if (!wear(k, slot)) continue;
                const float m = measure(bodyIn).margin();
                if (m > best) {
                    best = m;
                    bestPiece = k;
                }
                if (cItem* worn = pd->mEquipSlot[static_cast<size_t>(slot)].mItem)
                    cGameChanger::equip_RequestUnequipItem(worn, hero, false);
            }
            if (bestPiece) wear(bestPiece, slot);
            if (slot == main && weaponOut)
                *weaponOut =
                    bestPiece
                        ? bestPiece->mItemName + " (level " +
                              std::to_string(bestPiece->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC) + ")"
                        : std::string("bare hands");
        }
        return measure(bodyIn);
    }

    // What a large health potion gives back to the hero as he stands, through its own use action.
    float potionHeal() {
        const cAction* use = DBItemBH::rHealth_L ? DBItemBH::rHealth_L->mOnUseAction.get() : nullptr;
        if (!use) return 0;
        // Drunk in the game, where the hero is up and about.
        const bool active = hero->mIsActive;
        hero->mIsActive = true;
        hero->mStatHP_ = 1;
        cActionManager::processAction(use, hero, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
        const float healed = hero->mStatHP_ - 1;
        hero->mStatHP_ = hero->mStatTHP;
        hero->mIsActive = active;
        return healed;
    }

    // The experience each level asks, as the progression rule gives it.
    float toNextLevel(int levelIn) {
        const int was = pd->mLevel;
        pd->mLevel = levelIn;
        const float need = cFormulaManager::mInstance->calcEXPTNL(pd);
        pd->mLevel = was;
        return need;
    }

    // Experience a second, hunting the kind of the maps' grounds that gives the most to this hero and that he outlasts
    // (he kills it before its blows, one a second, take his health); 0 when no kind is within his reach.
    float bestHuntRate(const cEntity& killerIn, std::string& whatOut) {
        float best = 0;
        for (int row = 0; row < DBEntity::mTotal; ++row) {
            cEntityData* d = DBEntity::getSafe(row);
            if (!d || respack::bestiaryGroundOf(row) < 0) continue;
            Fight f;
            f.heroBlow = heroBlowOn(d);
            f.bossBlow = bodyBlowOn(d);
            f.bossHP = cFormulaManagerBH::calcTHP_Enemy_Current(d);
            f.heroHP = static_cast<int>(hero->mStatTHP);
            if (f.secondsToKill() >= f.secondsToFall()) continue;
            cEntity dead;
            dead.mEntityData = d;
            const float xp = static_cast<float>(
                cFormulaManager::mInstance->calcEXPFromDeadEntity(&dead, const_cast<cEntity*>(&killerIn)));
            const float rate = xp / (f.secondsToKill() + WALK_SECONDS_PER_KILL);
            if (rate > best) {
                best = rate;
                whatOut = d->mName + " (level " + std::to_string(d->mLevel) + ")";
            }
        }
        return best;
    }
};

// The three fights that gate stages 6 to 10: the Ice Guardian before the key's chest, Rudira in his arena, the Sire
// of Death in his.
struct Boss {
    const char* name;
    cEntityData** body;
    int stage;
};
const Boss BOSSES[] = {{"Ice Guardian", &DBEntityBH::rBoss_HalstormCastle_IceGuardian, 6},
                       {"Rudira", &DBEntityBH::de_Rudira, 8},
                       {"Sire of Death", &DBEntityBH::de_SireOfDeath, 10}};

TEST_F(RoadFights, TheLevelZeroHeroWithTheCellarsAxeFallsToOneBlowOfTheIceGuardian) {
    becomeLevel(0);
    ASSERT_TRUE(wear(DBItemBH::rWood_Axe, DBEquipSlot::mEquipSlotIndex_Weapon_Main));
    const cEntityData* guardian = DBEntityBH::rBoss_HalstormCastle_IceGuardian;
    ASSERT_NE(guardian, nullptr);
    const float blow = bodyBlowOn(guardian);
    std::printf("road fights: level 0, Wood Axe: hero %.0f HP, the guardian's blow %.0f, his blow on the guardian "
                "%.1f of %d HP\n",
                hero->mStatTHP, blow, heroBlowOn(guardian),
                cFormulaManagerBH::calcTHP_Enemy_Current(const_cast<cEntityData*>(guardian)));
    EXPECT_GE(blow, hero->mStatTHP);
}

TEST_F(RoadFights, TheHighestHeroFaresFarBetterInEachLastFightAndTheGroundsTakeHimThere) {
    // The hunt, level by level from a new hero: the time each level takes on the best ground within his reach.
    std::vector<float> secondsToReach(HERO_LEVEL_MAX + 1, std::numeric_limits<float>::infinity());
    secondsToReach[0] = 0;
    std::vector<std::string> huntedAt(HERO_LEVEL_MAX + 1);
    // The gear and the best ground are chosen every fifth level and kept for the four after it.
    float rate = 0;
    std::string ground;
    for (int l = 0; l < HERO_LEVEL_MAX && std::isfinite(secondsToReach[static_cast<size_t>(l)]); ++l) {
        if (l % 5 == 0) {
            becomeLevel(l);
            // The hunter wears what serves him best against a strong body, blows and armour both: the first boss's.
            bestGearAgainst(DBEntityBH::rBoss_HalstormCastle_IceGuardian);
            rate = bestHuntRate(*hero, ground);
        }
        huntedAt[static_cast<size_t>(l)] = ground;
        if (rate <= 0) break;
        secondsToReach[static_cast<size_t>(l) + 1] = secondsToReach[static_cast<size_t>(l)] + toNextLevel(l) / rate;
    }
    // The maps' grounds take a hunter all the way to the highest level.
    EXPECT_TRUE(std::isfinite(secondsToReach[HERO_LEVEL_MAX])) << "the hunt stops at no ground within reach";
    for (int l : {1, 5, 10, 20, 30, 50, 75, 100})
        std::printf("road fights: hunting to level %d takes %.0f s of game time (at level %d on %s)\n", l,
                    secondsToReach[static_cast<size_t>(l)], l - 1, huntedAt[static_cast<size_t>(l - 1)].c_str());

    for (const Boss& b : BOSSES) {
        SCOPED_TRACE(b.name);
        const cEntityData* body = *b.body;
        ASSERT_NE(body, nullptr);
        int beatenFrom = -1;
        float firstMargin = 0, lastMargin = 0;
        for (int l = 0; l <= HERO_LEVEL_MAX; l += 5) {
            becomeLevel(l);
            std::string weapon;
            const Fight f = bestGearAgainst(body, &weapon);
            // Potions: a large one drunk a second at most, each giving back what it gives the hero as he stands.
            const float heal = potionHeal();
            const float potions =
                f.margin() >= 1
                    ? 0
                    : std::ceil((f.damageTakenPerSecond() * f.secondsToKill() - f.heroHP) / std::max(heal, 1.0f));
            const bool beaten = f.margin() >= 1 || (heal > f.bossBlow && potions <= POTIONS_GIVEN);
            if (l % 25 == 0 || l == 10 || (beaten && beatenFrom < 0))
                std::printf("road fights: %s (%d HP), hero level %d (%d HP, %s): his blow %.0f, %.0f hits, %.0f s to "
                            "kill; its blow %.0f a second, %.1f s to fall; %.0f large potions to outlast it (one "
                            "heals %.0f)\n",
                            b.name, f.bossHP, l, f.heroHP, weapon.c_str(), f.heroBlow, f.hitsToKill(),
                            f.secondsToKill(), f.bossBlow, f.secondsToFall(), potions, heal);
            if (l == 0) firstMargin = f.margin();
            lastMargin = f.margin();
            if (beaten && beatenFrom < 0) beatenFrom = l;
        }
        // The highest hero stands far longer for each second of the fight than the new one (the greedy choice of
        // gear slot by slot keeps a step from being better than the one before).
        EXPECT_GT(lastMargin, 10 * firstMargin);
        if (beatenFrom < 0)
            std::printf("road fights: %s (stage %d) is beaten at no level up to %d\n", b.name, b.stage, HERO_LEVEL_MAX);
        else
            std::printf("road fights: %s (stage %d) is beaten from level %d, after %.0f s of hunting from a new hero "
                        "(the playthrough's second half has %.0f s)\n",
                        b.name, b.stage, beatenFrom, secondsToReach[static_cast<size_t>(beatenFrom)],
                        CI_BUDGET_SECONDS);
    }
}

} // namespace
