#pragma once

#include <string>

class cEntity;
class cPlayer;
class cPlayerData;
class cWindow;

// The character creation panel: the candidate name, skin colour, hair type and colour and voice that the main
// menu's new game and the appearance editor offer, and how they reach a character.
// LATER(menus): the panel's buttons, preview skeleton, mode buttons and fading come with the main menu's
// save-slot window; this is the panel's value model and its copy onto a character.
class cGUIModule_PlayerCreation {
public:
    // The owning window; its seat receives the invalid-name message.
    cWindow* mParentWindow = nullptr;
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
    // Loads the candidate values from an entity's player data (none: keeps them) and cleans the name.
    void sync(const cEntity* e);
    // The name empty and new random looks.
    void reset();
    // The name test on the panel's own name.
    bool verify_CurrentValues(std::string& errorOut);
    // Cleans the name in place (14 letters or spaces at most, no spaces at the ends); false with the reason when
    // it is empty or shorter than 2.
    static bool verify_PlayerName(std::string& nameInOut, std::string& errorOut);
    // With dontCopyNameIfInvalid the name is tested and copied only when valid, an invalid one told to the owning
    // window's seat when asked; otherwise it is copied unchanged. The looks and voice are copied in every case.
    void copyCreationValuesOverToEntity(cEntity* e, bool dontCopyNameIfInvalid, bool showErrorStringIfInvalidName);
    // Random looks and voice, in the panel's draw order; the name is left alone.
    static void setupEntityAsRandom(cPlayerData* p);
    // Adds amountIn and wraps within 0 .. countIn - 1.
    void button_IncrementValue(int amountIn, int& valueInOut, int countIn, bool syncNow);

private:
    cPlayer* errorSeat() const;
};
