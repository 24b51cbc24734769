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
    static constexpr int ARROW_SORTINGORDER = 30000;

    // Registers every entity template (again: the builders are replaced, nothing else changes).
    static void registerAll();
    // The seats' aim arrow.
    static pf::Object* buildPlayerHitDirection();
    // A fresh entity object of the default or the player kind (also the stand-in for missing templates).
    static pf::Object* build(bool isPlayer, const std::string& nameIn = "");
};
