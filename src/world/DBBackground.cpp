#include "world/DBBackground.h"

DBBackground::~DBBackground() {
    if (mInstance == this) mInstance = nullptr;
}
