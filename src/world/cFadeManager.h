#pragma once

#include <cstdint>
#include <memory>

#include "core/cColor.h"
#include "core/cPercChanger.h"
#include "platform/Component.h"

class cAction;
namespace pf {
class Object;
}

// One full-screen black image over the game driving the screen fade (to black, from black, held black)
// and the dimming behind critical windows. A fade to black may carry an action run in the first frame
// the screen is fully black, and another run when it has faded back in. Each scene has its own fade
// object; the manager is static and ticked by the current application state.
class cFadeManager : public pf::Component {
public:
    static constexpr int STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI = 0;
    static constexpr int STATE_FADE_TOBLACK = 1;
    static constexpr int STATE_FADE_FROMBLACK = 2;
    static constexpr int STATE_CHANGINGSCENE = 3;
    static constexpr int STATE_FORCEDBLACK_WAITINGFORFURTHERINSTRUCTION = 4;

    inline static int mCurrentState = STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
    inline static bool mIsActive = false;
    inline static cFadeManager* mInstance = nullptr;
    // The scene object whose full-screen tint (pf::ScreenTint) shows the fade.
    inline static pf::Object* mImage = nullptr;
    inline static cPercChanger mPercChanger{0, 1, 0};
    inline static cPercChanger mPercChanger_CriticalWindow{0, 3, 0};
    inline static cColor mWorkingColor{0, 0, 0, 1};
    inline static bool mDONOTAUTOFADEFROMBLACK = false;
    inline static std::shared_ptr<cAction> mAction_OnFadedToBlackComplete;
    inline static std::shared_ptr<cAction> mAction_OnFadedFromBlackComplete;
    // Whether the image is shown this frame (what the screen shows).
    inline static bool mImageShown = false;
    // A fade to black from a clear screen shows from its second frame when its first step is at most this dark:
    // that step is a shade no one sees, and the frame that asks for the fade already carries what asked (the
    // autosave of a ladder or portal, the new map's preparation).
    static constexpr float FIRSTSTEP_UNSHOWN_ALPHA_MAX = 0.04f;
    // The frame whose request started a fade from a clear screen (-1: none).
    inline static int64_t mFadeFromClearRequestFrame = -1;

    void onCreate() override;
    void onDestroy() override;

    static void init();
    static void request_FadeToBlack(float speedMultIn, std::shared_ptr<cAction> action_OnFadeToBlackComplete,
                                    std::shared_ptr<cAction> action_OnFadeFromBlackComplete,
                                    bool DONOTAUTOFADEFROMBLACKIn);
    static void request_FadeFromBlack_AsssumedAlreadyBlack(float speedMultIn,
                                                           std::shared_ptr<cAction> action_OnFadeFromBlackComplete,
                                                           bool setCurrentToBlack);
    static void request_ForcedBlack_WaitingForFurtherInstruction();
    static void resetFromSceneChange();
    static void notify_CriticalWindow_Open();
    static bool isCurrentlyFadingToBlack() { return mCurrentState == STATE_FADE_TOBLACK; }
    static bool isCurrentlyFadingFromBlack_AndKindaVeryDarkStill() {
        return mCurrentState == STATE_FADE_FROMBLACK && mPercChanger.mCurrent >= 0.8f;
    }
    static void updateManual();
    static void updateManualWithDelta(float dt);
    // The static state back to the start of the program (tests).
    static void resetAllForTest();

private:
    static void applyImage(bool show, bool applyColour);
    static void runAction(std::shared_ptr<cAction>& stored);
};
