#pragma once

#include <array>
#include <string>

// One joypad control of a seat's binding set: empty, a numbered joypad key, or an engine axis with
// the direction that counts. A record that is none of these (not empty, not a key, no axis name)
// was never assigned and leaves the pad's own mapping of that control alone.
class cWindow_GamepadRemap_Sub {
public:
    // Lit by the wizard's window while it asks for this control.
    bool mHighlightActive = false;
    std::string mName;
    bool mOnlyAllowAxis = false;
    bool mResolvedIsEmpty = false;
    bool mResolvedIsKeyButton = false;
    int mResolvedButtonIndex = 0;
    std::string mResolvedAxisName;
    bool mResolvedAxis_IsPositive = false;

    cWindow_GamepadRemap_Sub() = default;
    cWindow_GamepadRemap_Sub(std::string nameIn, bool onlyAllowAxisIn)
        : mName(std::move(nameIn)), mOnlyAllowAxis(onlyAllowAxisIn) {}

    void setActive(bool on) { mHighlightActive = on; }
    // Only the flag: the key and axis keep their values.
    void setAsEmpty() { mResolvedIsEmpty = true; }
    void setAsKeyCodeIndex(int k) {
        mResolvedButtonIndex = k;
        mResolvedIsEmpty = false;
        mResolvedIsKeyButton = true;
    }
    void setAsAxis(const std::string& name, bool positive) {
        mResolvedAxisName = name;
        mResolvedAxis_IsPositive = positive;
        mResolvedIsEmpty = false;
        mResolvedIsKeyButton = false;
    }
    void setAsNeverAssigned() {
        mResolvedIsEmpty = false;
        mResolvedIsKeyButton = false;
        mResolvedAxisName.clear();
    }
    bool isNeverAssigned() const { return !mResolvedIsEmpty && !mResolvedIsKeyButton && mResolvedAxisName.empty(); }
};

// One seat's set of the 18 controls, in the wizard's and the file's order.
class cWindow_GamepadRemap_PlayerCollection {
public:
    static constexpr int CONTROL_COUNT = 18;
    std::array<cWindow_GamepadRemap_Sub, CONTROL_COUNT> mGamepadButtonData{
        cWindow_GamepadRemap_Sub{"A", false},
        cWindow_GamepadRemap_Sub{"B", false},
        cWindow_GamepadRemap_Sub{"X", false},
        cWindow_GamepadRemap_Sub{"Y", false},
        cWindow_GamepadRemap_Sub{"Start", false},
        cWindow_GamepadRemap_Sub{"Select", false},
        cWindow_GamepadRemap_Sub{"L1", false},
        cWindow_GamepadRemap_Sub{"L2", false},
        cWindow_GamepadRemap_Sub{"R1", false},
        cWindow_GamepadRemap_Sub{"R2", false},
        cWindow_GamepadRemap_Sub{"D-pad Up", false},
        cWindow_GamepadRemap_Sub{"D-pad Down", false},
        cWindow_GamepadRemap_Sub{"D-pad Left", false},
        cWindow_GamepadRemap_Sub{"D-pad Right", false},
        cWindow_GamepadRemap_Sub{"Left stick - Horizontal", true},
        cWindow_GamepadRemap_Sub{"Left stick - Vertical", true},
        cWindow_GamepadRemap_Sub{"Right stick - Horizontal", true},
        cWindow_GamepadRemap_Sub{"Right stick - Vertical", true},
    };
    cWindow_GamepadRemap_Sub& mHighlight_A_GRS = mGamepadButtonData[0];
    cWindow_GamepadRemap_Sub& mHighlight_B_GRS = mGamepadButtonData[1];
    cWindow_GamepadRemap_Sub& mHighlight_X_GRS = mGamepadButtonData[2];
    cWindow_GamepadRemap_Sub& mHighlight_Y_GRS = mGamepadButtonData[3];
    cWindow_GamepadRemap_Sub& mHighlight_Start_GRS = mGamepadButtonData[4];
    cWindow_GamepadRemap_Sub& mHighlight_Select_GRS = mGamepadButtonData[5];
    cWindow_GamepadRemap_Sub& mHighlight_L1_GRS = mGamepadButtonData[6];
    cWindow_GamepadRemap_Sub& mHighlight_L2_GRS = mGamepadButtonData[7];
    cWindow_GamepadRemap_Sub& mHighlight_R1_GRS = mGamepadButtonData[8];
    cWindow_GamepadRemap_Sub& mHighlight_R2_GRS = mGamepadButtonData[9];
    cWindow_GamepadRemap_Sub& mHighlight_DPadU_GRS = mGamepadButtonData[10];
    cWindow_GamepadRemap_Sub& mHighlight_DPadD_GRS = mGamepadButtonData[11];
    cWindow_GamepadRemap_Sub& mHighlight_DPadL_GRS = mGamepadButtonData[12];
    cWindow_GamepadRemap_Sub& mHighlight_DPadR_GRS = mGamepadButtonData[13];
    cWindow_GamepadRemap_Sub& mHighlight_StickL_H_GRS = mGamepadButtonData[14];
    cWindow_GamepadRemap_Sub& mHighlight_StickL_V_GRS = mGamepadButtonData[15];
    cWindow_GamepadRemap_Sub& mHighlight_StickR_H_GRS = mGamepadButtonData[16];
    cWindow_GamepadRemap_Sub& mHighlight_StickR_V_GRS = mGamepadButtonData[17];

    cWindow_GamepadRemap_PlayerCollection() = default;
    cWindow_GamepadRemap_PlayerCollection(const cWindow_GamepadRemap_PlayerCollection&) = delete;
    cWindow_GamepadRemap_PlayerCollection& operator=(const cWindow_GamepadRemap_PlayerCollection&) = delete;

    bool hasAnAssignedRecord() const {
        for (const auto& s : mGamepadButtonData)
            if (!s.isNeverAssigned()) return true;
        return false;
    }
};
