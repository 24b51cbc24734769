#pragma once

#include <memory>
#include <string>

#include "story/cProsperityData.h"
#include "text/cLanguageContainer.h"
#include "world/cMapPosition.h"

// One place (point of interest): a town, a dungeon entrance, a fast-travel point, a region.
class cPOIData {
public:
    static constexpr int BASETYPE_FASTTRAVEL = 4;

    int mIndexInDatabase = -1;
    int mType = 0;
    std::string mName;
    // The arrival position of portals and fast travel; set for every fast-travel point.
    cMapPosition mMapPosition_NonDiscovery;
    bool mHasBeenDiscovered = false;
    std::unique_ptr<cProsperityData> mProsperityData;
    // The place's text record (made by cLanguage::lang; its coloured name is chosen by place kind), or none.
    std::unique_ptr<cLanguageContainer> mLanguage;

    // The coloured name dialogues and messages embed; the plain name for a row without a record.
    std::string getNameForDialogue() const { return mLanguage ? mLanguage->mNameWithColor : mName; }

    void resetForNewGame() { mHasBeenDiscovered = false; }
};
