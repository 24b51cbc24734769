#include "entities/cAIManager.h"

cAIManager::~cAIManager() {
    if (mInstance == this) mInstance = nullptr;
}
