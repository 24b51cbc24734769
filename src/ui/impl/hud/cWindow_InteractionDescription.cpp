/*
 * Shows a short stack of interaction prompts, each a centred text with its key picture to the
 * left. createInScene builds the full set of lines plus one background per line count, and
 * onCreate collects them into lists. Both setCurrentText forms activate the window, pass their
 * texts and key pictures to sync and then play the squeeze clip. sync fills lines from the top,
 * hides the rest and picks the background that fits. It also refreshes the window's column, which
 * in two-player mode depends on the other player's open windows.
 */
#include "ui/hud/cWindow_InteractionDescription.h"

#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"

namespace {
constexpr float LINE_H = 34.0f;
constexpr float WIDTH = 420.0f;

// Falls back to the main player while no player is linked. May return null, so callers test it
// before asking for a key picture.
cInputManager* inputOf(const cWindow* w) {
    cPlayer* p = w->mLinkedPlayer ? w->mLinkedPlayer : cPlayer::getMainPlayer();
    return p ? p->mInputManager_Mem.get() : nullptr;
}
} // namespace

cWindow_InteractionDescription::cWindow_InteractionDescription() {
    mWindowType = WINDOWTYPE_PASSIVE;
}

cWindow_InteractionDescription* cWindow_InteractionDescription::createInScene(bool isForPlayer2In,
                                                                              pf::Object* parentIn) {
    pf::Object* w = pf::Object::create(isForPlayer2In ? "Window_Interaction_P2" : "Window_Interaction", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({WIDTH, LINE_H * MAX_LINES});
    cGUITemplates::rectChild(w, cGUITemplates::CHILD_BACKDROP, {WIDTH, LINE_H * MAX_LINES}, {0, 0});
    // One backdrop per line count, then the lines with their key icons, top line first.
    for (int k = 0; k < MAX_LINES; k++)
        cGUITemplates::rectChild(w, "background" + std::to_string(k), {WIDTH, LINE_H * float(k + 1) + 8.0f},
                                 {0, LINE_H * float(MAX_LINES - 1 - k) * 0.5f})
            ->addComponent<pf::Image>()
            ->setColor({16, 14, 20, 200});
    for (int i = 0; i < MAX_LINES; i++) {
        // Lines run downwards from the top. With MAX_LINES at 3 they lie at 34, 0 and -34;
        // background 1, made for two lines, is 76 high and centred at 17, halfway between the
        // first two.
        const float y = LINE_H * (float(MAX_LINES - 1) * 0.5f - float(i));
        auto* l = cGUITemplates::rectChild(w, "text" + std::to_string(i), {WIDTH - 60.0f, LINE_H}, {0, y})
                      ->addComponent<pf::Label>("");
        l->setFontSize(20.0f);
        l->setColor({240, 236, 224, 255});
        l->align = pf::TextAlign::Center;
        cGUITemplates::rectChild(w, "keyIcon" + std::to_string(i), {28, 28}, {-WIDTH * 0.5f + 20.0f, y})
            ->addComponent<pf::Image>();
    }
    // Added after the children, which onCreate finds by name.
    auto* win = w->addComponent<cWindow_InteractionDescription>();
    return win;
}

void cWindow_InteractionDescription::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    // The lists are filled by appending, so a missing child moves the later entries up. An index
    // means the same line in all lists only while the full set of children exists. Entry k of
    // mBackground fits k + 1 lines.
    for (int i = 0; i < MAX_LINES; i++) {
        if (pf::Object* b = o->findChild("background" + std::to_string(i)))
            mBackground.push_back(b->getComponent<pf::Image>());
        if (pf::Object* t = o->findChild("text" + std::to_string(i))) mText.push_back(t->getComponent<pf::Label>());
        if (pf::Object* k = o->findChild("keyIcon" + std::to_string(i)))
            mKeyIcon.push_back(k->getComponent<pf::Image>());
    }
    o->setActive(false);
}

void cWindow_InteractionDescription::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.8f)) return;
    windowPosition_Set();
    if (pf::Object* o = object()) {
        backdrop_Create(o->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
        // The animator is optional: without one the helper stays null and the clips are skipped.
        if (auto* a = o->getComponent<pf::Animator>())
            mOrmetAnimationHelper = std::make_unique<cOrmetAnimationHelper>(a);
    }
    buttons_RecalcAllPixelSizes();
}

void cWindow_InteractionDescription::setCurrentText(const std::string& textIn, bool toggleEnabled) {
    setActive(true, true);
    cInputManager* im = inputOf(this);
    sync({textIn}, {im ? im->buttonWrapper_GetSprite_Interact() : nullptr}, toggleEnabled);
    if (mOrmetAnimationHelper) mOrmetAnimationHelper->play(CLIP_SQUEEZE, false, false, 0, true);
}

void cWindow_InteractionDescription::setCurrentText(const std::string& textIn, const std::string& textAlternateIn,
                                                    bool toggleEnabled) {
    setActive(true, true);
    cInputManager* im = inputOf(this);
    sync({textIn, textAlternateIn},
         {im ? im->buttonWrapper_GetSprite_Interact() : nullptr,
          im ? im->buttonWrapper_GetSprite_Interact_Alternative() : nullptr},
         toggleEnabled);
    if (mOrmetAnimationHelper) mOrmetAnimationHelper->play(CLIP_SQUEEZE, false, false, 0, true);
}

// Fills the lines from textIn, with the key picture at the same index, and adds the toggle prompt
// if canToggle is set and a line is free. Texts beyond the available labels are dropped.
void cWindow_InteractionDescription::sync(const std::vector<std::string>& textIn,
                                          const std::vector<pf::Sprite*>& keyButtonSpritesIn, bool canToggle) {
    fullyInit();
    // Repeated for each new text, because the other player may have opened or closed windows since
    // the last one.
    syncFor2PlayerModeChange(!mLinkedPlayer || mLinkedPlayer->isMainPlayer());
    const int lines = static_cast<int>(mText.size());
    auto keyImage = [this](int n) { return n < static_cast<int>(mKeyIcon.size()) ? mKeyIcon[size_t(n)] : nullptr; };
    int n = 0;
    for (size_t j = 0; j < textIn.size() && n < lines; j++) {
        if (textIn[j].empty()) continue;
        syncSet(mText[size_t(n)], textIn[j], keyImage(n),
                j < keyButtonSpritesIn.size() ? keyButtonSpritesIn[j] : nullptr);
        n++;
    }
    if (canToggle && n < lines) {
        cInputManager* im = inputOf(this);
        syncSet(mText[size_t(n)], cLanguage::INTERACTION_TOGGLE, keyImage(n),
                im ? im->buttonWrapper_GetSprite_InteractionToggle() : nullptr);
        n++;
    }
    for (int i = n; i < lines; i++) {
        if (mText[size_t(i)]) mText[size_t(i)]->setEnabled(false);
        if (pf::Image* k = keyImage(i)) k->setEnabled(false);
    }
    // Shows at most one background, the one made for n lines. With n = 0 nothing equals -1, so all
    // are hidden.
    for (size_t k = 0; k < mBackground.size(); k++)
        if (mBackground[k]) mBackground[k]->setEnabled(static_cast<int>(k) == n - 1);
}

void cWindow_InteractionDescription::syncSet(pf::Label* labelIn, const std::string& textIn, pf::Image* keyImageIn,
                                             pf::Sprite* keySpriteIn) {
    if (labelIn) {
        labelIn->setText(textIn);
        labelIn->setEnabled(true);
    }
    if (!keyImageIn) return;
    keyImageIn->setSprite(keySpriteIn);
    // Without a key picture the text still shows and just the icon is hidden.
    if (!keySpriteIn) {
        keyImageIn->setEnabled(false);
        return;
    }
    keyImageIn->setEnabled(true);
    // Just left of the centred text with a small gap: the icon's right edge must not reach the first character.
    auto* rt = keyImageIn->object() ? keyImageIn->object()->getComponent<pf::RectTransform>() : nullptr;
    if (!rt || !labelIn) return;
    constexpr float GAP = 6.0f;
    // Measured after setText, since the position depends on the new text's width. A text 100 wide
    // and an unscaled icon of 28 give x = -(50 + 14 + 6) = -70, so the icon's right edge is at
    // -56, 6 left of the text.
    const float w = labelIn->bounds().width;
    const float s = keyImageIn->object()->localScale().x;
    const float k = rt->sizeDelta().x;
    rt->setAnchoredPosition({-(w * 0.5f + s * k * 0.5f + GAP), rt->anchoredPosition().y});
}

// Picks the window's column: the middle in single-player mode, otherwise 0.3 for the main player
// and 0.7 for the second. If the other player is active and has windows open, the prompt returns
// to the middle.
void cWindow_InteractionDescription::syncFor2PlayerModeChange(bool isMainPlayer) {
    fullyInit();
    float x = 0.5f;
    if (cPlayer::m2PlayerModeActive) {
        x = isMainPlayer ? 0.3f : 0.7f;
        cPlayer* other = mLinkedPlayer ? mLinkedPlayer->getOtherCardGamePlayer() : nullptr;
        cPlayerWindowCollection* set = other ? other->mPlayerWindow : nullptr;
        // Any window of the other seat's set takes that seat's column, not only its inventory.
        if (other && other->mIsActive_ && set && set->mAreAnyPlayerWindowsOpen) x = 0.5f;
    }
    // Exact comparison works here because x takes only these few literal values. It avoids placing
    // the window again on each sync.
    if (x == mAnchorX_Synced) return;
    mAnchorX_Synced = x;
    mPositionAnchorX = x;
    windowPosition_Set();
}

void cWindow_InteractionDescription::onActivated() {
    if (mOrmetAnimationHelper) mOrmetAnimationHelper->play(CLIP_FADEIN, false, false, 1, true);
}

// Counts the enabled labels, so the toggle prompt is included and null entries are not.
int cWindow_InteractionDescription::linesShown() const {
    int n = 0;
    for (const pf::Label* l : mText)
        n += l && l->enabled();
    return n;
}
