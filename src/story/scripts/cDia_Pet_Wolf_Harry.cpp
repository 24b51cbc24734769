#include "story/scripts/cDia_Pet_Wolf_Harry.h"

void cDia_Pet_Wolf_Harry::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
