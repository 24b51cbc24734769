/*
 * Runs the offer to revive a dead entity with a crystal bean. buildTemplate makes the objects,
 * frame_BuildContent picks them up by child name, and sync writes the title, the bean and the
 * number held. No timer is kept here: the bar mirrors cFadeManager's progress, read again on each
 * update while the window is active. mCurrentRequestedEntity has to be set before the window is
 * activated, because onActivated syncs from it at once and the submit button passes it on.
 */
#include "menus/cWindow_Respawn_CrystalBean.h"

#include <string>

#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"

namespace {
constexpr const char* CHILD_COUNT = "textCount";
constexpr const char* CHILD_BAR = "progressBar";
constexpr const char* CHILD_SUBMIT = "buttonSubmit";
constexpr const char* CHILD_SLOT = "itemSlot";
constexpr float BAR_W = 420;

pf::Label* label(pf::Object* o, float size) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({240, 228, 200, 255});
    l->align = pf::TextAlign::Center;
    return l;
}
} // namespace

cWindow_Respawn_CrystalBean::cWindow_Respawn_CrystalBean() : cWindow_CharacterFrame(0.5f, 0.8f) {
    mFrame_NotifiesWindowSet = false;
    // The offer is made to a dead entity, so its clicks have to count in that state.
    mCanBeClickedWhenPlayerIsDead = true;
    mSpecificClassInstance = this;
}

cWindow_Respawn_CrystalBean::~cWindow_Respawn_CrystalBean() {
    // Clears the pointer only while it still names this window, so destroying an older one does
    // not unregister a newer one.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_Respawn_CrystalBean::buildTemplate(pf::Object* parentIn) {
    pf::Object* w = buildFrameLayout(parentIn, "Window_Respawn_CrystalBean", {520, 300});
    // The bean with the count carried, and its name beside it.
    cGUIButton_InvSlot::buildTemplate(w, CHILD_SLOT, {-170, 48}, 60);
    label(cGUITemplates::rectChild(w, CHILD_COUNT, {380, 50}, {40, 48}), 30);
    // A dark trough whose fill, the first child, empties from the right as the fade runs.
    pf::Object* trough = cGUITemplates::rectChild(w, CHILD_BAR, {BAR_W, 22}, {0, -10});
    trough->addComponent<pf::Image>()->setColor({24, 20, 28, 255});
    pf::Object* f = pf::Object::create("fill", trough);
    auto* rt = f->addComponent<pf::RectTransform>();
    // Anchor and pivot both sit at the left middle, so a change of width moves only the right
    // edge. The fill is 416 wide and starts at 2 in a trough of 420, which leaves a 2-unit rim at
    // either end.
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setSizeDelta({BAR_W - 4.0f, 18.0f});
    rt->setAnchoredPosition({2.0f, 0});
    f->addComponent<pf::Image>()->setColor({120, 210, 255, 255});
    trough->addComponent<cGUIProgressBar>();
    pf::Object* submit = cGUITemplates::rectChild(w, CHILD_SUBMIT, {220, 56}, {0, -90});
    submit->addComponent<pf::Image>()->setColor({64, 120, 72, 255});
    label(cGUITemplates::rectChild(submit, "text", {200, 48}, {0, 0}), 28)->setText("OK");
    return w;
}

cWindow_Respawn_CrystalBean* cWindow_Respawn_CrystalBean::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildTemplate(parent)->addComponent<cWindow_Respawn_CrystalBean>();
}

void cWindow_Respawn_CrystalBean::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    object()->setActive(false);
}

void cWindow_Respawn_CrystalBean::frame_BuildContent() {
    pf::Object* o = object();
    mButton_Submit = button_CreateFromUIImageTransform(o->findChild(CHILD_SUBMIT), nullptr, -1, AUDIOTYPE_CONFIRM);
    if (pf::Object* t = o->findChild(CHILD_COUNT)) mText_Count = t->getComponent<pf::Label>();
    if (pf::Object* slot = o->findChild(CHILD_SLOT))
        mItemSlot = button_CreateFromUIImageTransform_AsInvSlot(slot, nullptr, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* b = o->findChild(CHILD_BAR)) mProgressBar = b->getComponent<cGUIProgressBar>();
}

void cWindow_Respawn_CrystalBean::frame_SetupJoypad() {
    // Id 0 is the submit button. Left and right both switch between it and the close button, and
    // each names itself as second choice, so the cursor stays put when the other cannot be taken.
    joypad_ApplyLinks(
        {{0, {}, {}, {LINK_CLOSE, 0}, {LINK_CLOSE, 0}}, {LINK_CLOSE, {}, {}, {0, LINK_CLOSE}, {0, LINK_CLOSE}}});
}

void cWindow_Respawn_CrystalBean::onActivated() {
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Respawn_CrystalBean::sync() {
    if (!mIsActive) return;
    frame_TellDetailPanels();
    fullyInit();
    syncProgressBar();
    if (mText_Title) mText_Title->setText(cLanguage::item_CrystalBean_Window_Title);
    cItemData* bean = DBItem::mDefaultItemCrystalBean;
    const cEntity* e = mCurrentRequestedEntity;
    // No bean item, no linked entity or an entity without an inventory all count as 0 beans.
    const int64_t held = bean && e && e->mInventory ? e->mInventory->getQuantity(bean) : 0;
    if (mItemSlot) mItemSlot->setFromItemData_Crafting(bean, held, false, true);
    // The slot already carries the number, so this label shows the bean's name. Only when no bean
    // item is defined does it fall back to the number, which is then 0.
    if (mText_Count) mText_Count->setText(bean ? bean->getName() : std::to_string(held));
}

// The fade's progress is turned round: at 0.25 the bar stands at 0.75 of 1.
void cWindow_Respawn_CrystalBean::syncProgressBar() {
    // The offer lasts as long as the fade to black: full when it starts, empty at black.
    if (mProgressBar) mProgressBar->setImmediate(1.0f - cFadeManager::mPercChanger.mCurrent, 1.0f);
}

void cWindow_Respawn_CrystalBean::update() {
    cWindow::update();
    // Only the bar follows the fade between syncs; the title and the bean count stay as the last
    // sync left them.
    if (mIsActive) syncProgressBar();
}

bool cWindow_Respawn_CrystalBean::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    // Only the submit button is dealt with here; a click on another button, the item slot
    // included, is reported as not handled.
    if (bIn == mButton_Submit) {
        cGameChanger::crystalBean_Fulfil(mCurrentRequestedEntity);
        return true;
    }
    return false;
}
