/*
 * Builds the object trees of three input windows from small helpers and registers the builders as
 * templates. Every object starts in rect, which creates it under its parent with a size and an
 * offset; the other helpers add components or children on top of that. Each builder makes its
 * frame first, hangs the contents below it and returns the root. Child names such as "buttonClose"
 * or "icon0" are what the window code searches for, so they must change on both sides together.
 */
#include "input/cInputTemplates.h"

#include <string>

#include "core/cGameSettings.h"
#include "input/cGUIModule_JoypadAssignIcon.h"
#include "platform/Animator.h"
#include "platform/Atlas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

namespace {
pf::Object* rect(pf::Object* parent, const std::string& name, pf::Vec2 size, pf::Vec2 pos = {0, 0}) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return o;
}

// Gives null while the GUI atlas is not set. Callers have to live with that: image still makes its
// rectangle and clip leaves the frame out.
pf::Sprite* guiSprite(const char* part) {
    return cGameSettings::mSpriteAtlas_GUI ? cGameSettings::mSpriteAtlas_GUI->find(part) : nullptr;
}

// The pack's picture tinted, or without the pack a plain rectangle of the tint.
pf::Image* image(pf::Object* o, const char* part, pf::Color32 tint) {
    auto* img = o->addComponent<pf::Image>(guiSprite(part));
    img->setColor(tint);
    return img;
}

pf::Label* label(pf::Object* parent, const std::string& name, const std::string& text, pf::Vec2 size, pf::Vec2 pos,
                 float fontSize, pf::TextAlign align = pf::TextAlign::Center) {
    pf::Object* o = rect(parent, name, size, pos);
    auto* l = o->addComponent<pf::Label>(text);
    l->setFontSize(fontSize);
    l->setColor({240, 232, 210, 255});
    l->align = align;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}

// A pictured button whose first child is its label.
pf::Object* button(pf::Object* parent, const char* name, const char* part, const std::string& text, pf::Vec2 size,
                   pf::Vec2 pos) {
    // The picture is a component of the button itself, not a child, which keeps the label the
    // first child.
    pf::Object* b = rect(parent, name, size, pos);
    image(b, part, {255, 255, 255, 255});
    label(b, "text", text, size, {0, 0}, 26);
    return b;
}

pf::Object* frame(const char* name, pf::Vec2 size) {
    pf::Object* w = rect(nullptr, name, size);
    w->addComponent<pf::CanvasGroup>();
    // Added before any content, so that what the builders hang on the window later lies over it.
    image(rect(w, "backdrop", size), "gui_backdrop", {38, 44, 58, 255});
    return w;
}

// A prompt that fades in whenever it changes.
pf::Object* fadedText(pf::Object* parent, pf::Vec2 size, pf::Vec2 pos) {
    pf::Object* t = rect(parent, "textMain", size, pos);
    t->addComponent<pf::CanvasGroup>();
    auto* l = t->addComponent<pf::Label>("");
    l->setFontSize(34);
    l->setColor({240, 232, 210, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    l->wrap = true;
    t->addComponent<cGUIModule_CanvasGroupFader>();
    return t;
}

pf::AnimationClip clip(const char* name, std::initializer_list<const char*> frames, float rate, bool loop) {
    pf::AnimationClip c;
    c.name = name;
    for (const char* f : frames)
        if (pf::Sprite* s = guiSprite(f)) c.frames.push_back(s);
    c.frameRate = rate;
    c.loop = loop;
    // Counts the names asked for, not the sprites found, so the timing holds even when pictures
    // are missing. The five shake frames at 20 per second give 5 / 20 = 0.25 s, the single idle
    // frame at 2 per second gives 0.5 s. The rate must not be 0.
    c.length = static_cast<float>(frames.size()) / rate;
    // The icon hears the end of each clip, so a queued clip follows the shake.
    pf::AnimationEvent& finished = c.events.emplace_back();
    // Set a millisecond before the end so the event still falls inside the clip. duration() is
    // asked last, when frames, rate and length are filled in.
    finished.time = c.duration() - 0.001f;
    finished.functionName = "animation_FinishedAnimation";
    return c;
}
} // namespace

pf::Object* cInputTemplates::buildJoypadAssign() {
    constexpr pf::Vec2 size{1200, 600};
    pf::Object* w = frame("window_JoypadAssign", size);
    label(w, "title", "", {size.x - 80, 60}, {0, size.y * 0.5f - 50}, 36);
    struct Column {
        const char* name;
        const char* caption;
        float x;
        pf::Color32 tint;
    };
    // The side panels' colours tint the glows of the pads in them.
    const Column columns[] = {{"panelL", "Player 1", -380, {86, 140, 230, 255}},
                              {"panelM", "-", 0, {128, 128, 128, 255}},
                              {"panelR", "Player 2", 380, {230, 150, 64, 255}}};
    for (const Column& c : columns) {
        pf::Object* p = rect(w, c.name, {340, 400}, {c.x, -10});
        image(p, "joypadAssign_panel", c.tint);
        label(p, "caption", c.caption, {320, 50}, {0, 170}, 30);
    }
    // The four pads start stacked in the middle column, at y 90, 4, -82 and -168. A step of 86 for
    // a height of 72 leaves 14 between them. Names count from 0 but the number shown counts from
    // 1, so icon0 reads 1.
    for (int i = 0; i < 4; ++i) {
        pf::Object* icon = rect(w, "icon" + std::to_string(i), {120, 72}, {0, 90.0f - 86.0f * static_cast<float>(i)});
        icon->addComponent<pf::CanvasGroup>();
        image(icon, "joypadAssign_pad", {255, 255, 255, 255});
        pf::Object* glow = rect(icon, "glow", {132, 84});
        image(glow, "joypadAssign_glow", {128, 128, 128, 255});
        label(icon, "text", std::to_string(i + 1), {40, 40}, {0, 0}, 26);
        auto* anim = icon->addComponent<pf::Animator>();
        // The shake runs once and ends on the plain pad picture, so the icon does not come to rest
        // on a shake frame.
        anim->addState(clip(cGUIModule_JoypadAssignIcon::ANIM_CANNOT,
                            {"joypadAssign_padShakeL", "joypadAssign_padShakeR", "joypadAssign_padShakeL",
                             "joypadAssign_padShakeR", "joypadAssign_pad"},
                            20.0f, false));
        anim->addState(clip(cGUIModule_JoypadAssignIcon::ANIM_IDLE, {"joypadAssign_pad"}, 2.0f, true));
        icon->addComponent<cGUIModule_CanvasGroupFader>();
        icon->addComponent<cGUIModule_JoypadAssignIcon>();
    }
    button(w, "buttonClose", "gui_button_normal", "Back", {200, 56}, {-300, -size.y * 0.5f + 44});
    button(w, "buttonSubmit", "gui_button_normal", "Start", {200, 56}, {0, -size.y * 0.5f + 44});
    button(w, "buttonOK", "gui_button_normal", "OK", {200, 56}, {300, -size.y * 0.5f + 44});
    return w;
}

pf::Object* cInputTemplates::buildKeyboardRemap() {
    constexpr pf::Vec2 size{900, 460};
    pf::Object* w = frame("window_KeyboardRemap", size);
    fadedText(w, {size.x - 80, 260}, {0, 40});
    button(w, "buttonClose", "gui_button_normal", "Close", {220, 60}, {-200, -size.y * 0.5f + 56});
    button(w, "buttonDefault", "gui_button_normal", "Default", {220, 60}, {200, -size.y * 0.5f + 56});
    return w;
}

pf::Object* cInputTemplates::buildGamepadRemap() {
    constexpr pf::Vec2 size{1240, 760};
    pf::Object* w = frame("window_GamepadRemap", size);
    fadedText(w, {size.x - 80, 110}, {0, size.y * 0.5f - 80});
    // The controller drawn from labelled boxes, one per control, each over its highlight.
    pf::Object* pad = rect(w, "controller", {1000, 440}, {0, -10});
    // L2 and R2 reach y 244 on the controller, 24 above the body's top edge at 220. With the
    // controller at -10 their highlights end at 242 in the window, just under the prompt, whose
    // lower edge is 300 - 55 = 245.
    image(pad, "gamepadRemap_body", {70, 74, 90, 255});
    struct Control {
        const char* key;
        const char* caption;
        pf::Vec2 pos;
        pf::Vec2 size;
    };
    // The key becomes part of the object names (highlight_A, box_A), while the caption is just the
    // text shown. A stick takes two rows, one per axis.
    const Control controls[] = {
        {"A", "A", {330, -50}, {70, 50}},
        {"B", "B", {410, 10}, {70, 50}},
        {"X", "X", {250, 10}, {70, 50}},
        {"Y", "Y", {330, 70}, {70, 50}},
        {"Start", "Start", {90, 80}, {110, 44}},
        {"Select", "Select", {-90, 80}, {110, 44}},
        {"L1", "L1", {-330, 170}, {110, 44}},
        {"L2", "L2", {-330, 222}, {110, 44}},
        {"R1", "R1", {330, 170}, {110, 44}},
        {"R2", "R2", {330, 222}, {110, 44}},
        {"DPadU", "Up", {-330, 70}, {70, 50}},
        {"DPadD", "Down", {-330, -50}, {70, 50}},
        {"DPadL", "Left", {-410, 10}, {70, 50}},
        {"DPadR", "Right", {-250, 10}, {70, 50}},
        {"StickL_H", "LS <>", {-140, -120}, {130, 44}},
        {"StickL_V", "LS ^v", {-140, -172}, {130, 44}},
        {"StickR_H", "RS <>", {140, -120}, {130, 44}},
        {"StickR_V", "RS ^v", {140, -172}, {130, 44}},
    };
    for (const Control& c : controls) {
        // The highlight is made before its box and is 16 larger both ways, so it shows as a rim of
        // 8 around it: A has a 70 by 50 box on an 86 by 66 highlight.
        pf::Object* hl = rect(pad, std::string("highlight_") + c.key, {c.size.x + 16, c.size.y + 16}, c.pos);
        image(hl, "gamepadRemap_highlight", {250, 214, 80, 255});
        pf::Object* box = rect(pad, std::string("box_") + c.key, c.size, c.pos);
        image(box, "gamepadRemap_box", {34, 36, 46, 255});
        label(box, "text", c.caption, c.size, {0, 0}, 22);
    }
    button(w, "buttonClose", "gui_button_normal", "Close", {200, 56}, {-440, -size.y * 0.5f + 48});
    button(w, "buttonSkip", "gui_button_normal", "Skip", {200, 56}, {-200, -size.y * 0.5f + 48});
    // A parent of their own lets the two preset buttons be shown or hidden together. Their x is
    // relative to it: 300 - 110 = 190 and 300 + 110 = 410 in the window.
    pf::Object* presets = rect(w, "presets", {500, 60}, {300, -size.y * 0.5f + 48});
    button(presets, "buttonPS4", "gui_button_normal", "PS4", {200, 56}, {-110, 0});
    button(presets, "buttonXboxOne", "gui_button_normal", "Xbox One", {200, 56}, {110, 0});
    return w;
}

void cInputTemplates::registerAll() {
    // The builders are handed over as functions, not called, so no window is made at this point.
    pf::Templates::registerTemplate(TEMPLATE_JOYPADASSIGN, buildJoypadAssign);
    pf::Templates::registerTemplate(TEMPLATE_KEYBOARDREMAP, buildKeyboardRemap);
    pf::Templates::registerTemplate(TEMPLATE_GAMEPADREMAP, buildGamepadRemap);
}
