#pragma once

#include "platform/Component.h"
#include "story/DBPOI.h"

// The game's POI table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBPOIBH : public DBPOI, public pf::Component {
public:
    // LATER(content): the place rows the game names.
    inline static cPOIData* rSettlement_Ashwick = nullptr;

    DBPOIBH();
    void onCreate() override;
    void loadDatabase() override;
};
