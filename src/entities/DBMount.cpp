#include "entities/DBMount.h"

DBMount::~DBMount() {
    if (mInstance == this) mInstance = nullptr;
}
