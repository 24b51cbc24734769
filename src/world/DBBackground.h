#pragma once

// LATER(content): background rows
// The background table: the pictures a dormant scene feature can show, with their lighting colour.
// The game layer's subclass is the single instance and builds the rows in loadDatabase; the rows
// themselves arrive with the background rules.
class DBBackground {
public:
    inline static DBBackground* mInstance = nullptr;
    inline static int mTotal = 0;

    DBBackground() = default;
    virtual ~DBBackground();

    virtual void loadDatabase() {}
};
