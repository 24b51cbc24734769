// The detail panel of a journal row: a creature, a recipe, a fish or an achievement.
#include <fmt/format.h>

#include <string>

#include "content/DBRecipeBH.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "menus/cWindow_Journal.h"
#include "story/cAchievementData.h"
#include "text/cLanguage.h"
#include "ui/details/cWindow_SmartBoxModular.h"

namespace {
// A hidden entry's title sits a little higher: it has no picture under it.
constexpr float HIDDEN_TITLE_RAISE = 0.2f;

// Red below the target and green from it on, with any surplus cut off: 3 of 5 reads 3/5, while 7
// of 5 reads 5/5. Only the fraction is coloured, not the words in what.
std::string countLine(int made, int needed, const std::string& what) {
    const std::string n = std::to_string(needed);
    return (made < needed ? cTextCol::red(std::to_string(made) + "/" + n) : cTextCol::green(n + "/" + n)) + what;
}
} // namespace

// The percentage is truncated, not rounded, so 0.999 reads 99 and 100 appears only once the
// progress reaches 1. Values above 1 read 100 too.
void cWindow_SmartBoxModular::module_JournalProgressHeader(float progressIn, bool isRecipe) {
    const std::string word = isRecipe ? "% 精通" : "% 完成度";
    if (progressIn >= 1.0f)
        module_Header("100" + word, &cColor::mColor_Text_Green);
    else
        module_Header(std::to_string(static_cast<int>(progressIn * 100.0f)) + word, &cColor::mColor_White);
}

// Expects a panel already reset by setFromJournal. The row tells whether the creature is hidden
// and how far its page has come; kills, drops and capture come from the creature's own data.
void cWindow_SmartBoxModular::setFromJournal_Entity(cEntityData* e, cWindow_Journal_Sub* row) {
    if (!e || !row) return setActive(false, true);
    if (row->mIsEntryHidden) {
        module_Title("尚未发现");
        mModularResize_CurrentY -= HIDDEN_TITLE_RAISE;
        module_AddSpacer();
        module_AddTextQuick("杀死或捕获这个魔物来解锁信息");
        module_Complete();
        return;
    }
    module_Title(e->mName);
    module_EntitySprite(e->mSprite_GUIOnly);
    module_JournalProgressHeader(row->mLastSyncedProgress, false);
    const int k = e->mHuntingJournal_NumberKilled;
    std::string kills;
    // From 100 kills on the line is green and drops the target: 42 reads 42/100 in red, 100 to
    // 9999 show the plain number, and 10000 or more read as above 9999.
    if (k > 9999)
        kills = cTextCol::green(">" + cUtil::intToFormattedString(9999) + " 击杀");
    else if (k > 99)
        kills = cTextCol::green(cUtil::intToFormattedString(k) + " 击杀");
    else
        kills = cTextCol::red(cUtil::intToFormattedString(k) + "/" + std::to_string(100)) + " 击杀";
    if (!e->mDropData.empty()) {
        // Drops are counted by their flag alone. When none is missing, found equals the number of
        // drops, so printing found twice gives the full fraction.
        int found = 0;
        for (const cItemDrop& d : e->mDropData)
            found += d.mHuntingJournal_HasBeenFound ? 1 : 0;
        const int drops = static_cast<int>(e->mDropData.size());
        kills += "<br>" +
                 (found < drops ? cTextCol::red(std::to_string(found) + "/" + std::to_string(drops))
                                : cTextCol::green(std::to_string(found) + "/" + std::to_string(found))) +
                 " 物品发现";
    }
    // A creature that cannot be captured gets no line, so capture is not shown as something left
    // to do.
    if (e->captureDefence_CanBeCaptured())
        kills += "<br>" + (e->mHuntingJournal_HasBeenCaptured ? cTextCol::green("已捕获") : cTextCol::red("未捕获"));
    module_AddTextQuick(kills);
    if (!e->mDropData.empty()) {
        module_Header("物品掉落", &cColor::mColor_White);
        // Puts a gap between the drops but none before the first.
        bool first = true;
        for (const cItemDrop& d : e->mDropData) {
            if (!first) module_AddSpacer_Small();
            first = false;
            // The shown chance is one kill's: the dead-enemy drop rule scales every chance by 0.35.
            if (d.mHuntingJournal_HasBeenFound && d.mItemData)
                module_ItemSub(d.mItemData->mSprite,
                               d.mItemData->getName_NoQuotes() + "<br>" +
                                   fmt::format("{}", cUtil::floatTo2DecPlace_ThenPercent(d.mChance * 0.35f)) + "%");
            else
                module_ItemSub(nullptr, "尚未发现<br>? %");
        }
    }
    module_Complete();
}

// The recipe's own lock, not the row's hidden flag, decides whether the page is revealed; a locked
// recipe shows what its lock asks for. Like the creature page, it needs the reset done by
// setFromJournal.
void cWindow_SmartBoxModular::setFromJournal_Recipe(cRecipeData* r, cWindow_Journal_Sub* row) {
    if (!r || !row) return setActive(false, true);
    if (r->isLocked()) {
        module_Title("尚未发现");
        mModularResize_CurrentY -= HIDDEN_TITLE_RAISE;
        module_AddSpacer();
        module_AddTextQuick(cLanguage::lock_GetLockString(r->mLock));
        module_Complete();
        return;
    }
    module_Title(r->getName());
    // An override of 0 prints 0 instead of the generic price. The result is passed as bare data,
    // so no equipped mark appears.
    if (r->mResult) module_ItemMain(nullptr, r->mResult, 0, false, true, false, false);
    int gemType = 0;
    // gemType is filled by this call and read only when the answer is yes. A value of 3 covers
    // both kinds and gets two headers.
    if (DBRecipeBH::isPowerUpGem(r, gemType)) {
        module_AddTextQuick(cLanguage::CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO);
        if (gemType == 3) {
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON, &cColor::mColor_White);
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR, &cColor::mColor_White);
        } else if (gemType == 2) {
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY, &cColor::mColor_White);
        } else if (gemType == 1) {
            module_Header(cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY, &cColor::mColor_White);
        }
        module_AddSpacer();
    }
    module_JournalProgressHeader(row->mLastSyncedProgress, true);
    module_AddTextQuick(countLine(r->mNumberSuccessfullyCreated, r->mTotalNeededForMastery, " 已制造"));
    module_AddSpacer();
    // Adds the result's type, description and further details below the rows already there, since
    // this helper does not reset the panel.
    if (r->mResult) setFromItem_LastDetailsOnly(nullptr, r->mResult, false, false);
    // Ingredients are listed for type 0 only; an entry without item data is passed over.
    if (r->mType == 0) {
        module_Header("原料", &cColor::mColor_White);
        for (const cRecipeData_Ingredient& ing : r->mIngredients)
            if (ing.mItemData)
                module_ItemSub(ing.mItemData->mSprite, ing.mItemData->getName_WithQuantity(ing.mQuantityNeeded));
        // Only the first flexible extra is listed, so the list must not be empty when index 0 is
        // read.
        if (!r->mIngredients_ExtraThatsFlexible.empty()) {
            const cRecipeData_Ingredient& ing = r->mIngredients_ExtraThatsFlexible[0];
            if (ing.mItemData)
                module_ItemSub(ing.mItemData->mSprite, ing.mItemData->getName_WithQuantity(ing.mQuantityNeeded));
        }
    }
    module_Complete();
}

// The fish is revealed once one has been caught; the row's hidden flag is not consulted, and the
// row supplies only the progress.
void cWindow_SmartBoxModular::setFromJournal_Fishing(cItemData_FishingData* f, cWindow_Journal_Sub* row) {
    if (!f || !row) return setActive(false, true);
    if (!f->hasCaughtOne()) {
        module_Title("尚未发现");
        mModularResize_CurrentY -= HIDDEN_TITLE_RAISE;
        module_Complete();
        return;
    }
    cItemData* d = f->mLinkedItemData;
    // The linked item may be missing: the title then reads as unknown and the item row is left
    // out, while progress and records still show.
    module_Title(d ? d->getName_NoQuotes() : cLanguage::GUI_UNKNOWN);
    if (d) module_ItemMain(nullptr, d, 0, false, true, false, false);
    module_JournalProgressHeader(row->mLastSyncedProgress, false);
    // Unlike a recipe, the catches are shown as they are: 12 of 10 reads 12/10.
    const int caught = f->mNumberCaught, needed = f->mTotalNeededForJournalCompletion;
    const std::string count = std::to_string(caught) + "/" + std::to_string(needed);
    module_AddTextQuick(
        cLanguage::FISHINGJOURNAL_RECORD(f->mLargestFoundCM) + "\n\n" +
        (caught < needed ? cTextCol::red(count) : cTextCol::green(count)) + " 已捕获" + "\n\n" +
        (f->mHasCaughtHugeOne ? cLanguage::FISHINGJOURNAL_BIGONEFOUND_YES : cLanguage::FISHINGJOURNAL_BIGONEFOUND_NO));
    module_Complete();
}

// Needs no row, because the page shows no progress figure. The reward line appears only once the
// achieved flag is set.
void cWindow_SmartBoxModular::setFromJournal_AChievement(cAchievementData* a) {
    if (!a) return setActive(false, true);
    module_Title(a->mName);
    module_AddSpacer();
    module_AddTextQuick(a->mDescription);
    if (a->mHasBeenAchieved_OnceAndSaved) {
        module_AddSpacer();
        module_AddTextQuick(cLanguage::REWARD_GIVEN);
    }
    module_Complete();
}
