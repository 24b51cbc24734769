#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/cJoypadDevice.h"

class cPlayer;

// Owns the eight joypad slots: detects and loses pads from the platform's list of names (at most
// four at a time), turns Start or Cross on a free pad into a request to join, and binds pads to
// seats. Ticked once per frame by the core after the seats' input flows.
class cJoypadDeviceAssigner {
public:
    static constexpr int MAX_DEVICES_OVERALL = 8;
    static constexpr int MAX_DEVICES_ACTIVE = 4;

    inline static int mTotalDevicesFoundThisSession = 0;
    inline static std::array<std::unique_ptr<cJoypadDevice>, MAX_DEVICES_OVERALL> mJoypadDeviceArray{};
    inline static bool mHasBeenInit = false;
    // The platform's latest list; no value when the platform gave none at all.
    inline static std::optional<std::vector<std::string>> mCurrentJoypadNames;
    inline static bool DEBUG_LOG_JOYPADS = false;

    cJoypadDeviceAssigner() = delete;

    static void init();
    // Back to the state before init (tests).
    static void resetAllForTest();

    static cJoypadDevice* get(int indexIn);
    static cJoypadDevice* getSafe(int indexIn);
    static cJoypadDevice* getNextUsingOrDetectedJoypad(int& currentIndexIn);
    static cJoypadDevice* getNextDetected_ONLY_Joypad(int& currentIndexIn);

    static void setJoypad_BeingUsed(cJoypadDevice* jp, cPlayer* p);
    static void allJoypads_Unassign();
    static void setJoypad_Detected(cJoypadDevice* jp, bool valIn);
    static bool canJoinGameAppState();
    static void setJoypad_JoinGame(cJoypadDevice* jp);

    static void updateManual();
    static void updateManual_AsPCAndroid();
    static void util_LogJoypadNames();

private:
    static void refreshNames();
};
