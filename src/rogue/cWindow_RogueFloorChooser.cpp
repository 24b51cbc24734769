/*
 * Shows a grid of floor buttons and hands the chosen floor to cRogueManager. buildTemplate lays
 * out the objects and createInScene puts the window on them; onCreate registers it as the shared
 * instance and hides it until open_LinkedToPlayer activates it. Each activation runs sync, which
 * labels the buttons and decides which can be clicked. A button's position in mButton is the key
 * for everything else: its floor number, its grid cell and its joypad link id all come from that
 * index.
 */
#include "rogue/cWindow_RogueFloorChooser.h"

#include <algorithm>
#include <string>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rogue/cRogueManager.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"

namespace {
constexpr pf::Vec2 BUTTON_SIZE{96, 64};
constexpr float BUTTON_GAP = 16;

pf::Label* label(pf::Object* o, float size) {
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(size);
    l->setColor({40, 32, 48, 255});
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}
} // namespace

cWindow_RogueFloorChooser::cWindow_RogueFloorChooser() : cWindow_CharacterFrame(0.5f, 0.5f) {
    mWindowType = WINDOWTYPE_CRITICAL;
    mFrame_NotifiesWindowSet = false;
    mCanBeClickedWhenPlayerIsDead = true;
    mSpecificClassInstance = this;
}

cWindow_RogueFloorChooser::~cWindow_RogueFloorChooser() {
    // The check matters when a newer window has registered itself before this one dies: its
    // pointer must survive.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_RogueFloorChooser::buildTemplate(pf::Object* parentIn) {
    // Five buttons of 96 with four gaps of 16 make a row 544 wide; four rows of 64 with three gaps
    // make the grid 304 high.
    const float rowW = LAYOUT_COLUMNS * BUTTON_SIZE.x + (LAYOUT_COLUMNS - 1) * BUTTON_GAP;
    const float gridH = LAYOUT_ROWS * BUTTON_SIZE.y + (LAYOUT_ROWS - 1) * BUTTON_GAP;
    pf::Object* w = buildFrameLayout(parentIn, "Window_RogueFloorChooser", {rowW + 80, gridH + 150});
    for (int y = 0; y < LAYOUT_ROWS; ++y) {
        // Rows run downward from the centre, shifted 30 down below the title: row 0 sits at 152 -
        // 32 - 30 = 90, row 3 at -150.
        const float rowY = gridH / 2 - BUTTON_SIZE.y / 2 - y * (BUTTON_SIZE.y + BUTTON_GAP) - 30;
        pf::Object* row = cGUITemplates::rectChild(w, CHILD_ROW + std::to_string(y), {rowW, BUTTON_SIZE.y}, {0, rowY});
        for (int x = 0; x < LAYOUT_COLUMNS; ++x) {
            const float bx = -rowW / 2 + BUTTON_SIZE.x / 2 + x * (BUTTON_SIZE.x + BUTTON_GAP);
            pf::Object* b = cGUITemplates::rectChild(row, "button" + std::to_string(x), BUTTON_SIZE, {bx, 0});
            b->addComponent<pf::Image>()->setColor({72, 64, 96, 255});
            label(cGUITemplates::rectChild(b, "text", {BUTTON_SIZE.x - 8, BUTTON_SIZE.y - 8}, {0, 0}), 30);
        }
    }
    if (pf::Object* t = w->findChild(cGUITemplates::CHILD_TITLE))
        if (auto* l = t->getComponent<pf::Label>()) l->setText("Floor");
    return w;
}

cWindow_RogueFloorChooser* cWindow_RogueFloorChooser::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildTemplate(parent)->addComponent<cWindow_RogueFloorChooser>();
}

bool cWindow_RogueFloorChooser::open_LinkedToPlayer(cPlayer* playerIn) {
    cWindow_RogueFloorChooser* w = mSpecificClassInstance;
    if (!w) {
        cUtil::log("Floor chooser: the scene has none, the hub portal stays shut");
        return false;
    }
    // The player is linked before the window is activated, so whatever activation runs already
    // finds it.
    w->mLinkedPlayer = playerIn;
    w->setActive(true, true);
    return true;
}

void cWindow_RogueFloorChooser::onCreate() {
    mSpecificClassInstance = this;
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    object()->setActive(false);
}

void cWindow_RogueFloorChooser::frame_BuildContent() {
    pf::Object* o = object();
    // Both lists are emptied first, so a second build doesn't leave old pointers or double the
    // buttons.
    mButtonContainers.clear();
    mButton.clear();
    // Rows are looked up by name from 0 upward and the search ends at the first missing number, so
    // the names must have no gap.
    for (int y = 0;; ++y) {
        pf::Object* row = o->findChild(CHILD_ROW + std::to_string(y));
        if (!row) break;
        mButtonContainers.push_back(row);
    }
    if (mButtonContainers.empty()) {
        cUtil::log(cTextCol::red("ERROR - window " + o->name() + " has no floor rows"));
        return;
    }
    // At least 1, because frame_SetupJoypad divides by this width even if the last row has no
    // children.
    mTotalButtonsInW = std::max(1, static_cast<int>(mButtonContainers.back()->children().size()));
    // The flat list matches the grid only when the rows are equally long: with 5 per row, index 7
    // is column 2 of row 1.
    for (pf::Object* row : mButtonContainers)
        for (pf::Object* child : row->children())
            mButton.push_back(button_CreateFromUIImageTransform(child, nullptr, 0, AUDIOTYPE_NORMALCLICK));
}

cGUIButton* cWindow_RogueFloorChooser::getButton(int x, int y) const {
    // Column 5 of a row of 5 must be refused here, or it would reach the first button of the next
    // row. A row too far down needs no test of its own, as its index falls past the end of the
    // list.
    if (x < 0 || y < 0 || x >= mTotalButtonsInW) return nullptr;
    const size_t i = static_cast<size_t>(x + y * mTotalButtonsInW);
    return i < mButton.size() ? mButton[i] : nullptr;
}

bool cWindow_RogueFloorChooser::getFloorButtonAvailable(int buttonIndexIn) {
    // Button 2 stands for floor 15: a highest floor of 14 keeps it shut, 15 opens it.
    return cGameSettings::CHEAT_IMMORTAL ||
           cRogueManager::mHighestFloorFound >= getFloorIndexFromButtonIndex(buttonIndexIn);
}

cGUIButton* cWindow_RogueFloorChooser::frame_LinkButton(int idIn) {
    return idIn >= 0 && static_cast<size_t>(idIn) < mButton.size() ? mButton[static_cast<size_t>(idIn)] : nullptr;
}

void cWindow_RogueFloorChooser::frame_SetupJoypad() {
    const int total = static_cast<int>(mButton.size());
    if (total == 0) return;
    const int w = mTotalButtonsInW;
    // Rounded up, so a partly filled last row still counts: 18 buttons in rows of 5 give 4 rows.
    const int rows = (total + w - 1) / w;
    const auto at = [w](int x, int y) { return x + y * w; };
    std::vector<Link> links;
    for (int i = 0; i < total; ++i) {
        const int x = i % w, y = i / w;
        Link l{i, {}, {}, {}, {}};
        // Left and right wrap within the row, while up from the top row and down from the bottom
        // row lead to the close button.
        l.left = {at(x == 0 ? w - 1 : x - 1, y)};
        l.right = {at(x == w - 1 ? 0 : x + 1, y)};
        l.up = {y == 0 ? LINK_CLOSE : at(x, y - 1)};
        l.down = {y == rows - 1 ? LINK_CLOSE : at(x, y + 1)};
        links.push_back(l);
    }
    const int bottom = rows - 1;
    // The way back from the close button into the grid: with 20 buttons in rows of 5 the targets
    // are 15, 0 and 16. A single column has no second button, so the last target falls back to
    // column 0.
    links.push_back(Link{LINK_CLOSE, {at(0, bottom)}, {at(0, 0)}, {}, {at(w > 1 ? 1 : 0, bottom)}});
    joypad_ApplyLinks(links);
}

void cWindow_RogueFloorChooser::onActivated() {
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    if (mCanvasGroupFader) mCanvasGroupFader->requestFade();
}

void cWindow_RogueFloorChooser::sync() {
    if (!mIsActive) return;
    frame_TellDetailPanels();
    fullyInit();
    mHighestButtonIndexFound = 0;
    for (size_t i = 0; i < mButton.size(); ++i) {
        cGUIButton* b = mButton[i];
        if (!b) continue;
        const int index = static_cast<int>(i);
        b->setText(std::to_string(getFloorIndexFromButtonIndex(index)));
        // The first button skips the test, so a party that has reached no floor yet can still
        // enter at floor 5.
        const bool available = index == 0 || getFloorButtonAvailable(index);
        if (available) {
            b->setClickEnabled(true, cColor(cColor::mOrmetColor_GUI_White), false);
            // The loop climbs, so the last open button stays recorded: a highest floor of 17 opens
            // 5, 10 and 15 and leaves index 2.
            mHighestButtonIndexFound = index;
        } else {
            b->setClickEnabled(false, cColor(cColor::mColor_ButtonGreyedOut), false);
        }
    }
}

cGUIButton* cWindow_RogueFloorChooser::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    // The joypad starts on the deepest open floor; without any buttons it starts on the close
    // button.
    return static_cast<size_t>(mHighestButtonIndexFound) < mButton.size()
               ? mButton[static_cast<size_t>(mHighestButtonIndexFound)]
               : mButton_Close;
}

bool cWindow_RogueFloorChooser::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    for (size_t i = 0; i < mButton.size(); ++i) {
        if (mButton[i] != bIn) continue;
        // The index is turned back into its floor, button 3 into 20, and the choice is made before
        // the window closes. A click on another button falls through to false.
        cRogueManager::portal_ProcessChoose(getFloorIndexFromButtonIndex(static_cast<int>(i)));
        setActive(false, true);
        return true;
    }
    return false;
}
