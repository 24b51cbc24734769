#pragma once

#include <string>
#include <string_view>

namespace pf {
class Object;
}

// LATER(entities): skeleton body
// The entity object templates, built in code: "entityDefault", "entityPlayer" and the creature
// templates the body rows name, under the entity resource folder. Each is a root with the entity,
// its rigid body, feet collider and sorting group, and the children in the order the entity expects:
// the skeleton (0, a stand-in body sprite until skeletons exist), the shadow (1), the world-map
// skeleton (2), the side-scroller turret (3) and the feet point.
class cEntityTemplates {
public:
    cEntityTemplates() = delete;

    // The creature template names of the body rows.
    static constexpr std::string_view CREATURE_TEMPLATES[] = {"dog",   "cat", "pibble", "loviebun",    "birdGarden",
                                                              "raven", "rat", "ratL",   "camel_Mount", "soul"};
    // The templates whose creatures are ridden: they carry the mount side too.
    static constexpr std::string_view MOUNT_TEMPLATES[] = {"camel_Mount"};
    static constexpr float COLLIDER_RADIUS = 0.22f;
    static constexpr int ARROW_SORTINGORDER = 30000;

    // Registers every entity template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    // The seats' aim arrow.
    static pf::Object* buildPlayerHitDirection();
    // A fresh entity object of the default or the player kind (also the stand-in for missing templates).
    static pf::Object* build(bool isPlayer, const std::string& nameIn = "");
};
