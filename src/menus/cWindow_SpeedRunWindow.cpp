#include "menus/cWindow_SpeedRunWindow.h"

#include <cmath>
#include <limits>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cGUITemplates.h"

cWindow_SpeedRunWindow::cWindow_SpeedRunWindow() {
    mWindowType = WINDOWTYPE_PASSIVE;
}

cWindow_SpeedRunWindow* cWindow_SpeedRunWindow::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_SpeedRunWindow* cWindow_SpeedRunWindow::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_SpeedRun", parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta({230.0f, 74.0f});
    rt->setPivot({1.0f, 1.0f});
    // Beside the minimap, which holds the corner itself.
    pf::Object* t = cGUITemplates::rectChild(w, CHILD_TEXT, {220.0f, 70.0f}, {-290.0f, 0.0f});
    auto* l = t->addComponent<pf::Label>("");
    l->setFontSize(26.0f);
    l->setColor({255, 236, 170, 255});
    l->align = pf::TextAlign::Right;
    l->verticalAlign = pf::TextVAlign::Middle;
    return w->addComponent<cWindow_SpeedRunWindow>();
}

void cWindow_SpeedRunWindow::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    if (pf::Object* t = o->findChild(CHILD_TEXT)) mText = t->getComponent<pf::Label>();
    // Left on until its first frame, which opens it in a speed-run game and turns it off in any other.
}

void cWindow_SpeedRunWindow::fullyInit() {
    // The window's vertical anchor counts from the top of the screen: this is the top right corner.
    if (!fullyInit_Begin(1.0f, 0.0f)) return;
    windowPosition_Set();
}

void cWindow_SpeedRunWindow::update() {
    // Before the first frame the window decides once whether this game is a speed run; it is never hidden after.
    if (!mHasOpenedOnce) {
        mHasOpenedOnce = true;
        if (!cGameSettings::MODE_SPEEDRUN) {
            object()->setActive(false);
            return;
        }
        setActive(true, true);
    }
    cWindow::update();
    if (!mIsActive) return;
    // Unscaled: slow motion and the pause conditions stop the world, not the run.
    addTime(pf::Time::unscaledDeltaTime());
    sync();
}

void cWindow_SpeedRunWindow::sync() {
    if (!mIsActive) return;
    fullyInit();
    if (mText) mText->setText(clockText());
}

void cWindow_SpeedRunWindow::addTime(float secondsIn) {
    int& h = cGameSettings::SPEEDRUN_TIME_H;
    int& m = cGameSettings::SPEEDRUN_TIME_M;
    float& s = cGameSettings::SPEEDRUN_TIME_S;
    if (!std::isfinite(secondsIn) || secondsIn < 0.0f || !std::isfinite(s) || s < 0.0f || h < 0 || m < 0) {
        cUtil::log("Speedrun clock was not a valid time; it starts again from 0");
        h = m = 0;
        s = 0.0f;
        if (!std::isfinite(secondsIn) || secondsIn < 0.0f) return;
    }
    // One division rather than a loop of 60s: a long stall carries in one step and nothing can spin the frame.
    double total = static_cast<double>(s) + static_cast<double>(secondsIn);
    if (total >= 60.0) {
        const double carried = std::floor(total / 60.0);
        total -= carried * 60.0;
        const double minutes = static_cast<double>(m) + carried;
        const double hours = static_cast<double>(h) + std::floor(minutes / 60.0);
        m = static_cast<int>(std::fmod(minutes, 60.0));
        h = hours >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(hours);
    } else if (m > 59) {
        h += m / 60;
        m %= 60;
    }
    // Rounding of the float may land on 60 exactly; that is the next minute's 0.
    s = static_cast<float>(total);
    if (s >= 60.0f) s = std::nextafter(60.0f, 0.0f);
    // The save keeps this clock too: it stops where a save's reader still takes it back.
    if (h > cUtil::PLAYED_TIME_HOURS_MAX) {
        h = cUtil::PLAYED_TIME_HOURS_MAX;
        m = 59;
        s = std::nextafter(60.0f, 0.0f);
    }
}

std::string cWindow_SpeedRunWindow::clockText() {
    const float sec = cGameSettings::SPEEDRUN_TIME_S;
    const int wholeSec = std::isfinite(sec) ? static_cast<int>(sec) : 0;
    return "Speedrun v" + cUtil::floatToInvariantString(static_cast<float>(cGameSettings::SPEEDRUN_VERSION)) + "\n" +
           cUtil::intToFormattedString_AddZerosInfront(cGameSettings::SPEEDRUN_TIME_H, 2) + ":" +
           cUtil::intToFormattedString_AddZerosInfront(cGameSettings::SPEEDRUN_TIME_M, 2) + ":" +
           cUtil::intToFormattedString_AddZerosInfront(wholeSec, 2);
}
