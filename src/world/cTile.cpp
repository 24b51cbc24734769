/*
 * Each constructor takes exactly one number from the shared random generator.
 */
#include "world/cTile.h"

#include "platform/Random.h"

cTile::cTile() : mVariation(pf::Random::global().range(0.0f, 1.0f)) {}

cTile::cTile(int xIn, int yIn) : mVariation(pf::Random::global().range(0.0f, 1.0f)), mGridLoc_X(xIn), mGridLoc_Y(yIn) {}
