#pragma once

// Registers the world's object templates built in code: the presenter's map tile and the two shadow
// sprites, under the map-misc template folder. Runs before loading stage 0 looks them up.
class cWorldTemplates {
public:
    cWorldTemplates() = delete;

    static constexpr const char* TEMPLATE_MAPTILE = "_AB_mapTile";
    static constexpr const char* TEMPLATE_MAPWALLSHADOW = "_AB_mapWallShadow";
    static constexpr const char* TEMPLATE_MAPLOSSHADOW = "_AB_mapLOSShadow";
    static constexpr const char* TEMPLATE_MAPTEXT = "_AB_mapText";
    static constexpr const char* TEMPLATE_MAPTEXT_ENTITYNAME = "_AB_mapText_EntityName";
    static constexpr const char* TEMPLATE_MAPITEM = "_AB_mapItem";
    // Under the GUI template folder, where the spawn manager looks for it.
    static constexpr const char* TEMPLATE_MAPHPBAR = "_AB_mapHPBar";
    // The terrain atlas region a fresh tile shows before its first redraw.
    static constexpr const char* MAPTILE_DEFAULTSPRITE = "terrain_0";
    // How far, in tiles, a wall's face hangs below its cell in the pack's wall art: down to where a walker's feet
    // stop against the wall, so whoever stands there is seen in front of the face. The wall shadow starts there.
    static constexpr float WALLFACE_BELOW_TILE = 1.0f / 3.0f;

    static void registerAll();
};
