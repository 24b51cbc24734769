#pragma once

#include <string_view>
#include <vector>

// Registers the map object templates built in code under the map-object template folder: one per template the
// catalogue names. Each has the live object's layout: sprite renderer and sorting group on the root, the main
// collider, a varying circle on breakables, and an animator with the kind's clips and events where the kind
// animates. Runs before the map object table is loaded.
class cMapObjectTemplates {
public:
    cMapObjectTemplates() = delete;

    // Every template name registered, for the tests that check the catalogue finds them all.
    static const std::vector<std::string_view>& names();
    static void registerAll();
    // The kind of rig the template of that name carries ("door", "chest", ...; the pack writes each kind as
    // "Skeletons/mapObject_<kind>"), or "" for a template drawn by its sprite alone.
    static std::string_view rigKind(std::string_view nameIn);
    // Whether the registered template of that name carries a skeleton animation: known from the template itself,
    // before any object of it exists, so the table can tell at registration whether its types wear skins.
    static bool carriesSkeleton(std::string_view nameIn);
};
