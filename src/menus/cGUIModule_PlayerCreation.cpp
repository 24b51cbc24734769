#include "menus/cGUIModule_PlayerCreation.h"

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "text/cLanguage.h"
#include "ui/cWindow.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Letters and spaces only.
constexpr int NAME_INPUTTYPE = 1;
} // namespace

bool cGUIModule_PlayerCreation::verify_PlayerName(std::string& nameInOut, std::string& errorOut) {
    cGUIModule_OnScreenKeyboard::verify_String_Final(nameInOut, NAME_INPUTTYPE,
                                                     cGameSettings::PLAYERCREATION_PLAYERNAME_MAXLENGTH, true);
    if (nameInOut.empty()) {
        errorOut = cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME;
        return false;
    }
    if (static_cast<int>(nameInOut.size()) < cGameSettings::PLAYERCREATION_PLAYERNAME_MINLENGTH) {
        errorOut = cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT;
        return false;
    }
    return true;
}

bool cGUIModule_PlayerCreation::verify_CurrentValues(std::string& errorOut) {
    return verify_PlayerName(mPlayerName, errorOut);
}

void cGUIModule_PlayerCreation::sync(const cEntity* e) {
    if (e && e->mPlayerData) {
        const cPlayerData* p = e->mPlayerData;
        mPlayerName = p->mPlayerName;
        mSkinColor = p->mSkinColorIndex;
        mHairType = p->mHairType;
        mHairColor = p->mHairColorIndex;
        mVoice = p->mVoiceIndex;
    }
    std::string unused;
    verify_PlayerName(mPlayerName, unused);
}

void cGUIModule_PlayerCreation::reset() {
    mPlayerName.clear();
    // The draw order is the one setupEntityAsRandom keeps: skin, hair type, hair colour, voice.
    mSkinColor = cUtil::randomInt(static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    mHairType = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    mHairColor = cUtil::randomInt(static_cast<int>(cColor::mColor_HairColor_Array.size()));
    mVoice = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXVOICES);
}

void cGUIModule_PlayerCreation::setupEntityAsRandom(cPlayerData* p) {
    if (!p) return;
    p->mSkinColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    p->mHairType = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    p->mHairColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_HairColor_Array.size()));
    p->mVoiceIndex = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXVOICES);
}

cPlayer* cGUIModule_PlayerCreation::errorSeat() const {
    return mParentWindow && mParentWindow->mLinkedPlayer ? mParentWindow->mLinkedPlayer : mLinkedPlayer;
}

void cGUIModule_PlayerCreation::copyCreationValuesOverToEntity(cEntity* e, bool dontCopyNameIfInvalid,
                                                               bool showErrorStringIfInvalidName) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* p = e->mPlayerData;
    if (!dontCopyNameIfInvalid) {
        p->mPlayerName = mPlayerName;
    } else {
        std::string error;
        if (verify_PlayerName(mPlayerName, error))
            p->mPlayerName = mPlayerName;
        else if (showErrorStringIfInvalidName)
            cWindow_Message::reqNew_OK_Error(errorSeat(), error, nullptr);
    }
    p->mSkinColorIndex = mSkinColor;
    p->mHairType = mHairType;
    p->mHairColorIndex = mHairColor;
    p->mVoiceIndex = mVoice;
}

void cGUIModule_PlayerCreation::button_IncrementValue(int amountIn, int& valueInOut, int countIn, bool syncNow) {
    valueInOut += amountIn;
    if (amountIn <= 0) {
        if (valueInOut < 0) valueInOut = countIn - 1;
    } else if (valueInOut >= countIn) {
        valueInOut = 0;
    }
    if (syncNow) sync(nullptr);
}
