#include "tools/respack/PackCardArt.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/DBCardBH.h"
#include "core/cSpawnManager.h"

namespace respack {
namespace {

enum class Element { None, Fire, Ice, Earth, Dark, Light };

struct Family {
    const char* field;
    Element element;
    int level;
    int tier;
};

constexpr Element None = Element::None, Fire = Element::Fire, Ice = Element::Ice, Earth = Element::Earth,
                  Dark = Element::Dark, Light = Element::Light;

#define LORWYCK_CARD_ART_FAMILY(field, element, level, mult, tier) Family{#field, element, level, tier},
const Family FAMILIES[] = {LORWYCK_CARD_FAMILIES(LORWYCK_CARD_ART_FAMILY)};
#undef LORWYCK_CARD_ART_FAMILY

// Bronze at the bottom of the ladder to violet at its top.
pf::Color32 tierColour(int tierIn) {
    static const pf::Color32 tiers[] = {{150, 100, 60, 255}, {170, 170, 170, 255}, {90, 160, 90, 255},
                                        {70, 130, 200, 255}, {150, 90, 200, 255},  {220, 180, 60, 255},
                                        {220, 110, 40, 255}, {200, 50, 60, 255},   {240, 240, 250, 255}};
    return tiers[std::clamp(tierIn, 0, 8)];
}

pf::Color32 elementTint(Element e) {
    switch (e) {
    case Element::Fire:
        return {200, 70, 40, 255};
    case Element::Ice:
        return {120, 190, 235, 255};
    case Element::Earth:
        return {110, 150, 70, 255};
    case Element::Dark:
        return {70, 50, 90, 255};
    case Element::Light:
        return {235, 225, 150, 255};
    case Element::None:
        break;
    }
    return {140, 130, 120, 255};
}

// "de_Spider_Dark" shows as "SPIDER": the canvas letters are capitals, and the first word fits the card.
std::string label(const char* fieldIn) {
    std::string s(fieldIn);
    if (s.rfind("de_", 0) == 0) s = s.substr(3);
    s = s.substr(0, s.find('_'));
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!s.empty() && PixelCanvas::textWidth(s) > 30)
        s.pop_back();
    return s;
}

} // namespace

AtlasSpec cardArtAtlas(std::string_view leaveOutIn) {
    std::string path(cSpawnManager::RESOURCEPATH_CARDARTWORK);
    path.pop_back(); // the atlas is the folder the pictures are named under
    AtlasSpec a{path, 16, {}};
    for (const Family& f : FAMILIES) {
        if (f.field == leaveOutIn) continue;
        const pf::Color32 frame = tierColour(f.tier), body = elementTint(f.element);
        const std::string text = label(f.field);
        const int level = f.level;
        a.regions.push_back({f.field, 32, 40, {0.5f, 0.5f}, [frame, body, text, level](PixelCanvas& p) {
                                 p.fill(0, 0, 32, 40, shade(frame, 0.45f));
                                 p.fill(2, 2, 28, 28, body);
                                 // A creature silhouette: bigger for higher levels.
                                 p.disc(16, 17, 4.0f + static_cast<float>(level) / 14.0f, shade(body, 0.55f));
                                 p.border(0, 0, 32, 40, frame, 2);
                                 p.text((32 - PixelCanvas::textWidth(text)) / 2, 32, text, {250, 250, 250, 255});
                             }});
    }
    return a;
}

} // namespace respack
