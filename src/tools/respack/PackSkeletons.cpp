/*
 * Builds the skeletons of the resource pack as JSON text, describes the atlas pictures they wear
 * and writes one file per skeleton. A builder class collects bones, slots, skins and clips; each
 * rig function fills one and returns its text. Pictures are tied to skeletons by region name
 * alone, so both sides walk the same tables and use the same name helpers. The human and the map
 * objects also read the world tables, which are loaded before the first row is read. Map-object
 * skeletons take their pictures from a second atlas, whose extra regions have a function of their
 * own.
 */
#include "tools/respack/PackSkeletons.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/PackDialogueBox.h"
#include "tools/respack/StandInMaps.h"
#include "world/DBMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectTemplates.h"

namespace respack {

namespace {

using nlohmann::ordered_json;
using pf::Color32;

// One designed pixel in skeleton units (the pack draws twelve pixels to a tile).
constexpr float P = 1.0f / 12.0f;
// Used both by the Rig constructor and by skeletonAtlas, so a rig and the table of its pictures
// name the same atlas. A rig whose pictures lie elsewhere has to call setAtlas.
constexpr const char* ATLAS = "SpriteAtlas/skeletons";

// The events every rig declares (an animation may only key declared ones).
const char* const EVENTS[] = {"fs",
                              "fsFly",
                              "hit",
                              "hitFinished",
                              "deathFinished",
                              "gestureFinished",
                              "enter_mount_reachedtopofjump",
                              "enter_mount_end",
                              "exit_mount_end",
                              "die_ForceFinished",
                              "collider_Enable",
                              "collider_Disable",
                              "sfxIdle"};

// Collects one skeleton as a JSON document and hands it out as text. ordered_json keeps members in
// the order they were added, so the order of calls is the order in the file. Nothing is checked: a
// parent, slot, region or event is a plain name, and a misspelt one is written as it stands.
class Rig {
public:
    // Creates all the sections up front, which fixes their order in the file and makes a section
    // that stays empty appear as an empty array or object instead of being absent.
    explicit Rig(std::string name) : mName(std::move(name)) {
        mJ["version"] = 1;
        mJ["atlas"] = ATLAS;
        mJ["bones"] = ordered_json::array();
        mJ["slots"] = ordered_json::array();
        mJ["skins"] = ordered_json::object();
        mJ["events"] = ordered_json::array();
        for (const char* e : EVENTS)
            mJ["events"].push_back(e);
        mJ["animations"] = ordered_json::object();
    }
    // Position, rotation and scale are relative to the parent. A null parent leaves the key out,
    // which marks the root. Rotation 0 and scale 1 are left out as defaults, while x and y are
    // written even at zero. The rigs here add a parent before its children.
    void bone(const char* name, const char* parent, float x, float y, float rotation = 0, float scale = 1) {
        ordered_json b{{"name", name}};
        if (parent) b["parent"] = parent;
        b["x"] = x;
        b["y"] = y;
        if (rotation != 0) b["rotation"] = rotation;
        // One factor serves both axes. Children inherit it, so the creature rigs give their size
        // to the root bone and leave the other offsets as designed for size 1.
        if (scale != 1) {
            b["scaleX"] = scale;
            b["scaleY"] = scale;
        }
        mJ["bones"].push_back(b);
    }
    // Slots are stored in call order, which is the draw order from back to front, so moving a call
    // changes what covers what. The attachment is the name shown in the rest pose and is looked up
    // in a skin, not in the atlas; an empty name gives a slot that starts bare.
    void slot(const char* name, const char* bone, const std::string& attachment) {
        mJ["slots"].push_back({{"name", name}, {"bone", bone}, {"attachment", attachment}});
    }
    // A slot that starts in a colour of its own (a glow that starts unseen).
    void slot(const char* name, const char* bone, const std::string& attachment, const char* colour) {
        // The colour is eight hex digits with alpha last: "ffffff00" is white at alpha 0, so the
        // slot keeps its attachment but shows nothing until a clip keys its colour.
        mJ["slots"].push_back({{"name", name}, {"bone", bone}, {"attachment", attachment}, {"color", colour}});
    }
    // Files a region under skin, slot and attachment name; the nested objects come into being on
    // first use. The name is what slots, clips and item rows ask for, the region is the picture in
    // the atlas, so many names can share one picture. Attaching the same name again in the same
    // skin and slot replaces the earlier entry.
    void attach(const std::string& skin, const char* slot, const std::string& name, const std::string& region,
                float x = 0, float y = 0, float rotation = 0) {
        // Offsets and rotation are relative to the slot's bone and place the region's pivot. They
        // are left out when zero.
        ordered_json a{{"region", region}};
        if (x != 0) a["x"] = x;
        if (y != 0) a["y"] = y;
        if (rotation != 0) a["rotation"] = rotation;
        mJ["skins"][skin][slot][name] = a;
    }
    // Returns a reference into the animations object. ordered_json keeps its members in a vector,
    // so creating another clip may move them and leave the reference dangling: finish one clip
    // before asking for the next. Asking for a name again gives the same clip with its keys kept
    // and only the duration replaced.
    ordered_json& anim(const char* name, float duration) {
        ordered_json& a = mJ["animations"][name];
        a["duration"] = duration;
        return a;
    }
    // Appends pairs of time and degrees, measured from the bone's rest pose; positive turns run
    // counter-clockwise. Keys are neither sorted nor replaced, so times must rise, and a second
    // call for the same bone in one clip adds its keys after the first ones.
    static void rotate(ordered_json& a, const char* bone, std::initializer_list<std::pair<float, float>> keys) {
        for (auto [t, v] : keys)
            a["bones"][bone]["rotate"].push_back({t, v});
    }
    // One key for a bone: a time in seconds and a value for each axis. For translate the values
    // are offsets from the rest position, with 0 as rest; for scale they are factors, with 1 as
    // rest.
    struct K3 {
        float t, x, y;
    };
    static void translate(ordered_json& a, const char* bone, std::initializer_list<K3> keys) {
        for (const K3& k : keys)
            a["bones"][bone]["translate"].push_back({k.t, k.x, k.y});
    }
    static void scale(ordered_json& a, const char* bone, std::initializer_list<K3> keys) {
        for (const K3& k : keys)
            a["bones"][bone]["scale"].push_back({k.t, k.x, k.y});
    }
    // Keys a slot, not a bone, with the same eight hex digits as a slot's starting colour. The
    // time comes first in each pair, and since that is a number the JSON library stores the pair
    // as a two-element array and not as an object member.
    static void color(ordered_json& a, const char* slot, std::initializer_list<std::pair<float, const char*>> keys) {
        for (auto [t, c] : keys)
            a["slots"][slot]["color"].push_back({t, c});
    }
    // From time t on the slot shows the named attachment; there is no blend between two pictures.
    // A name that no skin holds for the slot empties it, which is how the door's lock disappears.
    static void attachmentKey(ordered_json& a, const char* slot, float t, const char* name) {
        a["slots"][slot]["attachment"].push_back({t, name});
    }
    static void events(ordered_json& a, std::initializer_list<std::pair<float, const char*>> keys) {
        for (auto [t, e] : keys)
            a["events"].push_back({t, e});
    }
    // Adds a name beyond the shared list in EVENTS, for rigs whose clips fire events of their own.
    // Duplicates are not filtered.
    void declareEvent(const char* name) { mJ["events"].push_back(name); }
    void setAtlas(const char* atlasIn) { mJ["atlas"] = atlasIn; }
    // Serialises the present state with one space of indentation. It changes nothing, but what is
    // added to the builder afterwards is not in the text already returned, so it comes last in
    // each rig function.
    RigFile file() const { return {mName, mJ.dump(1)}; }

private:
    std::string mName;
    ordered_json mJ;
};

// ---- Pictures -------------------------------------------------------------------------------------------

constexpr Color32 SKIN{232, 190, 150, 255};
constexpr Color32 HAIR{96, 62, 30, 255};
constexpr Color32 TROUSERS{96, 70, 46, 255};
constexpr Color32 EYE{20, 20, 30, 255};
// The first colour also paints the sleeves of "human_arm", so the arms match "human_shirt1", which
// the body wears in its rest pose. The loops over shirts in humanRig and skeletonAtlas count to
// three by hand and have to follow a change in length.
const Color32 SHIRTS[] = {{60, 110, 220, 255}, {200, 60, 60, 255}, {70, 160, 80, 255}};

// One row yields one skeleton file and one set of pictures. The name becomes the file name and the
// start of the region names. The bird flag picks birdRig over quadrupedRig, and the two have
// different bones, so it also decides which parts get painted.
struct CreatureKind {
    const char* name;
    bool bird;
    float size; // body scale against the rat
    // The position in the list is the skin number: entry 1 is painted as regions like "rat_1_body"
    // and worn as skin "1". Entry 0 is worn as "0" and as "default". Inserting a colour in the
    // middle therefore renumbers the ones after it; new ones go at the end.
    std::vector<Color32> skins;
    // A mount: it also kneels for its rider ("entity_Entering").
    bool ridden = false;
};

// Built on the first call and kept for the life of the program. Both rigTable and skeletonAtlas
// loop over it, so a new row is enough to get the skeleton and its pictures. "ratL", for example,
// has three colours and five painted parts, which makes 15 regions.
const std::vector<CreatureKind>& creatureKinds() {
    static const std::vector<CreatureKind> kinds = {
        {"rat", false, 1.0f, {{150, 130, 112, 255}, {72, 62, 64, 255}}},
        {"ratL", false, 1.3f, {{132, 98, 70, 255}, {112, 132, 92, 255}, {222, 184, 60, 255}}},
        {"dog", false, 1.3f, {{180, 130, 80, 255}, {230, 220, 200, 255}, {60, 50, 45, 255}, {150, 150, 150, 255}}},
        {"cat", false, 1.1f, {{230, 150, 60, 255}, {50, 50, 55, 255}, {240, 240, 240, 255}, {140, 120, 100, 255}}},
        {"pibble", false, 1.2f, {{200, 180, 160, 255}, {110, 90, 80, 255}, {170, 170, 190, 255}, {90, 80, 80, 255}}},
        {"loviebun", false, 1.1f, {{240, 170, 200, 255}}},
        {"birdGarden",
         true,
         1.0f,
         {{200, 80, 60, 255}, {80, 120, 200, 255}, {220, 200, 70, 255}, {110, 170, 90, 255}, {160, 120, 90, 255}}},
        {"raven", true, 1.2f, {{40, 40, 50, 255}}},
        {"boss", false, 3.0f, {{120, 40, 140, 255}}},
        // The riding camels: sand for the first player's, black for the second's (skin "1").
        {"camel_Mount", false, 2.4f, {{206, 168, 112, 255}, {58, 50, 48, 255}}, true},
        // Skin 0 the world map's pale spirits, 3 the end-game ghost.
        {"soul", false, 1.2f, {{190, 225, 255, 255}, {150, 170, 200, 255}, {120, 200, 160, 255}, {170, 120, 230, 255}}},
        // Every other creature template the body rows name, one tinted skin for each skin number its rows use.
        {"spider", false, 0.8f, {{216, 119, 151, 255}}},
        {"spiderL", false, 1.3f, {{161, 216, 119, 255}, {93, 198, 129, 255}}},
        {"snake",
         false,
         1.3f,
         {{216, 119, 196, 255}, {198, 93, 94, 255}, {181, 155, 70, 255}, {123, 163, 89, 255}, {101, 216, 139, 255}}},
        {"serpent", false, 1.3f, {{189, 119, 216, 255}, {198, 93, 146, 255}, {181, 101, 70, 255}}},
        {"bat", false, 0.8f, {{119, 216, 141, 255}}},
        {"batL", false, 1.3f, {{119, 216, 128, 255}, {93, 198, 185, 255}, {70, 108, 181, 255}, {121, 89, 163, 255}}},
        {"slime",
         false,
         1.0f,
         {{216, 119, 138, 255}, {198, 155, 93, 255}, {140, 181, 70, 255}, {89, 163, 100, 255}, {101, 216, 207, 255}}},
        {"melter", false, 1.3f, {{214, 119, 216, 255}, {198, 93, 118, 255}, {181, 130, 70, 255}}},
        {"bodymorph", false, 1.3f, {{216, 144, 119, 255}, {194, 198, 93, 255}, {90, 181, 70, 255}}},
        {"fungus", false, 1.3f, {{120, 216, 119, 255}, {93, 198, 174, 255}, {70, 120, 181, 255}}},
        {"crab",
         false,
         1.3f,
         {{161, 119, 216, 255}, {198, 93, 175, 255}, {181, 70, 70, 255}, {163, 146, 89, 255}, {152, 216, 101, 255}}},
        {"wolfCub", false, 1.0f, {{119, 216, 126, 255}}},
        {"wolf", false, 1.3f, {{166, 119, 216, 255}, {198, 93, 171, 255}, {181, 75, 70, 255}, {163, 150, 89, 255}}},
        {"grub", false, 0.9f, {{210, 216, 119, 255}, {109, 198, 93, 255}, {70, 181, 139, 255}}},
        {"moth", false, 1.3f, {{171, 216, 119, 255}, {93, 198, 118, 255}, {70, 178, 181, 255}, {89, 104, 163, 255}}},
        {"aligator", false, 1.8f, {{183, 216, 119, 255}, {93, 198, 106, 255}, {70, 181, 170, 255}}},
        {"waterGern", false, 1.3f, {{216, 182, 119, 255}, {153, 198, 93, 255}}},
        {"naricCub", false, 1.1f, {{119, 146, 216, 255}}},
        {"naric", false, 1.6f, {{216, 119, 141, 255}, {198, 151, 93, 255}}},
        {"lurtrak", false, 2.0f, {{203, 216, 119, 255}, {102, 198, 93, 255}}},
        {"falhorn", false, 1.3f, {{216, 119, 129, 255}, {198, 164, 93, 255}}},
        {"kusmuti", false, 2.0f, {{119, 216, 128, 255}}},
        {"lamohttel", false, 1.5f, {{216, 163, 119, 255}, {174, 198, 93, 255}}},
        {"goblin",
         false,
         1.3f,
         {{119, 216, 149, 255},
          {93, 189, 198, 255},
          {70, 84, 181, 255},
          {137, 89, 163, 255},
          {216, 101, 166, 255},
          {198, 103, 77, 255},
          {181, 180, 99, 255}}},
        {"kobold",
         false,
         1.3f,
         {{216, 197, 119, 255},
          {137, 198, 93, 255},
          {70, 181, 110, 255},
          {89, 152, 163, 255},
          {101, 110, 216, 255},
          {163, 77, 198, 255},
          {181, 99, 141, 255}}},
        {"curfian",
         false,
         1.3f,
         {{216, 152, 119, 255},
          {185, 198, 93, 255},
          {81, 181, 70, 255},
          {89, 163, 140, 255},
          {101, 163, 216, 255},
          {107, 77, 198, 255},
          {181, 99, 179, 255}}},
        {"rhagdolos",
         false,
         1.8f,
         {{119, 216, 212, 255},
          {93, 121, 198, 255},
          {127, 70, 181, 255},
          {163, 89, 141, 255},
          {216, 110, 101, 255},
          {198, 181, 77, 255},
          {129, 181, 99, 255}}},
        {"skinrit",
         false,
         1.3f,
         {{216, 119, 196, 255},
          {198, 93, 94, 255},
          {181, 155, 70, 255},
          {122, 163, 89, 255},
          {101, 216, 139, 255},
          {77, 185, 198, 255},
          {99, 108, 181, 255}}},
        {"minotaur",
         false,
         1.9f,
         {{119, 216, 152, 255},
          {93, 186, 198, 255},
          {70, 81, 181, 255},
          {139, 89, 163, 255},
          {216, 101, 164, 255},
          {198, 106, 77, 255},
          {179, 181, 99, 255}}},
        {"trollkyn",
         false,
         2.0f,
         {{119, 216, 197, 255},
          {93, 137, 198, 255},
          {111, 70, 181, 255},
          {163, 89, 152, 255},
          {216, 101, 110, 255},
          {198, 163, 77, 255},
          {141, 181, 99, 255}}},
        {"naiad",
         false,
         1.3f,
         {{216, 126, 119, 255}, {198, 184, 93, 255}, {110, 181, 70, 255}, {89, 163, 120, 255}, {101, 193, 216, 255}}},
        {"undeadCrawler", false, 1.3f, {{119, 133, 216, 255}, {160, 93, 198, 255}, {181, 70, 135, 255}}},
        {"skeleton",
         false,
         1.3f,
         {{119, 205, 216, 255},
          {93, 104, 198, 255},
          {145, 70, 181, 255},
          {163, 89, 129, 255},
          {216, 128, 101, 255},
          {197, 198, 77, 255},
          {116, 181, 99, 255},
          {76, 163, 126, 255},
          {84, 169, 216, 255}}},
        {"skeletonL",
         false,
         1.8f,
         {{172, 216, 119, 255}, {93, 198, 117, 255}, {70, 179, 181, 255}, {89, 105, 163, 255}, {167, 101, 216, 255}}},
        {"skeletonL2H", false, 1.9f, {{216, 142, 119, 255}}},
        {"spirit",
         false,
         1.3f,
         {{216, 136, 119, 255},
          {198, 194, 93, 255},
          {99, 181, 70, 255},
          {89, 163, 127, 255},
          {101, 182, 216, 255},
          {86, 77, 198, 255}}},
        {"demon", false, 1.8f, {{119, 216, 189, 255}, {93, 146, 198, 255}}},
        {"hellhound", false, 1.3f, {{119, 156, 216, 255}, {135, 93, 198, 255}}},
        {"wraith", false, 1.3f, {{216, 119, 133, 255}, {198, 159, 93, 255}, {135, 181, 70, 255}}},
        {"spiritWalker", false, 1.8f, {{119, 158, 216, 255}, {133, 93, 198, 255}, {181, 70, 163, 255}}},
        {"deadknight", false, 1.3f, {{125, 216, 119, 255}, {93, 198, 168, 255}, {70, 126, 181, 255}}},
        {"felworm", false, 2.0f, {{156, 216, 119, 255}, {93, 198, 135, 255}, {70, 161, 181, 255}}},
        {"horScremmer", false, 1.9f, {{154, 119, 216, 255}, {198, 93, 183, 255}, {181, 70, 78, 255}}},
        {"lich",
         false,
         1.6f,
         {{216, 167, 119, 255}, {169, 198, 93, 255}, {70, 181, 77, 255}, {89, 163, 151, 255}, {101, 145, 216, 255}}},
        {"vampire",
         false,
         1.3f,
         {{216, 183, 119, 255},
          {152, 198, 93, 255},
          {70, 181, 94, 255},
          {89, 163, 162, 255},
          {101, 127, 216, 255},
          {145, 77, 198, 255},
          {181, 99, 153, 255}}},
        {"bane",
         false,
         1.8f,
         {{210, 216, 119, 255},
          {109, 198, 93, 255},
          {70, 181, 140, 255},
          {89, 133, 163, 255},
          {123, 101, 216, 255},
          {195, 77, 198, 255}}},
        {"pincake", false, 1.3f, {{119, 145, 216, 255}, {146, 93, 198, 255}}},
        {"grintel", false, 1.3f, {{119, 185, 216, 255}, {104, 93, 198, 255}}},
        {"lync", false, 1.3f, {{119, 190, 216, 255}, {99, 93, 198, 255}}},
        {"eyeOfApion", false, 1.3f, {{157, 216, 119, 255}}},
        {"serphini",
         false,
         1.3f,
         {{216, 201, 119, 255}, {133, 198, 93, 255}, {70, 181, 114, 255}, {89, 150, 163, 255}, {101, 106, 216, 255}}},
        {"thalope", false, 1.3f, {{119, 184, 216, 255}, {105, 93, 198, 255}, {169, 70, 181, 255}}},
        {"toisen", false, 1.8f, {{148, 119, 216, 255}, {198, 93, 190, 255}, {181, 70, 85, 255}}},
        {"hirn", false, 1.3f, {{119, 169, 216, 255}, {121, 93, 198, 255}, {181, 70, 175, 255}}},
        {"orijaw", false, 1.8f, {{216, 208, 119, 255}, {125, 198, 93, 255}, {70, 181, 123, 255}}},
        {"balhound", false, 1.7f, {{119, 160, 216, 255}, {131, 93, 198, 255}, {181, 70, 165, 255}}},
        {"unigriff", false, 2.0f, {{216, 119, 160, 255}, {198, 130, 93, 255}}},
        {"honoriut", false, 1.3f, {{160, 216, 119, 255}, {93, 198, 130, 255}}},
        {"klhonBard", false, 1.3f, {{216, 119, 129, 255}, {198, 164, 93, 255}, {130, 181, 70, 255}}},
        {"sattaricus", false, 1.3f, {{199, 119, 216, 255}, {198, 93, 135, 255}}},
        {"pulpyt", false, 1.6f, {{119, 134, 216, 255}, {159, 93, 198, 255}, {181, 70, 136, 255}}},
        {"florun", false, 1.3f, {{139, 216, 119, 255}, {93, 198, 153, 255}, {70, 142, 181, 255}}},
        {"treeFox", false, 1.3f, {{119, 126, 216, 255}, {168, 93, 198, 255}}},
        {"mutant", false, 1.6f, {{216, 195, 119, 255}, {139, 198, 93, 255}, {70, 181, 108, 255}}},
        {"wineWolf", false, 1.5f, {{119, 216, 199, 255}, {93, 135, 198, 255}, {112, 70, 181, 255}}},
        {"sandCrawler", false, 1.3f, {{128, 119, 216, 255}, {185, 93, 198, 255}}},
        {"desertWorm", false, 2.0f, {{120, 119, 216, 255}}},
        {"sandCreeper", false, 1.3f, {{119, 177, 216, 255}, {112, 93, 198, 255}, {176, 70, 181, 255}}},
        {"camel", false, 2.4f, {{119, 133, 216, 255}, {160, 93, 198, 255}}},
        {"livingCactus", false, 1.3f, {{186, 216, 119, 255}, {93, 198, 102, 255}}},
        {"sandHopper", false, 1.3f, {{119, 216, 163, 255}}},
        {"snowman", false, 1.6f, {{152, 119, 216, 255}}},
        {"yeti", false, 1.9f, {{135, 216, 119, 255}, {93, 198, 158, 255}}},
        {"iceShard", false, 1.3f, {{167, 119, 216, 255}}},
        {"snowTrawler", false, 1.7f, {{119, 216, 204, 255}, {93, 130, 198, 255}, {118, 70, 181, 255}}},
        {"frostSpawn", false, 1.3f, {{119, 208, 216, 255}, {93, 107, 198, 255}}},
        {"iceDemon", false, 2.0f, {{174, 119, 216, 255}}},
        {"wyvern", false, 2.4f, {{208, 216, 119, 255}, {107, 198, 93, 255}, {70, 181, 141, 255}, {89, 131, 163, 255}}},
        {"hypocron", false, 2.4f, {{127, 119, 216, 255}, {184, 93, 198, 255}, {181, 70, 109, 255}}},
        {"dragon",
         false,
         3.0f,
         {{119, 202, 216, 255},
          {93, 101, 198, 255},
          {148, 70, 181, 255},
          {163, 89, 127, 255},
          {216, 132, 101, 255},
          {193, 198, 77, 255}}},
        {"valchist", false, 3.0f, {{119, 216, 214, 255}, {93, 118, 198, 255}, {130, 70, 181, 255}}},
        {"sireOfDeath", false, 3.2f, {{216, 213, 119, 255}}},
        {"grintelBanker", false, 1.1f, {{216, 208, 119, 255}}},
    };
    return kinds;
}

// The pivot is a fraction of the picture with y counted from the bottom edge, while the canvas
// counts its rows from the top. The sword shows both: its pivot is at y 0.1 and its grip is
// painted in rows 7 and 8 of 9. The callback is stored and run later, so it must capture by value
// whatever it needs.
void addRegion(AtlasSpec& a, std::string name, int w, int h, pf::Vec2 pivot, std::function<void(PixelCanvas&)> draw) {
    a.regions.push_back({std::move(name), w, h, pivot, std::move(draw)});
}

// Sets the size of the style table below and the number of "human_hair_" names that humanRig
// attaches. Raising it without adding a style would leave an entry of zero size with an empty draw
// function.
constexpr int PLAYER_HAIR_STYLES = 15;

// The player's hair styles, one region each ("human_hair_1" to "human_hair_15"): every style has its own outline,
// so stepping through the types visibly changes the head. The top three rows sit on the crown like the NPCs' hair;
// longer styles hang below it.
void addPlayerHairRegions(AtlasSpec& a) {
    const Color32 lit{245, 240, 232, 255}, strand{200, 192, 182, 255};
    // Fully transparent. Painting it over a solid area cuts pixels out again, so it has to come
    // after the fill it cuts into.
    constexpr Color32 none{0, 0, 0, 0};
    // Width and height belong to the style because tails, braids and buns need room beyond the
    // plain 8 by 3 crop. Every height is at least 3, which the pivot calculation below relies on.
    const struct {
        int w, h;
        std::function<void(PixelCanvas&)> draw;
    } styles[PLAYER_HAIR_STYLES] = {
        // Short crop.
        {8, 3,
         [=](PixelCanvas& p) {
             p.fill(0, 1, 8, 2, lit);
             p.fill(1, 0, 6, 1, lit);
         }},
        // Spikes.
        {8, 4,
         [=](PixelCanvas& p) {
             p.fill(0, 2, 8, 2, lit);
             // Single pixels at columns 0, 2, 4 and 6, two rows high, stand on the solid two-row
             // band below them.
             for (int x = 0; x < 8; x += 2)
                 p.fill(x, 0, 1, 2, lit);
         }},
        // Long at the back.
        {8, 7,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 3, lit);
             p.fill(5, 3, 3, 4, strand);
         }},
        // Bowl cut with a straight fringe.
        {8, 4,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 4, lit);
             // The head faces left, so clearing columns 0 to 4 of the lowest row bares the face,
             // while columns 5 to 7 stay as the hair at the back.
             p.fill(0, 3, 5, 1, none);
             p.fill(1, 2, 4, 1, strand);
         }},
        // Mohawk.
        {8, 5,
         [=](PixelCanvas& p) {
             p.fill(3, 0, 2, 5, lit);
             p.fill(0, 4, 8, 1, strand);
         }},
        // Ponytail.
        {10, 5,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 3, lit);
             p.fill(8, 1, 2, 4, strand);
         }},
        // Top bun.
        {8, 5,
         [=](PixelCanvas& p) {
             p.fill(0, 3, 8, 2, lit);
             p.fill(2, 0, 4, 3, strand);
         }},
        // Thinning, a band round the back only.
        {8, 3,
         [=](PixelCanvas& p) {
             p.fill(0, 2, 2, 1, lit);
             p.fill(5, 1, 3, 2, lit);
         }},
        // Curls.
        {8, 4,
         [=](PixelCanvas& p) {
             // A checkerboard: pixels with an odd sum of x and y are lit, the others take the
             // darker strand. In row 0 the others stay transparent instead, so only columns 1, 3,
             // 5 and 7 reach the top and the outline is ragged.
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 8; ++x)
                     p.set(x, y, (x + y) % 2 ? lit : (y == 0 ? none : strand));
         }},
        // Side parting.
        {8, 3,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 3, lit);
             p.fill(2, 0, 1, 2, strand);
             p.fill(0, 2, 3, 1, none);
         }},
        // Twin tails.
        {12, 6,
         [=](PixelCanvas& p) {
             p.fill(2, 0, 8, 3, lit);
             p.fill(0, 2, 2, 4, strand);
             p.fill(10, 2, 2, 4, strand);
         }},
        // Long on both sides.
        {10, 8,
         [=](PixelCanvas& p) {
             p.fill(1, 0, 8, 3, lit);
             p.fill(0, 2, 2, 6, strand);
             p.fill(8, 2, 2, 6, strand);
         }},
        // Afro.
        {10, 6,
         [=](PixelCanvas& p) {
             p.disc(5, 3, 3.2f, lit);
             // Cuts columns 1 to 8 off the lowest row, which flattens the underside of the disc.
             p.fill(1, 5, 8, 1, none);
         }},
        // Swept fringe.
        {9, 4,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 3, lit);
             p.fill(5, 3, 4, 1, strand);
             p.fill(7, 2, 2, 1, strand);
         }},
        // Braid down the back.
        {8, 9,
         [=](PixelCanvas& p) {
             p.fill(0, 0, 8, 3, lit);
             // The remainder of y by 2 shifts odd rows one pixel to the right: column 7 in rows 3,
             // 5 and 7, column 6 in rows 4, 6 and 8. The zigzag ends at the last column of the
             // 8-pixel picture.
             for (int y = 3; y < 9; ++y)
                 p.fill(6 + y % 2, y, 1, 1, strand);
         }},
    };
    for (int i = 0; i < PLAYER_HAIR_STYLES; ++i) {
        const auto& st = styles[i];
        // The three crown rows sit where the NPCs' hair does; the rest hangs below the attachment point.
        const float pivotY = float(st.h - 3) / float(st.h);
        // A style 7 rows high gets pivot 4/7 from the bottom: three rows above the attachment
        // point and four below. One of 3 rows gets pivot 0 and rests on the point. The draw
        // function is copied into the region, so the local table may go away when this function
        // returns.
        addRegion(a, fmt::format("human_hair_{}", i + 1), st.w, st.h, {0.5f, pivotY}, st.draw);
    }
}

// Takes the size from the canvas, so a picture can be resized in its region entry without touching
// its painter.
void fillAll(PixelCanvas& p, Color32 c) {
    p.fill(0, 0, p.width(), p.height(), c);
}

// The border is painted over the outer pixels of the fill in a darker shade of the same colour.
// Details such as a nose, a collar or a belly stripe have to be painted after this call, or they
// would be covered.
void outlined(PixelCanvas& p, Color32 c) {
    fillAll(p, c);
    p.border(0, 0, p.width(), p.height(), shade(c, 0.6f));
}

// ---- The human body -------------------------------------------------------------------------------------

// A weapon picture stands upright from its grip; turned this far it points ahead of a body drawn facing left.
constexpr float WEAPON_FORWARD = 90;

// The attachments the item rows' worn skins name, each on a stand-in picture of its kind in white or grey,
// so the row's tint shows. Weapons hang on either hand; the off hand wears shields.
void attachEquipment(Rig& r, const std::string& d) {
    // Pairs the start of an attachment name with the picture that stands in for the whole family.
    // Several families share a picture, since only the tint has to tell items apart.
    struct Weapon {
        const char* prefix;
        const char* region;
    };
    // Thirteen families with 30 numbers each on two hands make 780 attachments from only five
    // regions. An item numbered 30 or higher would find no attachment here.
    const Weapon weapons[] = {
        {"equipSword_", "equip_blade"},     {"equipGreatsword_", "equip_blade"}, {"equipAxe_", "equip_axe"},
        {"equipGreatAxe_", "equip_axe"},    {"equipPolearm_", "equip_pole"},     {"equipBlunt_", "equip_club"},
        {"equipGreatBlunt_", "equip_club"}, {"equipStaff_", "equip_pole"},       {"equipDagger_", "equip_blade"},
        {"equipBow_", "equip_bow"},         {"equipCrossbow_", "equip_bow"},     {"equipFishing_", "equip_pole"},
        {"equipMining_", "equip_axe"}};
    // The body faces left as drawn (the eyes sit left of the head's middle): a weapon points that way from the
    // hand, so a swing sweeps it towards what the hero faces, and the mirrored body swings it towards the aim.
    for (const Weapon& w : weapons)
        for (int i = 0; i < 30; ++i) {
            // The number is padded to three digits, as in "equipSword_007"; without the padding
            // the names would not be the ones asked for.
            const std::string name = fmt::format("{}{:03d}", w.prefix, i);
            // The grip sits three pixels down the arm from the shoulder bone. The weapon hangs on
            // the arm's bone and so follows each swing without keys of its own.
            r.attach(d, "weapb", name, w.region, 0, -3 * P, WEAPON_FORWARD);
            r.attach(d, "weapf", name, w.region, 0, -3 * P, WEAPON_FORWARD);
        }
    // Shields go to "weapf" alone and keep their upright pose, without the quarter turn that
    // weapons get. They sit two pixels down the arm.
    for (int i = 0; i < 30; ++i)
        for (const char* prefix : {"equipShield_", "equipShieldHeavy_"})
            r.attach(d, "weapf", fmt::format("{}{:03d}", prefix, i), "equip_shield", 0, -2 * P);
    for (int i = 0; i < 30; ++i) {
        for (const char* slot : {"maceChainB", "maceChainF"})
            r.attach(d, slot, fmt::format("equipBluent_Chain_{:03d}", i), "equip_chain", 0, -5 * P);
        // The ball is centred seven pixels below the shoulder and the chain's lower end lies at
        // five. With a ball three pixels high, its top edge is at five and a half, so the two read
        // as one weapon.
        for (const char* slot : {"maceBallB", "maceBallF"})
            r.attach(d, slot, fmt::format("equipBlunt_Ball_{:03d}", i), "equip_ball", 0, -7 * P);
    }
    // This ball has a word in place of a number, so the counted loop above cannot produce its
    // name.
    for (const char* slot : {"maceBallB", "maceBallF"})
        r.attach(d, slot, "equipBlunt_Ball_Gold", "equip_ball", 0, -7 * P);
    // Armour is numbered 0 to 24, five fewer than the weapons.
    for (int i = 0; i < 25; ++i) {
        // The hat picture is three pixels high with its pivot at the bottom. Four pixels up a head
        // of six, it covers the top two rows and stands one row above them.
        for (const char* head : {"equipLightHead_", "equipHeavyHead_", "equipMagicHead_"})
            r.attach(d, "hat", fmt::format("{}{:03d}", head, i), "equip_hat", 0, 4 * P);
        for (const char* body : {"equipLight_Body_", "equipHeavy_Body_", "equipMagic_body_"})
            r.attach(d, "equipTorso", fmt::format("{}{:03d}", body, i), "equip_body");
        r.attach(d, "cape", fmt::format("equip_Cape_{:03d}", i), "equip_cape", 0, 5 * P);
    }
    // Wings have a slot of their own but borrow the cape's picture and offset.
    r.attach(d, "wings", "equipWings_000", "equip_cape", 0, 5 * P);
    r.attach(d, "waistRobe", "equipWaistRobe_000", "equip_robe");
    // Leg attachments: "equipLight_Leg_legfu_003", "equipHeavy_Leg_legbl_010", "equipMagic_Legfu_004" ...
    for (const char* slot : {"equip_LegBU", "equip_LegFU", "equip_LegBL", "equip_LegFL"}) {
        // Reads the side out of the slot's name by position: in "equip_LegBU" character 9 is 'B'
        // and character 10 is 'U', which gives "bu". A slot name with a different beginning would
        // yield wrong letters, so new leg slots must keep this pattern.
        const std::string side = {static_cast<char>(slot[9] == 'B' ? 'b' : 'f'), slot[10] == 'U' ? 'u' : 'l'};
        const char* region = side[1] == 'u' ? "equip_legUpper" : "equip_legLower";
        r.attach(d, slot, (side[1] == 'u' ? "de_Human_shorts_leg" : "de_Human_trou_leg") + side, region);
        // The upper leg answers to two plain names, shorts and trousers; the lower leg has
        // trousers only. For "bu" these are "de_Human_shorts_legbu" and "de_Human_trou_legbu",
        // both on the same picture.
        if (side[1] == 'u') r.attach(d, slot, "de_Human_trou_leg" + side, region);
        for (int i = 0; i < 25; ++i) {
            r.attach(d, slot, fmt::format("equipLight_Leg_leg{}_{:03d}", side, i), region);
            r.attach(d, slot, fmt::format("equipHeavy_Leg_leg{}_{:03d}", side, i), region);
            r.attach(d, slot, fmt::format("equipMagic_Leg{}_{:03d}", side, i), region);
        }
    }
}

// The attachments the body rows' human skins name that the rig does not draw already, by slot, and the player's
// fifteen hair attachments: each a stand-in picture of its kind, pale, in a shade of its own so that outfits
// tell apart and a slot's tint shows.
struct HumanSkinPart {
    // One attachment found in the body rows. Slot and name together identify it and also make up
    // its region name, and the slot decides the shape painted for it.
    std::string slot, name;
};
// Collected once, on the first call, and then shared: humanRig attaches the parts and
// skeletonAtlas paints them from the same list, so the two cannot disagree on names. The first
// call loads the world tables.
const std::vector<HumanSkinPart>& humanSkinParts() {
    static const std::vector<HumanSkinPart> parts = [] {
        std::vector<HumanSkinPart> v;
        // Holds slot and name as a pair, because one name may occur in two slots and then needs a
        // picture for each.
        std::set<std::pair<std::string, std::string>> seen;
        auto add = [&](const std::string& slot, const std::string& name) {
            // Leaves out empty names, the blank marker and names the rig attaches by itself.
            // Searching backwards from position 0 tests whether a name starts with the text, so
            // "de_Human_trou_legfu" and all names beginning with "equip" are dropped. Without
            // this, humanRig, which adds these parts after the equipment, would replace the weapon
            // and armour pictures with plain blocks.
            if (name.empty() || name == "AAA_BLANK" || name == "de_Human_shirt1" || name == "de_Human_clothes_hips" ||
                name.rfind("de_Human_trou_leg", 0) == 0 || name.rfind("equip", 0) == 0)
                return;
            // The insert reports whether the pair is new, so a part worn by many rows enters the
            // list once, at the place where it was first met.
            if (seen.insert({slot, name}).second) v.push_back({slot, name});
        };
        for (int i = 1; i <= 15; ++i)
            add("hair", fmt::format("de_Human_hair_{}", i));
        // Must come before the loop, since the number of rows and their links to skins and slots
        // are read from the loaded tables.
        loadWorldTablesForTools();
        for (int id = 0; id < DBEntity::mTotal; ++id) {
            const cEntityData* row = DBEntity::getSafe(id);
            // Ids without a row and rows without a human skin are passed over; the inner loop
            // likewise skips entries that are null or have no slot.
            if (!row || !row->mSpine_HumanNPCSkin) continue;
            for (const auto& e : row->mSpine_HumanNPCSkin->mData)
                if (e && e->mEfficientSlot) add(e->mEfficientSlot->mSlotName, e->mAttachmentName);
        }
        return v;
    }();
    return parts;
}

// The only place where this name is put together. The slot is part of it so that one attachment
// name used in two slots gives two regions.
std::string humanSkinRegion(const HumanSkinPart& part) {
    return "humanSkin_" + part.slot + "_" + part.name;
}

// Faces left in its own pose (x scale 1), as every skeleton of the game does.
RigFile humanRig() {
    // The whole outfit goes into the single skin "default"; which attachment a slot shows is
    // chosen by name. Bones come first, then slots in draw order, then attachments, then the
    // clips.
    Rig r("human");
    r.bone("root", nullptr, 0, 0);
    // In designed pixels the hip is 6 up, the torso half a pixel above it and the head 5.5 above
    // that, so the neck stands at 12, one tile high. Each leg has two bones of 3 pixels under
    // pictures of 4; the extra pixel overlaps at the knee and closes the gap when the leg bends.
    r.bone("hip", "root", 0, 6 * P);
    r.bone("torso", "hip", 0, 0.5f * P);
    r.bone("head", "torso", 0, 5.5f * P);
    // The body faces left, so the limbs of the far side sit to the right of the middle and those
    // of the near side to the left.
    r.bone("armB", "torso", 1.5f * P, 4.5f * P);
    r.bone("armF", "torso", -1.0f * P, 4.5f * P);
    r.bone("legBU", "hip", 1.2f * P, 0);
    r.bone("legBL", "legBU", 0, -3 * P);
    r.bone("legFU", "hip", -1.2f * P, 0);
    r.bone("legFL", "legFU", 0, -3 * P);
    // Draw order, back to front; the nine dressing slots keep the names the human skin uses.
    // The worn-equipment slots sit over the body part they dress; they start empty.
    r.slot("cape", "torso", "");
    r.slot("wings", "torso", "");
    r.slot("weapb", "armB", "");
    r.slot("maceChainB", "armB", "");
    // The ball comes after the chain in both hands, so it covers the chain's end.
    r.slot("maceBallB", "armB", "");
    // The bare-skin slots a skin colour tints carry the names the body table's colour skins use.
    r.slot("de_Human_armb", "armB", "de_Human_arm");
    r.slot("de_Human_Player_armbl", "armB", "");
    r.slot("de_Human_legbu", "legBU", "de_Human_trou_legbu");
    r.slot("equip_LegBU", "legBU", "");
    r.slot("de_Human_legbl", "legBL", "de_Human_trou_legbl");
    r.slot("equip_LegBL", "legBL", "");
    r.slot("de_Human_hips", "hip", "de_Human_clothes_hips");
    r.slot("de_Human_body", "torso", "de_Human_shirt1");
    r.slot("equipTorso", "torso", "");
    r.slot("waistRobe", "hip", "");
    r.slot("de_Human_head", "head", "de_Human_head");
    r.slot("eyes", "head", "de_Human_eyes");
    r.slot("hair", "head", "de_Human_hair1");
    // After the hair, so that a hat covers it; the hair in turn comes after the head and the eyes.
    r.slot("hat", "head", "");
    r.slot("de_Human_legfu", "legFU", "de_Human_trou_legfu");
    r.slot("equip_LegFU", "legFU", "");
    r.slot("de_Human_legfl", "legFL", "de_Human_trou_legfl");
    r.slot("equip_LegFL", "legFL", "");
    r.slot("de_Human_armf", "armF", "de_Human_arm");
    r.slot("de_Human_Player_armfl", "armF", "");
    // Comes after the front arm, so a weapon or shield in this hand covers the arm and the body.
    // Its counterpart "weapb" stands before all the body slots and is hidden behind them.
    r.slot("weapf", "armF", "");
    r.slot("maceChainF", "armF", "");
    r.slot("maceBallF", "armF", "");

    const std::string d = "default";
    r.attach(d, "de_Human_armb", "de_Human_arm", "human_arm");
    r.attach(d, "de_Human_armf", "de_Human_arm", "human_arm");
    // Skipping nine characters drops "de_Human_" from the slot name: "de_Human_legbu" leaves
    // "legbu", which becomes the attachment "de_Human_trou_legbu", the one the slot starts with.
    for (const char* s : {"de_Human_legbu", "de_Human_legfu"})
        r.attach(d, s, std::string("de_Human_trou_") + (s + 9), "human_trou_upper");
    for (const char* s : {"de_Human_legbl", "de_Human_legfl"})
        r.attach(d, s, std::string("de_Human_trou_") + (s + 9), "human_trou_lower");
    r.attach(d, "de_Human_hips", "de_Human_clothes_hips", "human_hips");
    // All three shirts can be worn, but the slot starts with the first; the others show only when
    // something asks for them by name.
    for (int i = 0; i < 3; ++i)
        r.attach(d, "de_Human_body", fmt::format("de_Human_shirt{}", i + 1), fmt::format("human_shirt{}", i + 1));
    r.attach(d, "de_Human_head", "de_Human_head", "human_head");
    // The three eye pictures share one offset, so switching to closed or dead eyes keeps them in
    // place. Two pixels to the left of the middle puts them on the side the face looks to.
    r.attach(d, "eyes", "de_Human_eyes", "human_eyes", -2 * P, 3 * P);
    r.attach(d, "eyes", "de_Human_eyes_closed", "human_eyes_closed", -2 * P, 3 * P);
    r.attach(d, "eyes", "de_Human_eyes_dead", "human_eyes_dead", -2 * P, 3 * P);
    r.attach(d, "hair", "de_Human_hair1", "human_hair", 0.5f * P, 4 * P);
    // The fifteen hair types a player chooses from, drawn pale so the chosen hair colour tints them.
    for (int i = 1; i <= PLAYER_HAIR_STYLES; ++i)
        r.attach(d, "hair", fmt::format("de_Human_hair_{}", i), fmt::format("human_hair_{}", i), 0.5f * P, 4 * P);
    r.attach(d, "weapf", "weap_sword", "weap_sword", 0, -3 * P, WEAPON_FORWARD);
    r.attach(d, "weapb", "weap_shield", "weap_shield", 0, -2 * P);
    attachEquipment(r, d);
    // Runs after attachEquipment and after the rig's own pictures. A part in a slot without a case
    // of its own goes straight onto the bone without an offset, and its region's pivot does the
    // placing.
    for (const HumanSkinPart& part : humanSkinParts()) {
        const std::string region = humanSkinRegion(part);
        if (part.slot == "hair")
            r.attach(d, "hair", part.name, region, 0.5f * P, 4 * P);
        else if (part.slot == "weapb" || part.slot == "weapf")
            r.attach(d, part.slot.c_str(), part.name, region, 0, -3 * P, -90);
        else
            r.attach(d, part.slot.c_str(), part.name, region);
    }

    // Keys one full stride. The two legs swing in opposition and each arm goes against the leg of
    // its own side. Each lower leg bends in its own half of the cycle, while the hip rises one
    // pixel at both quarters. First and last keys are equal, so the clip loops without a jump. At
    // 0.8 seconds and 28 degrees the front leg is at 28, -28 and 28 at 0, 0.4 and 0.8.
    auto walkLegs = [](ordered_json& a, float dur, float swing) {
        Rig::rotate(a, "legFU", {{0, swing}, {dur / 2, -swing}, {dur, swing}});
        Rig::rotate(a, "legBU", {{0, -swing}, {dur / 2, swing}, {dur, -swing}});
        Rig::rotate(a, "legFL", {{0, 0}, {dur / 4, -swing}, {dur / 2, 0}, {dur, 0}});
        Rig::rotate(a, "legBL", {{0, 0}, {dur / 2, 0}, {dur * 3 / 4, -swing}, {dur, 0}});
        Rig::rotate(a, "armF", {{0, -swing}, {dur / 2, swing}, {dur, -swing}});
        Rig::rotate(a, "armB", {{0, swing}, {dur / 2, -swing}, {dur, swing}});
        Rig::translate(a, "hip", {{0, 0, 0}, {dur / 4, 0, P}, {dur / 2, 0, 0}, {dur * 3 / 4, 0, P}, {dur, 0, 0}});
        // Footfalls at a quarter and three quarters of the cycle.
        Rig::events(a, {{dur / 4, "fs"}, {dur * 3 / 4, "fs"}});
    };
    {
        // A breath: the torso sinks half a pixel and comes back, taking head and arms with it,
        // while the legs hang on the hip and stand still.
        ordered_json& a = r.anim("idle", 1.6f);
        Rig::translate(a, "torso", {{0, 0, 0}, {0.8f, 0, -0.5f * P}, {1.6f, 0, 0}});
        Rig::rotate(a, "armF", {{0, 0}, {0.8f, 4}, {1.6f, 0}});
        Rig::rotate(a, "armB", {{0, 0}, {0.8f, -4}, {1.6f, 0}});
    }
    walkLegs(r.anim("walk", 0.8f), 0.8f, 28);
    {
        ordered_json& a = r.anim("run", 0.5f);
        walkLegs(a, 0.5f, 45);
        // walkLegs leaves the torso alone, so the lean gets a track of its own. Counter-clockwise
        // is to the left for an upright body, so 12 degrees lean it the way it runs. Equal keys at
        // both ends hold the lean.
        Rig::rotate(a, "torso", {{0, 12}, {0.5f, 12}});
    }
    // The shared fall. Turning the root by -90 lays the whole figure down to the right, which is
    // onto its back since it faces left. It lands at 0.35 seconds and lies still until 0.8.
    auto dieKeys = [](ordered_json& a, bool fade) {
        // Falls on its back, the eyes turn to crosses and the body fades.
        Rig::rotate(a, "root", {{0, 0}, {0.35f, -90}, {0.8f, -90}});
        Rig::translate(a, "root", {{0, 0, 0}, {0.35f, 0, -2 * P}, {0.8f, 0, -2 * P}});
        // There is no later key for the eyes, so they stay crossed out to the end of the clip.
        Rig::attachmentKey(a, "eyes", 0, "de_Human_eyes_dead");
        // The fade begins at 0.4, just after landing, and ends at alpha 60 hex, which is 96 of
        // 255: the body is still faintly there. Each slot needs its own colour track, so a new
        // body slot has to be added to this list to fade with the rest.
        if (fade)
            for (const char* s :
                 {"de_Human_body", "de_Human_head", "hair", "de_Human_hips", "de_Human_armf", "de_Human_armb",
                  "de_Human_legfu", "de_Human_legfl", "de_Human_legbu", "de_Human_legbl", "eyes"})
                Rig::color(a, s, {{0.4f, "ffffffff"}, {0.8f, "ffffff60"}});
    };
    {
        ordered_json& a = r.anim("die", 0.8f);
        dieKeys(a, true);
        // Fires as the fade ends. The clip without the fade has no such event, so whoever waits
        // for it has to play "die".
        Rig::events(a, {{0.8f, "deathFinished"}});
    }
    dieKeys(r.anim("dieNoFade", 0.8f), false);
    {
        // The roll: a forward somersault low to the ground.
        ordered_json& a = r.anim("leap", 0.42f);
        // Torso and legs both descend from the hip, so one full turn of it rolls the whole figure
        // while the root stays on the ground. The hip dips two pixels halfway to keep the roll
        // low.
        Rig::rotate(a, "hip", {{0, 0}, {0.21f, 180}, {0.42f, 360}});
        Rig::translate(a, "hip", {{0, 0, 0}, {0.21f, 0, -2 * P}, {0.42f, 0, 0}});
        // The same value at both ends holds the legs tucked for the whole roll.
        Rig::rotate(a, "legFU", {{0, 60}, {0.42f, 60}});
        Rig::rotate(a, "legBU", {{0, 40}, {0.42f, 40}});
        Rig::events(a, {{0.42f, "hitFinished"}});
    }
    // The arms reach their first angle at 40 % and their second at 60 %, mirrored by the sign, and
    // "hit" falls between them. For 0.6 seconds that means 0.24 and 0.36, with the event at 0.3
    // and "hitFinished" at the end.
    auto castKeys = [](ordered_json& a, float dur, float armFrom, float armTo) {
        Rig::rotate(a, "armF", {{0, 0}, {dur * 0.4f, armFrom}, {dur * 0.6f, armTo}, {dur, 0}});
        Rig::rotate(a, "armB", {{0, 0}, {dur * 0.4f, -armFrom}, {dur * 0.6f, -armTo}, {dur, 0}});
        Rig::rotate(a, "torso", {{0, 0}, {dur * 0.5f, 10}, {dur, 0}});
        Rig::events(a, {{dur * 0.5f, "hit"}, {dur, "hitFinished"}});
    };
    // The player bodies start their wings loop on track 1: it beats the wings slot, empty until wings are worn.
    Rig::color(r.anim("track1_wings", 0.4f), "wings", {{0, "ffffffff"}, {0.2f, "ffffffe0"}, {0.4f, "ffffffff"}});
    castKeys(r.anim("com_Spell1", 0.6f), 0.6f, -150, -100);
    castKeys(r.anim("com_Spell2", 0.6f), 0.6f, -120, -160);
    castKeys(r.anim("com_Spell", 0.6f), 0.6f, -140, -120);
    // A swing from over the shoulder down in front: every weapon family's and the guards' blows, and the pick.
    for (const char* swing :
         {"com_Melee1", "hit1", "com_Melee_Unarmed_00", "com_Melee1H_00", "com_Melee1H_02", "com_Melee1H_DW_00",
          "com_Melee1H_DW_02", "com_Melee2H_00", "com_Melee2H_01", "com_Melee2H_02", "com_MeleePA_01",
          "com_MeleeDag_00", "com_MeleeDag_02", "com_MeleeDagDW_00", "com_MeleeDagDW_02", "mining1", "mining2"}) {
        // Seventeen clip names share this one motion. A hanging arm turned by 150 degrees points
        // up and behind the shoulder; from there it drops through 220 degrees in a tenth of a
        // second. "hit" falls on the key at -70, when the arm is down in front.
        ordered_json& a = r.anim(swing, 0.45f);
        Rig::rotate(a, "armF", {{0, 0}, {0.15f, 150}, {0.25f, -70}, {0.45f, 0}});
        Rig::rotate(a, "torso", {{0, 0}, {0.15f, -8}, {0.25f, 14}, {0.45f, 0}});
        Rig::events(a, {{0.25f, "hit"}, {0.45f, "hitFinished"}});
    }
    // A straight thrust: the second blows and the polearm's jabs.
    for (const char* thrust : {"com_Melee2", "hit2", "com_Melee_Unarmed_01", "com_Melee1H_01", "com_Melee1H_DW_01",
                               "com_MeleePA_00", "com_MeleePA_02", "com_MeleeDag_01", "com_MeleeDagDW_01"}) {
        // At -90 degrees the arm is level and points ahead; that key and "hit" are both at 0.2
        // seconds, so the blow counts at full reach. A change to one time needs the other to
        // follow.
        ordered_json& a = r.anim(thrust, 0.4f);
        Rig::rotate(a, "armF", {{0, 0}, {0.1f, -30}, {0.2f, -90}, {0.4f, 0}});
        Rig::rotate(a, "torso", {{0, 0}, {0.2f, 10}, {0.4f, 0}});
        Rig::events(a, {{0.2f, "hit"}, {0.4f, "hitFinished"}});
    }
    // Drawing and loosing: bows, crossbows, staves and the guard archers.
    for (const char* shot : {"com_Ranged1", "hitRanged", "hitRanged2", "hitArcher", "com_RangedBow_00",
                             "com_RangedXBow_00", "com_MagicStaff_00", "com_MagicStaffDW_00"}) {
        // The front arm stays level from 0.2 to 0.3 while the other moves on from -80 to -100,
        // which reads as the draw. "hit" comes at the end of that hold, as both arms start to
        // return.
        ordered_json& a = r.anim(shot, 0.5f);
        Rig::rotate(a, "armF", {{0, 0}, {0.2f, -90}, {0.3f, -90}, {0.5f, 0}});
        Rig::rotate(a, "armB", {{0, 0}, {0.2f, -80}, {0.3f, -100}, {0.5f, 0}});
        Rig::events(a, {{0.3f, "hit"}, {0.5f, "hitFinished"}});
    }
    // Fishing: the rod held back while aiming, the throw, the rod held out over the water, and the reel turning.
    {
        ordered_json& a = r.anim("fishingAboutToCast", 0.8f);
        Rig::rotate(a, "armF", {{0, 120}, {0.4f, 135}, {0.8f, 120}});
        Rig::rotate(a, "torso", {{0, -6}, {0.8f, -6}});
    }
    {
        // Starts at 135 degrees, the furthest point of the aiming clip, and ends at -60, where the
        // two held clips and the reeling clip begin, so each hands over to the next without a jump
        // of the arm.
        ordered_json& a = r.anim("fishingCastStart", 0.3f);
        Rig::rotate(a, "armF", {{0, 135}, {0.12f, 40}, {0.3f, -60}});
        Rig::rotate(a, "torso", {{0, -6}, {0.3f, 10}});
    }
    for (const char* held : {"fishingCastRemaining", "fishingIdle"}) {
        // Both names get the same clip, a slow sway of four degrees that returns to its first
        // angle.
        ordered_json& a = r.anim(held, 1.2f);
        Rig::rotate(a, "armF", {{0, -60}, {0.6f, -56}, {1.2f, -60}});
    }
    {
        ordered_json& a = r.anim("fishingReeling", 0.4f);
        Rig::rotate(a, "armF", {{0, -60}, {0.2f, -50}, {0.4f, -60}});
        // The back arm passes -40 and -100 around its middle of -70, one full crank for every
        // 0.4-second loop.
        Rig::rotate(a, "armB", {{0, -70}, {0.1f, -40}, {0.2f, -70}, {0.3f, -100}, {0.4f, -70}});
    }
    {
        // Width shrinks first while height grows to 1.6, which draws the figure into a thin
        // streak; then both go to zero, so it is gone when the clip ends. Two full turns run over
        // the whole length.
        ordered_json& a = r.anim("portal", 0.8f);
        Rig::scale(a, "root", {{0, 1, 1}, {0.6f, 0.1f, 1.6f}, {0.8f, 0, 0}});
        Rig::rotate(a, "root", {{0, 0}, {0.8f, 720}});
    }
    {
        // Rises eight pixels, then settles at four with the legs at 70 and -50 degrees. Those are
        // the height and the leg angles that the seated clips hold, so the rider does not jump
        // when one of them takes over.
        ordered_json& a = r.anim("mount_enter", 0.6f);
        Rig::translate(a, "root", {{0, 0, 0}, {0.25f, 0, 8 * P}, {0.6f, 0, 4 * P}});
        Rig::rotate(a, "legFU", {{0, 0}, {0.6f, 70}});
        Rig::rotate(a, "legBU", {{0, 0}, {0.6f, -50}});
        // The top of the jump at 40 % of the clip.
        Rig::events(a, {{0.24f, "enter_mount_reachedtopofjump"}, {0.6f, "enter_mount_end"}});
    }
    // Shared pose of a rider: four pixels up with the legs apart. The bob is added halfway through
    // and may be negative; zero gives a still seat.
    auto seated = [](ordered_json& a, float dur, float bob) {
        Rig::translate(a, "root", {{0, 0, 4 * P}, {dur / 2, 0, 4 * P + bob}, {dur, 0, 4 * P}});
        Rig::rotate(a, "legFU", {{0, 70}, {dur, 70}});
        Rig::rotate(a, "legBU", {{0, -50}, {dur, -50}});
    };
    // The rider sinks half a pixel at rest and is lifted a full pixel at a run; on a map object
    // nothing moves.
    seated(r.anim("mount_idle", 1.2f), 1.2f, -0.5f * P);
    seated(r.anim("mount_run", 0.4f), 0.4f, P);
    seated(r.anim("mount_ridingMapObject", 1.2f), 1.2f, 0);
    {
        // The hop down takes half a second; the clip runs on until the step away that the rules start with it
        // (a whole tile off a minecart) has reached its tile, since its end stops that step.
        ordered_json& a = r.anim("mount_exit", 0.9f);
        // Leaves from the seat height of four pixels, hops to eight and is on the ground at 0.5;
        // the last key holds it there until the end event at 0.9.
        Rig::translate(a, "root", {{0, 0, 4 * P}, {0.2f, 0, 8 * P}, {0.5f, 0, 0}, {0.9f, 0, 0}});
        Rig::events(a, {{0.9f, "exit_mount_end"}});
    }
    {
        // The seated pose keys only the root and the legs, so the arm's swing goes into a track of
        // its own and the two calls do not mix their keys.
        ordered_json& a = r.anim("mount_CastSpell", 0.6f);
        seated(a, 0.6f, 0);
        Rig::rotate(a, "armF", {{0, 0}, {0.3f, -150}, {0.6f, 0}});
        Rig::events(a, {{0.3f, "hit"}, {0.6f, "hitFinished"}});
    }
    {
        // Touches nothing but the eyes, so it can run beside any body clip. The second key puts
        // the open eyes back before the clip ends; without it they would be left closed.
        ordered_json& a = r.anim("faceBlink", 0.2f);
        Rig::attachmentKey(a, "eyes", 0, "de_Human_eyes_closed");
        Rig::attachmentKey(a, "eyes", 0.15f, "de_Human_eyes");
    }
    {
        // A single key and no event: the dead eyes stay as long as the clip is applied.
        ordered_json& a = r.anim("faceDead", 1.0f);
        Rig::attachmentKey(a, "eyes", 0, "de_Human_eyes_dead");
    }
    {
        ordered_json& a = r.anim("gesture", 0.8f);
        // The arm goes up to -160, dips to -120 and comes up again, a wave, before it falls back
        // to rest.
        Rig::rotate(a, "armF", {{0, 0}, {0.2f, -160}, {0.4f, -120}, {0.6f, -160}, {0.8f, 0}});
        Rig::events(a, {{0.8f, "gestureFinished"}});
    }
    return r.file();
}

// ---- Four-legged creatures and birds ----------------------------------------------------------------------

std::string creatureRegion(const CreatureKind& k, size_t skin, const char* part) {
    // Builds names such as "dog_2_head" from kind, skin number and part. Rigs and atlas both go
    // through it, which keeps the two sides in step.
    return fmt::format("{}_{}_{}", k.name, skin, part);
}

// One rig for all kinds that are not birds. They differ in the size on the root bone, in the
// colours and, for mounts, in one extra clip. The head lies to the left and the tail to the right
// of the body, so these creatures face left like the human.
RigFile quadrupedRig(const CreatureKind& k) {
    Rig r(k.name);
    r.bone("root", nullptr, 0, 0, 0, k.size);
    r.bone("body", "root", 0, 3 * P);
    r.bone("head", "body", -3.5f * P, 1.5f * P);
    r.bone("tail", "body", 3.5f * P, 0.5f * P);
    // The legs hang on the body in two pairs. "legFF" and "legBF" are the far pair, set one pixel
    // further out than the near pair so that all four can be seen.
    r.bone("legFF", "body", -2.5f * P, -P);
    r.bone("legBF", "body", 2.5f * P, -P);
    r.bone("legFN", "body", -1.5f * P, -P);
    r.bone("legBN", "body", 1.5f * P, -P);
    // The far legs come first and are covered by the body; the near legs are added last and cover
    // it. The far ones also use a darker picture.
    for (const char* s : {"legFF", "legBF"})
        r.slot(s, s, "legFar");
    r.slot("tail", "tail", "tail");
    r.slot("body", "body", "body");
    r.slot("head", "head", "head");
    r.slot("eyes", "head", "eyes");
    for (const char* s : {"legFN", "legBN"})
        r.slot(s, s, "leg");
    // Each colour becomes a skin of the same attachment names with other regions, so the clips
    // work unchanged for all of them. Slots refer to "body" or "leg", and the skin decides which
    // picture that is.
    for (size_t i = 0; i < k.skins.size(); ++i) {
        // Skin 0 is also the default, for bodies that name no skin.
        for (const std::string& skin :
             i == 0 ? std::vector<std::string>{"default", "0"} : std::vector<std::string>{std::to_string(i)}) {
            for (const char* s : {"legFF", "legBF"})
                r.attach(skin, s, "legFar", creatureRegion(k, i, "legFar"));
            for (const char* s : {"legFN", "legBN"})
                r.attach(skin, s, "leg", creatureRegion(k, i, "leg"));
            r.attach(skin, "tail", "tail", creatureRegion(k, i, "tail"));
            r.attach(skin, "body", "body", creatureRegion(k, i, "body"));
            r.attach(skin, "head", "head", creatureRegion(k, i, "head"));
        }
    }
    // The eyes look the same in each colour and are stored in the default skin alone. The dead
    // eyes share their place, so the death clips only switch the name.
    r.attach("default", "eyes", "eyes", "creature_eye", -1.5f * P, 0.5f * P);
    r.attach("default", "eyes", "eyesDead", "creature_eye_dead", -1.5f * P, 0.5f * P);

    // Near front and far back leg swing together, the other two against them: a trot. Over 0.6
    // seconds "fs" comes at 0.15 and "fsFly" at 0.45, so either listener hears one sound per
    // cycle. The tail and the body's rise return to their first values for the loop.
    auto legs = [](ordered_json& a, float dur, float swing) {
        Rig::rotate(a, "legFN", {{0, swing}, {dur / 2, -swing}, {dur, swing}});
        Rig::rotate(a, "legBF", {{0, swing}, {dur / 2, -swing}, {dur, swing}});
        Rig::rotate(a, "legFF", {{0, -swing}, {dur / 2, swing}, {dur, -swing}});
        Rig::rotate(a, "legBN", {{0, -swing}, {dur / 2, swing}, {dur, -swing}});
        Rig::translate(a, "body",
                       {{0, 0, 0}, {dur / 4, 0, 0.5f * P}, {dur / 2, 0, 0}, {dur * 3 / 4, 0, 0.5f * P}, {dur, 0, 0}});
        Rig::rotate(a, "tail", {{0, 10}, {dur / 2, -10}, {dur, 10}});
        // A step and a wingbeat: bodies with footsteps of their own play the first on "fs", a flyer's on "fsFly".
        Rig::events(a, {{dur / 4, "fs"}, {dur * 3 / 4, "fsFly"}});
    };
    {
        ordered_json& a = r.anim("idle", 1.2f);
        Rig::rotate(a, "head", {{0, 0}, {0.6f, 6}, {1.2f, 0}});
        Rig::rotate(a, "tail", {{0, 0}, {0.6f, 20}, {1.2f, 0}});
    }
    legs(r.anim("walk", 0.6f), 0.6f, 30);
    legs(r.anim("run", 0.36f), 0.36f, 50);
    // Head, tail and legs all descend from the body, so half a turn of that one bone puts the
    // whole animal on its back. The root is left alone and keeps the creature's place and size.
    auto die = [](ordered_json& a) {
        // Rolls onto its back, legs up.
        Rig::rotate(a, "body", {{0, 0}, {0.3f, 180}, {0.6f, 180}});
        Rig::translate(a, "body", {{0, 0, 0}, {0.3f, 0, 0.5f * P}, {0.6f, 0, 0.5f * P}});
        Rig::attachmentKey(a, "eyes", 0, "eyesDead");
    };
    {
        ordered_json& a = r.anim("die", 0.6f);
        die(a);
        // Seven slots, all but the eyes, which stay fully visible. The fade starts once the body
        // has rolled over at 0.3 and stops at alpha 70 hex, 112 of 255.
        for (const char* s : {"body", "head", "tail", "legFN", "legBN", "legFF", "legBF"})
            Rig::color(a, s, {{0.3f, "ffffffff"}, {0.6f, "ffffff70"}});
        Rig::events(a, {{0.6f, "deathFinished"}});
    }
    // The same roll without the fade and without "deathFinished".
    die(r.anim("dieNoFade", 0.6f));
    {
        ordered_json& a = r.anim("leap", 0.4f);
        Rig::translate(a, "body", {{0, 0, 0}, {0.2f, 0, 4 * P}, {0.4f, 0, 0}});
        // Tips by 15 degrees one way on the rise and the other way on the fall, and is level again
        // for the landing.
        Rig::rotate(a, "body", {{0, 0}, {0.1f, -15}, {0.3f, 15}, {0.4f, 0}});
        Rig::events(a, {{0.4f, "hitFinished"}});
    }
    // A bite: rears back, then lunges with the head; the generic enemy hits bite too.
    for (const char* bite : {"com_Melee1", "hit1", "hit2"}) {
        ordered_json& a = r.anim(bite, 0.45f);
        Rig::rotate(a, "body", {{0, 0}, {0.15f, -20}, {0.25f, 15}, {0.45f, 0}});
        // The head draws back one pixel, then shoots forward 2.5 pixels to the left. That key, the
        // body's forward tilt and "hit" all lie at 0.25 seconds.
        Rig::translate(a, "head", {{0, 0, 0}, {0.15f, P, P}, {0.25f, -2.5f * P, -P}, {0.45f, 0, 0}});
        Rig::events(a, {{0.25f, "hit"}, {0.45f, "hitFinished"}});
    }
    // The casts and shots: the spell clips the body plays when it casts, and the ranged clips its attack rows name.
    for (const char* cast :
         {"com_Spell", "com_Spell1", "com_Spell2", "com_Ranged1", "hitRanged", "hitRanged2", "hitArcher"}) {
        ordered_json& a = r.anim(cast, 0.5f);
        // The body swells and shrinks again, and "hit" falls on the peak at 0.25. One motion
        // serves all seven names in the list.
        Rig::scale(a, "body", {{0, 1, 1}, {0.25f, 1.15f, 1.2f}, {0.5f, 1, 1}});
        Rig::rotate(a, "head", {{0, 0}, {0.25f, 25}, {0.5f, 0}});
        Rig::events(a, {{0.25f, "hit"}, {0.5f, "hitFinished"}});
    }
    // The start-up loops some bodies run on their own tracks: wings beat on the tail, a glow and particles breathe
    // through the body.
    for (const char* wings : {"track1_wings", "track2_wings"})
        Rig::rotate(r.anim(wings, 0.3f), "tail", {{0, -25}, {0.15f, 25}, {0.3f, -25}});
    // This clip keys the body's scale and the next one the head's position. Idle, walk and run
    // leave both alone, so these loops can run beside them without fighting over a value.
    Rig::scale(r.anim("track1_glow", 1.0f), "body", {{0, 1, 1}, {0.5f, 1.06f, 1.06f}, {1.0f, 1, 1}});
    Rig::translate(r.anim("track2_particles", 0.8f), "head", {{0, 0, 0}, {0.4f, 0, 0.5f * P}, {0.8f, 0, 0}});
    if (k.ridden) {
        // Kneels while the rider jumps on, then stands up under them.
        ordered_json& a = r.anim("entity_Entering", 0.6f);
        // The body is down from 0.2 to 0.45 seconds, which spans the top of the rider's jump at
        // 0.24, and is up again at 0.6, when the rider's own clip ends. The lengths and times of
        // both clips belong together.
        Rig::translate(a, "body", {{0, 0, 0}, {0.2f, 0, -1.5f * P}, {0.45f, 0, -1.5f * P}, {0.6f, 0, 0}});
        Rig::rotate(a, "head", {{0, 0}, {0.2f, -15}, {0.6f, 0}});
    }
    return r.file();
}

// A separate body plan with two wings and one pair of legs drawn as a single picture. Size, skins
// and left-facing pose follow the same rules as for the four-legged rig.
RigFile birdRig(const CreatureKind& k) {
    Rig r(k.name);
    r.bone("root", nullptr, 0, 0, 0, k.size);
    r.bone("body", "root", 0, 2 * P);
    r.bone("head", "body", -2 * P, 1.5f * P);
    r.bone("wingB", "body", 0.5f * P, 0.5f * P);
    r.bone("wingF", "body", -0.5f * P, 0.5f * P);
    r.bone("legs", "body", 0, -P);
    // The far wing is the first slot and the near wing the last, so the body lies between them.
    // Both show the same picture.
    r.slot("wingB", "wingB", "wing");
    r.slot("legs", "legs", "legs");
    r.slot("body", "body", "body");
    r.slot("head", "head", "head");
    r.slot("eyes", "head", "eyes");
    r.slot("wingF", "wingF", "wing");
    for (size_t i = 0; i < k.skins.size(); ++i)
        for (const std::string& skin :
             i == 0 ? std::vector<std::string>{"default", "0"} : std::vector<std::string>{std::to_string(i)}) {
            for (const char* s : {"wingB", "wingF"})
                r.attach(skin, s, "wing", creatureRegion(k, i, "wing"));
            r.attach(skin, "body", "body", creatureRegion(k, i, "body"));
            r.attach(skin, "head", "head", creatureRegion(k, i, "head"));
        }
    // Legs and eyes have no colour of their own and are kept once, in the default skin.
    r.attach("default", "legs", "legs", "bird_legs");
    r.attach("default", "eyes", "eyes", "creature_eye", -P, 0.5f * P);
    r.attach("default", "eyes", "eyesDead", "creature_eye_dead", -P, 0.5f * P);
    {
        ordered_json& a = r.anim("idle", 1.0f);
        Rig::rotate(a, "head", {{0, 0}, {0.3f, -20}, {0.5f, 0}, {1.0f, 0}});
    }
    {
        ordered_json& a = r.anim("walk", 0.4f);
        // A hop, not a stride: the whole bird rises 1.5 pixels at the middle of the clip, with a
        // footfall on either side of it.
        Rig::translate(a, "root", {{0, 0, 0}, {0.2f, 0, 1.5f * P}, {0.4f, 0, 0}});
        Rig::events(a, {{0.1f, "fs"}, {0.3f, "fs"}});
    }
    {
        // Flight: the wings beat and the bird rises off the ground.
        ordered_json& a = r.anim("run", 0.3f);
        // Begins and ends six pixels up, so it loops in the air; the clip holds no take-off or
        // landing. The events at 0.075 and 0.225 lie in the middle of the down and the up beat.
        Rig::translate(a, "root", {{0, 0, 6 * P}, {0.15f, 0, 7 * P}, {0.3f, 0, 6 * P}});
        Rig::rotate(a, "wingF", {{0, 60}, {0.15f, -40}, {0.3f, 60}});
        Rig::rotate(a, "wingB", {{0, 70}, {0.15f, -30}, {0.3f, 70}});
        Rig::events(a, {{0.075f, "fsFly"}, {0.225f, "fsFly"}});
    }
    {
        // A peck at the ground.
        ordered_json& a = r.anim("gest", 0.6f);
        Rig::rotate(a, "body", {{0, 0}, {0.2f, 25}, {0.4f, 25}, {0.6f, 0}});
    }
    {
        ordered_json& a = r.anim("flyaway", 0.25f);
        // Higher and quicker than the flight above, and without events, so it makes no wingbeat
        // sound by itself.
        Rig::translate(a, "root", {{0, 0, 8 * P}, {0.125f, 0, 9 * P}, {0.25f, 0, 8 * P}});
        Rig::rotate(a, "wingF", {{0, 70}, {0.125f, -50}, {0.25f, 70}});
        Rig::rotate(a, "wingB", {{0, 80}, {0.125f, -40}, {0.25f, 80}});
    }
    for (const char* die : {"die", "dieNoFade"}) {
        ordered_json& a = r.anim(die, 0.5f);
        Rig::rotate(a, "body", {{0, 0}, {0.3f, 180}, {0.5f, 180}});
        Rig::attachmentKey(a, "eyes", 0, "eyesDead");
        // The comparison goes through std::string because comparing two const char pointers would
        // compare addresses, not text. Only "die" reports its end; neither of the two clips fades.
        if (std::string(die) == "die") Rig::events(a, {{0.5f, "deathFinished"}});
    }
    // One jab of the head stands for all five attacks, with "hit" on its second extreme at 0.2
    // seconds.
    for (const char* attack : {"com_Melee1", "hit1", "hit2", "com_Spell", "com_Ranged1"}) {
        ordered_json& a = r.anim(attack, 0.4f);
        Rig::rotate(a, "head", {{0, 0}, {0.15f, 30}, {0.2f, -30}, {0.4f, 0}});
        Rig::events(a, {{0.2f, "hit"}, {0.4f, "hitFinished"}});
    }
    {
        ordered_json& a = r.anim("leap", 0.4f);
        // Moves the root, so the legs and wings rise with the bird.
        Rig::translate(a, "root", {{0, 0, 0}, {0.2f, 0, 4 * P}, {0.4f, 0, 0}});
        Rig::events(a, {{0.4f, "hitFinished"}});
    }
    return r.file();
}

} // namespace

// A spell effect of the projectile table: an orb that waits unseen, starts, pulses and dies, with the four
// projectile events at fixed fractions of its clips.
RigFile projectileSpellRig() {
    Rig r("projectileSpell");
    r.bone("root", nullptr, 0, 0);
    r.slot("orb", "root", "orb");
    r.attach("default", "orb", "orb", "projectileSpell_orb");
    // The skins the spell rows choose: "0" to "3" for the bolts and areas, "4" and "5" for the poison bursts.
    for (const char* skin : {"0", "1", "2", "3", "4", "5"})
        r.attach(skin, "orb", "orb", "projectileSpell_orb");
    {
        // Scale zero at both ends keeps the orb out of sight for the full second. The clip has a
        // real length, so it can serve as a delay before "start".
        ordered_json& a = r.anim("waitBeforeStart_Invisible", 1.0f);
        Rig::scale(a, "root", {{0, 0, 0}, {1.0f, 0, 0}});
    }
    {
        ordered_json& a = r.anim("start", 0.2f);
        Rig::scale(a, "root", {{0, 0.2f, 0.2f}, {0.2f, 1, 1}});
        // The collider comes on halfway through the growth, before the orb has its full size.
        Rig::events(a, {{0.1f, "collider_Enable"}});
    }
    {
        ordered_json& a = r.anim("idle", 0.6f);
        Rig::scale(a, "root", {{0, 1, 1}, {0.3f, 1.15f, 1.15f}, {0.6f, 1, 1}});
        // Fires once per pass, so a looping idle repeats its sound every 0.6 seconds.
        Rig::events(a, {{0.3f, "sfxIdle"}});
    }
    {
        ordered_json& a = r.anim("die", 0.4f);
        Rig::scale(a, "root", {{0, 1, 1}, {0.4f, 0, 0}});
        // The collider goes off with the first frame, before the orb starts to shrink, and
        // "die_ForceFinished" comes only when the scale has reached zero.
        Rig::events(a, {{0, "collider_Disable"}, {0.4f, "die_ForceFinished"}});
    }
    {
        // The looped shimmer the spell rows play on a second track.
        ordered_json& a = r.anim("sub_Idle", 0.8f);
        Rig::scale(a, "root", {{0, 1, 1}, {0.4f, 1.05f, 1.05f}, {0.8f, 1, 1}});
    }
    return r.file();
}

// The fishing lure: a red and white float that flies, bobs on the water, ducks under at a bite and is dragged
// about while the fish is fought.
RigFile fishingLureRig() {
    Rig r("fishingLure");
    r.bone("root", nullptr, 0, 0);
    r.slot("float", "root", "float");
    r.attach("default", "float", "float", "fishingLure_float");
    // Zero scale hides the float. Its keys are needed because the slot itself shows the picture
    // from the start.
    Rig::scale(r.anim("hidden", 0.1f), "root", {{0, 0, 0}, {0.1f, 0, 0}});
    {
        ordered_json& a = r.anim("casting", 0.4f);
        Rig::rotate(a, "root", {{0, 0}, {0.2f, 180}, {0.4f, 360}});
    }
    {
        ordered_json& a = r.anim("waiting", 1.2f);
        Rig::translate(a, "root", {{0, 0, 0}, {0.6f, 0, -0.5f * P}, {1.2f, 0, 0}});
    }
    {
        ordered_json& a = r.anim("waitingReel", 0.3f);
        Rig::rotate(a, "root", {{0, -12}, {0.15f, 12}, {0.3f, -12}});
    }
    {
        ordered_json& a = r.anim("lureBit", 0.3f);
        Rig::translate(a, "root", {{0, 0, 0}, {0.15f, 0, -2 * P}, {0.3f, 0, 0}});
        // Pulled two pixels down and squashed to half its height at the same moment, 0.15 seconds,
        // then back to rest, so the clip can repeat while the bite lasts.
        Rig::scale(a, "root", {{0, 1, 1}, {0.15f, 0.7f, 0.5f}, {0.3f, 1, 1}});
    }
    {
        ordered_json& a = r.anim("catching", 0.5f);
        Rig::translate(a, "root", {{0, -P, -P}, {0.25f, P, -1.5f * P}, {0.5f, -P, -P}});
        // Three equal keys hold the smaller, flattened shape while the position sways a pixel to
        // either side.
        Rig::scale(a, "root", {{0, 0.8f, 0.6f}, {0.25f, 0.8f, 0.6f}, {0.5f, 0.8f, 0.6f}});
    }
    return r.file();
}

// The earthquake's falling stone: the spell effect's clips and events, with one "earthQuake_00" slot that the cast
// fills with one of its stone pictures (the player's three, then the three that enemy casters throw).
RigFile earthquakeStoneRig() {
    Rig r("earthquakeStone");
    r.bone("root", nullptr, 0, 0);
    r.slot("earthQuake_00", "root", "earthQuake_00");
    // Six attachment names share three pictures through the remainder by 3: "earthQuake_03" shows
    // stone0 again, 04 stone1 and 05 stone2. The names stay separate, so a caster can ask for its
    // own number.
    const char* pictures[] = {"stone0", "stone1", "stone2"};
    for (int k = 0; k < 6; ++k)
        r.attach("default", "earthQuake_00", "earthQuake_0" + std::to_string(k),
                 std::string("earthquakeStone_") + pictures[k % 3]);
    // The blood spikes that enemy blood casters raise in the same slot.
    for (int k = 1; k <= 3; ++k)
        r.attach("default", "earthQuake_00", "bloodSpike_" + std::to_string(k), "earthquakeStone_stone1");
    {
        ordered_json& a = r.anim("waitBeforeStart_Invisible", 1.0f);
        Rig::scale(a, "root", {{0, 0, 0}, {1.0f, 0, 0}});
    }
    {
        // It drops in from above and lands at full size.
        ordered_json& a = r.anim("start", 0.2f);
        Rig::scale(a, "root", {{0, 0.6f, 0.6f}, {0.2f, 1, 1}});
        // Comes at three quarters of the clip, later than the orb's, when the stone is at about
        // nine tenths of its size.
        Rig::events(a, {{0.15f, "collider_Enable"}});
    }
    {
        ordered_json& a = r.anim("idle", 0.6f);
        Rig::scale(a, "root", {{0, 1, 1}, {0.3f, 1.05f, 0.95f}, {0.6f, 1, 1}});
        Rig::events(a, {{0.3f, "sfxIdle"}});
    }
    {
        ordered_json& a = r.anim("die", 0.4f);
        // Shrinks to a fifth and not to nothing; "die_ForceFinished" marks the moment when the
        // stone can be taken away.
        Rig::scale(a, "root", {{0, 1, 1}, {0.4f, 0.2f, 0.2f}});
        Rig::events(a, {{0, "collider_Disable"}, {0.4f, "die_ForceFinished"}});
    }
    return r.file();
}

// ---- Map objects --------------------------------------------------------------------------------------------

namespace {

// The map-object rigs find their pictures where the types' sprites are, in the map object atlas.
constexpr const char* MAPOBJECT_RIG_ATLAS = "SpriteAtlas/terrain";

// The orbs share one base and differ by skin alone: a gem of the skin's colour tells them apart.
Color32 orbGemColour(const std::string& skinIn) {
    if (skinIn == "Attribute") return {220, 60, 60, 255};
    if (skinIn == "Exp") return {70, 200, 90, 255};
    if (skinIn == "Skill") return {70, 130, 240, 255};
    if (skinIn == "Buff") return {240, 200, 50, 255};
    // A skin without a fixed colour gets one from its name. Each channel is 90 plus a remainder by
    // 160, so it lies between 90 and 249 and fits a byte. A hash of 1000 would give 130, 93 and
    // 90. The hash is the library's own, so another standard library may yield other colours.
    const size_t h = std::hash<std::string>{}(skinIn);
    return {uint8_t(90 + h % 160), uint8_t(90 + (h >> 8) % 160), uint8_t(90 + (h >> 16) % 160), 255};
}

} // namespace

// Lists the skins that the catalogue's rows of one kind wear, with the picture for each. The kind
// comes from the row's prefab name. Rows without a skin name are ignored, and a kind that no row
// uses gives an empty list.
std::vector<MapObjectRigSkin> mapObjectRigSkins(const std::string& kind) {
    loadWorldTablesForTools();
    std::vector<MapObjectRigSkin> out;
    std::set<std::string> seen;
    for (int i = 0; i < DBMapObject::mTotal; ++i) {
        const cMapObjectData* row = DBMapObject::getSafe(i);
        if (!row || row->mSpineSkinName.empty() || cMapObjectTemplates::rigKind(row->mUniquePrefabName) != kind)
            continue;
        // The first row that names a skin decides its picture; later rows with the same skin
        // change nothing, so the order of the table matters.
        if (!seen.insert(row->mSpineSkinName).second) continue;
        // Takes the sprite's picture numbered 000: a sprite file "abc" gives the region "abc_000".
        out.push_back({row->mSpineSkinName, fmt::format("{}_000", row->mSpriteFileName)});
    }
    return out;
}

// The rigs of the map-object templates carry the kind's clips and events, the parts that the clips move on
// screen (a door's lock, a spinner's blades), and one skin per skin the catalogue's types of that kind wear: a
// skeleton template's types get no sprites, so the skin is what tells a gold chest from a wooden one.
RigFile mapObjectRig(const std::string& kind, const std::vector<MapObjectRigSkin>& skinsIn) {
    // The prefix keeps these files apart from creatures whose template might have the same name.
    // Anything that loads the rig has to add it too.
    Rig r("mapObject_" + kind);
    r.setAtlas(MAPOBJECT_RIG_ATLAS);
    for (const char* e :
         {"sfxUse", "sfxBreak", "requestDelete", "collisionDisable", "collisionEnable", "finishedBlowing", "shootN",
          "shootE", "shootS", "shootW", "shootNE", "shootNW", "shootSE", "shootSW"})
        r.declareEvent(e);
    r.bone("root", nullptr, 0, 0);
    // Both bones exist for each kind. What a clip turns or moves by "part" is seen only in slots
    // that hang on it or below it; clips that key the root move the whole object.
    r.bone("part", "root", 0, 6 * P);
    // The picture stands on its feet at the object's cell, as the type's sprite would; an orb's bobs with it.
    const bool orb = kind == "orb";
    // For an orb the two offsets cancel out: the part is six pixels up and the body six pixels
    // below it, so the picture still stands on the ground but now follows the part.
    r.bone("body", orb ? "part" : "root", 0, orb ? -6 * P : 0);
    r.slot("body", "body", "body");
    if (orb) r.slot("gem", "part", "gem");
    // Each skin holds the same attachment "body" with its own picture. With an empty list the rig
    // still has all its clips, but the body slot finds nothing to show.
    for (const MapObjectRigSkin& s : skinsIn) {
        r.attach(s.skin, "body", "body", s.picture);
        if (orb) r.attach(s.skin, "gem", "gem", "mo_orbGem_" + s.skin, 0, 0.5f * P);
    }
    // The return type has to be written out: left to deduction, the lambda would return a copy of
    // the clip, and the keys added to it would never reach the rig.
    const auto once = [&](const char* name, float length) -> ordered_json& { return r.anim(name, length); };
    // A door or gate slides its part up by rise over the clip's length; open, it still shows faintly where it
    // stands, as an open sprite does.
    const auto slides = [&](float length, float rise) {
        // Alpha 46 hex is 70 of 255, a little over a quarter. The body of a door or gate hangs on
        // the root, so it fades in place, and the slide carries what hangs on "part", such as the
        // door's lock.
        const char* opened = "ffffff46";
        once("idle", 0.1f);
        ordered_json& open = once("open", length);
        Rig::translate(open, "part", {{0, 0, 0}, {length, 0, rise}});
        Rig::color(open, "body", {{0, "ffffffff"}, {length, opened}});
        ordered_json& close = once("close", length);
        // The exact reverse of the opening: it starts at the raised position and the faint colour,
        // so an open door does not jump when it begins to close.
        Rig::translate(close, "part", {{0, 0, rise}, {length, 0, 0}});
        Rig::color(close, "body", {{0, opened}, {length, "ffffffff"}});
    };
    if (kind == "door") {
        r.slot("lock", "part", "lock");
        // Placed three pixels to the right and two below the part, which puts it four pixels above
        // the ground. The slot was added after the body, so the lock lies on top. It belongs to
        // the default skin, since it looks alike on all doors.
        r.attach("default", "lock", "lock", "mo_lock", 3 * P, -2 * P);
        slides(0.25f, 4 * P);
        // The lock's clips play on their own track, so the door can open while its lock animates.
        Rig::attachmentKey(once("lock_Close", 0.1f), "lock", 0, "lock");
        // The only key is at the end: the lock stays in view for 0.3 seconds and then disappears,
        // as the rig has no attachment by that name.
        Rig::attachmentKey(once("lock_Open", 0.3f), "lock", 0.3f, "AAA_BLANK");
        Rig::rotate(once("lock_Waggle", 0.3f), "part", {{0, 0}, {0.1f, 12}, {0.2f, -12}, {0.3f, 0}});
    } else if (kind == "gate") {
        slides(0.4f, 6 * P);
    } else if (kind == "chest") {
        once("idle", 0.1f);
        ordered_json& open = once("open", 0.3f);
        Rig::rotate(open, "part", {{0, 0}, {0.3f, -40}});
        Rig::events(open, {{0, "sfxUse"}});
        Rig::rotate(once("close", 0.3f), "part", {{0, -40}, {0.3f, 0}});
    } else if (kind == "breakable") {
        once("idle", 0.1f);
        Rig::rotate(once("wobble", 0.25f), "root", {{0, 0}, {0.08f, 8}, {0.17f, -8}, {0.25f, 0}});
        // The mirror image of the first wobble, so that two knocks in a row need not look alike.
        Rig::rotate(once("wobble2", 0.25f), "root", {{0, 0}, {0.08f, -8}, {0.17f, 8}, {0.25f, 0}});
        ordered_json& del = once("delete", 0.4f);
        // Presses the object flat and a little wider, towards its foot at the root. The breaking
        // sound comes at once, the request to delete only when the clip has ended.
        Rig::scale(del, "root", {{0, 1, 1}, {0.4f, 1.2f, 0.2f}});
        Rig::events(del, {{0, "sfxBreak"}, {0.4f, "requestDelete"}});
    } else if (kind == "trap") {
        r.slot("blade", "part", "AAA_BLANK");
        Rig::scale(once("idle", 0.5f), "part", {{0, 1, 1}, {0.25f, 1.1f, 1.1f}, {0.5f, 1, 1}});
        // These clips have a name and a length but no keys: they can be played and timed, yet move
        // nothing.
        once("open", 0.3f);
        once("idleActive", 0.5f);
        once("idleInactive", 0.5f);
        once("goAway", 0.3f);
        once("comeOut", 0.3f);
        // One turn a second at speed 1; the spinners' speed is their row's direction.
        Rig::rotate(once("rotateCW", 1.0f), "root", {{0, 0}, {0.5f, -180}, {1.0f, -360}});
        Rig::rotate(once("rotateCCW", 1.0f), "root", {{0, 0}, {0.5f, 180}, {1.0f, 360}});
        once("switchOn", 0.2f);
        once("switchOff", 0.2f);
    } else if (kind == "switch") {
        Rig::rotate(once("open", 0.2f), "part", {{0, 0}, {0.2f, -30}});
        // Begins at the -30 degrees where "open" ends, so the two can follow each other directly.
        Rig::rotate(once("close", 0.2f), "part", {{0, -30}, {0.2f, 0}});
    } else if (orb) {
        // Both the gem and the body hang on the part, so the orb bobs by one pixel as a whole.
        Rig::translate(once("idle", 0.5f), "part", {{0, 0, 0}, {0.25f, 0, P}, {0.5f, 0, 0}});
        Rig::scale(once("used", 0.3f), "part", {{0, 1, 1}, {0.3f, 0.6f, 0.6f}});
    } else if (kind == "spawn") {
        once("idle", 0.5f);
        // Touched: a flare that settles back into its idle.
        Rig::scale(once("activate", 0.6f), "part", {{0, 1, 1}, {0.2f, 1.4f, 1.4f}, {0.6f, 1, 1}});
        Rig::rotate(once("track_1_spin", 1.0f), "part", {{0, 0}, {1.0f, -360}});
    } else if (kind == "portal") {
        Rig::scale(once("idle", 0.5f), "part", {{0, 1, 1}, {0.25f, 1.1f, 1.1f}, {0.5f, 1, 1}});
        // Grows the root from a tenth to full size, while idle pulses the part. The two use
        // different bones, so neither disturbs the other's values.
        Rig::scale(once("justCreatedManually", 0.5f), "root", {{0, 0.1f, 0.1f}, {0.5f, 1, 1}});
    } else {
        // Also the fallback for a kind without a branch of its own: no error is raised, the object
        // just gets a gentle pulse.
        Rig::scale(once("idle", 0.5f), "part", {{0, 1, 1}, {0.25f, 1.05f, 1.05f}, {0.5f, 1, 1}});
        // The fast-travel caravan's departure (the only idle kind that plays it).
        Rig::translate(once("leave", 0.8f), "part", {{0, 0, 0}, {0.8f, 2 * P, 0}});
    }
    return r.file();
}

// Supplies the pictures that mapObjectRig names beyond the sprites of the types: the lock and a
// gem per orb skin. They have to go into the atlas that these rigs name, MAPOBJECT_RIG_ATLAS, and
// not into the one skeletonAtlas describes.
void addMapObjectRigRegions(AtlasSpec& a) {
    addRegion(a, "mo_lock", 3, 3, {0.5f, 0.5f}, [](PixelCanvas& p) {
        fillAll(p, {230, 190, 60, 255});
        p.set(1, 1, {60, 40, 20, 255}); // the keyhole
    });
    // The same list that gives the orb rig its skins, so each gem attached there has a region
    // here.
    for (const MapObjectRigSkin& s : mapObjectRigSkins("orb")) {
        const Color32 c = orbGemColour(s.skin);
        // The colour is captured by value, because the picture is painted after this loop has
        // ended.
        addRegion(a, "mo_orbGem_" + s.skin, 6, 6, {0.5f, 0.5f}, [c](PixelCanvas& p) {
            // The darker disc goes first; the smaller one on top leaves it showing as a rim.
            p.disc(3, 3, 2.9f, shade(c, 0.6f));
            p.disc(3, 3, 2.2f, c);
            p.set(2, 2, shade(c, 1.5f)); // the glint
        });
    }
}

// The saving sign: a disc that spins and breathes by itself for as long as the sign shows.
RigFile saveSignRig() {
    Rig r("saveSign");
    r.bone("root", nullptr, 0, 0);
    // Half a unit above the root. The disc turns about its own centre, while the breathing scales
    // the root and thus also the distance: at 1.1 the centre rises from 0.5 to 0.55.
    r.bone("disc", "root", 0, 0.5f);
    r.slot("disc", "disc", "disc");
    r.attach("default", "disc", "disc", "saveSign_disc");
    ordered_json& a = r.anim("animation", 1.0f);
    Rig::rotate(a, "disc", {{0, 0}, {0.5f, -180}, {1.0f, -360}});
    Rig::scale(a, "root", {{0, 1, 1}, {0.5f, 1.1f, 1.1f}, {1.0f, 1, 1}});
    return r.file();
}

// The main menu's title: the logo and the press-start prompt under it. "fadeIn" brings the logo in once,
// "pressStart" pulses the prompt, "mainMenu" hides the prompt behind the slot list.
RigFile mainMenuTitleRig() {
    Rig r("mainMenu_title");
    r.bone("root", nullptr, 0, 0);
    r.bone("logo", "root", 0, 0.6f);
    r.bone("prompt", "root", 0, -0.7f);
    r.slot("logo", "logo", "logo");
    r.slot("prompt", "prompt", "prompt");
    r.attach("default", "logo", "logo", "mainMenuTitle_logo");
    r.attach("default", "prompt", "prompt", "mainMenuTitle_prompt");
    ordered_json& in = r.anim("fadeIn", 1.0f);
    Rig::color(in, "logo", {{0, "ffffff00"}, {1.0f, "ffffffff"}});
    // Two equal keys keep the prompt invisible all the way. They are needed because the prompt's
    // slot has no starting colour and would otherwise show at once.
    Rig::color(in, "prompt", {{0, "ffffff00"}, {1.0f, "ffffff00"}});
    Rig::scale(in, "logo", {{0, 0.85f, 0.85f}, {1.0f, 1, 1}});
    ordered_json& press = r.anim("pressStart", 1.2f);
    // A single key at time 0 holds the logo at full strength for the whole clip, whatever colour
    // an earlier clip left it with.
    Rig::color(press, "logo", {{0, "ffffffff"}});
    Rig::color(press, "prompt", {{0, "ffffffff"}, {0.6f, "ffffff60"}, {1.2f, "ffffffff"}});
    ordered_json& menu = r.anim("mainMenu", 1.0f);
    Rig::color(menu, "logo", {{0, "ffffffff"}});
    Rig::color(menu, "prompt", {{0, "ffffff00"}});
    return r.file();
}

// The seven crafting-station pictures of the crafting window: a backdrop disc, the craft's tool and
// a glow in front. Every animation name the station views ask for exists; the backdrop, the tool
// and the glow each answer their own track, so the tracks never fight over one bone.
struct StationKind {
    const char* name;
    std::vector<const char*> backdrop; // animations of the backdrop (glow_, anvil_, gem_)
    // Clips in which the tool floats and rocks; how fast and how far follows from the words in the
    // name.
    std::vector<const char*> toolLoops;
    std::vector<const char*> toolActions; // a quick swing or push
    std::vector<const char*> spins;       // the tool turns at the speed the name says
};

// The order matters: skeletonAtlas pairs these seven rows with its seven tool colours by position.
const std::vector<StationKind>& stationKinds() {
    static const std::vector<StationKind> k{
        {"Alchemy",
         {"glow_Idle", "glow_Active"},
         {"top_Idle", "top_Active"},
         {},
         {"top_SpinStop", "top_SpinSlow", "top_SpinNormal", "top_SpinFast"}},
        {"ArmourSmith", {}, {"hammer_Idle", "hammer_Active"}, {"hammer_Action"}, {}},
        {"Cooking", {"glow_Idle", "glow_Active"}, {"pan_Idle", "pan_Active"}, {"pan_Flick"}, {}},
        {"JewelCraft", {"gem_Idle", "gem_Active"}, {"tongues_Idle", "tongues_Active"}, {"tongues_Action"}, {}},
        {"MagicWeaving", {}, {"loom_Idle", "loom_Active", "loom_ActiveSlow", "loom_ActiveFast"}, {}, {}},
        {"Smelting", {"glow_Idle", "glow_Active"}, {"bellow_Idle", "bellow_Active"}, {"bellow_Blow"}, {}},
        {"WeaponSmith", {"anvil_Idle"}, {"hammer_Idle", "hammer_Active"}, {"hammer_Action"}, {}},
    };
    return k;
}

// Makes one bone and one slot for each of the three layers and then a clip for each name in the
// row's lists. An empty list simply adds no clips, as with the backdrop of the armour smith.
RigFile craftStationRig(const StationKind& k) {
    Rig r(std::string("craftStation_") + k.name);
    r.bone("root", nullptr, 0, 0);
    r.bone("bkg", "root", 0, 1.2f);
    r.bone("tool", "root", 0, 1.3f);
    r.bone("glow", "root", 0, 1.2f);
    r.slot("bkg", "bkg", "bkg");
    // Lies between the backdrop and the tool in draw order and starts at alpha 0, so it stays
    // unseen until one of the "superglow" clips lights it.
    r.slot("glow", "glow", "glow", "ffffff00");
    r.slot("tool", "tool", "tool");
    r.attach("default", "bkg", "bkg", "craftStation_bkg");
    r.attach("default", "tool", "tool", std::string("craftStation_tool_") + k.name);
    r.attach("default", "glow", "glow", "craftStation_glow");
    // Active loops move faster and further than idle ones; slow and fast speak for themselves.
    auto pace = [](const std::string& n) {
        // The tests run from the special to the general: "loom_ActiveSlow" holds both "Active" and
        // "Slow" and must get 0.4, so "Slow" is tested first. "loom_ActiveFast" gets 1.8, plain
        // "Active" 1.0, and a name with none of the words 0.5.
        if (n.find("Slow") != std::string::npos || n.find("Stop") != std::string::npos) return 0.4f;
        if (n.find("Fast") != std::string::npos) return 1.8f;
        return n.find("Active") != std::string::npos || n.find("Normal") != std::string::npos ? 1.0f : 0.5f;
    };
    for (const char* n : k.backdrop) {
        const float a = pace(n);
        // The pulse lasts one second at any pace; only its size changes. An active backdrop grows
        // by 6 %, an idle one by 3 %.
        Rig::scale(r.anim(n, 1.0f), "bkg", {{0, 1, 1}, {0.5f, 1 + 0.06f * a, 1 + 0.06f * a}, {1.0f, 1, 1}});
    }
    for (const char* n : k.toolLoops) {
        const float a = pace(n);
        // Pace divides the length and multiplies the movement. At 0.5 the clip takes 2 seconds,
        // rises 0.075 and tilts 4 degrees; at 1.0 it takes 1 second, rises 0.15 and tilts 8. All
        // key times are divided too, so they stay within the clip.
        ordered_json& an = r.anim(n, 1.0f / a);
        Rig::translate(an, "tool", {{0, 0, 0}, {0.5f / a, 0, 0.15f * a}, {1.0f / a, 0, 0}});
        Rig::rotate(an, "tool", {{0, 0}, {0.25f / a, 8 * a}, {0.75f / a, -8 * a}, {1.0f / a, 0}});
    }
    // Out in a tenth of a second and back in two tenths, so it reads as a blow and not as a sway.
    for (const char* n : k.toolActions)
        Rig::rotate(r.anim(n, 0.3f), "tool", {{0, 0}, {0.1f, -50}, {0.3f, 0}});
    for (const char* n : k.spins) {
        const float a = pace(n);
        // Negative angles turn clockwise. At pace 1 the tool makes one full turn in the one-second
        // clip.
        Rig::rotate(r.anim(n, 1.0f), "tool", {{0, 0}, {0.5f, -180 * a}, {1.0f, -360 * a}});
    }
    Rig::color(r.anim("superglow_Idle", 1.0f), "glow", {{0, "ffffff00"}, {1.0f, "ffffff00"}});
    // Flares up to alpha cc hex, 204 of 255, within 0.2 seconds and dies away over the next 0.4.
    // The shorter flick below starts at its brightest and only fades.
    Rig::color(r.anim("superglow_Activate", 0.6f), "glow", {{0, "ffffff00"}, {0.2f, "ffffffcc"}, {0.6f, "ffffff00"}});
    Rig::color(r.anim("superglow_Flick", 0.25f), "glow", {{0, "ffffffaa"}, {0.25f, "ffffff00"}});
    return r.file();
}

// Made once on first use: the human first, then one rig per creature kind in table order. Building
// the human reads the world tables, so the first call costs more than the later ones. The
// reference stays valid for the whole run.
const std::vector<RigFile>& rigTable() {
    static const std::vector<RigFile> table = [] {
        std::vector<RigFile> v{humanRig()};
        for (const CreatureKind& k : creatureKinds())
            v.push_back(k.bird ? birdRig(k) : quadrupedRig(k));
        return v;
    }();
    return table;
}

// The card table's turn pointer: an arrow that points at the deck on turn and bobs there, tinted in that side's
// colour; "move" swings it once as it glides over.
RigFile cardGameTurnCursorRig() {
    Rig r("cardGame_turnCursor");
    r.bone("root", nullptr, 0, 0);
    r.bone("pointer", "root", 0, 1.0f);
    r.slot("pointer", "pointer", "pointer");
    r.attach("default", "pointer", "pointer", "cardGame_turnCursor");
    // Each pair gives a clip name and that side's tint. The single colour key lasts for the whole
    // loop, so starting the other idle clip is enough to change the colour.
    for (const auto& [name, colour] : {std::pair{"idleP1", "5a9cc0ff"}, std::pair{"idleP2", "d06a8cff"}}) {
        ordered_json& a = r.anim(name, 0.8f);
        // Slides a quarter of a unit to the left, where the arrow points, and back.
        Rig::translate(a, "pointer", {{0, 0, 0}, {0.4f, -0.25f, 0}, {0.8f, 0, 0}});
        Rig::color(a, "pointer", {{0, colour}});
    }
    ordered_json& move = r.anim("move", 0.4f);
    // Stretched sideways and flattened in the middle of the glide. It keys no colour of its own.
    Rig::scale(move, "pointer", {{0, 1, 1}, {0.2f, 1.3f, 0.8f}, {0.4f, 1, 1}});
    return r.file();
}

// The card game's title, shown as a match is set up: it swells in, holds and fades, then says "done".
RigFile cardGameLogoRig() {
    Rig r("cardGame_logo");
    // "done" is not in the shared list, so it has to be declared here before a clip can fire it.
    r.declareEvent("done");
    r.bone("root", nullptr, 0, 0);
    r.bone("logo", "root", 0, 1.0f);
    // Starts transparent, so nothing flashes up before "show" is played.
    r.slot("logo", "logo", "logo", "ffffff00");
    r.attach("default", "logo", "logo", "cardGame_logo");
    ordered_json& a = r.anim("show", 1.4f);
    // Overshoots to 1.05 at 0.3 seconds and settles at 0.45. The colour is full from 0.3 to 1.1
    // and gone at 1.4, the moment "done" fires.
    Rig::scale(a, "logo", {{0, 0.6f, 0.6f}, {0.3f, 1.05f, 1.05f}, {0.45f, 1, 1}, {1.4f, 1, 1}});
    Rig::color(a, "logo", {{0, "ffffff00"}, {0.3f, "ffffffff"}, {1.1f, "ffffffff"}, {1.4f, "ffffff00"}});
    Rig::events(a, {{1.4f, "done"}});
    return r.file();
}

void addCardGameRegions(AtlasSpec& a) {
    // An arrow pointing left, at the deck row.
    addRegion(a, "cardGame_turnCursor", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
        // Builds the arrow's head column by column: column 0 is 2 pixels high from row 5, column 5
        // is 12 high from row 0. The shaft then fills columns 6 to 11, four rows thick around the
        // same middle.
        for (int col = 0; col < 6; col++)
            p.fill(col, 5 - col, 1, 2 * col + 2, {255, 255, 255, 255});
        p.fill(6, 4, 6, 4, {255, 255, 255, 255});
    });
    // Three cards, one in each side's colour and one plain, standing on a gold band: the title plate.
    addRegion(a, "cardGame_logo", 40, 18, {0.5f, 0.5f}, [](PixelCanvas& p) {
        const Color32 cards[3] = {{57, 104, 128, 255}, {240, 228, 200, 255}, {163, 70, 101, 255}};
        // The cards stand side by side at columns 8, 16 and 24, each 8 wide with a one-pixel dark
        // frame, which leaves 8 columns free at either end of the 40.
        for (int i = 0; i < 3; i++) {
            p.fill(8 + 8 * i, 1, 8, 12, {30, 24, 20, 255});
            p.fill(9 + 8 * i, 2, 6, 10, cards[i]);
        }
        // Painted after the cards, so the band covers their lowest rows and they seem to stand
        // behind it.
        p.fill(0, 10, 40, 7, {30, 24, 20, 255});
        p.fill(1, 11, 38, 5, {222, 178, 64, 255});
        for (int x = 4; x < 36; x += 3)
            p.fill(x, 13, 2, 1, {120, 84, 30, 255});
    });
}

// Lists the regions that the rigs with the default atlas ask for. The names have to equal those
// given to attach; where both come from a table, the same loop and name helper are used on both
// sides. Only descriptions are collected here, and the painting callbacks run later.
AtlasSpec skeletonAtlas() {
    // The 12 goes with P, which is one twelfth: a picture pixel and an offset of one P then have
    // the same size.
    AtlasSpec a{ATLAS, 12, {}};
    // Pale, so each spell template's own tint shows: a bright rim round a thin middle and a hot core, large
    // enough that an area spell at its row's scale covers the tiles it strikes.
    addRegion(a, "projectileSpell_orb", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
        // Painted from the outside in. The second disc has to replace the pixels below it for the
        // middle to come out thin, and what stays of the first is the bright rim.
        p.disc(16, 16, 15.5f, {235, 235, 235, 220});
        p.disc(16, 16, 12.5f, {255, 255, 255, 90});
        p.disc(16, 16, 5.0f, {255, 255, 255, 235});
    });
    // With the pivot at 0.3 of six rows, about two of them lie below the point where the float
    // touches the water.
    addRegion(a, "fishingLure_float", 4, 6, {0.5f, 0.3f}, [](PixelCanvas& p) {
        p.fill(0, 0, 4, 3, {235, 235, 235, 255});
        p.fill(0, 3, 4, 3, {210, 40, 40, 255});
        p.set(1, 5, {255, 120, 120, 255});
    });
    // Three stones told apart by shape and shade.
    addRegion(a, "earthquakeStone_stone0", 10, 8, {0.5f, 0.2f}, [](PixelCanvas& p) {
        p.disc(5, 4, 3.9f, {120, 96, 70, 255});
        p.disc(4, 5, 1.6f, {160, 132, 100, 255});
    });
    addRegion(a, "earthquakeStone_stone1", 8, 10, {0.5f, 0.2f}, [](PixelCanvas& p) {
        p.fill(1, 1, 6, 8, {104, 88, 72, 255});
        p.fill(2, 6, 3, 2, {150, 128, 104, 255});
    });
    addRegion(a, "earthquakeStone_stone2", 12, 7, {0.5f, 0.2f}, [](PixelCanvas& p) {
        p.disc(4, 3, 2.9f, {132, 110, 84, 255});
        p.disc(8, 3, 2.9f, {112, 92, 70, 255});
    });
    // The pivot at 0.9 lies half a pixel below the top, so the arm turns about the shoulder and
    // not about its middle.
    addRegion(a, "human_arm", 2, 5, {0.5f, 0.9f}, [](PixelCanvas& p) {
        outlined(p, SKIN);
        // The sleeve goes on after the outlined skin, in the top two rows.
        p.fill(0, 0, 2, 2, SHIRTS[0]);
    });
    addRegion(a, "human_trou_upper", 3, 4, {0.5f, 1.0f}, [](PixelCanvas& p) { outlined(p, TROUSERS); });
    addRegion(a, "human_trou_lower", 3, 4, {0.5f, 1.0f}, [](PixelCanvas& p) {
        outlined(p, TROUSERS);
        p.fill(0, 3, 3, 1, {40, 30, 20, 255}); // boots
    });
    addRegion(a, "human_hips", 6, 2, {0.5f, 0.5f}, [](PixelCanvas& p) { outlined(p, shade(TROUSERS, 0.85f)); });
    for (int i = 0; i < 3; ++i) {
        Color32 c = SHIRTS[i];
        // The colour is copied into the callback, as the loop variable is gone by the time the
        // shirt is painted.
        addRegion(a, fmt::format("human_shirt{}", i + 1), 6, 6, {0.5f, 0.0f}, [c](PixelCanvas& p) {
            outlined(p, c);
            p.fill(0, 5, 6, 1, shade(c, 0.7f));
        });
    }
    addRegion(a, "human_head", 7, 6, {0.5f, 0.0f}, [](PixelCanvas& p) {
        outlined(p, SKIN);
        p.set(0, 3, shade(SKIN, 0.8f)); // the nose points the way the body faces
    });
    addRegion(a, "human_eyes", 3, 1, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.set(0, 0, EYE);
        p.set(2, 0, EYE);
    });
    addRegion(a, "human_eyes_closed", 3, 1, {0.5f, 0.5f}, [](PixelCanvas& p) { fillAll(p, shade(SKIN, 0.7f)); });
    addRegion(a, "human_eyes_dead", 3, 3, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.set(0, 0, EYE);
        p.set(2, 0, EYE);
        p.set(1, 1, EYE);
        p.set(0, 2, EYE);
        p.set(2, 2, EYE);
    });
    addRegion(a, "human_hair", 8, 3, {0.5f, 0.0f}, [](PixelCanvas& p) {
        fillAll(p, HAIR);
        // Clears two pixels at the lower left, so the hair leaves the front of the face free.
        p.fill(0, 2, 2, 1, {0, 0, 0, 0});
    });
    addPlayerHairRegions(a);
    addRegion(a, "weap_sword", 2, 9, {0.5f, 0.1f}, [](PixelCanvas& p) {
        fillAll(p, {200, 205, 215, 255});
        p.fill(0, 7, 2, 2, {120, 80, 40, 255});
    });
    addRegion(a, "weap_shield", 5, 6, {0.5f, 0.5f}, [](PixelCanvas& p) { outlined(p, {150, 110, 60, 255}); });
    for (const HumanSkinPart& part : humanSkinParts()) {
        const size_t h = std::hash<std::string>{}(part.name);
        // The colour comes from a hash of the name: each channel is 150 plus a remainder by 100,
        // so it lies between 150 and 249, pale enough to take a tint. Only the name counts, so the
        // same attachment in two slots has one colour in two shapes.
        const Color32 c{uint8_t(150 + h % 100), uint8_t(150 + (h >> 8) % 100), uint8_t(150 + (h >> 16) % 100), 255};
        // The cases follow the slots that humanRig places. Hair rests on its lower edge, a weapon
        // is held near its lower end, and a slot without a case gets a small block that hangs from
        // its upper edge like a leg.
        if (part.slot == "hair")
            addRegion(a, humanSkinRegion(part), 8, 3, {0.5f, 0.0f},
                      [c](PixelCanvas& p) { outlined(p, shade(c, 0.6f)); });
        else if (part.slot == "weapb" || part.slot == "weapf")
            addRegion(a, humanSkinRegion(part), 2, 8, {0.5f, 0.1f}, [c](PixelCanvas& p) { outlined(p, c); });
        else if (part.slot == "de_Human_body")
            addRegion(a, humanSkinRegion(part), 6, 6, {0.5f, 0.0f}, [c](PixelCanvas& p) {
                outlined(p, c);
                p.fill(1, 1, 4, 1, shade(c, 0.7f)); // a collar tells the outfit from a plain shirt
            });
        else if (part.slot == "de_Human_hips")
            addRegion(a, humanSkinRegion(part), 6, 3, {0.5f, 0.5f}, [c](PixelCanvas& p) { outlined(p, c); });
        else
            addRegion(a, humanSkinRegion(part), 3, 4, {0.5f, 1.0f}, [c](PixelCanvas& p) { outlined(p, c); });
    }
    // Worn equipment, pale so that a row's tint colours it.
    const Color32 metal{235, 235, 240, 255};
    const Color32 grip{150, 120, 90, 255};
    addRegion(a, "equip_blade", 2, 9, {0.5f, 0.1f}, [=](PixelCanvas& p) {
        fillAll(p, metal);
        p.fill(0, 7, 2, 2, grip);
    });
    // The handle is the leftmost column, so the pivot lies at a quarter of the width, beside it; a
    // centred one would hold the axe by its blade side.
    addRegion(a, "equip_axe", 4, 9, {0.25f, 0.1f}, [=](PixelCanvas& p) {
        p.fill(0, 0, 1, 9, grip);
        p.fill(1, 0, 3, 3, metal);
    });
    addRegion(a, "equip_pole", 1, 12, {0.5f, 0.1f}, [=](PixelCanvas& p) {
        fillAll(p, grip);
        p.fill(0, 0, 1, 2, metal);
    });
    addRegion(a, "equip_club", 3, 8, {0.5f, 0.1f}, [=](PixelCanvas& p) {
        p.fill(1, 2, 1, 6, grip);
        p.fill(0, 0, 3, 3, metal);
    });
    addRegion(a, "equip_bow", 3, 9, {0.5f, 0.5f}, [=](PixelCanvas& p) {
        p.fill(0, 0, 1, 9, grip);
        p.fill(2, 0, 1, 9, metal);
    });
    addRegion(a, "equip_shield", 5, 6, {0.5f, 0.5f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_chain", 1, 3, {0.5f, 0.0f}, [=](PixelCanvas& p) { fillAll(p, shade(metal, 0.7f)); });
    addRegion(a, "equip_ball", 3, 3, {0.5f, 0.5f}, [=](PixelCanvas& p) { fillAll(p, metal); });
    addRegion(a, "equip_hat", 8, 3, {0.5f, 0.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_body", 6, 6, {0.5f, 0.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_legUpper", 3, 4, {0.5f, 1.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_legLower", 3, 4, {0.5f, 1.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_cape", 6, 8, {0.5f, 0.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "equip_robe", 6, 5, {0.5f, 1.0f}, [=](PixelCanvas& p) { outlined(p, metal); });
    addRegion(a, "creature_eye", 1, 1, {0.5f, 0.5f}, [](PixelCanvas& p) { fillAll(p, EYE); });
    addRegion(a, "creature_eye_dead", 3, 3, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.set(0, 0, EYE);
        p.set(2, 0, EYE);
        p.set(1, 1, EYE);
        p.set(0, 2, EYE);
        p.set(2, 2, EYE);
    });
    addRegion(a, "bird_legs", 3, 2, {0.5f, 1.0f}, [](PixelCanvas& p) {
        p.fill(0, 0, 1, 2, {230, 160, 40, 255});
        p.fill(2, 0, 1, 2, {230, 160, 40, 255});
    });
    for (const CreatureKind& k : creatureKinds()) {
        for (size_t i = 0; i < k.skins.size(); ++i) {
            // A copy for the callbacks to capture. A bird gets three regions per colour and
            // another creature five, under the names that the matching rig function asks for.
            Color32 c = k.skins[i];
            if (k.bird) {
                addRegion(a, creatureRegion(k, i, "body"), 5, 4, {0.5f, 0.5f}, [c](PixelCanvas& p) { outlined(p, c); });
                addRegion(a, creatureRegion(k, i, "head"), 3, 3, {0.5f, 0.3f}, [c](PixelCanvas& p) {
                    outlined(p, shade(c, 1.15f));
                    p.set(0, 1, {240, 180, 40, 255}); // beak
                });
                addRegion(a, creatureRegion(k, i, "wing"), 4, 2, {0.8f, 0.5f},
                          [c](PixelCanvas& p) { outlined(p, shade(c, 0.8f)); });
                // The regions below belong to the four-legged rig alone; a bird has no use for
                // them.
                continue;
            }
            addRegion(a, creatureRegion(k, i, "body"), 7, 4, {0.5f, 0.5f}, [c](PixelCanvas& p) {
                outlined(p, c);
                p.fill(1, 3, 5, 1, shade(c, 1.2f)); // belly
            });
            addRegion(a, creatureRegion(k, i, "head"), 4, 4, {0.6f, 0.4f}, [c](PixelCanvas& p) {
                outlined(p, shade(c, 1.1f));
                p.set(0, 2, {40, 20, 20, 255}); // nose: the way it faces
                p.set(3, 0, shade(c, 0.7f));    // ear
            });
            addRegion(a, creatureRegion(k, i, "leg"), 1, 3, {0.5f, 1.0f},
                      [c](PixelCanvas& p) { fillAll(p, shade(c, 0.75f)); });
            // The same leg in a darker shade, 0.55 against 0.75, which sets the far pair back.
            addRegion(a, creatureRegion(k, i, "legFar"), 1, 3, {0.5f, 1.0f},
                      [c](PixelCanvas& p) { fillAll(p, shade(c, 0.55f)); });
            // The pivot is at the left end, where the tail meets the body, so it wags from its
            // root. The bird's wing likewise has its pivot near one end.
            addRegion(a, creatureRegion(k, i, "tail"), 4, 1, {0.0f, 0.5f},
                      [c](PixelCanvas& p) { fillAll(p, shade(c, 0.8f)); });
        }
    }
    addRegion(a, "saveSign_disc", 10, 10, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.disc(5, 5, 4.8f, {60, 110, 200, 255});
        p.disc(5, 5, 2.2f, {235, 240, 255, 255});
        p.fill(4, 0, 2, 3, {235, 240, 255, 255}); // the notch shows it turning
    });
    addRegion(a, "mainMenuTitle_logo", 48, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.fill(0, 0, 48, 12, {40, 34, 28, 200});
        p.border(0, 0, 48, 12, {200, 170, 100, 255});
        p.textCentered("LORWYCK", {247, 222, 60, 255});
    });
    // Wide enough for its 13 letters (51 pixels) with a margin, so neither end is cut.
    addRegion(a, "mainMenuTitle_prompt", 57, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.textCentered("PRESS ANY KEY", {235, 240, 255, 255});
    });
    addRegion(a, "craftStation_bkg", 24, 24, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.disc(12, 12, 11.8f, {70, 58, 48, 255});
        p.disc(12, 12, 9.5f, {96, 80, 64, 255});
    });
    // Four pixels wider than the backdrop disc and centred on the same height, so the glow also
    // shows as a ring around it.
    addRegion(a, "craftStation_glow", 28, 28, {0.5f, 0.5f}, [](PixelCanvas& p) {
        p.disc(14, 14, 13.8f, {255, 236, 170, 255});
    });
    const Color32 toolColours[] = {{120, 200, 140, 255}, {170, 170, 190, 255}, {60, 60, 66, 255},
                                   {120, 200, 230, 255}, {190, 130, 230, 255}, {200, 110, 60, 255},
                                   {190, 190, 200, 255}};
    int ti = 0;
    for (const StationKind& k : stationKinds()) {
        // Walks the colours in step with the stations. The remainder by 7 keeps the index inside
        // the array if a station is added; an eighth would share the first colour.
        const Color32 c = toolColours[ti++ % 7];
        addRegion(a, std::string("craftStation_tool_") + k.name, 12, 8, {0.5f, 0.5f}, [c](PixelCanvas& p) {
            outlined(p, c);
            p.fill(2, 2, 8, 2, shade(c, 1.25f)); // the lit edge shows it turning
        });
    }
    addDialogueBoxRegions(a);
    addCardGameRegions(a);
    a.regions.push_back({"placeholder", 16, 16, {0.5f, 0.5f}, [](PixelCanvas& p) { fillAll(p, {255, 0, 255, 255}); }});
    return a;
}

// Writes one JSON file per rig into the "Skeletons" folder below the given directory. Returns true
// only if all files were written. The file name is the rig's name, so two rigs of the same name
// would end up in one file, the later one winning.
bool writeSkeletons(const std::string& outDir) {
    std::error_code ec;
    // An error here is not reported by itself. If the folder is missing afterwards, the writes
    // below fail, are logged one by one and turn the result to false.
    std::filesystem::create_directories(std::filesystem::path(outDir) / "Skeletons", ec);
    bool ok = true;
    // A copy on purpose of the cached table: the rigs appended below must not end up in what
    // rigTable returns to others.
    std::vector<RigFile> rigs = rigTable();
    rigs.push_back(projectileSpellRig());
    rigs.push_back(earthquakeStoneRig());
    rigs.push_back(fishingLureRig());
    for (const char* kind : MAPOBJECT_RIG_KINDS)
        rigs.push_back(mapObjectRig(kind, mapObjectRigSkins(kind)));
    rigs.push_back(saveSignRig());
    rigs.push_back(mainMenuTitleRig());
    rigs.push_back(dialogueBoxRig());
    for (const StationKind& k : stationKinds())
        rigs.push_back(craftStationRig(k));
    rigs.push_back(cardGameTurnCursorRig());
    rigs.push_back(cardGameLogoRig());
    // Goes on after a failure, so one run names all the files that could not be written and still
    // produces the rest.
    for (const RigFile& r : rigs) {
        std::string path = (std::filesystem::path(outDir) / "Skeletons" / (r.name + ".json")).string();
        if (!pf::Files::writeTextAtomic(path, r.json + "\n")) {
            pf::logError(fmt::format("respack: cannot write \"{}\"", path));
            ok = false;
        }
    }
    return ok;
}

// Turns a template name into a path below the pack, without the ".json" that writeSkeletons adds.
// The player, the default entity, human characters and an empty name share the human rig; "rat"
// gives "Skeletons/rat". Whether such a file exists is not checked.
std::string skeletonPathForTemplate(const std::string& templateName) {
    return templateName == "entityPlayer" || templateName == "entityDefault" || templateName == "humanNPC" ||
                   templateName.empty()
               ? std::string("Skeletons/human")
               : "Skeletons/" + templateName;
}

} // namespace respack
