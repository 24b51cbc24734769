#pragma once

#include "story/cDia.h"

// Vazi, the tea master who has lost her memory: her quest teaches every tea recipe in five stages as the player
// brings her the teas of each stage. After her last stage she unlocks the legendary teas again for a game in which
// they are still locked.
class cDia__Vazi : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_NotStarted();
    void diaConstruct_RecipeList();
    void diaConstruct_RedTea();
    void diaConstruct_TwoTeas();
    void diaConstruct_MediumTeas();
    void diaConstruct_Complete();
};
