#include "ambience/cCloud_2DRPG.h"

void cCloud_2DRPG::container_ClearAll() {
    mContainer_InUse = 0;
}

void cCloud_2DRPG::initFromMapLoad(int behaviourIn) {
    mBehaviour = (behaviourIn == BEHAVIOUR_CLOUDS || behaviourIn == BEHAVIOUR_FOG) ? behaviourIn : BEHAVIOUR_NONE;
}
