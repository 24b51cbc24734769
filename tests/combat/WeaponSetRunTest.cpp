// The real game, headless and in process, on the town street: the hero swings bare hands, then a one-handed sword,
// then shoots a bow, casts five area spells, and heals a hurt party creature. Each attack is read where the game keeps
// it (the row the swing asked for, the clip on the combat track, the projectiles alive from the hero) and the spells
// keep screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "combat/DBProjectile.h"
#include "combat/cAbilityData.h"
#include "combat/cCombatManager.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "content/DBAbilityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/AnimationState.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SpriteRenderer.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"

namespace {

// A live projectile the hero made: its row and its drawn scale.
struct Live {
    int row;
    pf::Vec2 scale;
    cProjectile* p;
};

std::vector<Live> liveFrom(const cEntity* hero) {
    std::vector<Live> out;
    for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t) {
        const cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get();
        for (int i = 0; u && i < u->mMapPresenterTotal; ++i) {
            cProjectile* p = u->mMapPresenter_Projectile[static_cast<size_t>(i)];
            if (p && p->mIsActive && p->mProjectileData && p->mSourceEntity_PlayerOnly == hero)
                out.push_back({p->mProjectileData->mIndexInContainer, p->mResolvedScale, p});
        }
    }
    return out;
}

std::string combatClip(const cEntity* hero) {
    const cSpineHelper* h = hero ? hero->mSpineHelper_Current_Ref : nullptr;
    const pf::AnimationState* s = h ? h->state() : nullptr;
    const pf::TrackEntry* e = s ? s->getCurrent(cEntity::SPINE_ANIMATIONTRACK_COMBAT) : nullptr;
    return e ? e->name() : std::string();
}

// Frames from the first game frame.
constexpr int64_t BARE = 30, SWORD = 300, BOW = 640, SPELLS = 760, SPELL_EVERY = 90;
constexpr int SPELL_COUNT = 5;
constexpr int64_t PARTY = SPELLS + SPELL_EVERY * SPELL_COUNT, HEAL = PARTY + 30, PARTY_END = HEAL + 150;

struct Attacks {
    std::vector<int> bareRows, swordRows;
    std::set<std::string> bareClips, swordClips;
    std::map<int, float> liveDamageMult; // row -> the damage weight of a live projectile of it
    bool swordWorn = false, bowWorn = false;
    std::set<int> bowLiveRows;
    bool arrowShown = false;
    int64_t firstArrowAt = -1;
    // Per spell: the live rows seen and the first live scale of the spell's own row.
    std::vector<std::set<int>> spellRows = std::vector<std::set<int>>(SPELL_COUNT);
    std::vector<float> spellScale = std::vector<float>(SPELL_COUNT, -1);
    std::vector<int> spellRowWanted = std::vector<int>(SPELL_COUNT, -1);
    std::vector<bool> cast = std::vector<bool>(SPELL_COUNT, false);
    std::string quakeAttachment;
    int shots = 0;
    // The party heal: the creature, its health before and after, and whether a heal went for it.
    cEntity* creature = nullptr;
    float hurtHP = -1, healedHP = -1;
    bool healCast = false, healHomedOnCreature = false;
};

TEST(WeaponSetRun, BareHandsSwordBowAndFiveAreaSpellsUseTheirRows) {
    TempFolder data;
    Attacks a;
    testsupport::GameRun game{data.path, "", 0, "", -1, 200.5f, 190.5f};
    game.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + PARTY_END + 40);
    game.seed = 5;
    cAbilityData* const spells[SPELL_COUNT] = {DBAbilityBH::mAOE_Fire1, DBAbilityBH::mAOE_Ice1,
                                               DBAbilityBH::mAOE_Earth1, DBAbilityBH::mAOE_Dark1,
                                               DBAbilityBH::mAOEStun1};
    const char* const shotNames[SPELL_COUNT] = {"spell_fire_circle.png", "spell_ice_storm.png", "spell_earthquake.png",
                                                "spell_dark_void.png", "spell_stun_wave.png"};
    int lastSwingRow = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* pl = cPlayer::mMainPlayer;
        cEntity* hero = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory) return;
        for (const Live& l : liveFrom(hero))
            if (!a.liveDamageMult.count(l.row)) a.liveDamageMult[l.row] = l.p->mProjectileData->mCombat_DamageMult;
        const pf::Vec2 east{1, 0};
        const auto swing = [&](std::vector<int>& rows, std::set<std::string>& clips) {
            // The clip of the swing that started last frame.
            if (lastSwingRow >= 0) {
                clips.insert(combatClip(hero));
                lastSwingRow = -1;
            }
            if (cCombatManager::combat_PlayerRequestShoot(hero, east) && hero->mAI_AttackCurrentData) {
                lastSwingRow = hero->mAI_AttackCurrentData->mIndexInContainer;
                rows.push_back(lastSwingRow);
            }
        };
        if (t >= BARE && t < SWORD - 10) swing(a.bareRows, a.bareClips);
        if (t == SWORD - 5) {
            cItem* sword = hero->mInventory->addItem(DBItemBH::rIron_Sword, 1, true, true);
            a.swordWorn =
                cGameChanger::equip_RequestEquipItem(sword, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false);
        }
        // The last swing's blow lands a quarter second after it starts: the sword stops well before the bow.
        if (t >= SWORD && t < BOW - 40) swing(a.swordRows, a.swordClips);
        if (t == BOW - 5) {
            cItem* bow = hero->mInventory->addItem(DBItemBH::rCrudeWood_ShortBow, 1, true, true);
            cItem* quiver = hero->mInventory->addItem(DBItemBH::rWoodenArrow, 20, false, true);
            a.bowWorn =
                cGameChanger::equip_RequestEquipItem(bow, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false) &&
                cGameChanger::equip_RequestEquipItem(quiver, hero, DBEquipSlotBH::ID_AMMO_ARROW, false, true, false,
                                                     false);
        }
        if (t >= BOW && t < SPELLS - 20) {
            if (a.shots < 3 && cCombatManager::combat_PlayerRequestShoot(hero, east)) a.shots++;
            for (const Live& l : liveFrom(hero)) {
                a.bowLiveRows.insert(l.row);
                if (l.p->mSpriteRenderer && l.p->mSpriteRenderer->sprite()) a.arrowShown = true;
            }
            if (a.firstArrowAt < 0 && a.arrowShown) a.firstArrowAt = t;
            if (t == a.firstArrowAt + 3) {
                const std::string shot = testsupport::runShotPath("bow_row.png");
                std::filesystem::remove(shot);
                pf::Renderer::saveScreenshot(shot);
            }
        }
        if (t == PARTY) {
            cCommandManager::requestProcess(pl, "ratty");
            a.creature = hero->mPlayerData->creatureParty_GetSafe(0);
        }
        if (t == HEAL && a.creature) {
            cGameChanger::modifyHP(a.creature, -0.6f * a.creature->mStatTHP, nullptr, false, true);
            a.hurtHP = a.creature->mStatHP_;
            cAbilityData* heal = DBAbilityBH::mCreatureHealthBoost1;
            hero->mPlayerData->mAbilityLocked[static_cast<size_t>(heal->mIndexInDatabase)] = false;
            a.healCast = cGameChanger::ability_ProcessUse(heal, hero, false);
        }
        if (t > HEAL && t < PARTY_END && a.creature) {
            for (const Live& l : liveFrom(hero))
                if (l.p->mHomingOnly_TargetEntity == a.creature) a.healHomedOnCreature = true;
            if (t == HEAL + 12) {
                const std::string shot = testsupport::runShotPath("spell_party_heal.png");
                std::filesystem::remove(shot);
                pf::Renderer::saveScreenshot(shot);
            }
        }
        if (t == PARTY_END && a.creature) a.healedHP = a.creature->mStatHP_;
        if (t >= SPELLS && t < PARTY) {
            const int k = static_cast<int>((t - SPELLS) / SPELL_EVERY);
            const int64_t into = (t - SPELLS) % SPELL_EVERY;
            if (k >= SPELL_COUNT) return;
            cAbilityData* spell = spells[k];
            if (into == 0 && spell) {
                // Learnt already: what is seen here is the cast, not the ability window's unlocking.
                hero->mPlayerData->mAbilityLocked[static_cast<size_t>(spell->mIndexInDatabase)] = false;
                hero->mPlayerData->mStatMP = 9999;
                a.cast[static_cast<size_t>(k)] = cGameChanger::ability_ProcessUse(spell, hero, false);
                if (spell->mLinkedProjectileData)
                    a.spellRowWanted[static_cast<size_t>(k)] = spell->mLinkedProjectileData->mIndexInContainer;
            }
            for (const Live& l : liveFrom(hero)) {
                a.spellRows[static_cast<size_t>(k)].insert(l.row);
                if (l.row == a.spellRowWanted[static_cast<size_t>(k)] && a.spellScale[static_cast<size_t>(k)] < 0)
                    a.spellScale[static_cast<size_t>(k)] = l.scale.x;
                if (spell == DBAbilityBH::mAOE_Earth1 && a.quakeAttachment.empty() && l.p->mAnimation_SpineHelper) {
                    const pf::Skeleton* s = l.p->mAnimation_SpineHelper->mSkeleton;
                    const int slot = s ? s->findSlotIndex("earthQuake_00") : -1;
                    const pf::Slot* sl = slot >= 0 ? &s->slots()[static_cast<size_t>(slot)] : nullptr;
                    if (sl && sl->attachment) a.quakeAttachment = sl->attachment->name;
                }
            }
            if (into == 20) {
                const std::string shot = testsupport::runShotPath(shotNames[k]);
                std::filesystem::remove(shot);
                pf::Renderer::saveScreenshot(shot);
            }
        }
    });
    ASSERT_GE(game.firstGameFrame, 0);
    // Bare hands: both fists, each with its own clip.
    ASSERT_FALSE(a.bareRows.empty());
    EXPECT_EQ(std::set<int>(a.bareRows.begin(), a.bareRows.end()), (std::set<int>{70, 71}));
    EXPECT_TRUE(a.bareClips.count("com_Melee_Unarmed_00") && a.bareClips.count("com_Melee_Unarmed_01"));
    // The sword: three swings, three clips, the third heavier.
    ASSERT_TRUE(a.swordWorn);
    EXPECT_EQ(std::set<int>(a.swordRows.begin(), a.swordRows.end()), (std::set<int>{72, 73, 74}));
    EXPECT_EQ(a.swordClips, (std::set<std::string>{"com_Melee1H_00", "com_Melee1H_01", "com_Melee1H_02"}));
    ASSERT_TRUE(a.liveDamageMult.count(72) && a.liveDamageMult.count(74)) << "the swings' hit events made no hit box";
    EXPECT_FLOAT_EQ(a.liveDamageMult[74] / a.liveDamageMult[72], 1.12f);
    // The bow: its one row in flight, showing the arrow.
    ASSERT_TRUE(a.bowWorn);
    EXPECT_GT(a.shots, 0);
    EXPECT_EQ(a.bowLiveRows, (std::set<int>{96}));
    EXPECT_TRUE(a.arrowShown);
    // The spells: each cast puts its own row in the world at its row's scale.
    for (int k = 0; k < SPELL_COUNT; ++k) {
        SCOPED_TRACE(shotNames[k]);
        EXPECT_TRUE(a.cast[static_cast<size_t>(k)]);
        EXPECT_FALSE(a.spellRows[static_cast<size_t>(k)].empty()) << "the cast put nothing in the world";
        // The earthquake is a scripted attack: its stones are rows of its own set, with no one linked row.
        if (spells[k] == DBAbilityBH::mAOE_Earth1) continue;
        ASSERT_GE(a.spellRowWanted[static_cast<size_t>(k)], 0);
        EXPECT_TRUE(a.spellRows[static_cast<size_t>(k)].count(a.spellRowWanted[static_cast<size_t>(k)]));
        const cProjectileData* row = DBProjectile::get(a.spellRowWanted[static_cast<size_t>(k)]);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(a.spellScale[static_cast<size_t>(k)], row->mBehaviour_Scale) << "drawn at its row's scale";
    }
    // The party heal flies to the hurt creature and mends it.
    ASSERT_NE(a.creature, nullptr) << "no creature joined the party";
    EXPECT_TRUE(a.healCast);
    EXPECT_TRUE(a.healHomedOnCreature);
    EXPECT_GT(a.healedHP, a.hurtHP);
    EXPECT_TRUE(a.quakeAttachment == "earthQuake_00" || a.quakeAttachment == "earthQuake_01" ||
                a.quakeAttachment == "earthQuake_02")
        << "the stone shows " << a.quakeAttachment;
}

} // namespace
