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
    enum class Kind { HitBox, ItemPicture, Missile, Skeleton, EarthQuake, Particles, WallChecker };
    struct Entry {
        std::string_view name;
        Kind kind;
    };
    // Every template the attack rows name, with its kind; the provisional names close the table.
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
        {TEMPLATE_MISSILE, Kind::Missile},
        {TEMPLATE_SKELETAL, Kind::Skeleton},
        {TEMPLATE_PARTICLES, Kind::Particles},
        {TEMPLATE_MISSILE_WALLCHECKER, Kind::WallChecker},
        {TEMPLATE_EARTHQUAKESTONE, Kind::EarthQuake},
    };

    // Registers every projectile template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    static pf::Object* build(std::string_view nameIn);
};
