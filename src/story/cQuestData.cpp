#include "story/cQuestData.h"

#include "core/cTextCol.h"

std::string cQuestData::getName() const {
    return cTextCol::quest("'" + mName + "'");
}
