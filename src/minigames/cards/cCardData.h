#pragma once

// One card row.
class cCardData {
public:
    int mIndexInDatabase = -1;
    int mBaseLevel = 0;
};
