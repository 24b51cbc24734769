/*
 * Shows the name and health of one boss and ties the boss music to it.
 * notify_BossActiveAndHasCombatTarget picks the boss, opens the window and has sync fill in name
 * and bar. After that update refreshes the health through step until the boss is no longer OK,
 * when requestClose hides the window. The boss sits in a static pointer that these methods share;
 * it is not owned, and null means that nothing is tracked.
 */
#include "ui/hud/cWindow_BossHP.h"

#include <algorithm>

#include "ambience/cAudioMusic.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUITemplates.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"

namespace {
constexpr float BAR_W = 620.0f;
constexpr float BAR_H = 22.0f;

} // namespace

cWindow_BossHP::cWindow_BossHP() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_BossHP::~cWindow_BossHP() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    mCurrentlySyncedBossEntity = nullptr;
}

cWindow_BossHP* cWindow_BossHP::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_BossHP* cWindow_BossHP::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_BossHP", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({BAR_W + 20.0f, 70.0f});
    pf::Object* name = cGUITemplates::rectChild(w, CHILD_NAME, {BAR_W, 30}, {0, 18});
    auto* l = name->addComponent<pf::Label>("");
    l->setFontSize(24.0f);
    l->setColor({240, 236, 224, 255});
    l->align = pf::TextAlign::Center;
    // A dark trough with its fill as first child, growing from the left edge.
    pf::Object* trough = cGUITemplates::rectChild(w, CHILD_BAR, {BAR_W, BAR_H}, {0, -12});
    trough->addComponent<pf::Image>()->setColor({24, 20, 28, 255});
    pf::Object* f = pf::Object::create("fill", trough);
    auto* rt = f->addComponent<pf::RectTransform>();
    // Anchor and pivot are both the middle of the left edge, so a change of width moves the right
    // end alone. The fill is 616 by 18 in a trough of 620 by 22 and starts 2 units in, which
    // leaves a dark border of 2 units all round.
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    rt->setPivot({0, 0.5f});
    rt->setSizeDelta({BAR_W - 4.0f, BAR_H - 4.0f});
    rt->setAnchoredPosition({2.0f, 0});
    f->addComponent<pf::Image>()->setColor({170, 24, 30, 255});
    trough->addComponent<cGUIProgressBar>();
    // Added last, so the name and bar that onCreate looks up are already there.
    return w->addComponent<cWindow_BossHP>();
}

void cWindow_BossHP::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    if (pf::Object* n = o->findChild(CHILD_NAME)) mTextName = n->getComponent<pf::Label>();
    if (pf::Object* b = o->findChild(CHILD_BAR)) mProgressBar = b->getComponent<cGUIProgressBar>();
    o->setActive(false);
}

void cWindow_BossHP::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.086f)) return;
    windowPosition_Set();
    buttons_RecalcAllPixelSizes();
}

void cWindow_BossHP::notify_BossActiveAndHasCombatTarget(cEntity* bossEntityIn) {
    cWindow_BossHP* w = mSpecificClassInstance;
    // Repeating the notice for the same boss does nothing, so the music is not started again.
    if (!w || bossEntityIn == mCurrentlySyncedBossEntity) return;
    // A tracked boss that is still OK keeps the bar: another boss, or a null, is ignored until
    // then.
    if (mCurrentlySyncedBossEntity && mCurrentlySyncedBossEntity->isOK(true)) return;
    // A boss turned away during a fade is not stored, so a later notice can still open the window
    // for it.
    if (bossEntityIn && cFadeManager::isCurrentlyFadingToBlack()) return;
    mCurrentlySyncedBossEntity = bossEntityIn;
    if (!bossEntityIn) {
        w->requestClose(false);
        return;
    }
    w->setActive(true, true);
    w->sync(true);
    cAudioMusic::playBossMusic();
}

void cWindow_BossHP::sync(bool firstTime) {
    fullyInit();
    cEntity* boss = mCurrentlySyncedBossEntity;
    if (!boss) return;
    if (mTextName) {
        const bool isCharacter = boss->hasCharacterData();
        const std::string name = boss->getName_CharacterNameIfPossible();
        mTextName->setText(isCharacter ? cTextCol::red(name) : name);
    }
    sync_HPOnly(firstTime);
}

void cWindow_BossHP::sync_HPOnly(bool immediate) {
    fullyInit();
    cEntity* boss = mCurrentlySyncedBossEntity;
    if (!boss || !mProgressBar) return;
    // Health below zero shows as an empty bar: -15 becomes 0.
    const float hp = std::max(0.0f, boss->mStatHP_);
    if (immediate)
        mProgressBar->setImmediate(hp, boss->mStatTHP);
    else
        mProgressBar->set(hp, boss->mStatTHP);
}

void cWindow_BossHP::requestClose(bool dontPlayNextMusic) {
    setActive(false, true);
    if (!mCurrentlySyncedBossEntity) return;
    mCurrentlySyncedBossEntity = nullptr;
    cAudioMusic::stopPlayingBossMusic(dontPlayNextMusic);
}

void cWindow_BossHP::ensureResetAndClosed(bool isFromSceneChange, bool dontPlayNextMusic) {
    // requestClose has to come before the pointer is cleared, as it stops the music only while a
    // boss is tracked. On a scene change just the pointer is dropped.
    if (!isFromSceneChange && mSpecificClassInstance) mSpecificClassInstance->requestClose(dontPlayNextMusic);
    mCurrentlySyncedBossEntity = nullptr;
}

void cWindow_BossHP::update() {
    cWindow::update();
    step();
}

void cWindow_BossHP::step() {
    if (!mIsActive || !mCurrentlySyncedBossEntity) return;
    if (mCurrentlySyncedBossEntity->isOK(true))
        sync_HPOnly(false);
    else
        requestClose(false);
}
