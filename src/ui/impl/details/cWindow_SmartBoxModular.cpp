/*
 * Builds and fills an information panel whose content is a stack of modules, hung one below the
 * other from the top. A running height, mModularResize_CurrentY, ties the parts together:
 * module_Reset sets it to the height of the empty frame, each added module is placed at it and
 * pushes it down, and fitFrameToContent stretches the backdrop to the final value. Modules that
 * can occur several times come from pools that grow by copying their first instance and are reused
 * by the next build. The template supplies the child names and child order by which fullyInit
 * finds the parts.
 */
#include "ui/details/cWindow_SmartBoxModular.h"

#include <algorithm>
#include <cmath>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/UiCopy.h"
#include "rules/cAction.h"
#include "saves/cPlatform.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
constexpr float W = cWindow_SmartBoxModular::STANDIN_WIDTH;
constexpr float EMPTY_H = 56.0f;
constexpr float GAP = 6.0f;

// The x offset starts at 0, which centres the object in its parent. Callers that need it off
// centre set the anchored position again afterwards and must repeat y there.
pf::Object* rect(pf::Object* parent, const char* name, pf::Vec2 size, float y = 0.0f) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    // Modules hang from their top edge and from their parent's, so placing one at -y puts it just
    // below what came before.
    rt->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->setPivot({0.5f, 1.0f});
    rt->setAnchoredPosition({0, y});
    return o;
}
pf::Label* text(pf::Object* o, float size, bool wrap) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setMarkupSizeUnit(cGUITemplates::TEXT_MARKUP_SIZE_UNIT);
    l->setColor({236, 228, 210, 255});
    l->wrap = wrap;
    return l;
}
pf::Image* image(pf::Object* o, pf::Color32 c) {
    auto* i = o->addComponent<pf::Image>();
    i->setColor(c);
    return i;
}
pf::Color32 engine(const cColor& c) {
    // Clamping comes before the conversion because a float outside the range of uint8_t cannot be
    // converted to it reliably. A channel of 1.2 gives 255, and 0.5 gives 127.5, which lround
    // takes to 128.
    const auto to255 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {to255(c.r()), to255(c.g()), to255(c.b()), to255(c.a())};
}
// Passes a missing object on as nullptr, so the result of findChild or child can be handed in
// unchecked and only the final pointer needs a test.
template <typename T> T* comp(pf::Object* o) {
    return o ? o->getComponent<T>() : nullptr;
}
// An index past the last child gives nullptr, just as a null parent does.
pf::Object* child(pf::Object* o, size_t i) {
    return o && i < o->children().size() ? o->children()[i] : nullptr;
}
// A module's height in the panel's units: its rectangle, or the laid-out text of a label.
float heightOf(pf::Object* o) {
    if (!o) return 0.0f;
    const float k = o->localScale().y;
    // The label has to be tested before the rectangle, because text objects carry both. A wrapped
    // label 30 high in its rectangle may lay out to 75, and the next module must start below the
    // 75.
    if (auto* l = o->getComponent<pf::Label>()) return l->bounds().height * k;
    if (auto* rt = o->getComponent<pf::RectTransform>()) return rt->size().y * k;
    return 0.0f;
}
} // namespace

cWindow_SmartBoxModular::cWindow_SmartBoxModular() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mResetPositionEverytimeSetActive = false;
}

// The names and the order of children made here are a contract with fullyInit, which finds direct
// parts by name and several nested ones by index. Renaming or reordering them leaves the matching
// members null or bound to the wrong part.
pf::Object* cWindow_SmartBoxModular::buildTemplate(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = pf::Object::create(nameIn, parentIn);
    auto* wrt = w->addComponent<pf::RectTransform>();
    wrt->setSizeDelta({W, EMPTY_H});
    // With the pivot on the top edge, added height extends the panel downwards and its top stays
    // where it is.
    wrt->setPivot({0.5f, 1.0f});
    image(rect(w, "backdrop", {W, EMPTY_H}), {30, 34, 46, 240});
    text(rect(w, "text_Name", {W - 24, 40}, -8), 28, false)->align = pf::TextAlign::Center;
    pf::Object* main = rect(w, "module_ItemMain", {W - 24, 84});
    cGUIButton_InvSlot::buildTemplate(main, "buttonItemSlot", {-W * 0.5f + 56, -42}, 72);
    // The slot hangs from the row's centre.
    main->findChild("buttonItemSlot")->getComponent<pf::RectTransform>()->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    pf::Object* value = rect(main, "text_ItemValue", {160, 30}, -10);
    text(value, 22, false)->setColor({255, 214, 90, 255});
    // Moves the label 40 to the right of the centre. The y of -10 is given again because this call
    // replaces both coordinates.
    value->getComponent<pf::RectTransform>()->setAnchoredPosition({40, -10});
    pf::Object* equipped = rect(main, "text_ItemEquipped", {160, 30}, -46);
    text(equipped, 22, false);
    equipped->getComponent<pf::RectTransform>()->setAnchoredPosition({40, -46});
    pf::Object* pic = rect(w, "module_EntitySprite", {96, 96});
    rect(pic, "image", {96, 96})->addComponent<pf::Image>();
    text(rect(w, "module_Quantity_Text", {W - 32, 30}), 22, true);
    pf::Object* header = rect(w, "module_Header_Image", {W - 24, 34});
    image(header, {255, 255, 255, 255});
    // This label has to stay the header's first child, since both fullyInit and nextPooled read it
    // as child 0.
    text(rect(header, "text", {W - 40, 30}, -2), 22, false)->setColor({24, 24, 30, 255});
    text(rect(w, "module_Text", {W - 32, 30}), 21, true);
    pf::Object* big = rect(w, "module_BigImage", {W - 40, 160});
    image(big, {90, 80, 60, 255});
    // The picture is 12 smaller than its border both ways, so with the offset of -6 an even rim of
    // 6 shows on all sides: (160 - 148) / 2 = 6.
    rect(big, "image", {W - 52, 148}, -6)->addComponent<pf::Image>();
    image(rect(w, "module_Spacer_Image", {W - 48, 3}), {120, 110, 90, 255});
    // Alpha 0 makes this spacer invisible; only the height of its rectangle matters.
    image(rect(w, "module_Spacer_Small_Image", {W - 96, 10}), {0, 0, 0, 0});
    pf::Object* hint = rect(w, "module_InputHelp", {W - 80, 30});
    // The label sits on the row object itself, not on a child, so the row's measured height is
    // that of its text. The icon is therefore child 0.
    text(hint, 21, false);
    rect(hint, "icon", {28, 28})->addComponent<pf::Image>();
    pf::Object* sub = rect(w, "module_ItemSub", {W - 32, 44});
    // The text is created before the icon, which makes them child 0 and child 1, the order in
    // which they are looked up later.
    pf::Object* subText = rect(sub, "text", {W - 100, 40});
    text(subText, 20, true);
    subText->getComponent<pf::RectTransform>()->setAnchoredPosition({30, 0});
    pf::Object* subIcon = rect(sub, "icon", {40, 40});
    subIcon->addComponent<pf::Image>();
    // Measured from the panel's left edge, the icon covers 20 to 60. The text, W - 100 wide and
    // shifted by 30, starts at 80, so 20 remain between them.
    subIcon->getComponent<pf::RectTransform>()->setAnchoredPosition({-W * 0.5f + 40, 0});
    text(rect(w, "module_Unidentified", {W - 32, 30}), 21, true)->setColor({230, 90, 80, 255});
    // A dark trough whose first child, the fill, is what the bar scales from its left edge. The scene
    // assigns this module to the panel.
    pf::Object* progress = rect(w, "module_ProgressBar", {W - 48, 16});
    image(progress, {20, 22, 30, 255});
    // The fill is 4 smaller than the trough in both directions and starts at (2, -2), which leaves
    // a margin of 2 all round when the bar is full.
    pf::Object* fill = rect(progress, "bar", {W - 52, 12});
    auto* fillRt = fill->getComponent<pf::RectTransform>();
    fillRt->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    fillRt->setPivot({0.0f, 1.0f});
    fillRt->setAnchoredPosition({2, -2});
    image(fill, {255, 255, 255, 255});
    progress->addComponent<cGUIProgressBar>();
    pf::Object* mobile = rect(w, "module_InputMobile", {W - 80, 48});
    image(mobile, {70, 84, 128, 255});
    pf::Label* mobileText = text(rect(mobile, "text", {W - 92, 40}, -4), 22, false);
    mobileText->align = pf::TextAlign::Center;
    mobileText->setColor({250, 244, 230, 255});
    image(rect(w, "frameBottom", {W, 6}), {120, 110, 90, 255});
    // The gap between modules is measured from this marker's place below the empty frame.
    rect(w, "module_PaddingY", {1, 1}, -(EMPTY_H + GAP));
    rect(w, "use", {120, 48});
    // The console key strip: each key icon has its caption as child 0 and, as child 1, the icons that
    // stand in for the caption (the use key's group: a frame, then the equip, consume and buy icons).
    pf::Object* help = rect(w, "joypadHelp", {W, 30});
    // Returns the icon with its caption already attached as child 0, so whatever the caller adds
    // next becomes child 1, where fullyInit expects the caption's replacement.
    const auto key = [&](const char* name, float x) {
        pf::Object* k = rect(help, name, {28, 28});
        k->getComponent<pf::RectTransform>()->setAnchoredPosition({x, -1});
        k->addComponent<pf::Image>();
        text(rect(k, "text", {120, 28}), 20, false)->setColor({250, 244, 230, 255});
        // The caption is 120 wide and centred at 78, so it begins 18 right of the icon's centre.
        // The icon reaches 14, which leaves a gap of 4.
        k->findChild("text")->getComponent<pf::RectTransform>()->setAnchoredPosition({78, 0});
        return k;
    };
    pf::Object* group = rect(key("use", -W * 0.25f), "languageless", {96, 28});
    // Being 96 wide and centred at 66, the group begins at 18, exactly where the caption begins,
    // and can take its place.
    group->getComponent<pf::RectTransform>()->setAnchoredPosition({66, 0});
    image(rect(group, "frame", {96, 28}), {0, 0, 0, 120});
    for (const char* icon : {"equip", "consume", "buy"})
        rect(group, icon, {28, 28})->addComponent<pf::Image>();
    rect(key("move", W * 0.15f), "languageless", {28, 28}, 0)->addComponent<pf::Image>();
    return w;
}

// Only registers the panel and hides it. Finding the parts is left to fullyInit, which
// module_Reset runs before the first build.
void cWindow_SmartBoxModular::onCreate() {
    if (object()) mOriginalLocalScale = object()->localScale();
    mWindowType = WINDOWTYPE_PASSIVE;
    mResetPositionEverytimeSetActive = false;
    cGUIManager::smartBox_AddWindow(this, mIsMainSmartBox);
    if (object()) object()->setActive(false);
}

// Finds the template's parts and measures the empty frame. module_Reset calls this on every build,
// so when fullyInit_Begin returns false the existing bindings, pools and measurements are left
// untouched.
void cWindow_SmartBoxModular::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    pf::Object* o = object();
    if (!o) return;
    mRectTransform = o->getComponent<pf::RectTransform>();
    setWorldPosition({static_cast<float>(cUtil::screen_GetHalfW()), static_cast<float>(cUtil::screen_GetHalfH())});
    mBackdropObject = o->findChild("backdrop");
    backdrop_Create(mBackdropObject, nullptr);
    if (pf::Object* use = o->findChild("use")) {
        // Only touch input gets a use button on the panel. With other input the object is removed
        // and mButtonUse is not assigned here, so code using it has to allow for null.
        if (cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE) {
            mButtonUse = button_CreateFromUIImageTransform(use, nullptr, -1, AUDIOTYPE_NORMALCLICK);
            mButtonUse_ContextImage_Arrow = comp<pf::Image>(use->findChild("arrow"));
            mButtonUse_ContextImage_Consume = comp<pf::Image>(use->findChild("consume"));
            mButtonUse_ContextImage_Equip = comp<pf::Image>(use->findChild("equip"));
        } else {
            pf::Object::destroy(use);
        }
    }
    mGameObject_JoypadHelp = o->findChild("joypadHelp");
    if (mGameObject_JoypadHelp) {
        if (pf::Object* use = mGameObject_JoypadHelp->findChild("use")) {
            mGameObject_JoypadHelp_Image_Use = use->getComponent<pf::Image>();
            if (mGameObject_JoypadHelp_Image_Use)
                mGameObject_JoypadHelp_Image_Use->setSprite(cPlatform::mSprite_ButtonDefined_Use);
            mGameObject_JoypadHelp_Text_Use = comp<pf::Label>(child(use, 0));
            // The icon group is optional. A key with only a caption skips this block and keeps its
            // text.
            if (use->children().size() > 1) {
                pf::Object* group = child(use, 1);
                mGameObject_JoypadHelp_Use_Description_Languageless = group;
                // Child 0 of the group is the frame, so the icons start at index 1.
                mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Equip = comp<pf::Image>(child(group, 1));
                mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Consume = comp<pf::Image>(child(group, 2));
                mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Buy = child(group, 3);
                // The group starts hidden because it lies over the same spot as the caption.
                group->setActive(false);
            }
        }
        if (pf::Object* move = mGameObject_JoypadHelp->findChild("move")) {
            mGameObject_JoypadHelp_Image_Move = move->getComponent<pf::Image>();
            if (mGameObject_JoypadHelp_Image_Move)
                mGameObject_JoypadHelp_Image_Move->setSprite(cPlatform::mSprite_Button_Square);
            mGameObject_JoypadHelp_Text_Move = comp<pf::Label>(child(move, 0));
            mGameObject_JoypadHelp_Move_Description_Languageless = child(move, 1);
            if (mGameObject_JoypadHelp_Move_Description_Languageless)
                mGameObject_JoypadHelp_Move_Description_Languageless->setActive(false);
        }
        mGameObject_JoypadHelp->setActive(cUtil::isConsole());
    }
    mText_Name_ = comp<pf::Label>(o->findChild("text_Name"));
    if (pf::Object* m = o->findChild("module_ItemMain")) {
        mModule_ItemMain_RectTransform = m->getComponent<pf::RectTransform>();
        mModule_ItemMain_ButtonInvSlot =
            button_CreateFromUIImageTransform_AsInvSlot(m->findChild("buttonItemSlot"), nullptr, AUDIOTYPE_NORMALCLICK);
        mModule_ItemMain_ItemValue = comp<pf::Label>(m->findChild("text_ItemValue"));
        mModule_ItemMain_ItemEquipped = comp<pf::Label>(m->findChild("text_ItemEquipped"));
    }
    if (pf::Object* m = o->findChild("module_EntitySprite")) {
        mModule_EntitySprite_RectTransform = m->getComponent<pf::RectTransform>();
        mModule_EntitySprite_Image = comp<pf::Image>(m->findChild("image"));
    }
    mModule_Quantity_Text = comp<pf::Label>(o->findChild("module_Quantity_Text"));
    // Starts a pool with the template's own object as element 0. That object serves both as the
    // first module shown and as the source for copies. Without it the pool stays empty, the
    // function returns false, and nextPooled later answers nullptr, so this kind of module is left
    // out. The reserve of 4 is no limit.
    const auto pool = [](std::vector<pf::Object*>& objects, int& total, pf::Object* first) {
        objects.clear();
        objects.reserve(4);
        total = 0;
        if (!first) return false;
        objects.push_back(first);
        total = 1;
        return true;
    };
    if (pool(mPool_Header, mModule_Header_TotalCreated, o->findChild("module_Header_Image"))) {
        // The typed vectors run parallel to their pool: index i in each belongs to the object at
        // mPool_Header[i]. They are assigned whole here, so they start with exactly one entry like
        // the pool.
        mModule_Header_Image = {comp<pf::Image>(mPool_Header[0])};
        mModule_Header_Text = {comp<pf::Label>(child(mPool_Header[0], 0))};
    }
    if (pool(mPool_Text, mModule_Text_TotalCreated, o->findChild("module_Text")))
        mModule_Text = {comp<pf::Label>(mPool_Text[0])};
    if (pf::Object* big = o->findChild("module_BigImage")) {
        mModule_BigImage_Border = big->getComponent<pf::Image>();
        mModule_BigImage_ActualAsChild = comp<pf::Image>(child(big, 0));
    }
    if (pool(mPool_Spacer, mModule_Spacer_TotalCreated, o->findChild("module_Spacer_Image")))
        mModule_Spacer_Image = {comp<pf::Image>(mPool_Spacer[0])};
    if (pool(mPool_SpacerSmall, mModule_Spacer_TotalCreated_Small, o->findChild("module_Spacer_Small_Image")))
        mModule_Spacer_Image_Small = {comp<pf::Image>(mPool_SpacerSmall[0])};
    if (pool(mPool_InputHelp, mModule_InputHelp_TotalCreated, o->findChild("module_InputHelp"))) {
        // The label is taken from the row and the icon from its child 0, the reverse of the
        // header, where the image is on the row and the label below it.
        mModule_InputHelp_Text = {comp<pf::Label>(mPool_InputHelp[0])};
        mModule_InputHelp = {comp<pf::Image>(child(mPool_InputHelp[0], 0))};
    }
    if (pf::Object* mob = o->findChild("module_InputMobile")) {
        mModule_InputMobileButton = mob->getComponent<pf::Image>();
        // This module has no pool: there is one button, so a build can show it once.
        mModule_InputMobileButton_GUIButton = button_CreateFromUIImageTransform(mob, nullptr, 0, AUDIOTYPE_NORMALCLICK);
    }
    if (pool(mPool_ItemSub, mModule_ItemSub_TotalCreated, o->findChild("module_ItemSub"))) {
        mModule_ItemSub_RectTransform = {comp<pf::RectTransform>(mPool_ItemSub[0])};
        mModule_ItemSub_Text = {comp<pf::Label>(child(mPool_ItemSub[0], 0))};
        mModule_ItemSub_Image = {comp<pf::Image>(child(mPool_ItemSub[0], 1))};
    }
    mModule_Unidentified = comp<pf::Label>(o->findChild("module_Unidentified"));
    if (auto* rt = comp<pf::RectTransform>(mBackdropObject)) {
        mModularResize_BackdropOriginalScaleY = mBackdropObject->localScale().y;
        mModularResize_BackdropOriginalScaleY_1OVER = 1.0f / mModularResize_BackdropOriginalScaleY;
        // Height of the empty frame with its scale applied, for example 56 at scale 1. It is where
        // stacking starts and what fitFrameToContent divides by.
        mModularResize_BackdropOriginalRectTransform_SizeY_Scaled =
            rt->size().y * mModularResize_BackdropOriginalScaleY;
    }
    mModularResize_FrameBottom = o->findChild("frameBottom");
    if (pf::Object* marker = o->findChild("module_PaddingY")) {
        auto* rt = marker->getComponent<pf::RectTransform>();
        const float y = rt ? rt->anchoredPosition().y : marker->localPosition().y;
        // The marker hangs one gap below the empty frame, so its distance less the frame's height
        // is the gap: with the template's values, 62 - 56 = 6. The backdrop must already have been
        // measured, or the whole 62 would be taken as the gap.
        mModularResize_PaddingBetweenModules = std::fabs(y) - mModularResize_BackdropOriginalRectTransform_SizeY_Scaled;
        // Gone at the end of the frame; hidden at once, so no rebuild before then sees it.
        marker->setActive(false);
        marker->setName("");
        pf::Object::destroy(marker);
    }
    // Runs last so that the buttons created above are included.
    buttons_RecalcAllPixelSizes();
}

// Hiding drops the links and showing keeps them, so links set before module_Reset survive the
// setActive(true) inside it.
void cWindow_SmartBoxModular::setActive(bool valIn, bool notifyJoypad) {
    if (!valIn) resetLinked();
    cWindow::setActive(valIn, notifyJoypad);
}

// The linked and the previously synced pointers are cleared together, so the panel does not
// compare its next content with something it showed before it was hidden.
void cWindow_SmartBoxModular::resetLinked() {
    mCurrentlyLinked_Ability = nullptr;
    mCurrentlyLinked_Item = nullptr;
    mCurrentlyLinked_ItemData = nullptr;
    mCurrentlyLinked_POI = nullptr;
    mCurrentlyLinked_FishingArea = nullptr;
    mPreviouslySynced_Item = nullptr;
    mPreviouslySynced_ItemData = nullptr;
    mPreviouslySynced_AbilityData = nullptr;
    mResolvedComparisonItem = nullptr;
    mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
}

void cWindow_SmartBoxModular::setScale(float scaleIn) {
    if (object()) object()->setLocalScale({scaleIn, scaleIn});
    // A new scale changes the space the panel takes up, so its position is set again.
    windowPosition_Set();
}

// Comes from the backdrop button's last measurement and is 0 until that button exists.
// fitFrameToContent refreshes the measurement.
float cWindow_SmartBoxModular::getHalfW() const {
    return mButton_Backdrop ? mButton_Backdrop->mPixelSizeHalf.x : 0.0f;
}

float cWindow_SmartBoxModular::getW() const {
    return 2.0f * getHalfW();
}

// Uses the running height, so the result is final only after fitFrameToContent. Just the panel's
// own scale counts here: 300 at scale 0.5 gives 150.
float cWindow_SmartBoxModular::getH() const {
    return mModularResize_CurrentY * (object() ? object()->localScale().y : 1.0f);
}

float cWindow_SmartBoxModular::getH_Pixels() const {
    const pf::Object* o = object();
    if (!o) return getH();
    const auto* rt = o->getComponent<pf::RectTransform>();
    // The world scale includes the parents. A panel at local scale 0.5 under a parent at scale 2
    // has world scale 1, so a running height of 300 stays 300, where getH gives 150.
    return mModularResize_CurrentY * (rt ? rt->worldScale().y : o->lossyScale().y);
}

// ---- Modules ----

void cWindow_SmartBoxModular::hideAllModules() {
    // Parts that are not in the template or not yet assigned are null and are skipped.
    const auto hide = [](pf::Object* o) {
        if (o) o->setActive(false);
    };
    hide(mModule_ItemMain_RectTransform ? mModule_ItemMain_RectTransform->object() : nullptr);
    hide(mModule_EntitySprite_RectTransform ? mModule_EntitySprite_RectTransform->object() : nullptr);
    hide(mModule_BigImage_Border ? mModule_BigImage_Border->object() : nullptr);
    hide(mModule_Quantity_Text ? mModule_Quantity_Text->object() : nullptr);
    hide(mModule_Unidentified ? mModule_Unidentified->object() : nullptr);
    hide(mModule_ProgressBar_RectTransform ? mModule_ProgressBar_RectTransform->object() : nullptr);
    hide(mModule_InputMobileButton ? mModule_InputMobileButton->object() : nullptr);
    for (auto* pool : {&mPool_Header, &mPool_Text, &mPool_Spacer, &mPool_SpacerSmall, &mPool_InputHelp, &mPool_ItemSub})
        for (pf::Object* o : *pool)
            hide(o);
    // Only the counts in use return to 0. The totals and the pooled objects stay, so the next
    // build reuses them from index 0 before it makes copies.
    mModule_Header_CurrentCount = mModule_Text_CurrentCount = mModule_Spacer_CurrentCount = 0;
    mModule_Spacer_CurrentCount_Small = mModule_InputHelp_CurrentCount = mModule_ItemSub_CurrentCount = 0;
}

// Starts a new build and must come before any module is added. fullyInit goes first because it
// measures the starting height. Everything left from the last build is then hidden, so only
// modules added afterwards are seen.
void cWindow_SmartBoxModular::module_Reset() {
    fullyInit();
    setActive(true, true);
    mModularResize_CurrentY = mModularResize_BackdropOriginalRectTransform_SizeY_Scaled;
    hideAllModules();
}

// Puts the object's top at the running height and only then moves that height on, so the gap
// contained in advance ends up below the module. Starting at 56, a header 34 high with a gap of 6
// is placed at -56 and the next module at -96. A null object leaves the height unchanged.
void cWindow_SmartBoxModular::place(pf::Object* o, float advance) {
    if (!o) return;
    if (auto* rt = o->getComponent<pf::RectTransform>())
        rt->setAnchoredPosition({rt->anchoredPosition().x, -mModularResize_CurrentY});
    else
        o->setLocalPosition({o->localPosition().x, -mModularResize_CurrentY});
    mModularResize_CurrentY += advance;
}

// Hands out the object at index count, making it first if the pool is used up: with total and
// count both 2, a copy is added at index 2 and both become 3. Callers must save count before the
// call, as it is the index of the typed views. On failure count does not change and nullptr is
// returned.
pf::Object* cWindow_SmartBoxModular::nextPooled(std::vector<pf::Object*>& objects, int& total, int& count) {
    if (objects.empty()) return nullptr;
    if (count >= total) {
        // Element 0 may already hold content from the current build, and the copy is taken from it
        // as it is. Callers therefore have to set every text, sprite and colour they depend on.
        pf::Object* copy = pf::copyUiSubtree(objects[0]);
        if (!copy) return nullptr;
        objects.push_back(copy);
        total++;
        // The typed views of the new instance.
        if (&objects == &mPool_Header) {
            // The pool is recognised by its address, so a new pool member needs its own branch
            // here. Each branch must add one entry to every parallel vector, even a null one, or
            // later indices would no longer match.
            mModule_Header_Image.push_back(comp<pf::Image>(copy));
            mModule_Header_Text.push_back(comp<pf::Label>(child(copy, 0)));
        } else if (&objects == &mPool_Text) {
            mModule_Text.push_back(comp<pf::Label>(copy));
        } else if (&objects == &mPool_Spacer) {
            mModule_Spacer_Image.push_back(comp<pf::Image>(copy));
        } else if (&objects == &mPool_SpacerSmall) {
            mModule_Spacer_Image_Small.push_back(comp<pf::Image>(copy));
        } else if (&objects == &mPool_InputHelp) {
            mModule_InputHelp_Text.push_back(comp<pf::Label>(copy));
            mModule_InputHelp.push_back(comp<pf::Image>(child(copy, 0)));
        } else if (&objects == &mPool_ItemSub) {
            mModule_ItemSub_RectTransform.push_back(comp<pf::RectTransform>(copy));
            mModule_ItemSub_Text.push_back(comp<pf::Label>(child(copy, 0)));
            mModule_ItemSub_Image.push_back(comp<pf::Image>(child(copy, 1)));
        }
    }
    pf::Object* o = objects[static_cast<size_t>(count)];
    count++;
    // Reused objects were switched off by hideAllModules, so they are switched on again here.
    o->setActive(true);
    return o;
}

// The title does not move the running height, because it lies inside the empty frame: it starts at
// 8 and is 40 high, ending at 48 of 56.
void cWindow_SmartBoxModular::module_Title(std::string_view titleIn) {
    if (mText_Name_) mText_Name_->setText(titleIn);
}

void cWindow_SmartBoxModular::module_Header(const std::string& textIn, const cColor* headerImageColorIn) {
    // Saved first because nextPooled raises the count, after which it would point one past this
    // header.
    const int i = mModule_Header_CurrentCount;
    pf::Object* o = nextPooled(mPool_Header, mModule_Header_TotalCreated, mModule_Header_CurrentCount);
    if (!o) return;
    // White is written out when no colour is given, since a reused header still has the colour of
    // its last use.
    if (pf::Image* img = mModule_Header_Image[static_cast<size_t>(i)])
        img->setColor(headerImageColorIn ? engine(*headerImageColorIn) : pf::Color32{255, 255, 255, 255});
    if (pf::Label* l = mModule_Header_Text[static_cast<size_t>(i)]) l->setText(textIn);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

// First of two steps: the caller fills the returned label and then passes it to
// module_AddText_CompleteIt. Until then it is visible but has no place in the stack, and a module
// added in between would end up above it. The result is null if there is no text template.
pf::Label* cWindow_SmartBoxModular::module_AddText() {
    const int i = mModule_Text_CurrentCount;
    pf::Object* o = nextPooled(mPool_Text, mModule_Text_TotalCreated, mModule_Text_CurrentCount);
    if (!o) return nullptr;
    pf::Label* l = mModule_Text[static_cast<size_t>(i)];
    if (l) l->setText("");
    return l;
}

void cWindow_SmartBoxModular::module_AddText_CompleteIt(pf::Label* textIn) {
    if (!textIn) return;
    // The height is measured only now, when the text is complete, because wrapping decides how
    // many lines it needs.
    place(textIn->object(), mModularResize_PaddingBetweenModules + heightOf(textIn->object()));
}

void cWindow_SmartBoxModular::module_AddTextQuick(const std::string& stringIn) {
    pf::Label* t = module_AddText();
    if (!t) return;
    t->setText(stringIn);
    module_AddText_CompleteIt(t);
}

void cWindow_SmartBoxModular::module_AddSpacer() {
    pf::Object* o = nextPooled(mPool_Spacer, mModule_Spacer_TotalCreated, mModule_Spacer_CurrentCount);
    // No null check is needed: heightOf gives 0 for null and place ignores it. In the template
    // this line is 3 high, so with the gap it advances 9.
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_AddSpacer_Small() {
    pf::Object* o = nextPooled(mPool_SpacerSmall, mModule_Spacer_TotalCreated_Small, mModule_Spacer_CurrentCount_Small);
    // No gap is added, and just 0.7 of the height counts: a spacer 10 high moves the next module
    // down by 7.
    place(o, 0.7f * heightOf(o));
}

void cWindow_SmartBoxModular::module_AddInputHelp(pf::Sprite* buttonSprite, const std::string& description) {
    const int i = mModule_InputHelp_CurrentCount;
    pf::Object* o = nextPooled(mPool_InputHelp, mModule_InputHelp_TotalCreated, mModule_InputHelp_CurrentCount);
    if (!o) return;
    if (pf::Image* icon = mModule_InputHelp[static_cast<size_t>(i)]) {
        icon->setSprite(buttonSprite);
        // Set in both directions, because a reused row may have had its icon hidden by an earlier
        // build.
        icon->object()->setActive(buttonSprite != nullptr);
    }
    // The text has to be set before place, since the row's height is the laid-out height of this
    // label.
    if (pf::Label* l = mModule_InputHelp_Text[static_cast<size_t>(i)]) l->setText(description);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_AddInputHelp_MobileButton(const std::string& description,
                                                               std::shared_ptr<cAction> actionIn) {
    if (!mModule_InputMobileButton_GUIButton) return;
    mModule_InputMobileButton_GUIButton->setText(description);
    // Replaces the action of the previous build along with its caption, so the button cannot run
    // an action that belongs to earlier content.
    mModule_InputMobileButton_GUIButton->mAction_OnPressed = std::move(actionIn);
    pf::Object* o = mModule_InputMobileButton_GUIButton->mGameObject;
    if (o) o->setActive(true);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_ItemSub(pf::Sprite* sprIn, const std::string& textIn) {
    const int i = mModule_ItemSub_CurrentCount;
    pf::Object* o = nextPooled(mPool_ItemSub, mModule_ItemSub_TotalCreated, mModule_ItemSub_CurrentCount);
    if (!o) return;
    if (pf::Image* icon = mModule_ItemSub_Image[static_cast<size_t>(i)]) {
        icon->setSprite(sprIn);
        icon->object()->setActive(sprIn != nullptr);
    }
    if (pf::Label* l = mModule_ItemSub_Text[static_cast<size_t>(i)]) l->setText(textIn);
    // The row object has no label of its own, so its rectangle counts: 44 plus the gap of 6
    // advances 50, however long the text is.
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_POIPrev(pf::Sprite* s) {
    if (!mModule_BigImage_Border) return;
    // A null sprite is passed on as well, which replaces the last picture. The border is shown and
    // takes up its height either way.
    if (mModule_BigImage_ActualAsChild) mModule_BigImage_ActualAsChild->setSprite(s);
    pf::Object* o = mModule_BigImage_Border->object();
    o->setActive(true);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_EntitySprite(pf::Sprite* spr) {
    // Without a sprite the whole module is left out and takes no room, unlike module_POIPrev.
    if (!spr || !mModule_EntitySprite_RectTransform) return;
    if (mModule_EntitySprite_Image) mModule_EntitySprite_Image->setSprite(spr);
    pf::Object* o = mModule_EntitySprite_RectTransform->object();
    o->setActive(true);
    // Twice the usual gap follows the picture: 96 + 2 * 6 = 108.
    place(o, 2.0f * mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_AddQuantity(int64_t quantityIn) {
    if (!mModule_Quantity_Text) return;
    mModule_Quantity_Text->setText(cLanguage::GUI_QUANTITY + ": " + cUtil::longToFormattedString(quantityIn));
    pf::Object* o = mModule_Quantity_Text->object();
    o->setActive(true);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

void cWindow_SmartBoxModular::module_AddProgressBar(float percentIn, const cColor* colIn) {
    // fullyInit does not look these two up, so until they are assigned the call does nothing and
    // the stack stays as it was.
    if (!mModule_ProgressBar_RectTransform || !mModule_ProgressBar_ProgressBar) return;
    // The bar's image is the element the bar scales: its first child, or the bar itself.
    cGUIProgressBar* bar = mModule_ProgressBar_ProgressBar;
    bar->init();
    pf::Image* barImage = comp<pf::Image>(bar->mChildBar_Optional ? bar->mChildBar_Optional : bar->object());
    // Tested before the module is shown, so a bar without an image takes no room in the stack.
    if (!barImage) return;
    pf::Object* o = mModule_ProgressBar_RectTransform->object();
    o->setActive(true);
    // The value is a fraction of a maximum of 1, and the clamp keeps the fill inside the trough:
    // 1.4 is shown as full and -0.2 as empty.
    bar->set(std::clamp(percentIn, 0.0f, 1.0f), 1.0f);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
    barImage->setColor(colIn ? engine(*colIn) : pf::Color32{255, 255, 255, 255});
}

void cWindow_SmartBoxModular::module_AddUnidentified() {
    if (!mModule_Unidentified) return;
    // Set before the height is read, because the length of the text depends on the language and
    // may wrap.
    mModule_Unidentified->setText(cLanguage::BUFF_NEEDSIDENTIFYING);
    pf::Object* o = mModule_Unidentified->object();
    o->setActive(true);
    place(o, mModularResize_PaddingBetweenModules + heightOf(o));
}

// No gap is added, and the amount is used as given, so a negative one pulls the following modules
// up.
void cWindow_SmartBoxModular::module_AddEmptySpace(float amountIn) {
    mModularResize_CurrentY += amountIn;
}

// Ends a build and should run once for it, after the last module, because each call adds another
// two gaps to the running height.
void cWindow_SmartBoxModular::fitFrameToContent() {
    mModularResize_CurrentY += 2.0f * mModularResize_PaddingBetweenModules;
    // Scales the backdrop so that its height equals the running height. If the modules end at 188,
    // the two gaps make 200, and 200 / 56 gives a scale of about 3.57 for an original scale of 1.
    // The modules are siblings of the backdrop in the template, so they are not stretched. The
    // test for a positive height prevents a division by zero.
    if (mBackdropObject && mModularResize_BackdropOriginalRectTransform_SizeY_Scaled > 0.0f) {
        const pf::Vec2 s = mBackdropObject->localScale();
        mBackdropObject->setLocalScale(
            {s.x, mModularResize_CurrentY / mModularResize_BackdropOriginalRectTransform_SizeY_Scaled *
                      mModularResize_BackdropOriginalScaleY});
    }
    if (mModularResize_FrameBottom) {
        if (auto* rt = mModularResize_FrameBottom->getComponent<pf::RectTransform>())
            rt->setAnchoredPosition({rt->anchoredPosition().x, -mModularResize_CurrentY});
        else
            mModularResize_FrameBottom->setLocalPosition(
                {mModularResize_FrameBottom->localPosition().x, -mModularResize_CurrentY});
    }
    // Must follow the scaling, otherwise the button would keep the size of the previous content.
    if (mButton_Backdrop) mButton_Backdrop->recalcPixelSize();
}
