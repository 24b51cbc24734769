#pragma once

#include <array>
#include <memory>

#include "core/cColor.h"
#include "menus/cWindow_CharacterFrame.h"

class cOrmetAnimationHelper;

// One attribute row of the attributes window (0 to 4: Str, Dex, End, Itl, Wis): its label, the minus and
// plus buttons that move pending points, the name and the value with pending points included.
class cWindow_Attributes_Sub {
public:
    // The value colour of a row without pending points: row 0's value colour as laid out.
    inline static cColor mColor_Original{1, 1, 1, 1};
    int mIndexInArray = 0;
    cGUIButton* mButton_Label = nullptr;
    cGUIButton* mButton_Minus = nullptr;
    cGUIButton* mButton_Plus = nullptr;
    pf::Label* mText_Label = nullptr;
    pf::Label* mText_Value = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper_Plus;

    cWindow_Attributes_Sub();
    explicit cWindow_Attributes_Sub(int indexIn);
    ~cWindow_Attributes_Sub();
};

// A seat's attributes window: points are placed as pending with plus and minus, confirm makes them the
// player's through the rule hub, cancel drops them. Pending points live in the player data, so closing the
// window keeps them.
class cWindow_Attributes : public cWindow_CharacterFrame {
public:
    static constexpr int ROWS = 5;
    static constexpr const char* CHILD_LEVEL = "textLevel";
    static constexpr const char* CHILD_POINTS = "textPointsToSpend";
    static constexpr const char* CHILD_CONFIRM = "buttonConfirm";
    static constexpr const char* CHILD_CANCEL = "buttonCancel";
    static constexpr const char* ANIM_PLUS_IDLE = "attributes_plusButton_Idle";
    static constexpr const char* ANIM_PLUS_ATTENTION = "attributes_plusButton_Attention";
    // Link-table numbers of the window's own buttons: minus i is 2i, plus i is 2i + 1.
    static constexpr int LINK_CONFIRM = 10;
    static constexpr int LINK_CANCEL = 11;
    static int linkMinus(int rowIn) { return 2 * rowIn; }
    static int linkPlus(int rowIn) { return 2 * rowIn + 1; }

    inline static cWindow_Attributes* mSpecificClassInstance = nullptr;
    // Whether the seat's most recent input was a touch. That lives with the seat's input, above the
    // menus, which installs this; without it no touch counts.
    inline static bool (*mSeatLastUsedTouch)(const cPlayer* playerIn) = nullptr;
    inline static cWindow_Attributes* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    pf::Label* mText_Level = nullptr;
    pf::Label* mText_PointsLeft = nullptr;
    cGUIButton* mButton_Confirm = nullptr;
    cGUIButton* mButton_Cancel = nullptr;
    std::array<cWindow_Attributes_Sub, ROWS> mAttributesSubData;

    explicit cWindow_Attributes(bool isForPlayer2In = false);
    ~cWindow_Attributes() override;
    static cWindow_Attributes* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    void onCreate() override;
    void onActivated() override { syncToPlayer(); }

    // Redraws from the seat's player data; nothing while closed or without a seat.
    void syncToPlayer();
    // The row whose label, minus or plus button is bIn, or none.
    cWindow_Attributes_Sub* getAttributeSubItem_FromGUIButton(const cGUIButton* bIn);
    void setTitle(const std::string& sIn);
    // Plus of row 0 when it can be pressed, else confirm when it can, else close.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    // The link table, as data so a test reads it whole.
    static std::vector<Link> linkTable();

protected:
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return "Attributes"; }
    void frame_SetupJoypad() override { joypad_ApplyLinks(linkTable()); }
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
