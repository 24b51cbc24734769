#include "tools/respack/PackDialogueBox.h"

#include <nlohmann/json.hpp>

#include <string>

namespace respack {

namespace {
using nlohmann::ordered_json;

// A clip of the given length with its events: (time, name).
ordered_json& clip(ordered_json& j, const std::string& name, float duration,
                   std::initializer_list<std::pair<float, const char*>> events = {}) {
    ordered_json& a = j["animations"][name];
    a["duration"] = duration;
    for (auto [t, e] : events)
        a["events"].push_back({t, e});
    return a;
}
} // namespace

RigFile dialogueBoxRig() {
    ordered_json j;
    j["version"] = 1;
    j["atlas"] = "SpriteAtlas/skeletons";
    // The origin is the middle of the box's bottom edge; the box draws this skeleton at 48 canvas units a unit,
    // so the icon sits in the box's bottom right corner.
    j["bones"] = ordered_json::array({{{"name", "root"}, {"x", 0}, {"y", 0}},
                                      {{"name", "inputIcon"}, {"parent", "root"}, {"x", 8.6f}, {"y", 0.55f}},
                                      {{"name", "charactercircle"}, {"parent", "root"}, {"x", -10.5f}, {"y", 2.0f}}});
    j["slots"] = ordered_json::array(
        {{{"name", "charactercircle"}, {"bone", "charactercircle"}, {"attachment", ""}},
         {{"name", "inputIcon"}, {"bone", "inputIcon"}, {"attachment", "inputIcon"}, {"color", "ffffff00"}}});
    j["skins"]["default"]["inputIcon"]["inputIcon"] = {{"region", "dialogueBox_inputIcon"}};
    // Skin "0" speaks, skin "1" narrates; both only name the portrait slot this game leaves empty.
    j["skins"]["0"]["charactercircle"] = ordered_json::object();
    j["skins"]["1"]["charactercircle"] = ordered_json::object();
    j["events"] = ordered_json::array(
        {"mainFinish_Show", "mainFinish_Hide", "nameBar_ShowL", "nameBar_ShowR", "nameBar_HideL", "nameBar_HideR"});
    clip(j, "show", 0.2f, {{0.2f, "mainFinish_Show"}});
    clip(j, "hide", 0.2f, {{0.2f, "mainFinish_Hide"}});
    clip(j, "forceHidden", 0.05f);
    ordered_json& iconShow = clip(j, "inputIcon_Show", 0.8f);
    iconShow["slots"]["inputIcon"]["color"] =
        ordered_json::array({{0, "ffffffff"}, {0.4f, "ffffff70"}, {0.8f, "ffffffff"}});
    iconShow["bones"]["inputIcon"]["translate"] = ordered_json::array({{0, 0, 0}, {0.4f, 0, -0.08f}, {0.8f, 0, 0}});
    ordered_json& iconHide = clip(j, "inputIcon_Hide", 0.1f);
    iconHide["slots"]["inputIcon"]["color"] = ordered_json::array({{0, "ffffffff"}, {0.1f, "ffffff00"}});
    clip(j, "characterGraphic_Idle", 1.0f);
    clip(j, "characterGraphic_Talk", 0.4f);
    clip(j, "characterCircle_ChangeSpeaker", 0.2f);
    clip(j, "nameBar_Show", 0.1f);
    clip(j, "nameBar_Hide", 0.1f);
    // Moving the bar to one side takes the other side's name away at once and shows this side's at the end.
    clip(j, "nameBar_ToLeft", 0.15f, {{0, "nameBar_HideR"}, {0.15f, "nameBar_ShowL"}});
    clip(j, "nameBar_ToRight", 0.15f, {{0, "nameBar_HideL"}, {0.15f, "nameBar_ShowR"}});
    clip(j, "choices_Hide", 0.1f);
    for (int i = 1; i <= 6; i++)
        clip(j, "choices_Show" + std::to_string(i), 0.3f);
    return {"dialogueBox", j.dump(1)};
}

void addDialogueBoxRegions(AtlasSpec& atlasIn) {
    // A small arrow pointing down: go on.
    atlasIn.regions.push_back({"dialogueBox_inputIcon", 7, 5, {0.5f, 0.5f}, [](PixelCanvas& p) {
                                   for (int row = 0; row < 4; row++)
                                       p.fill(row, row, 7 - 2 * row, 1, {247, 222, 120, 255});
                               }});
}

} // namespace respack
