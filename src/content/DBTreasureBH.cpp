/*
 * Saves the shared generator's state, seeds it and builds the rows, then restores it so later
 * draws stay unaffected.
 */
#include "content/DBTreasureBH.h"

#include "platform/Log.h"
#include "platform/Random.h"

DBTreasureBH::DBTreasureBH() {
    mInstance = this;
}

void DBTreasureBH::loadDatabase() {
    pf::Random& rng = pf::Random::global();
    const pf::Random::State before = rng.state();
    rng.seed(BUFF_SEED);
    loadRows();
    rng.setState(before);
    pf::logInfo("Database treasure BH loaded! Total={}", mTotal);
}
