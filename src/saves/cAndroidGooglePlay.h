#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/cPlatform.h"

class cGameSaveData;

// The phone platform's service object (sign-in, cloud saved games, achievements).
class cAndroidGooglePlay : public cPlatform {
public:
    inline static cAndroidGooglePlay* mSpecificClassInstance = nullptr;

    cAndroidGooglePlay();
    ~cAndroidGooglePlay() override;

    // Makes the service object (kept across scenes) as the platform's single instance.
    static void create();
    // Reads the rendered screen into a cloud save's cover when a save asked for one; none is pending
    // until cloud saves are written.
    static void OnPostRender_FromCamera() {}
    // LATER(saves): cloud saved games
    // Every save's bytes are handed here; without the phone's game services nothing is sent.
    void cloudSave_RequestSave(cGameSaveData* /*saveIn*/, const std::vector<uint8_t>& /*bytesIn*/) {}
    // ---- What the options window asks of the game services ----
    // LATER(saves): the sign-in state and the services' own windows come with the phone's game services; until
    // then the player is never signed in, and a click only logs what was asked.
    static bool isSignedIn() { return false; }
    // "注销" (sign out) when signed in, else "登录" (sign in).
    static std::string getTextForSignInOutButton() { return isSignedIn() ? "注销" : "登录"; }
    static void request_SignInSignOutClick();
    static void achievement_ShowUI();

    // LATER(saves): the sign-in and cloud-save operations the main menu's widget uses. Until the phone's game
    // services are built they refuse: no status text, and neither sign-in nor the cloud-save
    // list opens.
    static std::string getTextForMainMenuWidget() { return {}; }
    static void request_SignIn() {}
    static void cloudSave_ShowUI() {}
};
