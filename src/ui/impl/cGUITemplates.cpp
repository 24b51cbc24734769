/*
 * Builds the GUI's fixed objects in code: the canvas root with its scaled layers, the common
 * window frame, the joypad cursor and the registered templates. buildWindowFrame() makes the
 * children and wrapFrame() later binds a window to them by the same child names, so the two have
 * to change together. Pictures go through guiImage(), which copes with a missing atlas or sprite.
 * registerAll() hands the builders to the template registry, from which other code instantiates
 * them by path.
 */
#include "ui/cGUITemplates.h"

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/input/cDragAndDropManager.h"

pf::Object* cGUITemplates::rectChild(pf::Object* parent, const std::string& name, pf::Vec2 size, pf::Vec2 at) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
}

// The pack's GUI part when the GUI atlas has it, else a plain tinted square.
pf::Image* cGUITemplates::guiImage(pf::Object* o, const char* part, pf::Color32 tint) {
    pf::Sprite* s = cGameSettings::mSpriteAtlas_GUI ? cGameSettings::mSpriteAtlas_GUI->find(part) : nullptr;
    // Without a sprite the image is a plain filled rectangle, which the software renderer fills
    // without scaling a texture.
    auto* img = o->addComponent<pf::Image>(s);
    // White leaves a sprite's own colours as they are; the tint is meant only for the plain
    // rectangle.
    img->setColor(s ? pf::Color32{255, 255, 255, 255} : tint);
    return img;
}

pf::Object* cGUITemplates::createGUIRoot() {
    pf::Object* root = pf::Object::create(GUIROOT_NAME);
    root->addComponent<pf::RectTransform>();
    auto* canvas = root->addComponent<pf::Canvas>();
    // Matching the height: one canvas unit is one GUI unit on every screen.
    canvas->referenceResolution = {static_cast<float>(cGameSettings::GUI_TARGETGUI_H) * 16.0f / 9.0f,
                                   static_cast<float>(cGameSettings::GUI_TARGETGUI_H)};
    canvas->matchWidthOrHeight = 1.0f;
    canvas->sortingOrder = 10;
    // The user scale, drag container and joypad cursor are siblings under the sub-scale node. The
    // scale cGUI_UserScale puts on its own object therefore reaches the windows below it, but not
    // the drag container or the cursor.
    pf::Object* sub = rectChild(root, SUBSCALE_NAME, {0, 0});
    pf::Object* user = rectChild(sub, USERSCALE_NAME, {0, 0});
    rectChild(sub, DRAGCONTAINER_NAME, {0, 0});
    rectChild(sub, JOYPADCURSOR_NAME, {0, 0});
    // The children exist before the components that look them up are made.
    root->addComponent<cGUIManager>();
    user->addComponent<cGUI_UserScale>();
    return root;
}

pf::Object* cGUITemplates::windowParent() {
    // Null until createGUIRoot() has added the user scale component, and again after that
    // component is destroyed.
    return cGUI_UserScale::mInstance ? cGUI_UserScale::mInstance->object() : nullptr;
}

pf::Object* cGUITemplates::buildWindowFrame(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn) {
    pf::Object* w = pf::Object::create(nameIn, parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta(sizeIn);
    w->addComponent<pf::CanvasGroup>();
    pf::Object* backdrop = rectChild(w, CHILD_BACKDROP, sizeIn);
    // Opaque: the software renderer draws unblended pictures far faster.
    guiImage(backdrop, "gui_backdrop", {38, 44, 58, 255});
    pf::Object* bar = rectChild(w, "imgNamebar", {sizeIn.x - 40.0f, 56.0f});
    // Offsets count from the window's centre. For a 560 by 640 window the bar is 520 wide and sits
    // at y = 320 - 36 = 284, which leaves 8 units above its upper edge.
    bar->getComponent<pf::RectTransform>()->setAnchoredPosition({0, sizeIn.y * 0.5f - 36.0f});
    guiImage(bar, "gui_titleBar", {92, 74, 48, 255});
    // The title is 120 narrower than the window so that it ends where the close button begins: at
    // width 560 it reaches x = 220, and the button, centred at 244 and 48 wide, starts at 220. The
    // text stays empty until wrapFrame() fills it.
    pf::Object* title = rectChild(bar, "text", {sizeIn.x - 120.0f, 48.0f});
    auto* label = title->addComponent<pf::Label>("");
    label->setFontSize(32);
    label->setColor({240, 228, 200, 255});
    pf::Object* close = rectChild(w, CHILD_CLOSE, {48.0f, 48.0f});
    close->getComponent<pf::RectTransform>()->setAnchoredPosition({sizeIn.x * 0.5f - 36.0f, sizeIn.y * 0.5f - 36.0f});
    guiImage(close, "gui_buttonClose", {178, 60, 52, 255});
    return w;
}

cGUIButton* cGUITemplates::wrapFrame(cWindow* windowIn, const std::string& titleIn) {
    pf::Object* o = windowIn ? windowIn->object() : nullptr;
    // Null comes back early only for a window without an object. A missing child is merely logged,
    // and the rest of the frame is still bound.
    if (!o) return nullptr;
    const std::string missing = findMissingFrameChild(o);
    if (!missing.empty()) cUtil::log(cTextCol::red("ERROR - window " + o->name() + " has no child " + missing));
    windowIn->backdrop_Create(o->findChild(CHILD_BACKDROP), nullptr);
    if (pf::Object* title = o->findChild(CHILD_TITLE))
        if (auto* label = title->getComponent<pf::Label>()) label->setText(titleIn);
    return windowIn->button_CreateFromUIImageTransform(o->findChild(CHILD_CLOSE), nullptr, -1, cWindow::AUDIOTYPE_BACK);
}

void cGUITemplates::registerAll() {
    // This has to run before a second seat may need its windows, because
    // staticContainer_GetForPlayer() falls back on the template registered here.
    cPlayerWindowCollection::registerTemplate();
    pf::Templates::registerTemplate(TEMPLATE_JOYPADCURSOR, [] { return buildJoypadCursor(); });
    pf::Templates::registerTemplate(cDragAndDropManager::TEMPLATE_PATH, [] { return cDragAndDropManager::buildTemplate(); });
    pf::Templates::registerTemplate(TEMPLATE_WINDOWFRAME, [] {
        return buildWindowFrame(nullptr, "window_Frame", {560.0f, 640.0f});
    });
}

std::string cGUITemplates::findMissingFrameChild(const pf::Object* windowIn) {
    // Reports the first gap in the order backdrop, title, close. A null window counts as lacking
    // the backdrop, and an empty string means the frame is complete.
    for (const char* child : {CHILD_BACKDROP, CHILD_TITLE, CHILD_CLOSE})
        if (!windowIn || !windowIn->findChild(child)) return child;
    return {};
}

pf::Object* cGUITemplates::buildJoypadCursor() {
    pf::Object* o = pf::Object::create("_AB_joypadCursor");
    o->addComponent<pf::RectTransform>()->setSizeDelta({36.0f, 36.0f});
    o->addComponent<pf::CanvasGroup>();
    o->addComponent<cGUIModule_CanvasGroupFader>();
    // The pointer's tip sits on the object's position, so the image hangs below and to the right.
    pf::Object* pointer = rectChild(o, "image", {32.0f, 32.0f});
    // The 32 unit image centred at (12, -12) covers x from -4 to 28 and y from 4 down to -28, so
    // the object's position lies 4 units inside the picture's upper left corner.
    pointer->getComponent<pf::RectTransform>()->setAnchoredPosition({12.0f, -12.0f});
    guiImage(pointer, "joypadCursor", pf::Color32{255, 214, 64, 235});
    return o;
}
