#include "saves/cGameSaveData.h"
