#pragma once

#include <string>
#include <string_view>

namespace pf {
class Object;
}

// The entity object templates, built in code: "entityDefault", "entityPlayer" and the creature
// templates the body rows name, under the entity resource folder. Each is a root with the entity,
// its rigid body, feet collider and sorting group, and the children in the order the entity expects:
// the skeleton (0), the shadow (1), the world-map skeleton (2), the side-scroller turret (3), the feet
// point and the submerge anchor. Beside them, the seats' aim arrow and the water mask of a wading entity.
class cEntityTemplates {
public:
    cEntityTemplates() = delete;

    // The object templates the body rows name besides "entityPlayer", in the rows' order of first use; "humanNPC"
    // stands on the human skeleton, each other one on a skeleton of its own name.
    static constexpr std::string_view CREATURE_TEMPLATES[] = {
        "dog",         "cat",           "pibble",      "loviebun",  "birdGarden",    "raven",      "rat",
        "ratL",        "spider",        "spiderL",     "snake",     "serpent",       "bat",        "batL",
        "slime",       "melter",        "bodymorph",   "fungus",    "crab",          "wolfCub",    "wolf",
        "grub",        "moth",          "aligator",    "waterGern", "naricCub",      "naric",      "lurtrak",
        "falhorn",     "kusmuti",       "lamohttel",   "goblin",    "kobold",        "curfian",    "rhagdolos",
        "skinrit",     "minotaur",      "trollkyn",    "naiad",     "undeadCrawler", "skeleton",   "skeletonL",
        "skeletonL2H", "spirit",        "demon",       "hellhound", "soul",          "wraith",     "spiritWalker",
        "deadknight",  "felworm",       "horScremmer", "lich",      "vampire",       "bane",       "pincake",
        "grintel",     "lync",          "eyeOfApion",  "serphini",  "thalope",       "toisen",     "hirn",
        "orijaw",      "balhound",      "unigriff",    "honoriut",  "klhonBard",     "sattaricus", "pulpyt",
        "florun",      "treeFox",       "mutant",      "wineWolf",  "sandCrawler",   "desertWorm", "sandCreeper",
        "camel",       "livingCactus",  "sandHopper",  "snowman",   "yeti",          "iceShard",   "snowTrawler",
        "frostSpawn",  "iceDemon",      "wyvern",      "hypocron",  "dragon",        "valchist",   "humanNPC",
        "sireOfDeath", "grintelBanker", "camel_Mount",
    };
    // The templates whose creatures are ridden: they carry the mount side too.
    static constexpr std::string_view MOUNT_TEMPLATES[] = {"camel_Mount"};
    static constexpr float COLLIDER_RADIUS = 0.22f;
    // The collider sits half its radius above the feet (build), so a walker's feet stop this far south of a wall's
    // edge.
    static constexpr float COLLIDER_REACH_ABOVE_FEET = COLLIDER_RADIUS * 1.5f;
    static constexpr int ARROW_SORTINGORDER = 30000;

    // Registers every entity template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    // The seats' aim arrow.
    static pf::Object* buildPlayerHitDirection();
    // The water mask a wading entity hangs under its submerge anchor: everything above the water line at the feet.
    static pf::Object* buildSubmergeMask();
    static constexpr const char* TEMPLATE_SUBMERGEMASK = "_AB_SubmergerMask";
    // Wide and tall enough for the largest body; its lower edge is the anchor.
    static constexpr float SUBMERGEMASK_W = 8.0f;
    static constexpr float SUBMERGEMASK_H = 8.0f;
    // The skeleton the players and the human bodies share.
    static constexpr const char* SKELETON_HUMAN = "Skeletons/human";
    // Reads the shared human skeleton and its atlas on workers, so the first player's template only builds;
    // humanSkeletonIsReady says when building it would wait for none of them.
    static void loadHumanSkeletonAhead();
    static bool humanSkeletonIsReady();
    // A fresh entity object of the default or the player kind (also the stand-in for missing templates).
    static pf::Object* build(bool isPlayer, const std::string& nameIn = "");
};
