/*
 * Builds the lines shown when a player gains items or skill experience. Item lines differ only in
 * their verb and share one helper that picks the quantity and tolerates a missing item. Experience
 * is truncated to a whole number and raised to at least 1, and the line for another player puts
 * that player's name in front of the same text.
 */
#include <algorithm>

#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

namespace {
std::string nameWithQuantity(const cItem* itemIn, int64_t quantityOverrideIn) {
    if (!itemIn || !itemIn->mItemData) return cLanguage::GUI_UNKNOWN;
    // -1000 is the marker for "no override" and selects the item's own quantity. Other values, 0
    // and other negatives included, are passed on as given.
    const int64_t q = quantityOverrideIn == -1000 ? itemIn->mQuantity : quantityOverrideIn;
    return itemIn->mItemData->getName_WithQuantity(q);
}
} // namespace

std::string cLanguage::item_Got(const cItem* itemIn, int64_t quantityOverrideIn, bool) {
    return "获得 " + nameWithQuantity(itemIn, quantityOverrideIn);
}

std::string cLanguage::item_Got_PickedUp(const cItem* itemIn, int64_t quantityOverrideIn, bool) {
    return "拾取 " + nameWithQuantity(itemIn, quantityOverrideIn);
}

namespace {
// The skill's name brings its own quotes, so the line shows two on each side of it.
std::string experienceLine(const cSkillData* skillIn, float experienceIn) {
    // A gain of 0.4 truncates to 0 and would read as nothing gained, so the floor lifts it to 1;
    // 7.9 shows as 7.
    const int64_t shown = std::max<int64_t>(1, static_cast<int64_t>(experienceIn));
    return "获得 +" + std::to_string(shown) + " '" + (skillIn ? skillIn->getName() : cLanguage::GUI_UNKNOWN) +
           "' 经验值";
}
} // namespace

std::string cLanguage::skill_Experience_GainGeneric(const cSkillData* skillIn, float experienceIn) {
    return experienceLine(skillIn, experienceIn);
}

std::string cLanguage::skill_Experience_GainGeneric_OtherPlayer(const cEntity* e, const cSkillData* skillIn,
                                                                float experienceIn) {
    // Without an entity there is no name to put first, so the line falls back to the player's own
    // form.
    if (!e) return experienceLine(skillIn, experienceIn);
    // "获得 +..." reads on from the name as "<name> gained +...".
    return e->getName_CharacterNameIfPossible() + experienceLine(skillIn, experienceIn);
}

std::string cLanguage::skill_Experience_GetTextFromOrb(const cSkillData* skillIn, float experienceIn) {
    const int64_t shown = std::max<int64_t>(1, static_cast<int64_t>(experienceIn));
    return "获得 " + std::to_string(shown) + " " + (skillIn ? skillIn->getName() : cLanguage::GUI_UNKNOWN) +
           "经验从法球";
}
