/*
 * Wraps the character creation panel in a window frame with a confirm button. buildTemplate lays
 * out the objects, frame_BuildContent turns them into buttons and initialises the panel, and
 * opening the window runs sync(true), which fills the panel from mCurrentlyEditingEntity. That
 * entity and mLinkedPlayer must be set before activation, because onActivated relies on both and
 * onDeactivated clears the entity again. While open, update ticks the panel, and a click on the
 * confirm button passes the entity and this window to cGameChanger.
 */
#include "menus/cWindow_AppearanceEdit.h"

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "story/cInteractionManager.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"

namespace {
// Link-table numbers of the window's own buttons: the panel's five value buttons, then the confirm button.
enum : int { LINK_NAME, LINK_HAIRTYPE, LINK_HAIRCOLOR, LINK_VOICE, LINK_SKINCOLOR, LINK_SUBMIT };
constexpr pf::Vec2 WINDOW_SIZE{720.0f, 620.0f};
} // namespace

// The panel already exists here through its member initialiser, so its main menu flag can be
// cleared before frame_BuildContent runs the panel's fullyInit.
cWindow_AppearanceEdit::cWindow_AppearanceEdit() : cWindow_CharacterFrame(0.5f, 0.4f) {
    mWindowType = WINDOWTYPE_CRITICAL;
    mFrame_NotifiesWindowSet = false;
    mPlayerCreationModule->mIsMainMenu = false;
    mSpecificClassInstance = this;
}

cWindow_AppearanceEdit::~cWindow_AppearanceEdit() {
    // A window made later takes over the pointer in its own constructor, so an older one may clear
    // it only while it still points to itself.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_AppearanceEdit::buildTemplate(pf::Object* parentIn) {
    pf::Object* w = buildFrameLayout(parentIn, "Window_AppearanceEdit", WINDOW_SIZE);
    // The panel fills the frame below the title bar, the confirm button below it.
    if (auto* rt = cGUIModule_PlayerCreation::buildInto(w)->getComponent<pf::RectTransform>())
        rt->setAnchoredPosition({0, 0});
    // Measured from the window's centre: -310 + 38 puts the button at y = -272, so its 56 units of
    // height end 10 units above the bottom edge.
    pf::Object* submit = cGUITemplates::rectChild(w, CHILD_SUBMIT, {260, 56}, {0, -WINDOW_SIZE.y * 0.5f + 38.0f});
    cGUITemplates::guiImage(submit, "gui_button_normal", {64, 120, 72, 255});
    pf::Object* t = cGUITemplates::rectChild(submit, "text", {240, 48});
    auto* l = t->addComponent<pf::Label>("");
    l->setFontSize(28);
    l->setColor({240, 228, 200, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return w;
}

cWindow_AppearanceEdit* cWindow_AppearanceEdit::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    // Without a window parent nothing is built and the caller gets null.
    return parent ? buildTemplate(parent)->addComponent<cWindow_AppearanceEdit>() : nullptr;
}

void cWindow_AppearanceEdit::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    object()->setActive(false);
}

void cWindow_AppearanceEdit::frame_BuildContent() {
    pf::Object* o = object();
    // The close button stays on consoles' layouts but is not offered: the joypad's cancel closes the window.
    if (cUtil::isConsole() && mButton_Close) {
        if (pf::Object* c = o->findChild(cGUITemplates::CHILD_CLOSE)) c->setActive(false);
        // The pointer is dropped along with hiding the object, so code that tests mButton_Close
        // finds no button to offer.
        mButton_Close = nullptr;
    }
    mButton_Submit = button_CreateFromUIImageTransform(o->findChild(CHILD_SUBMIT), nullptr, 0, AUDIOTYPE_CONFIRM);
    mPlayerCreationModule->fullyInit(this, o->findChild(cGUIModule_PlayerCreation::OBJECT_NAME));
}

// The panel's pointers are read on each call and not cached, so a button that the panel has not
// made yet simply comes back as null.
cGUIButton* cWindow_AppearanceEdit::frame_LinkButton(int idIn) {
    const cGUIModule_PlayerCreation& p = *mPlayerCreationModule;
    switch (idIn) {
    case LINK_NAME:
        return p.mButton_Name;
    case LINK_HAIRTYPE:
        return p.mButton_HairType;
    case LINK_HAIRCOLOR:
        return p.mButton_HairColor;
    case LINK_VOICE:
        return p.mButton_Voice;
    case LINK_SKINCOLOR:
        return p.mButton_SkinColor;
    case LINK_SUBMIT:
        return mButton_Submit;
    default:
        return nullptr;
    }
}

// Each entry reads number, up, down, left, right. Hair type and hair colour stand above voice and
// skin colour as a two by two grid, so left and right both lead to the other button of the pair.
// Confirm and close join the two ends, which makes vertical moves wrap around.
void cWindow_AppearanceEdit::frame_SetupJoypad() {
    // The swatches have no links; a cell of two entries tries the first, then the second.
    joypad_ApplyLinks({
        {LINK_NAME, {LINK_CLOSE, LINK_SUBMIT}, {LINK_HAIRTYPE, LINK_SUBMIT}, {}, {}},
        {LINK_HAIRTYPE, {LINK_NAME}, {LINK_VOICE, LINK_SUBMIT}, {LINK_HAIRCOLOR}, {LINK_HAIRCOLOR}},
        {LINK_HAIRCOLOR, {LINK_NAME}, {LINK_SKINCOLOR, LINK_SUBMIT}, {LINK_HAIRTYPE}, {LINK_HAIRTYPE}},
        {LINK_VOICE, {LINK_HAIRTYPE}, {LINK_SUBMIT}, {LINK_SKINCOLOR}, {LINK_SKINCOLOR}},
        {LINK_SKINCOLOR, {LINK_HAIRCOLOR}, {LINK_SUBMIT}, {LINK_VOICE}, {LINK_VOICE}},
        {LINK_SUBMIT, {LINK_SKINCOLOR}, {LINK_CLOSE, LINK_NAME}, {}, {}},
        {LINK_CLOSE, {LINK_SUBMIT}, {LINK_NAME}, {}, {}},
    });
}

cGUIButton* cWindow_AppearanceEdit::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    return mPlayerCreationModule->mButton_Name ? mPlayerCreationModule->mButton_Name : mButton_Submit;
}

void cWindow_AppearanceEdit::onActivated() {
    // This condition stays set until onDeactivated releases it, so the two calls must remain a
    // pair.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN, true);
    sync(true);
}

void cWindow_AppearanceEdit::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN, false);
    mPlayerCreationModule->setActive(false, true);
    // The character's surroundings are looked at afresh now that the editor no longer stands over them.
    if (mLinkedPlayer)
        if (cInteractionManager* finder = mLinkedPlayer->getInteractionManager()) finder->resetAndLookForNew();
    // Cleared last; the next opening has to name its entity again.
    mCurrentlyEditingEntity = nullptr;
}

void cWindow_AppearanceEdit::sync(bool isFirstTimeSinceOpening) {
    if (!mIsActive || !mLinkedPlayer) return;
    // Has to come before mButton_Submit is read below, as that pointer is null until
    // frame_BuildContent has run.
    fullyInit();
    // Later redraws stop here. Going on would reset the panel and replace the player's unconfirmed
    // choices with the entity's present values.
    if (!isFirstTimeSinceOpening) return;
    if (mText_Title) mText_Title->setText(TITLE);
    cGUIModule_PlayerCreation& p = *mPlayerCreationModule;
    p.setAboutToUse(mButton_Submit);
    // The reset goes before the panel's sync, so that the entity's values are what remains in the
    // panel.
    p.reset();
    p.setActive(true, false);
    p.sync(mCurrentlyEditingEntity);
}

void cWindow_AppearanceEdit::update() {
    cWindow::update();
    if (!mIsActive) return;
    mPlayerCreationModule->updateManual();
    // The panel dims the confirm button while the name is not valid; buttons are not ticked by the window itself.
    if (mButton_Submit) mButton_Submit->updateManual();
}

bool cWindow_AppearanceEdit::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // The shoulder keys turn no page here.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    // The panel gets the first claim on a click; what it does not take, the confirm button
    // included, goes on to the frame's handling.
    if (mPlayerCreationModule->button_HandleClick(bIn, clickInfoIn)) return true;
    return cWindow_CharacterFrame::button_HandleClick(bIn, clickInfoIn);
}

bool cWindow_AppearanceEdit::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    // The null test matters because mButton_Submit may itself be null, and two nulls would compare
    // as a confirm click.
    if (!bIn || bIn != mButton_Submit) return false;
    cGameChanger::appearance_FulfilChange(mCurrentlyEditingEntity, this);
    return true;
}
