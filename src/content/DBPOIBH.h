#pragma once

#include <cstdint>
#include "platform/Component.h"
#include "story/DBPOI.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's POI table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBPOIBH : public DBPOI, public pf::Component {
public:
    // LATER(content): the place rows the game names.
    inline static cPOIData* rSettlement_Ashwick = nullptr;

    DBPOIBH();
    void onCreate() override;
    void loadDatabase() override;

    // ---- Save block ----
    // int32 count, then per place bool discovered and, for a place with a completion tracker, bool complete.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count outside the table; places past the count become undiscovered.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
