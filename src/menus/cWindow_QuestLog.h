#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cGUIPageSystem;
class cQuestData;
namespace pf {
class Label;
class Object;
} // namespace pf

// One entry of the quest log: the title of the quest's current node, a mark for a complete quest and a map
// button for one that is not.
class cWindow_QuestLog_Sub {
public:
    cQuestData* mLinkedQuest = nullptr;
    cGUIButton* mButton_Main = nullptr;
    cGUIButton* mButton_Map = nullptr;
    pf::Label* mText_Title = nullptr;
    pf::Object* mGameObjectMain = nullptr;
    pf::Object* mImage_Complete = nullptr;
    pf::Object* mObject_Map = nullptr;

    // Shows or hides the entry; either way it forgets its quest until the next setValue.
    void setActive(bool valIn);
    // None hides the entry.
    void setValue(cQuestData* q);
    // The text the entry shows for a quest: its current node's title, the quest's own while the record itself
    // (or nothing) is current.
    static std::string titleFor(const cQuestData* q);
};

// The quest log of one player: the started quests, active ones first, in pages of as many entries as the window
// has rows. An entry opens the quest's log as a book, its map button the full map at the quest's target.
class cWindow_QuestLog : public cWindow_CharacterFrame {
public:
    static constexpr int ROWS_PER_PAGE = 8;
    static constexpr const char* CHILD_ROWS = "container";

    std::unique_ptr<cGUIPageSystem> mPageSystem;
    std::vector<cWindow_QuestLog_Sub> mQuestLogSubs;
    bool mIsForPlayer2 = false;

    explicit cWindow_QuestLog(bool isForPlayer2In = false);
    ~cWindow_QuestLog() override;
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_QuestLog* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    void sync();

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_ROWS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(); };
    }
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
