#include "tools/respack/PackAbilityArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "content/DBAbilityBH.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "platform/Files.h"
#include "text/cLanguage.h"

namespace respack {

namespace {

// The tables the ability rows refer to, in the game's loading order, then the ability table itself.
void loadAbilityTable() {
    static std::unique_ptr<DBElementBH> elements;
    static std::unique_ptr<DBSkillBH> skills;
    static std::unique_ptr<DBStatusBH> statuses;
    static std::unique_ptr<DBProjectileBH> projectiles;
    static std::unique_ptr<DBAbilityBH> abilities;
    if (DBAbility::mTotal > 0) return;
    cLanguage::init();
    if (!DBElement::mInstance) elements = std::make_unique<DBElementBH>();
    DBElement::mInstance->loadDatabase();
    if (!DBSkill::mInstance) skills = std::make_unique<DBSkillBH>();
    DBSkill::mInstance->loadDatabase();
    if (!DBStatus::mInstance) statuses = std::make_unique<DBStatusBH>();
    DBStatus::mInstance->loadDatabase();
    if (!DBProjectile::mInstance) projectiles = std::make_unique<DBProjectileBH>();
    DBProjectile::mInstance->loadDatabase();
    if (!DBAbility::mInstance) abilities = std::make_unique<DBAbilityBH>();
    DBAbility::mInstance->loadDatabase();
}

std::string stemOf(const std::string& nameIn) {
    size_t end = nameIn.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(nameIn[end - 1])))
        --end;
    return nameIn.substr(0, end);
}

pf::Color32 colourOfStem(const std::string& stemIn) {
    uint32_t h = 2166136261u;
    for (char c : stemIn)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return {uint8_t(60 + h % 150), uint8_t(60 + (h >> 8) % 150), uint8_t(60 + (h >> 16) % 150), 255};
}

// What an icon shows: the ability's kind, read from the first row that names the icon.
enum class AbilityKind { Passive, Bolt, Blessing, Spell, Technique };

AbilityKind kindOfIcon(const std::string& iconNameIn, int& tierOut) {
    tierOut = 0;
    for (int i = 0; i < DBAbility::mTotal; ++i) {
        const cAbilityData* a = DBAbility::getSafe(i);
        if (!a || a->mIconName != iconNameIn) continue;
        tierOut = a->mTier;
        if (a->mBaseType == DBAbility::BASETYPE_PASSIVE) return AbilityKind::Passive;
        if (a->mBaseType == DBAbility::BASETYPE_ABILITY_NONMAGICAL) return AbilityKind::Technique;
        if (a->mLinkedProjectileData) return AbilityKind::Bolt;
        if (a->mLinkedStatusData) return AbilityKind::Blessing;
        return AbilityKind::Spell;
    }
    return AbilityKind::Spell;
}

void stroke(PixelCanvas& p, float x0, float y0, float x1, float y1, pf::Color32 c, int thick) {
    const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        p.fill(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), thick, thick, c);
    }
}

// A 24 x 24 picture: the school's colour behind, the kind's sign in front, one pip per tier past the first.
void drawAbilityIcon(PixelCanvas& p, pf::Color32 school, AbilityKind kind, int tier) {
    const pf::Color32 ink{250, 248, 235, 255}, dark = shade(school, 0.45f), frame{20, 20, 28, 255};
    p.fill(0, 0, 24, 24, shade(school, 0.7f));
    p.disc(12, 12, 10.0f, school);
    switch (kind) {
    case AbilityKind::Passive: // a four-pointed star
        stroke(p, 12, 4, 12, 19, ink, 2);
        stroke(p, 5, 11, 19, 11, ink, 2);
        p.disc(12, 12, 3.0f, ink);
        break;
    case AbilityKind::Bolt: // an orb flying up and right with its trail
        stroke(p, 4, 19, 12, 11, dark, 3);
        stroke(p, 6, 19, 13, 12, ink, 1);
        p.disc(15, 9, 4.5f, dark);
        p.disc(15, 9, 3.5f, ink);
        break;
    case AbilityKind::Blessing: // a shield
        p.fill(6, 5, 12, 8, ink);
        for (int y = 13; y < 20; ++y)
            p.fill(6 + (y - 12), y, 12 - 2 * (y - 12), 1, ink);
        p.fill(11, 7, 2, 9, dark);
        break;
    case AbilityKind::Spell: // a rune ring
        p.disc(12, 12, 7.0f, ink);
        p.disc(12, 12, 5.0f, dark);
        p.disc(12, 12, 2.0f, ink);
        break;
    case AbilityKind::Technique: // a crossed pair of strokes
        stroke(p, 5, 18, 18, 5, ink, 2);
        stroke(p, 5, 5, 18, 18, ink, 2);
        p.fill(3, 17, 4, 4, dark);
        p.fill(17, 17, 4, 4, dark);
        break;
    }
    for (int i = 0; i < std::min(tier, 4); ++i)
        p.fill(3 + i * 4, 3, 3, 3, {255, 215, 90, 255});
    p.border(0, 0, 24, 24, frame, 2);
}

} // namespace

std::vector<std::string> abilityIconNames() {
    loadAbilityTable();
    std::vector<std::string> out;
    for (int i = 0; i < DBAbility::mTotal; ++i) {
        const cAbilityData* a = DBAbility::getSafe(i);
        if (!a || a->mIconName.empty()) continue;
        if (std::find(out.begin(), out.end(), a->mIconName) == out.end()) out.push_back(a->mIconName);
    }
    return out;
}

void addAbilityIconRegions(AtlasSpec& a) {
    for (const std::string& name : abilityIconNames()) {
        // The icon's stem names its school (all of a school's icons share it), so the colour follows the stem.
        const pf::Color32 c = colourOfStem(stemOf(name));
        int tier = 0;
        const AbilityKind kind = kindOfIcon(name, tier);
        // Drawn on a 24-pixel grid and enlarged to the hotbar slot's size, where the icon shows at its own size.
        a.regions.push_back({name, 48, 48, {0.5f, 0.5f}, [c, kind, tier](PixelCanvas& p) {
                                 PixelCanvas art(24, 24);
                                 drawAbilityIcon(art, c, kind, tier);
                                 p.drawEnlarged(art, 2);
                             }});
    }
}

} // namespace respack
