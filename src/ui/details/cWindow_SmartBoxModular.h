#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cColor.h"
#include "ui/cWindow.h"

class cBuff;

class cAbilityData;
class cAchievementData;
class cEntityData;
class cItemData_FishingData;
class cRecipeData;
class cAction;
class cGUIProgressBar;
class cItem;
class cItemData;
class cPOIData;
class cFishingAreaData;
class cWindow_Ability_Sub_Item;
class cWindow_Attributes_Sub;
class cWindow_Journal_Sub;
namespace pf {
class Image;
class Label;
class Object;
class RectTransform;
class Sprite;
} // namespace pf

// A detail panel: a passive window whose content is a vertical stack of pooled modules (title,
// headers, text blocks, spacers, an item row, a picture, a quantity line, a progress bar, input
// hints, item sub-rows) under a backdrop that grows or shrinks to what was stacked. The modules are the
// template's own children; more instances are copies of the first one, and a rebuild only hides
// and re-places them. Item and ability contents rebuild only when their subject changes or the
// force flag is set. A module missing from the template is skipped: the panel shows less.
class cWindow_SmartBoxModular : public cWindow {
public:
    // The stand-in layout's width in GUI units.
    static constexpr float STANDIN_WIDTH = 360.0f;

    bool mIsMainSmartBox = false;
    cGUIButton* mButtonUse = nullptr;
    pf::Image* mButtonUse_ContextImage_Arrow = nullptr;
    pf::Image* mButtonUse_ContextImage_Consume = nullptr;
    pf::Image* mButtonUse_ContextImage_Equip = nullptr;
    pf::Object* mGameObject_JoypadHelp = nullptr;
    pf::Image* mGameObject_JoypadHelp_Image_Use = nullptr;
    pf::Object* mGameObject_JoypadHelp_Use_Description_Languageless = nullptr;
    pf::Image* mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Consume = nullptr;
    pf::Image* mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Equip = nullptr;
    pf::Object* mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Buy = nullptr;
    pf::Label* mGameObject_JoypadHelp_Text_Use = nullptr;
    pf::Image* mGameObject_JoypadHelp_Image_Move = nullptr;
    pf::Object* mGameObject_JoypadHelp_Move_Description_Languageless = nullptr;
    pf::Label* mGameObject_JoypadHelp_Text_Move = nullptr;
    pf::Label* mText_Name_ = nullptr;
    cAbilityData* mCurrentlyLinked_Ability = nullptr;
    cItem* mCurrentlyLinked_Item = nullptr;
    cItemData* mCurrentlyLinked_ItemData = nullptr;
    cPOIData* mCurrentlyLinked_POI = nullptr;
    cFishingAreaData* mCurrentlyLinked_FishingArea = nullptr;
    pf::Vec2 mTargetPosition;
    pf::RectTransform* mModule_ItemMain_RectTransform = nullptr;
    cGUIButton_InvSlot* mModule_ItemMain_ButtonInvSlot = nullptr;
    pf::Label* mModule_ItemMain_ItemValue = nullptr;
    pf::Label* mModule_ItemMain_ItemEquipped = nullptr;
    pf::RectTransform* mModule_EntitySprite_RectTransform = nullptr;
    pf::Image* mModule_EntitySprite_Image = nullptr;
    pf::Label* mModule_Quantity_Text = nullptr;
    pf::RectTransform* mModule_ProgressBar_RectTransform = nullptr;
    cGUIProgressBar* mModule_ProgressBar_ProgressBar = nullptr;
    std::vector<pf::Image*> mModule_Header_Image;
    std::vector<pf::Label*> mModule_Header_Text;
    int mModule_Header_TotalCreated = 0;
    int mModule_Header_CurrentCount = 0;
    std::vector<pf::Label*> mModule_Text;
    int mModule_Text_TotalCreated = 0;
    int mModule_Text_CurrentCount = 0;
    pf::Image* mModule_BigImage_Border = nullptr;
    pf::Image* mModule_BigImage_ActualAsChild = nullptr;
    std::vector<pf::Image*> mModule_Spacer_Image;
    int mModule_Spacer_TotalCreated = 0;
    int mModule_Spacer_CurrentCount = 0;
    std::vector<pf::Image*> mModule_Spacer_Image_Small;
    int mModule_Spacer_TotalCreated_Small = 0;
    int mModule_Spacer_CurrentCount_Small = 0;
    std::vector<pf::Image*> mModule_InputHelp;
    std::vector<pf::Label*> mModule_InputHelp_Text;
    int mModule_InputHelp_TotalCreated = 0;
    int mModule_InputHelp_CurrentCount = 0;
    pf::Image* mModule_InputMobileButton = nullptr;
    cGUIButton* mModule_InputMobileButton_GUIButton = nullptr;
    std::vector<pf::RectTransform*> mModule_ItemSub_RectTransform;
    std::vector<pf::Label*> mModule_ItemSub_Text;
    std::vector<pf::Image*> mModule_ItemSub_Image;
    int mModule_ItemSub_TotalCreated = 0;
    int mModule_ItemSub_CurrentCount = 0;
    pf::Label* mModule_Unidentified = nullptr;
    float mModularResize_BackdropOriginalScaleY = 1.0f;
    float mModularResize_BackdropOriginalScaleY_1OVER = 1.0f;
    float mModularResize_BackdropOriginalRectTransform_SizeY_Scaled = 1.0f;
    float mModularResize_PaddingBetweenModules = 1.0f;
    float mModularResize_CurrentY = 0.0f;
    pf::Object* mModularResize_FrameBottom = nullptr;
    bool mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
    cItem* mPreviouslySynced_Item = nullptr;
    cItemData* mPreviouslySynced_ItemData = nullptr;
    cAbilityData* mPreviouslySynced_AbilityData = nullptr;
    cItem* mResolvedComparisonItem = nullptr;

    cWindow_SmartBoxModular();
    // The stand-in layout with every module and child name the panel looks up.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn);

    void onCreate() override;
    void fullyInit() override;
    void setActive(bool valIn, bool notifyJoypad) override;
    // Fits the frame to the content and shows the panel; each panel kind does its own.
    virtual void module_Complete() {}

    // ---- Contents (cWindow_SmartBoxModular_Contents.cpp) ----
    void setFromItem(cWindow* windowIn, cItem* itemActualIn, cItemData* itemData_IfNotItem_In, bool fromInventory,
                     bool fromEquipment, bool fromShop, bool fromMessage, const std::string* extraTextIn,
                     bool showAsHiddenDetails, bool showAs_COMPLETELY_HiddenDetails, int priceOverrideIn);
    void setFromItem_LastDetailsOnly(cItem* itemActualIn, cItemData* itemData_IfNotItem_In, bool showAsHiddenDetails,
                                     bool fromShop);
    void module_ItemMain(cItem* itemIn, cItemData* itemDataIn, int64_t valueOverrideIn, bool fromMessage,
                         bool fromCraft, bool showAsHiddenDetails, bool showAs_COMPLETELY_HiddenDetails);
    void module_ItemType(cItemData* itemDataIn);
    void module_AddDescription(cItem* itemIn, cItemData* itemDataIn);
    void module_AddUniqueBuffs(cItem* itemIn);
    void setUseButton(cItemData* itemDataIn, bool belongsToEntity);
    void setAsText(const std::string& titleIn, const std::string& textIn);
    // A place or a fishing area under a full-map cursor (cWindow_SmartBoxModular_Places.cpp).
    void setFromPOI(cPOIData* p);
    void setFromFishingArea(cFishingAreaData* f);
    // The journal rows' subjects (cWindow_SmartBoxModular_Journal.cpp); setFromJournal calls them after its
    // reset, reading the progress and the hidden flag from the row.
    void setFromJournal_Entity(cEntityData* e, cWindow_Journal_Sub* row);
    void setFromJournal_Recipe(cRecipeData* r, cWindow_Journal_Sub* row);
    void setFromJournal_Fishing(cItemData_FishingData* f, cWindow_Journal_Sub* row);
    void setFromJournal_AChievement(cAchievementData* a);
    // "100% 完成度" on green once complete, else the whole percentage on white; recipes say 精通.
    void module_JournalProgressHeader(float progressIn, bool isRecipe);
    void setFromAbility(cWindow_Ability_Sub_Item* abilityItemIn);
    void setFromAttribute(cWindow_Attributes_Sub* attributeSubIn);
    void setFromJournal(cWindow_Journal_Sub* journalEntryIn, cWindow_Journal_Sub* huntingJournalWindowSubData);

    // ---- Modules ----
    void module_Reset();
    void module_Title(std::string_view titleIn);
    void module_Header(const std::string& textIn, const cColor* headerImageColorIn);
    pf::Label* module_AddText();
    void module_AddText_CompleteIt(pf::Label* textIn);
    void module_AddTextQuick(const std::string& stringIn);
    void module_AddSpacer();
    void module_AddSpacer_Small();
    void module_AddInputHelp(pf::Sprite* buttonSprite, const std::string& description);
    void module_AddInputHelp_MobileButton(const std::string& description, std::shared_ptr<cAction> actionIn);
    void module_ItemSub(pf::Sprite* sprIn, const std::string& textIn);
    void module_POIPrev(pf::Sprite* s);
    void module_EntitySprite(pf::Sprite* spr);
    void module_AddQuantity(int64_t quantityIn);
    void module_AddProgressBar(float percentIn, const cColor* colIn);
    void module_AddUnidentified();
    void module_AddEmptySpace(float amountIn);

    void setScale(float scaleIn);
    float getW() const;
    float getHalfW() const;
    float getH() const;
    // getH on the screen, in pixels, through the panel's own transform (the canvas and user scales).
    float getH_Pixels() const;
    void setTargetPosition(pf::Vec2 positionIn) { mTargetPosition = positionIn; }
    void resetLinked();

protected:
    // The frame grows to the content: the common first step of both panels' module_Complete.
    void fitFrameToContent();

private:
    pf::Object* mBackdropObject = nullptr;
    void place(pf::Object* o, float advance);
    // The next instance of a pool: element c, copied from element 0 when c reaches the total.
    pf::Object* nextPooled(std::vector<pf::Object*>& objects, int& total, int& count);
    std::vector<pf::Object*> mPool_Header, mPool_Text, mPool_Spacer, mPool_SpacerSmall, mPool_InputHelp, mPool_ItemSub;
    void hideAllModules();

    // The lines of unique buffs, kept by what they say: dragging across the bag shows the same few items over
    // and over, and their lines are built once instead of on every change of subject.
    struct BuffLine {
        bool used = false;
        int type = 0;
        float amount = 0;
        int element = 0;
        std::string text;
    };
    std::array<BuffLine, 32> mBuffLines;
    std::array<std::string, 8> mFreeSlotLines;
    const std::string& uniqueBuffLine(const cBuff& b);
    const std::string& freeSlotLine(int freeIn);
};
