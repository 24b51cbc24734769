// The game-flag and creature-party blocks of the save file, at their least.
#include <exception>

#include "core/cUtil.h"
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

void cGameChangerBH::toSaveString_Creatures(cPlayerData*, pf::BinaryWriter& writer) {
    writer.writeInt32(0);
    writer.writeInt32(0);
}

bool cGameChangerBH::parseFromSaveString_Creatures(cPlayerData*, pf::BinaryReader& reader, int32_t) {
    try {
        const int32_t party = reader.readInt32();
        const int32_t storage = reader.readInt32();
        if (party == 0 && storage == 0) return true;
    } catch (const std::exception&) {
    }
    cUtil::log("EXCEPTION WITH CREATURE!");
    return false;
}
