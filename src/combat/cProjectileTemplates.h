#pragma once

#include <string_view>

namespace pf {
class Object;
}

// The projectile object templates, built in code and registered under the projectile resource folder: the invisible
// melee hit box, a missile showing the item's picture (with its glow), a spell effect drawn by its own skeleton, a
// particle-only effect with a finite life and a missile with a wall checker. Each root carries the cProjectile, a
// body and its trigger on the projectile layer.
class cProjectileTemplates {
public:
    cProjectileTemplates() = delete;

    static constexpr std::string_view TEMPLATE_DEFAULT = "projectile";
    // Reach of the unseen box of every swing and bite, whatever template its row names (world units, a tile
    // each). The rows place the box only 0.15 in front of the attacker, and the AI strikes from up to a tile
    // across and just under one up or down, which puts a body's collider about 1.4 away corner to corner.
    static constexpr float MELEE_HITBOX_RADIUS = 1.05f;
    static constexpr std::string_view TEMPLATE_MISSILE = "projectile_Missile";
    static constexpr std::string_view TEMPLATE_SKELETAL = "projectile_SpellSkeleton";
    static constexpr std::string_view TEMPLATE_PARTICLES = "projectile_Particles";
    static constexpr std::string_view TEMPLATE_MISSILE_WALLCHECKER = "projectile_MissileWallChecker";
    // The earthquake's stone: a spell skeleton with the stone slot and its stone attachments.
    static constexpr std::string_view TEMPLATE_EARTHQUAKESTONE = "projectile_EarthquakeStone";
    // The skeleton the spell effect template plays.
    static constexpr std::string_view SKELETON_SPELL = "Skeletons/projectileSpell";
    static constexpr std::string_view SKELETON_EARTHQUAKESTONE = "Skeletons/earthquakeStone";

    // What a template is built as.
    enum class Kind { HitBox, ItemPicture, Missile, Shot, Disc, Skeleton, EarthQuake, Particles, WallChecker };
    struct Entry {
        std::string_view name;
        Kind kind;
    };
    // Every template the attack rows name, with its kind; the names no row uses (test and bench shapes) close the
    // table.
    static constexpr Entry TABLE[] = {
        {TEMPLATE_DEFAULT, Kind::ItemPicture},
        {"playerMelee", Kind::HitBox},
        {"projectileWeaponBurst_Tier1", Kind::Missile},
        {"projectileWeaponBurst_Tier2", Kind::Missile},
        {"projectileWeaponBurst_Tier3", Kind::Missile},
        {"projectileWeaponBurst_Arrow_Tier1", Kind::Missile},
        {"projectileWeaponBurst_Arrow_Tier2", Kind::Missile},
        {"projectileWeaponBurst_Arrow_Tier3", Kind::Missile},
        {"projectileStunWave", Kind::Missile},
        {"projectileRevive_Homing", Kind::Missile},
        {"projectileFireBall", Kind::Skeleton},
        {"projectileFireCircle", Kind::Skeleton},
        {"projectileIceBall", Kind::Skeleton},
        {"projectileIceStorm", Kind::Skeleton},
        {"projectileEarthRock", Kind::Skeleton},
        {"projectileEarthQuake", Kind::EarthQuake},
        {"projectileDarkSpite", Kind::Skeleton},
        {"projectileDarkVoid", Kind::Skeleton},
        {"projectileLightBanish", Kind::Skeleton},
        {"projectileLightPillar", Kind::Skeleton},
        {"projectilePoison_Shard", Kind::Skeleton},
        {"projectileDiseaseBurst", Kind::Skeleton},
        {"projectilePartyHeal", Kind::Skeleton},
        {"projectilePartyRegen", Kind::Skeleton},
        {"projectilePartyAttackBoost", Kind::Skeleton},
        {"projectilePartyDefenceBoost", Kind::Skeleton},
        {"playerMagicStaff", Kind::Missile},
        {"projectileKoboldArrow", Kind::Missile},
        // The enemy shots: a plain blob the row tints (the archers shoot arrows).
        {"projectileCurfianArrow", Kind::Missile},
        {"projectileCurfianSpecialArrow", Kind::Missile},
        {"projectileSpider", Kind::Shot},
        {"projectileSlime", Kind::Shot},
        {"projectileWaterGern", Kind::Shot},
        {"projectileWaterGern_Blob", Kind::Shot},
        {"projectileNaiad", Kind::Shot},
        {"projectileNaiadSpecial", Kind::Shot},
        {"projectileGrintel", Kind::Shot},
        {"projectileGrintel2", Kind::Shot},
        {"projectileSkeletonBone", Kind::Shot},
        {"projectileSkeletonBone_Enchanted", Kind::Shot},
        {"projectileSkeletonArrow", Kind::Missile},
        {"projectileSkeletonSpecialArrow", Kind::Missile},
        {"projectileSkeletonBoneLarge", Kind::Shot},
        {"projectileSpirit", Kind::Shot},
        {"projectileSpirit_Special", Kind::Shot},
        {"projectileDemonSpawn", Kind::Shot},
        {"projectileWraith", Kind::Shot},
        {"projectileWraith_Special", Kind::Shot},
        {"projectileSpiritWalker", Kind::Shot},
        {"projectileDeadknight", Kind::Shot},
        {"projectileFelworm", Kind::Shot},
        {"projectileHorscremmer", Kind::Shot},
        {"projectileLich", Kind::Shot},
        {"projectileVampire", Kind::Shot},
        {"projectileBane", Kind::Shot},
        {"projectilePincake", Kind::Shot},
        {"projectileLync", Kind::Shot},
        {"projectileEyeOfApion", Kind::Shot},
        {"projectileSerphini", Kind::Shot},
        {"projectileThalope", Kind::Shot},
        {"projectileToisen", Kind::Shot},
        {"projectileHirn", Kind::Shot},
        {"projectileOrijaw", Kind::Shot},
        {"projectileBalhound", Kind::Shot},
        {"projectileUnigriff", Kind::Shot},
        {"projectileHonoriut", Kind::Shot},
        {"projectileKlhonBard", Kind::Shot},
        {"projectileSattaricus", Kind::Shot},
        {"projectilePulpyt", Kind::Shot},
        {"projectileFlorun", Kind::Shot},
        {"projectileFlorun2", Kind::Shot},
        {"projectileTreefox", Kind::Shot},
        {"projectileMutant", Kind::Shot},
        {"projectileWinewolf", Kind::Shot},
        {"projectileSandCrawler", Kind::Shot},
        {"projectileDesertWorm", Kind::Shot},
        {"projectileSandCreeper", Kind::Shot},
        {"projectileCamel", Kind::Shot},
        {"projectileCactus", Kind::Shot},
        {"projectileSandHopper", Kind::Shot},
        {"projectileSnowman", Kind::Shot},
        {"projectileIceShard", Kind::Shot},
        {"projectileSnowTrawler", Kind::Shot},
        {"projectileFrostSpawn", Kind::Shot},
        {"projectileIceDemon", Kind::Shot},
        {"projectileWyvern", Kind::Shot},
        {"projectileHypocron", Kind::Shot},
        {"projectileDragon", Kind::Shot},
        {"projectileValchist", Kind::Shot},
        {"projectileSireOfDeath", Kind::Shot},
        // The blood and plague spells of non-player casters; the blood spike fills the stone slot with its spikes.
        {"projectileBloodShard", Kind::Skeleton},
        {"projectileBloodSpike", Kind::EarthQuake},
        {"projectilePlagueBall", Kind::Skeleton},
        // The traps of map objects: a disc the row grows and spins.
        {"projectileTrap_PoisonFlourish", Kind::Disc},
        {"projectileTrap_HealingFlower", Kind::Disc},
        {"projectileTrap_VineTrap", Kind::Disc},
        {"projectileTrap_CrystalBurst", Kind::Disc},
        {"projectileTrap_GraveTrap", Kind::Disc},
        {"projectileTrap_HatchingEgg", Kind::Disc},
        {"projectileTrap_SpiritVoid", Kind::Disc},
        {TEMPLATE_MISSILE, Kind::Missile},
        {TEMPLATE_SKELETAL, Kind::Skeleton},
        {TEMPLATE_PARTICLES, Kind::Particles},
        {TEMPLATE_MISSILE_WALLCHECKER, Kind::WallChecker},
        {TEMPLATE_EARTHQUAKESTONE, Kind::EarthQuake},
    };

    // Registers every projectile template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    static pf::Object* build(std::string_view nameIn);
    // Whether the registered template at that path (the projectile folder and a name of the table) carries a
    // skeleton animation: known from the template before any projectile of it exists.
    static bool carriesSkeleton(std::string_view pathIn);
};
