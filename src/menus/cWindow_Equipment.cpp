#include "menus/cWindow_Equipment.h"

#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIButton_InvSlot.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"

cWindow_Equipment::cWindow_Equipment(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

cWindow_Equipment* cWindow_Equipment::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = std::string("Window_Equipment") + (isForPlayer2In ? "_P2" : "_P1");
    pf::Object* w = cGUITemplates::buildWindowFrame(parent, name, {520, 640});
    pf::Object* slots = pf::Object::create("equipSlotParent", w);
    slots->addComponent<pf::RectTransform>();
    // Four columns of slot groups, each a slot with its name under it.
    for (int i = 0; i < EQUIPSLOT_TOTAL; i++) {
        pf::Object* g = pf::Object::create("equipSlot" + std::to_string(i), slots);
        auto* rt = g->addComponent<pf::RectTransform>();
        rt->setSizeDelta({100, 86});
        rt->setAnchoredPosition(
            {-165.0f + 110.0f * static_cast<float>(i % 4), 200.0f - 88.0f * static_cast<float>(i / 4)});
        cGUIButton_InvSlot::buildTemplate(g, "buttonItemSlot", {0, 8}, 64);
        pf::Object* t = pf::Object::create("text", g);
        t->addComponent<pf::RectTransform>()->setSizeDelta({100, 20});
        t->getComponent<pf::RectTransform>()->setAnchoredPosition({0, -34});
        t->addComponent<pf::Label>("")->setFontSize(16);
    }
    return w->addComponent<cWindow_Equipment>(isForPlayer2In);
}

cWindow_Equipment::~cWindow_Equipment() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Equipment::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Equipment::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    mPositionAnchorX = 0.3f;
    mButton_Close = cGUITemplates::wrapFrame(this, "Equipment");
    if (pf::Object* parent = object() ? object()->findChild("equipSlotParent") : nullptr) {
        int index = 0;
        for (pf::Object* g : parent->children())
            mEquipSlots.push_back(std::make_unique<cGUIButtonCollection_EquipSlot>(g, this, index++));
    }
    buttons_RecalcAllPixelSizes();
}

void cWindow_Equipment::sync() {
    if (!mHasFullyInit) return;
    for (auto& slot : mEquipSlots) {
        if (slot->mInvSlotButton) slot->mInvSlotButton->setFromItem(nullptr, nullptr, false);
        slot->syncToItem(nullptr, false);
    }
}

void cWindow_Equipment::onActivated() {
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_Equipment::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

bool cWindow_Equipment::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    if (bIn != mButton_Close) return false;
    sfx_PlayGenericBack();
    setActive(false, true);
    return true;
}
