#pragma once

#include "story/DBLiterature.h"

// The game's literature table, built in code.
class DBLiteratureBH : public DBLiterature {
public:
    DBLiteratureBH();
    void loadDatabase() override;
};
