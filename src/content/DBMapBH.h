#pragma once
#include <memory>

#include "world/DBMap.h"

class cDifficultySettings;

// This game's map table: the world map, the hundred dungeons and one further overworld-kind record.
class DBMapBH : public DBMap {
public:
    static constexpr int MAPPING_MAXMAPS = 102;

    DBMapBH();
    ~DBMapBH() override;
    void loadDatabase() override;

private:
    // The difficulty of the one map that has its own.
    std::unique_ptr<cDifficultySettings> mMap48Difficulty;
};
