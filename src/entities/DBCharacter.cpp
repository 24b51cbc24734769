#include "entities/DBCharacter.h"

DBCharacter::~DBCharacter() {
    if (mInstance == this) mInstance = nullptr;
}
