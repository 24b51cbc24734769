#pragma once

// One shop row.
class cShopData {
public:
    int mIndexInDatabase = -1;
};
