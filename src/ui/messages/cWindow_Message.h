#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/cWindow.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message_Entry.h"

class cEntity;
class cGUIProgressBar;
class cItem;
class cItemData;
namespace pf {
class Image;
class Label;
struct Sprite;
} // namespace pf

// The single modal message box: refusals, questions, received-items pages, wait, identify and enchant
// progress and text prompts. Only it queues: the newest request shows at once and unanswered ones
// return newest first. An answer closes its request and shows the next queued one before its action
// runs, so a box the action asks for shows over the returning one. Closing the box by any path drops
// every queued request; cancel, back and the backdrop never close it.
class cWindow_Message : public cWindow {
public:
    static constexpr int TYPE_YESNO = 1;
    static constexpr int TYPE_OK = 2;
    static constexpr int TYPE_WAIT = 3;
    static constexpr int TYPE_SPECIAL_IDENTIFYITEM = 4;
    static constexpr int TYPE_SPECIAL_ENCHANTITEM = 5;
    static constexpr int TYPE_XBOXONESPECIAL = 6;
    static constexpr const char* TEMPLATE_NAME = "GUI/window_Message";

    int mType = TYPE_OK;
    std::unique_ptr<cGUIModule_OnScreenKeyboard> mOnScreenKeyboardModule;
    pf::Object* mXboxOneWidget = nullptr;
    cGUIProgressBar* mProgressBarWAIT = nullptr;
    pf::Object* mProgressBarWAIT_ShadowAndExtras = nullptr;
    inline static cWindow_Message* mSpecificClassInstance = nullptr;
    cGUIButton* mButton_No = nullptr;
    cGUIButton* mButton_Yes = nullptr;
    cGUIButton* mButton_OK = nullptr;
    pf::Object* mImage_Context = nullptr;
    pf::Label* mText_Context = nullptr;
    pf::Label* mTMP_Title = nullptr;
    pf::Label* mTMP_Context = nullptr;
    pf::Label* mTMP_Context_TalkingAboutItem = nullptr;
    cGUIButton* mButton_StringInput = nullptr;
    // One item slot per child of "buttonItemContainer"; each links the item it shows.
    std::vector<cGUIButton_InvSlot*> mButton_InvSlot;
    std::shared_ptr<cAction> mAction_Yes;
    std::shared_ptr<cAction> mAction_No;
    pf::Object* mItemIdentify_GameObject = nullptr;
    cGUIProgressBar* mItemIdentify_ProgressBar = nullptr;
    pf::Object* mItemEnchant_GameObject = nullptr;
    cGUIProgressBar* mItemEnchant_ProgressBar = nullptr;
    cWindow_Message_Entry* mWindowMessageEntry_Current = nullptr;
    std::string mCurrentText;
    bool mItemReceivedNotification_Active = false;
    int mItemReceivedNotification_Total = 0;
    std::vector<std::unique_ptr<cItem>> mItemReceivedNotification_Items;

    cWindow_Message();
    ~cWindow_Message() override;
    // The box in the GUI root of the current scene, built from its stand-in layout.
    static cWindow_Message* createInScene();
    static pf::Object* buildTemplate(pf::Object* parentIn);

    // Requests (none as the player means the main player). Each takes an entry from the pool; the
    // _NotYet forms return it queued for the caller to add items and show with requestShowNow.
    static void reqNew_OK(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> actionOnYesPressedIn,
                          const std::string& titleIn = "");
    static void reqNew_OK_Error(cPlayer* p, const std::string& descriptionIn,
                                std::shared_ptr<cAction> actionOnYesPressedIn);
    static void reqNew_YES_NO(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                              std::shared_ptr<cAction> onNoIn, const std::string& titleIn, cItem* sourceItemIn);
    static void reqNew_STRING_INPUT(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                                    std::shared_ptr<cAction> onNoIn, const std::string& titleIn,
                                    const std::string& startingStringIn, int stringInputTypeIn, int maxCharactersIn);
    static void reqNew_WAIT(cPlayer* p, const std::string& descriptionIn, bool useProgressBarIn,
                            const std::string& titleIn);
    static void reqNew_IdentifyItem(cPlayer* p, const cItem* itemIn, const std::string& titleIn,
                                    const std::string& descriptionIn, std::shared_ptr<cAction> actionIn);
    static void reqNew_EnchantingItem(cPlayer* p, const cItem* itemIn, const std::string& titleIn,
                                      const std::string& descriptionIn, std::shared_ptr<cAction> actionIn);
    static cWindow_Message_Entry* reqNew_OK_NotYet(cPlayer* p, const std::string& titleIn,
                                                   const std::string& descriptionIn,
                                                   std::shared_ptr<cAction> actionOnYesPressedIn);
    static cWindow_Message_Entry* reqNew_OK_Error_NotYet(cPlayer* p, const std::string& descriptionIn,
                                                         std::shared_ptr<cAction> actionOnYesPressedIn);
    static cWindow_Message_Entry* reqNew_YES_NO_NotYet(cPlayer* p, const std::string& descriptionIn,
                                                       std::shared_ptr<cAction> onYesIn,
                                                       std::shared_ptr<cAction> onNoIn, const std::string& titleIn,
                                                       cItem* sourceItemIn);
    // Shows an entry now; the one showing until now, if unanswered, stays queued. Without a box in
    // the scene the entry only waits in the queue.
    static void request(cWindow_Message_Entry* entryIn);

    // An OK box shown at once without an entry, its title written after it; its answer runs actionIn and then
    // the queue goes on with the next entry.
    static void request_OK_Titled(cPlayer* p, const std::string& titleIn, const std::string& descriptionIn,
                                  std::shared_ptr<cAction> actionIn);
    // The console profile notice, shown at once without an entry: no buttons; its requester ends it.
    static void request_SpecialXBOXONE(cPlayer* p, const std::string& descriptionIn);

    // The request showing now (without a box in the scene, the one that would show), or none.
    static const cWindow_Message_Entry* getCurrent();
    static bool isWaiting_OrWaitingForXBOXOneSpecial();
    static bool isOnXBOXOneSpecial();
    bool isShowingXboxOneSpecial() const;
    // The Yes or OK answer (also a typed return and the joypad's keyboard-confirm button).
    static void button_OKClicked();
    static void button_NoClicked();
    // Ends the showing request and shows the next queued one, or closes the box.
    static void closeCurrentAndGetNext();
    static void removeAllEntriesForPlayer(cPlayer* p);
    static bool setActiveFalseIfCurrentTextIs(const std::string& textIn);
    // Forgets every request and closes the box (leaving the game, tests).
    static void resetAll();

    void setProgressBar(float valueIn, float maxIn, bool immediateIn);
    void setProgressBar_Speed(float speedIn);
    void setText(const std::string& textIn, bool itemBasedTextIn);
    void setTitle(const std::string& titleIn);
    void itemNotification_Begin();
    void itemNotification_Add(const cItem* itemIn, int64_t quantityIn);
    void itemNotification_End(cPlayer* p);
    // The on-screen keyboard's key pictures follow the player's input method.
    void syncKeySprites(cPlayer* p);
    void resolveLinkedPlayer_WarnIfError();
    // The item slots' row is centred: slot i of n at -0.5 w (n - 1) + w i.
    void setItemButtons(int countIn, const std::vector<std::unique_ptr<cItem>>* itemsIn);

    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    void updateManual2() override;
    void onCreate() override;

private:
    // The request forms: what every kind shares, then each kind's elements. No request carries a picture: the
    // box hides it whatever is given.
    void request_Begin(cPlayer* p, int typeIn, const std::string& descriptionIn, bool itemBasedTextIn);
    void request_YESNO(cPlayer* p, const std::string& descriptionIn, const pf::Sprite* pictureIn,
                       std::shared_ptr<cAction> onYesIn, std::shared_ptr<cAction> onNoIn, const std::string& titleIn,
                       bool stringInputIn, const std::string& startingStringIn, int stringInputTypeIn,
                       int maxCharactersIn);
    void request_OK(cPlayer* p, const std::string& descriptionIn, const pf::Sprite* pictureIn,
                    std::shared_ptr<cAction> onYesIn, const std::string& titleIn, int itemCountIn,
                    const std::vector<std::unique_ptr<cItem>>* itemsIn);
    void request_WAIT(cPlayer* p, const std::string& descriptionIn, const std::string& titleIn,
                      const pf::Sprite* pictureIn, bool useProgressBarIn, int itemCountIn,
                      const std::vector<std::unique_ptr<cItem>>* itemsIn);
    void request_SPECIAL_IDENTIFYITEM(cPlayer* p, const std::string& descriptionIn, const std::string& titleIn);
    void request_SPECIAL_ENCHANTITEM(cPlayer* p, const std::string& descriptionIn, const std::string& titleIn);
    void request_SpecialProgress(cPlayer* p, int typeIn, const std::string& descriptionIn, const std::string& titleIn);
    void setAnswerButtons(bool yesIn, bool noIn, bool okIn);
    void setPanels(bool waitBarIn, bool consoleIn, bool textFieldIn, bool identifyIn, bool enchantIn);
    void requestComplete(float riseIn);
    void joypad_SetupMapping();
    // Puts the seat's joypad cursor on the box's default button; nothing without a player.
    void setJoypadGUINav(cPlayer* p);
    cGUIButton* defaultButton() const;
    static void answer(bool yesIn);
    static cWindow_Message_Entry* takeEntry(cPlayer* p, int typeIn, const std::string& descriptionIn,
                                            const std::string& titleIn);
};
