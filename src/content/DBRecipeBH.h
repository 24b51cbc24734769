#pragma once

#include "items/DBRecipe.h"
#include "platform/Component.h"

// The game's recipe table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBRecipeBH : public DBRecipe, public pf::Component {
public:
    DBRecipeBH();
    void onCreate() override;
    void loadDatabase() override;
};
