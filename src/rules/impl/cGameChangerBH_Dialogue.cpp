// The game flags block, the end-game ghost test and the dialogue portrait variation.
#include <stdexcept>
#include <strings.h>

#include "content/DBCharacterBH.h"
#include "content/DBStatusBH.h"
#include "entities/cEntity.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "rules/cGameChangerBH.h"

// The Sire of Death and Rudira's spirit are the end game's own speakers; everyone else turns.
bool cGameChangerBH::character_ShouldBeEndGameGhost(cCharacterData* c) {
    // The test compares record pointers, so everything but those two records gets true, and it
    // reads no game state such as the saved ghost flag.
    return c != DBCharacterBH::rSireOfDeath && c != DBCharacterBH::rRudira_Spirit_GhostAtEndgame;
}

// The block is one bare bool with no count or version of its own, so parseFromSaveString_GameBools
// must read exactly that.
void cGameChangerBH::toSaveString_GameBools(pf::BinaryWriter& writer) {
    writer.writeBool(mGameBool_CharactersShouldBeGhosts);
}

bool cGameChangerBH::parseFromSaveString_GameBools(pf::BinaryReader& reader) {
    try {
        // Read into a local first: if the read throws, the flag keeps the value it had and the
        // caller gets false.
        const bool ghosts = reader.readBool();
        mGameBool_CharactersShouldBeGhosts = ghosts;
        return true;
    } catch (const std::exception& e) {
        pf::logError("cGameChangerBH::parseFromSaveString_GameBools failed: {}", e.what());
        return false;
    }
}

// Matches only the start of the word and ignores case, so "Sad_02" gives 1. "thinking" and
// "courage" share portrait 2, and an empty or unknown string falls back to 0.
int32_t cGameChangerBH::dialogue_GetProfilePicVariationIndexFromString(const std::string& variationIn) {
    auto startsWith = [&](const char* word) {
        const size_t n = std::char_traits<char>::length(word);
        return variationIn.size() >= n && strncasecmp(variationIn.c_str(), word, n) == 0;
    };
    if (startsWith("sad")) return 1;
    if (startsWith("thinking")) return 2;
    if (startsWith("courage")) return 2;
    return 0;
}

bool cGameChangerBH::interaction_ProcessEntity_NoCharacter_ReturnTrueToSearchForNewInteraction(cEntity*,
                                                                                        cInteractionManager*) {
    return true;
}
