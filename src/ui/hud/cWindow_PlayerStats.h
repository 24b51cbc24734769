#pragma once

#include "ui/cWindow.h"
#include <memory>
#include <string>
#include <vector>

#include "core/cVisualLogEntry.h"
#include "ui/messages/cGUIProgressBar.h"

class cEntity;
class cGUIModule_CompanionStats;
class cGUIModule_StatusIconBar;
class cGUIModule_CanvasGroupFader;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// A seat's statistics panel: health, mana, stamina and experience bars, level, name, the companion's
// sub-panel and, on the first seat's panel, the visual log. A passive window that never takes a click
// and keeps no copy of the statistics: every refresh reads the entity. Every part may be absent from
// a layout, and each step skips what is absent.
class cWindow_PlayerStats : public cWindow {
public:
    inline static cWindow_PlayerStats* mSpecificClassInstance = nullptr;
    inline static cWindow_PlayerStats* mSpecificClassInstance_Player2 = nullptr;
    // Names of the layout's children.
    static constexpr const char* CHILD_BAR_HP = "barHP";
    static constexpr const char* CHILD_BAR_MP = "barMP";
    static constexpr const char* CHILD_BAR_SP = "barSP";
    static constexpr const char* CHILD_BAR_EXP = "barEXP";
    static constexpr const char* CHILD_LEVEL = "textLevel";
    static constexpr const char* CHILD_NAME = "textName";
    static constexpr const char* CHILD_VISUALLOG = "textVisualLog";
    static constexpr const char* CHILD_COMPANION = "companion";
    static constexpr const char* CHILD_STATUSICONS = "statusIcons";
    static constexpr const char* CHILD_BACKPACK = "backpack";
    static constexpr const char* CHILD_BACKPACK_ICON = "keyIcon";
    // How many status icons the layout's bar holds.
    static constexpr int STATUSICONS_SHOWN = 6;
    static constexpr const char* CHILD_MOVEOFFSET = "moveOffset_WhenPlayerNamesVisible";
    // How many of the visual log's newest lines the panel shows.
    static constexpr int VISUALLOG_LINESSHOWN = 9;
    // The log's lines stay readable this many seconds after the newest came in, then fade out over
    // VISUALLOG_FADESECONDS; the log itself keeps them, and the next line brings them all back.
    static constexpr float VISUALLOG_SHOWSECONDS = 8.0f;
    static constexpr float VISUALLOG_FADESECONDS = 1.0f;

    cGUIProgressBar* mHP = nullptr;
    cGUIProgressBar* mMP = nullptr;
    cGUIProgressBar* mSP = nullptr;
    cGUIProgressBar* mEXP = nullptr;
    pf::Label* mTMP_Level = nullptr;
    pf::Label* mTMP_EntityName = nullptr;
    pf::Label* mTMP_VisualLog = nullptr;
    // Real seconds since the log last brought a line (the fade runs while the world is paused too).
    float mVisualLog_SecondsShown = VISUALLOG_SHOWSECONDS + VISUALLOG_FADESECONDS;
    cGUIModule_StatusIconBar* mStatusIconBar = nullptr;
    cGUIModule_CompanionStats* mCompanionModule = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader_EntityName = nullptr;
    pf::Object* mMoveOffset_WhenPlayerNamesVisible = nullptr;
    bool mIsForPlayer2 = false;
    pf::Image* mImage_KeySprite_Backpack = nullptr;
    pf::Object* mGameObject_BackpackMainGO = nullptr;
    cEntity* mSyncedEntity = nullptr;

    explicit cWindow_PlayerStats(bool isForPlayer2In = false);
    ~cWindow_PlayerStats() override;
    // The panel in the GUI root of the current scene, built from its layout.
    static cWindow_PlayerStats* createInScene(bool isForPlayer2In);
    // The panel's layout under parentIn, with the panel on it.
    static cWindow_PlayerStats* buildLayout(pf::Object* parentIn, bool isForPlayer2In);

    void onCreate() override;
    void fullyInit() override;
    void initLayout();
    // The player-menu key's icon for that input method (1 keyboard and mouse, 2 touch, 3 joypad).
    void syncKeySprites(int inputTypeIn);
    void setActive(bool valIn, bool notifyJoypad) override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void update() override;
    void onDestroy() override;

    void syncAllToEntity(cEntity* e, bool immediateOrFirstTime, bool forceSyncNames);
    void syncVisualLog(const std::vector<cVisualLogEntry>& entriesIn);
    void syncHP(cEntity* e);
    void syncMP(cEntity* e);
    void syncSP(cEntity* e);
    void syncEXP(cEntity* e);
    void syncLevel(cEntity* e);
    void syncCompanion_StatusOnly(cEntity* e);
    void syncCompanion_HPOnly(cEntity* e, bool immediatelyIn);

    // The text of the level label for a level.
    static std::string levelText(int levelIn);
    // The scaled element of a bar, or none when the layout lacks it.
    pf::Object* barFill(const cGUIProgressBar* barIn) const;

private:
    // The elements the bars scale, in the order HP, MP, SP, EXP.
};
