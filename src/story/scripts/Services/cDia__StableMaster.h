#pragma once

#include "story/cDia.h"

// The camel stable master, who sells his one camel: a licence to prove respect, a price to prove wealth and a
// riddle to prove wit, every answer of which passes.
class cDia__StableMaster : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_ProveWealth(cDiaNode*& firstNode);
    void diaConstruct_Quest_Complete(cDiaNode*& firstNode);
};
