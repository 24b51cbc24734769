#include "ui/hud/cGUIModule_MobileInteraction.h"

#include "entities/cPlayer.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "story/cInteractionManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cWindow.h"

namespace {
constexpr float BUTTON_W = 200.0f;
constexpr float BUTTON_H = 48.0f;
} // namespace

cGUIModule_MobileInteraction* cGUIModule_MobileInteraction::build(cWindow* ownerIn, pf::Object* parentIn) {
    if (!parentIn) return nullptr;
    pf::Object* o = cGUITemplates::rectChild(parentIn, CHILD_NAME, {BUTTON_W, BUTTON_H * MAX_BUTTONS}, {0, 0});
    auto* m = o->addComponent<cGUIModule_MobileInteraction>();
    for (int i = 0; i < MAX_BUTTONS; i++) {
        pf::Object* b = cGUITemplates::rectChild(o, "button" + std::to_string(i), {BUTTON_W, BUTTON_H - 6.0f},
                                                 {0, -BUTTON_H * float(i)});
        b->addComponent<pf::Image>()->setColor({30, 28, 36, 220});
        auto* l = cGUITemplates::rectChild(b, "text", {BUTTON_W - 10.0f, BUTTON_H - 8.0f}, {0, 0})
                      ->addComponent<pf::Label>("");
        l->setFontSize(18.0f);
        l->align = pf::TextAlign::Center;
        m->mLabels.push_back(l);
        m->mButtons.push_back(ownerIn ? ownerIn->button_CreateFromUIImageTransform(b, nullptr, -1, 0) : nullptr);
        b->setActive(false);
    }
    mInstance = m;
    return m;
}

void cGUIModule_MobileInteraction::onDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void cGUIModule_MobileInteraction::requestHide() {
    mLines.clear();
    syncButtons();
}

void cGUIModule_MobileInteraction::sync_ClearAboutToAdd() {
    mLines.clear();
    syncButtons();
}

void cGUIModule_MobileInteraction::sync_Add(const std::string& textIn, int typeIn) {
    if (static_cast<int>(mLines.size()) >= MAX_BUTTONS) return;
    mLines.push_back({textIn, typeIn});
    syncButtons();
}

bool cGUIModule_MobileInteraction::isShown() const {
    return !mLines.empty() && object() && object()->activeSelf();
}

void cGUIModule_MobileInteraction::syncButtons() {
    for (size_t i = 0; i < mLabels.size(); i++) {
        const bool on = i < mLines.size();
        if (mLabels[i]) {
            if (on) mLabels[i]->setText(mLines[i].mText);
            if (pf::Object* b = mLabels[i]->object() ? mLabels[i]->object()->parent() : nullptr) b->setActive(on);
        }
    }
    if (object()) object()->setActive(!mLines.empty());
}

bool cGUIModule_MobileInteraction::button_HandleClick(const cGUIButton* bIn, cPlayer* p) {
    for (size_t i = 0; i < mButtons.size(); i++)
        if (bIn && mButtons[i] == bIn) {
            press(static_cast<int>(i), p);
            return true;
        }
    return false;
}

void cGUIModule_MobileInteraction::press(int indexIn, cPlayer* p) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mLines.size())) return;
    if (!p) p = cPlayer::getMainPlayer();
    // The finder's sync may rebuild the lines: take the type first.
    const int type = mLines[static_cast<size_t>(indexIn)].mType;
    if (cInteractionManager* f = p ? p->getInteractionManager() : nullptr)
        f->interaction_RequestProcess_FromMobileButton(type);
}
