// The selection window's layout, built in code: the frame with a second title bar below, the menu panel on
// the left, the card picker (grid, page controls, info panel) and in its place the deck picker, and the two
// accept buttons.
#include <string>

#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

namespace {
// Builds the card selection window as a tree of named UI objects. createInScene finds the parent,
// has buildTemplate make the tree and adds the window component last. Of the helpers, text puts a
// styled label on an object, button makes an image with a label child, and faded adds a canvas
// group with its fader. Positions are fixed numbers measured from the parent's centre, y upwards.
// Rows of like objects carry their index in the name, so names and creation order matter as much
// as places.
constexpr pf::Vec2 WINDOW_SIZE{1240, 820};
constexpr pf::Vec2 GRID_CARD{78, 104};
// Cards of 78 by 104 in steps of 88 by 112 stand 10 apart across and 8 down.
constexpr pf::Vec2 GRID_STEP{88, 112};
// Measured from the picker's centre, as is INFO_X; PICKER_X and MENU_X are measured from the
// window's. The info panel therefore stands at window x 100 + 300 = 400.
constexpr pf::Vec2 GRID_CENTRE{-170, 40};
constexpr float INFO_X = 300;
constexpr float PICKER_X = 100;
constexpr float MENU_X = -500;
constexpr pf::Vec2 MENU_BUTTON{200, 56};
constexpr pf::Color32 BUTTON_COLOUR{92, 74, 48, 255};
constexpr pf::Color32 TEXT_COLOUR{240, 228, 200, 255};
constexpr pf::Color32 PANEL_COLOUR{52, 42, 34, 255};

pf::Label* text(pf::Object* o, float sizeIn, pf::TextAlign alignIn = pf::TextAlign::Center) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(sizeIn);
    l->setColor(TEXT_COLOUR);
    l->align = alignIn;
    l->verticalAlign = pf::TextVAlign::Middle;
    l->setMarkupSizeUnit(cGUITemplates::TEXT_MARKUP_SIZE_UNIT);
    return l;
}

// A plain button with its label as child 0; the label is the layout's own where the window writes none.
pf::Object* button(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn,
                   const char* labelIn = "") {
    pf::Object* b = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    cGUITemplates::guiImage(b, "gui_button_normal", BUTTON_COLOUR);
    // The first child made on the button, which is what keeps it child 0; anything added to a
    // button has to come after it.
    text(cGUITemplates::rectChild(b, "text", {sizeIn.x - 12, sizeIn.y - 8}), 24)->setText(labelIn);
    return b;
}

// Hands back the object it was given, so a call can wrap the one that builds it. The group covers
// the whole subtree.
pf::Object* faded(pf::Object* o) {
    o->addComponent<pf::CanvasGroup>();
    o->addComponent<cGUIModule_CanvasGroupFader>();
    return o;
}
} // namespace

pf::Object* cWindow_CardSelection::buildTemplate(pf::Object* parentIn) {
    pf::Object* w = buildFrameLayout(parentIn, "Window_CardSelection", WINDOW_SIZE);
    const float halfH = WINDOW_SIZE.y * 0.5f;
    pf::Object* bottom = cGUITemplates::rectChild(w, "imgNamebarBottom", {WINDOW_SIZE.x - 40, 56}, {0, -halfH + 36});
    cGUITemplates::guiImage(bottom, "gui_titleBar", BUTTON_COLOUR);
    text(cGUITemplates::rectChild(bottom, "text", {WINDOW_SIZE.x - 120, 48}), 32);

    // The close button sits under the menu buttons and carries a label.
    if (pf::Object* close = w->findChild(cGUITemplates::CHILD_CLOSE)) {
        // The frame's own button is reshaped, not replaced. At y -60 and 56 tall its top edge is
        // at -32, while a menu button at y 20 ends at -8.
        auto* rt = close->getComponent<pf::RectTransform>();
        rt->setSizeDelta(MENU_BUTTON);
        rt->setAnchoredPosition({MENU_X, -60});
        // A plain button: the close cross would sit under the label.
        if (auto* img = close->getComponent<pf::Image>()) pf::Object::destroyComponent(img);
        cGUITemplates::guiImage(close, "gui_button_normal", {150, 64, 56, 255});
        text(cGUITemplates::rectChild(close, "text", {MENU_BUTTON.x - 12, MENU_BUTTON.y - 8}), 24);
    }
    // Placed at the window's centre, so its children use window coordinates and MENU_X means the
    // same for them as for the close button.
    pf::Object* menu = cGUITemplates::rectChild(w, CHILD_MENUPANEL, {220, 640}, {0, 0});
    cGUITemplates::guiImage(cGUITemplates::rectChild(menu, "imgPanel", {236, 640}, {MENU_X, -30}), PANEL_MENU,
                            PANEL_COLOUR);
    // Steps of 70 leave 14 between buttons 56 tall: place 0 is at y 230, place 1 at 160.
    for (int i = 0; i < LAYOUT_MENU_PLACES; i++)
        button(menu, "button" + std::to_string(i), MENU_BUTTON, {MENU_X, 230.0f - 70.0f * i});
    text(cGUITemplates::rectChild(menu, "textStats", {220, 240}, {MENU_X, -230}), 20, pf::TextAlign::Left)->wrap = true;

    pf::Object* picker = faded(cGUITemplates::rectChild(w, CHILD_CARDPICKER, {1000, 660}, {PICKER_X, 0}));
    // The grid's panel lies behind it with a margin, so its rim never shows between the cards.
    cGUITemplates::guiImage(
        cGUITemplates::rectChild(picker, "imgGridPanel",
                                 {GRID_STEP.x * LAYOUT_GRID_COLUMNS + 24, GRID_STEP.y * LAYOUT_GRID_ROWS + 24},
                                 GRID_CENTRE),
        PANEL_GRID, PANEL_COLOUR);
    // A group of its own inside the picker's lets the cards fade while the grid panel, page
    // controls and info panel stay; the panel is a sibling for that reason.
    pf::Object* grid = faded(cGUITemplates::rectChild(
        picker, "cardContainer", {GRID_STEP.x * LAYOUT_GRID_COLUMNS, GRID_STEP.y * LAYOUT_GRID_ROWS}, GRID_CENTRE));
    for (int y = 0; y < LAYOUT_GRID_ROWS; y++)
        for (int x = 0; x < LAYOUT_GRID_COLUMNS; x++) {
            // Centres the grid on its container and turns y round, so card0 is top left and
            // indices run along each row. With five columns x would run -176, -88, 0, 88, 176.
            const pf::Vec2 at{(x - (LAYOUT_GRID_COLUMNS - 1) * 0.5f) * GRID_STEP.x,
                              ((LAYOUT_GRID_ROWS - 1) * 0.5f - y) * GRID_STEP.y};
            cCard_GameObject::buildViewTemplate(grid, "card" + std::to_string(x + y * LAYOUT_GRID_COLUMNS), GRID_CARD,
                                                at);
        }
    pf::Object* pages = cGUITemplates::rectChild(picker, "pageSystem", {400, 60}, {GRID_CENTRE.x, -280});
    buildPageControls(pages, {0, 0}, 150);

    pf::Object* info = cGUITemplates::rectChild(picker, "cardInfo", {320, 600}, {INFO_X, 0});
    cGUITemplates::guiImage(info, PANEL_INFO, PANEL_COLOUR);
    cCard_GameObject::buildViewTemplate(info, "card", {180, 240}, {0, 150});
    // The sign of the offset also picks the arrow picture. At 130 a button 48 wide starts 16
    // beyond the card's edge and ends 6 inside the panel's.
    for (const auto& [name, dx] : {std::pair{"buttonRarityPrev", -130.0f}, std::pair{"buttonRarityNext", 130.0f}}) {
        pf::Object* b = cGUITemplates::rectChild(info, name, {48, 48}, {dx, 150});
        cGUITemplates::guiImage(b, dx < 0 ? "gui_pagePrev" : "gui_pageNext", BUTTON_COLOUR);
    }
    // The column below the card, whose bottom edge is at y 30, is tightly packed: name to -18,
    // rarity to -50, stats to -185, button from -195. A taller label needs those below it moved.
    text(cGUITemplates::rectChild(info, "textName", {320, 36}, {0, 0}), 26);
    text(cGUITemplates::rectChild(info, "textRarity", {320, 30}, {0, -35}), 22);
    text(cGUITemplates::rectChild(info, "textStats", {320, 130}, {0, -120}), 19)->wrap = true;
    button(info, "buttonUseCard", {180, 50}, {0, -220}, "使用");

    // Same size and place as the card picker, since one stands in for the other.
    pf::Object* decks = faded(cGUITemplates::rectChild(w, CHILD_DECKPICKER, {1000, 660}, {PICKER_X, 0}));
    for (int j = 0; j < PRESETS; j++) {
        // Presets 190 tall in steps of 210 leave 20 between them: 200, then -10, then -220.
        const float y = 200.0f - 210.0f * j;
        pf::Object* preset = cGUITemplates::rectChild(decks, "buttonPreset" + std::to_string(j), {720, 190}, {-90, y});
        cGUITemplates::guiImage(preset, PANEL_PRESET, {72, 64, 96, 255});
        // The preset's nine views are its first nine children; the empty hint follows them.
        for (int k = 0; k < PRESET_CARDS; k++)
            cCard_GameObject::buildViewTemplate(preset, "card" + std::to_string(k), {70, 96},
                                                {(k - (PRESET_CARDS - 1) * 0.5f) * 78.0f, 0});
        text(cGUITemplates::rectChild(preset, "textEmpty", {700, 60}), 26);
        // A child of the deck picker, not of the preset, so it adds nothing to the preset's child
        // order; it shares the preset's y to stay level with it.
        button(decks, "buttonClear" + std::to_string(j), {120, 48}, {360, y}, "清空");
    }

    // The accept buttons flash as they appear.
    faded(button(w, CHILD_ACCEPT_P1, {220, 56}, {PICKER_X + INFO_X, -290}, "确认卡组"));
    // Both accept buttons hang off the window, so fading a picker leaves them alone; PICKER_X is
    // added to bring them into line with the info panel.
    faded(button(w, CHILD_ACCEPT_P2, {220, 44}, {PICKER_X + INFO_X, 320}, "确认卡组"));
    return w;
}

cWindow_CardSelection* cWindow_CardSelection::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    // The component goes on once the whole tree stands, so any child it looks up on being added
    // already exists.
    return buildTemplate(parent)->addComponent<cWindow_CardSelection>();
}
