#include "story/scripts/cDia_Lorwyck_Dheson.h"

void cDia_Lorwyck_Dheson::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
