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
    // The earthquake's stone: a spell skeleton with the stone slot and its three stone attachments.
    static constexpr std::string_view TEMPLATE_EARTHQUAKESTONE = "projectile_EarthquakeStone";
    // The skeleton the spell effect template plays.
    static constexpr std::string_view SKELETON_SPELL = "Skeletons/projectileSpell";
    static constexpr std::string_view SKELETON_EARTHQUAKESTONE = "Skeletons/earthquakeStone";

    // Registers every projectile template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    static pf::Object* build(std::string_view nameIn);
};
