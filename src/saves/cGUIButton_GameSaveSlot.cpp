/*
 * Fills and animates one save slot button of the main menu. The constructor finds the slot's parts
 * once and keeps plain pointers to them, and the later methods skip the parts that were not found.
 * syncToGameSave switches the parts between the saved character and the empty or damaged message,
 * while updateManual moves the focus cursor's alpha toward the target that focus_Set chose. The
 * window's factory method at the end builds the button and hands it to the window.
 */
#include "saves/cGUIButton_GameSaveSlot.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveDataBH.h"
#include "text/cLanguage.h"
#include "ui/cWindow.h"

namespace {
// Gives null when the parent, the named child or its component is missing, so a layout may leave
// parts out.
template <typename T> T* part(pf::Object* under, const char* name) {
    pf::Object* o = under ? under->findChild(name) : nullptr;
    return o ? o->getComponent<T>() : nullptr;
}
void show(pf::Graphic* g, bool on) {
    if (g && g->object()) g->object()->setActive(on);
}
} // namespace

// A fading group is used only when it carries a CanvasGroup; otherwise the parts are looked up
// under the button itself and mCanvasGroup stays null.
cGUIButton_GameSaveSlot::cGUIButton_GameSaveSlot(cWindow* parentWindowIn, pf::Object* gameObjectIn, int slotIndexIn,
                                                 pf::Object* fadingGroupIn)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK), mSlotIndex(slotIndexIn) {
    pf::Object* under = gameObjectIn;
    if (fadingGroupIn) {
        if (auto* g = fadingGroupIn->getComponent<pf::CanvasGroup>()) {
            mCanvasGroup = g;
            under = fadingGroupIn;
        }
    }
    mText_Name = part<pf::Label>(under, CHILD_NAME);
    mText_Time = part<pf::Label>(under, CHILD_TIME);
    mText_Level = part<pf::Label>(under, CHILD_LEVEL);
    mText_NewGame = part<pf::Label>(under, CHILD_NEWGAME);
    mText_GameModes = part<pf::Label>(under, CHILD_GAMEMODES);
    mImage_Completed = part<pf::Image>(under, CHILD_COMPLETED);
    mImage_Completed_Extra = part<pf::Image>(under, CHILD_COMPLETED_EXTRA);
    mImage_SaveSlotBackground = part<pf::Image>(under, CHILD_BACKGROUND);
    mImage_FocusCursor = part<pf::Image>(under, CHILD_FOCUSCURSOR);
    // The cursor starts invisible, in line with a slot that is not in focus; updateManual changes
    // it from there.
    if (mImage_FocusCursor) mImage_FocusCursor->setAlpha(0.0f);
    // The preview always hangs from the button itself, outside the fading group: its alpha follows the button.
    if (auto* g = part<pf::SkeletonGraphic>(gameObjectIn, CHILD_SPINE))
        mSpineHelper = std::make_unique<cSpineHelper>(g, &cGUIButton_GameSaveSlot::anim_HandleEvent);
}

// Defined here because the header only declares cSpineHelper, and the unique_ptr needs the
// complete type to delete it.
cGUIButton_GameSaveSlot::~cGUIButton_GameSaveSlot() = default;

// Sets only the target; the visible change comes with the following updateManual calls.
void cGUIButton_GameSaveSlot::focus_Set(bool valIn) {
    mIsInFocus = valIn;
    mPercChanger_FocusAlpha.setTarget(valIn ? 1.0f : 0.0f);
}

void cGUIButton_GameSaveSlot::alphaChanger_SetAFinal_CallFromButtonOnly(float aIn) {
    cGUIButton::alphaChanger_SetAFinal_CallFromButtonOnly(aIn);
    // The group fades the parts below it in one step. The preview hangs outside the group, so its
    // alpha is set separately below.
    if (mCanvasGroup) mCanvasGroup->alpha = aIn;
    if (mSpineHelper) {
        const float a = mPercChanger_AlphaChanger ? mPercChanger_AlphaChanger->mCurrent : 1.0f;
        auto* g = mSpineHelper->mSkeleton_Graphic;
        pf::Color32 c = g ? g->color() : pf::Color32{255, 255, 255, 255};
        // The clamp keeps the value within a byte and the 0.5 rounds to the nearest step: 0.5
        // gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255. Red, green and blue keep the
        // graphic's present values.
        c.a = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        mSpineHelper->setColor(c);
    }
}

// The difficulty and the choice after the speedrun entry are in the text for every save; the
// entries between them depend on their flags. The red last line needs both the permanent-death
// flag and mPermaDeath_Complete.
std::string cGUIButton_GameSaveSlot::gameModesText(const cGameSaveDataBH& s) {
    std::string t = s.mMode_PreviewOnly_HardMode ? "困难模式<br>" : "普通模式<br>";
    if (s.mMode_PreviewOnly_PermaDeath) t += "永久死亡<br>";
    if (s.mMode_PreviewOnly_SpeedRun) t += "Speedrun\n";
    t += s.mMode_PreviewOnly_RogueMode ? "流氓模式" : "挑战";
    if (s.mMode_PreviewOnly_PermaDeath && s.mPermaDeath_Complete) t += cTextCol::red("\nDEAD");
    return t;
}

// 3 and 7 give "03:07", 120 and 5 give "120:05". Minutes are not carried over into hours.
std::string cGUIButton_GameSaveSlot::timeText(int hoursIn, int minutesIn) {
    return fmt::format("{:02}:{:02}", hoursIn, minutesIn);
}

void cGUIButton_GameSaveSlot::syncToGameSave(cEntity* e, cGameSaveDataBH* saveIn, bool isValid) {
    if (mSpineHelper && mSpineHelper->mGameObject) mSpineHelper->mGameObject->setActive(isValid);
    show(mImage_Completed, isValid);
    show(mImage_Completed_Extra, isValid);
    show(mText_Level, isValid);
    show(mText_Time, isValid);
    show(mText_Name, isValid);
    show(mText_GameModes, isValid);
    show(mText_NewGame, !isValid);
    // Runs before the validity check, so an invalid save also sets this text, but its label is
    // hidden then.
    if (saveIn && mText_GameModes) mText_GameModes->setText(gameModesText(*saveIn));
    // Leaving here keeps the name, level, time and mLinkedEntityData of the character shown
    // before; the character's parts are already hidden.
    if (!saveIn || !isValid) {
        if (mText_NewGame)
            mText_NewGame->setText(saveIn && saveIn->isCorrupt() ? cLanguage::GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE
                                                                 : cLanguage::GUI_MAINMENU_CREATE_NEW_GAME);
        return;
    }
    // The entity may be missing even for a valid save. The name then comes from the save itself,
    // the level reads 0, the linked index is -1 and the preview is not dressed again.
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    mLinkedEntityData = e && e->mEntityData ? e->mEntityData->mIndexInContainer : -1;
    if (mText_Name) mText_Name->setText(p ? p->mPlayerName : saveIn->mLoadedEntityName);
    if (mText_Level)
        mText_Level->setText(cLanguage::GUI_MAINMENU_GAMESAVESLOT_LEVEL + std::to_string(p ? p->mLevel : 0));
    if (mText_Time)
        mText_Time->setText(cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME +
                            timeText(saveIn->mTimePlayed_H, saveIn->mTimePlayed_M));
    // Narrows the marks switched on above: state 0 hides both, 1 shows only the first and 2 or
    // more shows only the extra one.
    show(mImage_Completed, saveIn->mCompletionState == 1);
    show(mImage_Completed_Extra, saveIn->mCompletionState > 1);
    if (mSpineHelper && e) cGameChangerBH::mainMenu_SyncSpineToEntity(mSpineHelper.get(), nullptr, e);
}

void cGUIButton_GameSaveSlot::updateManual() {
    cGUIButton::updateManual();
    // updateLinear stands first in the condition so that the changer advances even when the slot
    // has no cursor image.
    if (mPercChanger_FocusAlpha.updateLinear(pf::Time::deltaTime()) && mImage_FocusCursor)
        mImage_FocusCursor->setAlpha(mPercChanger_FocusAlpha.mCurrent);
}

// The window takes ownership through button_Register, and the caller gets a plain pointer, or null
// when there is no transform. The cast relies on button_Register returning the button it was
// given. The audio type replaces the normal click that the constructor passed to the base.
cGUIButton_GameSaveSlot*
cWindow::button_CreateFromUIImageTransform_AsGameSaveSlot(pf::Object* transformIn, int slotIndexIn,
                                                          std::shared_ptr<cAction> action_OnPressedIn,
                                                          pf::Object* canvasGroupTransformIn, int audioType) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_GameSaveSlot>(this, transformIn, slotIndexIn, canvasGroupTransformIn);
    b->mSFX_AudioType = audioType;
    b->mAction_OnPressed = std::move(action_OnPressedIn);
    return static_cast<cGUIButton_GameSaveSlot*>(button_Register(std::move(b)));
}
