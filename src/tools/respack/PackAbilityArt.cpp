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

std::string abilityIconLabel(const std::string& iconNameIn) {
    const std::string stem = stemOf(iconNameIn);
    std::string label;
    bool start = true;
    for (char c : stem) {
        if (c == '_' || c == ' ') {
            start = true;
            continue;
        }
        if (start && std::isalpha(static_cast<unsigned char>(c)))
            label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = false;
    }
    if (label.size() > 3) label.resize(3);
    return label + iconNameIn.substr(stem.size());
}

void addAbilityIconRegions(AtlasSpec& a) {
    for (const std::string& name : abilityIconNames()) {
        const pf::Color32 c = colourOfStem(stemOf(name));
        const std::string label = abilityIconLabel(name);
        a.regions.push_back({name, 24, 24, {0.5f, 0.5f}, [c, label](PixelCanvas& p) {
                                 p.fill(0, 0, 24, 24, c);
                                 p.border(0, 0, 24, 24, {20, 20, 28, 255}, 2);
                                 p.textCentered(label, {250, 250, 245, 255});
                             }});
    }
}

} // namespace respack
