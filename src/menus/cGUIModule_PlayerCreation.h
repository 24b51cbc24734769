#pragma once

#include <string>

class cEntity;
class cPlayer;

// The character creation panel: name, skin colour, hair type and colour, voice.
class cGUIModule_PlayerCreation {
public:
    cPlayer* mLinkedPlayer = nullptr;
    std::string mPlayerName;
    int mSkinColor = 0;
    int mHairType = 0;
    int mHairColor = 0;
    int mVoice = 0;

    void setPlayerName(const std::string& nameIn, bool) { mPlayerName = nameIn; }
    // LATER(entities): player creation choices
    // Copies the choices to the entity's player data, which comes with the entities subsystem.
    void copyCreationValuesOverToEntity(cEntity*, bool, bool) {}
};
