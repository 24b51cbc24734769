// The game-flag block of the save file, at its least.
#include <exception>

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cGameChangerBH.h"

void cGameChangerBH::toSaveString_GameBools(pf::BinaryWriter& writer) {
    writer.writeBool(mGameBool_CharactersShouldBeGhosts);
}

bool cGameChangerBH::parseFromSaveString_GameBools(pf::BinaryReader& reader) {
    try {
        mGameBool_CharactersShouldBeGhosts = reader.readBool();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
