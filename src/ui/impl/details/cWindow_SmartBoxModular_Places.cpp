// The detail panel of a place or a fishing area under a full-map cursor.
#include <memory>
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "ui/details/cWindow_SmartBoxModular.h"
#include "ui/hud/cWindow_Fullmap.h"

namespace {
// A null place, a missing language entry and an empty name all end in the GUI_UNKNOWN text, so the
// result can go straight into a title.
std::string nameOf(const cPOIData* p) {
    if (!p) return cLanguage::GUI_UNKNOWN;
    return p->mLanguage && !p->mLanguage->mName.empty() ? p->mLanguage->mName : cLanguage::GUI_UNKNOWN;
}
} // namespace

void cWindow_SmartBoxModular::setFromPOI(cPOIData* p) {
    resetLinked();
    module_Reset();
    if (!p) {
        // With no place the panel is switched off right after the reset, and no module is added or
        // completed.
        setActive(false, true);
        return;
    }
    mCurrentlyLinked_POI = p;
    // While the cheat flag is on, undiscovered places get the full panel too.
    if (p->mDiscovery_HasDiscovered || cGameSettings::CHEAT_IMMORTAL) {
        module_Title(nameOf(p));
        module_POIPrev(p->mSprite_POIPreview);
        module_AddSpacer();
        std::string text = cLanguage::poi_TypeString(p->mType);
        if (p->mProsperityData) {
            // The same number is worded as completion for a completeable dungeon and as prosperity
            // for every other type. If it converts to 75, a second line with the label and "75%"
            // follows the type text.
            const std::string& label = p->mType == DBPOI::BASETYPE_DUNGEON_COMPLETEABLE
                                           ? cLanguage::GUI_MINIMAP_COMPLETE
                                           : cLanguage::GUI_MINIMAP_PROSPERITY;
            text += "\n" + label + ": " +
                    std::to_string(cUtil::floatToPercentInt(p->mProsperityData->getProsperityValue())) + "%";
        }
        module_AddTextQuick(text);
    } else {
        // An undiscovered place gives away neither its name and picture nor its type and progress.
        module_Title(cLanguage::GUI_UNKNOWN);
        module_POIPrev(DBPOI::mSprite_POIPreview_Undiscovered);
    }
    const cWindow_Fullmap* map = cWindow_Fullmap::mSpecificClassInstance;
    // This check sits outside the discovery branch, so only the map's own context decides whether
    // the travel prompt is added.
    if (map && map->isContext_FastTravel()) {
        cInputManager* in = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
        // The touch button needs both a mobile platform and touch as the latest input. A
        // controller on a mobile device gets the submit sprite instead, and without an input
        // manager that sprite is null.
        if (cUtil::isMobile() && in &&
            in->mMostRecentlyUsedInputMethod == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH)
            module_AddInputHelp_MobileButton(
                cLanguage::GUI_POIMAP_FASTTRAVEL_TO,
                std::make_shared<cAction>(cActionManager::GAME_MOBILE_SMARTBOX_FASTTRAVELCONFIRM, 0, 0.0f, nullptr, 0,
                                          1.0f, nullptr));
        else
            module_AddInputHelp(in ? in->buttonWrapper_GetSprite_GUI_Submit() : nullptr,
                                cLanguage::GUI_POIMAP_FASTTRAVEL_TO);
    }
    module_Complete();
}

void cWindow_SmartBoxModular::setFromFishingArea(cFishingAreaData* f) {
    resetLinked();
    module_Reset();
    if (!f) {
        setActive(false, true);
        return;
    }
    mCurrentlyLinked_FishingArea = f;
    // Before the first catch the title alone is shown, so neither the nearby place nor the number
    // of fish is revealed. The panel still has to be completed on this early return.
    if (!f->mHasCaughtFishHere) {
        module_Title("???");
        module_Complete();
        return;
    }
    // FISHING_AREA is used only when no place is linked; a linked place without a name reads as
    // GUI_UNKNOWN.
    module_Title(f->mNearbyPOIData ? nameOf(f->mNearbyPOIData) : cLanguage::FISHING_AREA);
    for (cItemData* fish : f->mFishItemDataArray) {
        const bool caught = fish && fish->mFishingData && fish->mFishingData->hasCaughtOne();
        module_ItemSub(caught ? fish->mSprite : nullptr, caught ? fish->getName() : "???");
    }
    module_Complete();
}
