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

    // One game-mode toggle of the panel.
    struct cModeButton {
        bool mModeEnabled = false;
    };
    cModeButton mModeButton_HardMode;
    cModeButton mModeButton_PermaDeath;
    cModeButton mModeButton_SpeedRun;
    cModeButton mModeButton_RogueLike;

    void setPlayerName(const std::string& nameIn, bool) { mPlayerName = nameIn; }
    // Copies the name and looks to the entity's player data. LATER(menus): the name check and its error box
    // come with the panel itself; the name is taken as it is.
    void copyCreationValuesOverToEntity(cEntity* e, bool takeNameUnchecked, bool showError);
    // A random skin colour, hair type, hair colour and voice.
    static void setupEntityAsRandom(cEntity* e);
};
