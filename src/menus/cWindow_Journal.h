#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cAchievementData;
class cEntity;
class cEntityData;
class cGUIPageSystem;
class cGUIProgressBar;
class cItemData;
class cItemData_FishingData;
class cPlayerData;
class cRecipeData;
class cSkillData;
namespace pf {
class Image;
class Label;
class Object;
class Sprite;
} // namespace pf

// One row of the journal window: at most one subject is set.
class cWindow_Journal_Sub {
public:
    int mIndexInArray = 0;
    pf::Object* mMainGameObject = nullptr;
    pf::Object* mGameObject_100PercentCompleted = nullptr;
    cGUIButton* mButton_Main = nullptr;
    pf::Label* mText_Name = nullptr;
    pf::Label* mText_Progress = nullptr;
    cGUIProgressBar* mProgressBar = nullptr;
    pf::Image* mSprite = nullptr;
    // The template's picture, whose native size sets how large creature pictures are drawn.
    pf::Sprite* mSprite_OriginalSprite = nullptr;
    cEntityData* mLinkedEntityData = nullptr;
    cRecipeData* mLinkedRecipeData = nullptr;
    cItemData* mLinkedFishingData = nullptr;
    cItemData* mLinkedItemCollectingData = nullptr;
    cAchievementData* mLinkedAchievementData = nullptr;
    bool mIsActive = false;
    bool mIsEntryHidden = false;
    // Completion 0..1, as the journal window computed it (a fish's formula may pass 1).
    float mLastSyncedProgress = 0.0f;

    void clearLinks();
    void setShown(bool shownIn);
    // The row drawn as known: progress text, bar, name, picture (none: disabled) and the completed mark.
    // The picture box takes the native size of sizeFromIn (kept as it is without one).
    void drawShown(const std::string& progressIn, float barIn, const std::string& nameIn, pf::Sprite* spriteIn,
                   pf::Sprite* sizeFromIn, pf::Vec2 spriteScaleIn, bool completeIn);
    // The row of an entry the player may not know yet.
    void drawHidden();
};

// The journals window (hunting, recipes, fishing, found items, achievements), ten rows a page. Entries the
// player may not know yet are drawn as "???"; the title carries the list's overall completion.
class cWindow_Journal : public cWindow_CharacterFrame {
public:
    static constexpr int CONTEXT_ENTITY_HUNTING = 1;
    static constexpr int CONTEXT_CRAFT_CHOOSINGRECIPE = 2;
    static constexpr int CONTEXT_FISHING = 3;
    static constexpr int CONTEXT_ITEMCOLLECTING = 4;
    static constexpr int CONTEXT_ACHIEVEMENTS = 5;
    static constexpr int ROWS_PER_PAGE = 10;
    static constexpr const char* CHILD_ROWS = "container";

    std::unique_ptr<cGUIPageSystem> mPageSystem;
    int mContext = CONTEXT_CRAFT_CHOOSINGRECIPE;
    cSkillData* mContext_RelatedSkillFilter = nullptr;
    std::vector<cWindow_Journal_Sub> mJournalData;
    bool mIsForPlayer2 = false;

    explicit cWindow_Journal(bool isForPlayer2In = false);
    ~cWindow_Journal() override;
    // The stand-in layout: a framed window with ten rows ("mainBox", "name", "progressValue") under
    // "container" and the page controls.
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_Journal* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void onActivated() override;
    void onDeactivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    void setContextAndSetActive(int contextIn, cSkillData* relatedSkillIn);
    // isFirstTime is the opening: a complete hunting, fishing or item journal then unlocks its achievement.
    void sync(bool isFirstTime);
    void setTitle();
    // The percentage a row shows: "100%" once complete, else the truncated whole percent.
    static std::string progressText(float completionIn);
    // Whether an unfound item is drawn anyway: equipment well below the player's level, or a learned player.
    static bool itemCollecting_CanReveal(const cItemData* itemIn, const cPlayerData* playerIn);
    // Refreshes the journal when it is open in that context (its counts changed in play).
    void syncIfActiveAndHasContext(int contextIn);
    void sync_AwardCompletion() const;
    // The overall completion of a context's list, walking all of it: "100%" in gold once every entry is
    // complete (an empty list too), else the truncated percentage; empty for the recipe list.
    static std::string calcOverallCompletionString_Slow(int contextIn, const cEntity* entityIn);
    // The row a button belongs to, or none.
    cWindow_Journal_Sub* getJournalSub_FromGUIButton(const cGUIButton* bIn);

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_ROWS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(false); };
    }
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
