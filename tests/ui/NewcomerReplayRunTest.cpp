// A newcomer's first minutes replayed in one run of the real game, headless, through the keys and the mouse alone:
// press start, the creation panel, the cellar's chest, the ladder up, the road into Ashwick, Flein's opening and
// Ghenril's send-off, Foddy's stall and a purchase, every page of the player menu and each window its rows open,
// the full map, and a dish cooked at the market's fire from what was bought. At each stop a screenshot is kept for a
// person to look at and probed as a player would judge it: no block of bare white over a hundredth of the screen,
// no two windows on top of each other, no orange wash, and the window the stop is about drawn where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Rewards.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_PlayerMenu.h"
#include "menus/cWindow_QuestLog.h"
#include "menus/cWindow_Skills.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Atlas.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "platform/Texture32.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/Autopilot.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ScreenProbe.h"
#include "support/StopWalk.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapManager.h"

namespace {

using testsupport::Autopilot;
using testsupport::RoadStep;
using PM = cWindow_PlayerMenu;

// The player can be missing, for instance while the menus are still up, so this pointer may be
// null and the helpers below test it before they go further.
cPlayer* seat() {
    return cPlayer::getMainPlayer();
}
// Null as long as there is no main player. The acts further down use the result without a test
// where they can count on a game in progress, because Replay::feed holds them back until then.
cPlayerWindowCollection* windows() {
    return seat() ? seat()->mPlayerWindow : nullptr;
}
cEntity* hero() {
    return Autopilot::hero();
}
// Takes null, so a shared window's instance pointer can be passed as it stands. The window's own
// flag is not enough: its object must also be active along with its parents, or nothing of it is
// on the screen.
bool open(const cWindow* w) {
    return w && w->mIsActive && w->object() && w->object()->activeInHierarchy();
}
// A missing hero, inventory or item reads as 0, the same as an empty bag. The buying and cooking
// acts compare two of these counts, one from before and one from after.
int64_t held(const cItemData* d) {
    const cEntity* e = hero();
    return e && e->mInventory && d ? e->mInventory->getQuantity(d) : 0;
}

// ---- What a stop's picture is judged by ----

// A pixel of an orange wash: strong red, green well under it, blue well under that.
bool orangeish(pf::Color32 c) {
    // For example (200, 120, 60) counts: 200 is at least 150 and 160, and 120 is at least 90. A
    // yellow such as (255, 230, 100) does not, since 255 is under 230 + 40.
    return c.r >= 150 && c.r >= c.g + 40 && c.g >= c.b + 30;
}

// The windows a player sees open now (the seat's and the shared ones), without the HUD that is always there.
std::vector<std::pair<std::string, const cWindow*>> openWindows() {
    // Each entry pairs the object's name, for the fault texts, with a borrowed pointer. An empty
    // result is what several acts wait for before they go on, so whatever stays open during plain
    // play has to be left out here.
    std::vector<std::pair<std::string, const cWindow*>> out;
    cPlayerWindowCollection* set = windows();
    if (set)
        for (const cWindow* w : set->mWindowArray_All) {
            // These four are skipped by pointer. If one were let through, the waits for an empty
            // list would run past their budget and the pairs in look() would be measured against
            // the HUD.
            if (!open(w) || w == set->mWindow_Hotbar || w == set->mWindow_PlayerStats ||
                w == set->mWindow_SmartBoxMain || w == set->mWindow_Interaction)
                continue;
            out.emplace_back(w->object()->name(), w);
        }
    // The instances are read afresh at each call, and one that is null is passed over by open().
    const cWindow* shared[] = {cWindow_Dialogue::mSpecificClassInstance, cWindow_Message::mSpecificClassInstance,
                               cWindow_Rewards::mSpecificClassInstance, cWindow_CardSelection::mSpecificClassInstance,
                               cWindow_Fullmap::mSpecificClassInstance};
    // A shared window may also stand in the seat's own array. Listed twice, it would be paired
    // with itself in look() and reported as overlapping over its whole area.
    for (const cWindow* w : shared)
        if (open(w) && std::none_of(out.begin(), out.end(), [w](const auto& o) { return o.second == w; }))
            out.emplace_back(w->object()->name(), w);
    return out;
}

// One stop's picture with what was wrong in it (nothing when the stop looks right).
struct Look {
    // The full path as runShotPath gives it. The check at the end of the test rebuilds the paths
    // the same way and looks for them among these.
    std::string file;
    std::vector<std::string> faults;
};

// The screenshot of this moment, probed. `expected` is the window the stop is about; `bare` the same view a moment
// before it opened, when there is one: the window's place must look different from it for most of its pixels.
Look look(const std::string& nameIn, const pf::Object* expectedIn,
          const std::shared_ptr<pf::Texture32>& bareIn = nullptr) {
    // The picture of an earlier run is deleted before the new one is saved, so a save that fails
    // shows up as "no picture" instead of the old file being judged again.
    Look l{testsupport::runShotPath(nameIn), {}};
    std::filesystem::remove(l.file);
    pf::Renderer::saveScreenshot(l.file);
    const auto shot = testsupport::loadShot(l.file);
    // The probes below all read pixels, so without a picture this one fault is the whole result.
    if (!shot) {
        l.faults.push_back("no picture");
        return l;
    }
    const int white = testsupport::pureWhiteBlockArea(*shot);
    if (white > testsupport::onePercentOf(*shot))
        l.faults.push_back(fmt::format("{} pixels of white blocks (over {})", white, testsupport::onePercentOf(*shot)));
    // One pixel in sixteen is sampled, each fourth in both directions, which is enough for a wash
    // that covers a large part of the screen.
    int orange = 0;
    for (int y = 0; y < shot->height(); y += 4)
        for (int x = 0; x < shot->width(); x += 4)
            orange += orangeish(shot->getPixel(x, y));
    // A picture of 1280 by 720 gives 180 * 320 = 57600 samples. The fault begins at 19201 orange
    // ones, just over a third, so wooden frames or a fire alone do not set it off.
    const int sampled = (shot->height() / 4) * (shot->width() / 4);
    if (orange * 3 > sampled) l.faults.push_back(fmt::format("an orange wash over {} of {} samples", orange, sampled));
    // A box that asks (a message, a purchase's confirmation) stands over what asked it, the rest of the screen
    // dimmed or waiting: those are left out of the pairs.
    auto shown = openWindows();
    // Null when there is no player; the confirmation box is then not looked for, while the message
    // box is still left out.
    const cPlayerWindowCollection* set = windows();
    std::erase_if(shown, [set](const auto& o) {
        return o.second == cWindow_Message::mSpecificClassInstance || (set && o.second == set->mWindow_ShopConfirm);
    });
    // Starting j after i takes each pair once and keeps a window from being compared with itself.
    for (size_t i = 0; i < shown.size(); i++)
        for (size_t j = i + 1; j < shown.size(); j++) {
            // The areas compared are what is drawn of each window. Any positive overlap is a
            // fault, while windows that merely touch along an edge have an area of 0 and pass.
            const float area = testsupport::overlapArea(testsupport::drawnBounds(shown[i].second->object()),
                                                        testsupport::drawnBounds(shown[j].second->object()));
            if (area > 0)
                l.faults.push_back(
                    fmt::format("{} and {} overlap by {:.0f} pixels", shown[i].first, shown[j].first, area));
        }
    // A stop about no window in particular passes null, as the picture at the top of the ladder
    // does, and is judged by the probes of the whole screen alone.
    if (expectedIn) {
        const pf::Rectf r = testsupport::drawnBounds(expectedIn);
        // A window that is active but covers less than a hundredth of the picture counts as
        // absent. The probes after this would say little about so small a place, so the look ends
        // here.
        if (!expectedIn->activeInHierarchy() || r.w * r.h < testsupport::onePercentOf(*shot)) {
            l.faults.push_back(fmt::format("{} is not on the screen", expectedIn->name()));
            return l;
        }
        // Within the window itself a hundredth of its own place: a few bare buttons side by side are a fault there
        // while they are still under a hundredth of the screen.
        const int whiteInside = testsupport::pureWhiteBlockArea(*shot, r);
        // Multiplying avoids a division: a window of 400 by 300 covers 120000 pixels, so more than
        // 1200 white ones inside it are a fault.
        if (whiteInside * 100 > static_cast<int>(r.w * r.h))
            l.faults.push_back(fmt::format("{} pixels of white blocks in {}", whiteInside, expectedIn->name()));
        // Without an earlier view, or with one of another size, this comparison is left out and
        // adds no fault, since pixels at the same place could not be matched.
        if (bareIn && bareIn->width() == shot->width() && bareIn->height() == shot->height()) {
            int differ = 0, total = 0;
            // The place is cut to the picture's edges, because a window may reach past them and
            // the loops must not read pixels outside.
            const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
            const int x1 = std::min(shot->width(), int(r.x + r.w)), y1 = std::min(shot->height(), int(r.y + r.h));
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2) {
                    // Every second pixel in both directions is compared, a quarter of the place. A
                    // window of 200 by 100 gives 5000 samples.
                    total++;
                    differ += !(testsupport::shotPixel(*shot, x, y) == testsupport::shotPixel(*bareIn, x, y));
                }
            // At least half must differ, so with 5000 samples 2500 pass and 2499 fail. A window
            // that opened without drawing its background would leave most of the earlier view
            // unchanged and be caught here.
            if (differ * 2 < total)
                l.faults.push_back(
                    fmt::format("{} draws over only {} of {} pixels of its place", expectedIn->name(), differ, total));
        }
    }
    return l;
}

// ---- The player's hands ----

// Taps and clicks from the frame's input feed: a tap holds its key three frames, a click moves the pointer onto the
// button, presses the next frame and lets go the frame after.
struct Hands {
    // The frame in which each tapped key is to be let go, by key.
    std::map<int, int64_t> until;
    // The phase is 0 when no click is under way, then 1 to move the pointer, 2 to press and 3 to
    // let go. Only one click runs at a time.
    int clickPhase = 0, clickButton = 0;
    pf::Vec2 clickAt{};

    // The key goes down at once and frame() lifts it: tapped in frame 100, it is let go in frame
    // 103. A second tap of a key still held just moves that frame back.
    void tap(int keyIn, int64_t frameIn) {
        until[keyIn] = frameIn + 3;
        pf::Input::setKeyState(keyIn, true);
    }
    // Nothing happens for a null or inactive button or while another click is under way. The acts
    // mostly ignore the result, because they ask again every few frames until they see the effect.
    bool click(const cGUIButton* bIn, int buttonIn = 0) {
        if (!bIn || !bIn->isActive() || clickPhase != 0) return false;
        // The middle of the button is taken now and kept for all three phases. A button still
        // sliding would have moved away by the press, which is why acts wait with steady() before
        // they click in a new window.
        const pf::Rectf r = bIn->isInBounds_Sub_GetRect();
        clickAt = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        clickButton = buttonIn;
        clickPhase = 1;
        return true;
    }
    void frame(int64_t frameIn) {
        // Erasing returns the next entry, so the iterator is advanced only when the entry stays.
        for (auto it = until.begin(); it != until.end();) {
            if (frameIn >= it->second) {
                pf::Input::setKeyState(it->first, false);
                it = until.erase(it);
            } else {
                ++it;
            }
        }
        if (clickPhase == 0) return;
        // A click asked for in frame 50 moves the pointer there in frame 50, presses in 51 and
        // lets go in 52, after which the phase is 0 again. The pointer has to arrive a frame
        // before the press, so that the button is already under it.
        pf::Input::setMousePosition(clickAt);
        pf::Input::setMouseButton(clickButton, clickPhase == 2);
        clickPhase = clickPhase == 3 ? 0 : clickPhase + 1;
    }
    // Every key and button the autopilot or the hands may hold, let go.
    static void letGo() {
        // It is static because a road's act has no Hands of its own to call. It changes only the
        // input state; the taps and the click phase of a Hands object stay as they are.
        for (int k : {int('w'), int('a'), int('s'), int('d'), int('e'), int('c'), int('i'), int('m'), pf::keys::F1 + 4,
                      pf::keys::Escape})
            pf::Input::setKeyState(k, false);
        for (int k = '0'; k <= '9'; k++)
            pf::Input::setKeyState(k, false);
        pf::Input::setMouseButton(0, false);
        pf::Input::setMouseButton(1, false);
    }
};

// ---- The replay: acts played in order ----

// One act of the replay: played a frame at a time from the input feed with the frames since it began; true once it
// is done. An act that runs past its budget stops the replay and says where.
struct Act {
    // Named in the message when the act runs out of time.
    std::string what;
    // The argument is 0 in the act's first frame, which acts use to set themselves up or to tap a
    // key just once.
    std::function<bool(int64_t)> run;
    // The act is asked first and its time checked after, so with 900 the call that gets 901 is the
    // last one that can still end it in time.
    int64_t budget = 900;
};

// The frame the replay's feed is playing.
int64_t gNow = 0;

// The feed plays the act at the current index once per frame and moves on when it returns true.
// The acts' closures hold this object by reference, so it has to outlive the run and stay where it
// is.
struct Replay {
    std::vector<Act> acts;
    size_t at = 0;
    // A start of -1 means that the current act has not been played yet; its first frame fills it
    // in.
    int64_t startedAt = -1, frame = 0;
    // Empty as long as all goes well. Once set, no further act is played, and the test fails with
    // this text.
    std::string stuck;
    Hands hands;
    std::vector<Look> looks;
    // The world as it stood before a window opened, for the window's probe.
    std::shared_ptr<pf::Texture32> bare;

    bool finished() const { return at >= acts.size(); }
    // Called once a frame by the game's input feed. An act that ends in frame 500 leaves the next
    // one to begin in frame 501 with its count at 0, so each act takes at least one frame.
    void feed(int64_t frameIn) {
        frame = gNow = frameIn;
        // Outside the game, and after the last act or a stop, the acts rest but the hands still
        // run, so that a key or button already down is let go on time.
        if (!cCore::mAppState_QuickBool_IsInGame || finished() || !stuck.empty()) {
            hands.frame(frameIn);
            return;
        }
        if (startedAt < 0) startedAt = frameIn;
        Act& a = acts[at];
        if (a.run(frameIn - startedAt)) {
            at++;
            startedAt = -1;
        } else if (frameIn - startedAt > a.budget) {
            // A pilot with an empty road, made only because its report tells where the hero stands
            // in the story for the message.
            const Autopilot noRoad({});
            std::vector<std::string> shown;
            for (const auto& [name, w] : openWindows())
                shown.push_back(name);
            stuck = fmt::format("act {} of {} \"{}\" ran past {} frames; {}; open: {}", at + 1, acts.size(), a.what,
                                a.budget, noRoad.report(), fmt::join(shown, ", "));
            // Ending the run here saves waiting for the run's own limit; the reason is kept and
            // asserted after the game has closed.
            pf::App::quit(0);
        }
        // The hands come after the act, so a click the act has just asked for moves the pointer
        // within the same frame.
        hands.frame(frameIn);
        if (finished()) pf::App::quit(0);
    }
    void keep(Look l) { looks.push_back(std::move(l)); }
    // Replaces the view kept before, so each stop has to be compared before the next bare view is
    // taken. If the file can't be loaded the view is null, and look() leaves the comparison out.
    void keepBare(const std::string& nameIn) {
        const std::string file = testsupport::runShotPath(nameIn);
        pf::Renderer::saveScreenshot(file);
        bare = testsupport::loadShot(file);
    }
};

// The autopilot on a road, until the road is done or `until` holds; then every key it held is let go.
Act drive(std::string whatIn, std::vector<RoadStep> roadIn, std::function<bool()> untilIn, int64_t budgetIn,
          std::function<void(int64_t)> watchIn = {}) {
    // The act is a std::function, which must be copyable, and a unique pointer is not. Holding it
    // through a shared pointer also lets all copies of the act work on the same pilot.
    auto pilot = std::make_shared<std::unique_ptr<Autopilot>>();
    auto road = std::make_shared<std::vector<RoadStep>>(std::move(roadIn));
    return {std::move(whatIn),
            [pilot, road, untilIn, watchIn](int64_t t) {
                // The pilot is made in the act's first frame, not when the act is built: all acts
                // are built before the game has started.
                if (t == 0) *pilot = std::make_unique<Autopilot>(*road);
                // The watcher runs before the end is tested, so it also sees the frame in which
                // the road is done.
                if (watchIn) watchIn(t);
                Autopilot& p = **pilot;
                // Without a condition only the end of the road ends the act. Keys are let go here
                // because the pilot is fed no more and would leave the hero walking.
                if (p.finished() || (untilIn && untilIn())) {
                    Hands::letGo();
                    pilot->reset();
                    return true;
                }
                // The pilot gets the frame of the whole run and not the frames since the act
                // began.
                p.feed(gNow);
                return false;
            },
            budgetIn};
}

Act wait(std::string whatIn, std::function<bool()> untilIn, int64_t budgetIn = 240) {
    return {std::move(whatIn), [untilIn](int64_t) { return untilIn(); }, budgetIn};
}
Act settle(int64_t framesIn) {
    // The budget is set ten frames past the wait, so this act ends by itself before it can count
    // as stuck.
    return {"a moment for the windows to slide in", [framesIn](int64_t t) { return t >= framesIn; }, framesIn + 10};
}

// Until the window is open and every open window stands still and whole: faded in, and drawn where it was for a
// sixth of a second, so a picture never catches one sliding in or another fading out.
Act steady(std::string whatIn, std::function<const cWindow*()> windowIn) {
    // The places of the frame before and the number of quiet frames so far. They are shared so
    // that they last from one call to the next.
    auto last = std::make_shared<std::vector<pf::Rectf>>();
    auto still = std::make_shared<int>(0);
    return {"until it stands still: " + whatIn,
            [windowIn, last, still](int64_t t) {
                // The count starts afresh with the act. The list of places is still empty then, so
                // the first frame with a window open can't count as unmoved and the act ends at
                // frame 10 at the earliest.
                if (t == 0) *still = 0;
                std::vector<pf::Rectf> now;
                // As long as the awaited window is not open nothing counts as quiet, even if all
                // the others stand still.
                bool whole = open(windowIn());
                for (const auto& [name, w] : openWindows()) {
                    // A window without a fader has nothing to wait for and counts as whole. All
                    // the open windows are tested, since another one fading out would spoil the
                    // picture as well.
                    whole = whole && !(w->mCanvasGroupFader && w->mCanvasGroupFader->getAlpha() < 0.99f);
                    now.push_back(testsupport::drawnBounds(w->object()));
                }
                const auto same = [](const pf::Rectf& a, const pf::Rectf& b) {
                    // The comparison is exact on purpose: the slightest movement sets the count
                    // back to 0.
                    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
                };
                // The sizes must be compared first, because std::equal reads as many entries from
                // the second list as the first one has.
                const bool unmoved =
                    now.size() == last->size() && std::equal(now.begin(), now.end(), last->begin(), same);
                *still = whole && unmoved ? *still + 1 : 0;
                *last = std::move(now);
                return *still >= 10;
            },
            240};
}

RoadStep walkStep(std::string whatIn, float xIn, float yIn) {
    RoadStep s;
    s.kind = RoadStep::Kind::Walk;
    s.what = std::move(whatIn);
    s.map = 0;
    s.x = xIn;
    s.y = yIn;
    return s;
}
// The character is passed as the address of its pointer and read only when the pilot asks. The
// steps are built before the run starts, when the content's pointers need not be filled in yet.
RoadStep talkStep(std::string whatIn, cCharacterData** whoIn, std::vector<std::string> answersIn,
                  std::function<bool()> doneIn) {
    RoadStep s;
    s.kind = RoadStep::Kind::Talk;
    s.what = std::move(whatIn);
    s.map = 0;
    s.who = [whoIn] { return *whoIn; };
    s.answers = std::move(answersIn);
    s.done = std::move(doneIn);
    return s;
}

// Null for a window of another kind, and also for a null window, since a dynamic_cast of null
// gives null. Hands::click ignores a null button, so callers can pass the result straight on.
cGUIButton* closeOf(const cWindow* wIn) {
    if (auto* f = dynamic_cast<const cWindow_CharacterFrame*>(wIn)) return f->mButton_Close;
    if (auto* r = dynamic_cast<const cWindow_Rewards*>(wIn)) return r->mButton_Close;
    if (auto* m = dynamic_cast<const cWindow_Fullmap*>(wIn)) return m->mButton_Close;
    return nullptr;
}

// Null without a player, which open() takes as not open.
PM* hub() {
    return windows() ? windows()->mWindow_PlayerMenu : nullptr;
}

// One row of the player menu: its page, what it stands for, the window it opens and the picture's name.
struct MenuRow {
    // The window is held as a function because the rows are listed before the game runs. Rows of
    // the same page have to stand together, since a change of page between two rows is what turns
    // the menu.
    int page;
    int context;
    const char* shot;
    std::function<const cWindow*()> window;
    // The journal's context, for the journal rows.
    int journal = -1;
};

} // namespace

// First the whole replay is written down as acts, without anything being played. Then runGame
// plays them, and only afterwards are the pictures and the values the acts left behind checked.
// What must pass from one act to another, or out to the checks, lives in shared pointers.
TEST(NewcomerReplayRun, TheFirstMinutesFromPressStartLookRightAtEveryStop) {
    TempFolder data;
    Replay r;
    // A skeleton or atlas an earlier test of this process cached from a test pack must not answer for the real one.
    pf::Atlas::clearCache();
    using C = DBCharacterBH;
    using I = DBItemBH;

    // ---- The cellar and the road ----
    const RoadStep chest = testsupport::cellarChestStep();
    RoadStep ladder;
    ladder.kind = RoadStep::Kind::Climb;
    ladder.what = "the cellar's ladder up";
    ladder.map = 1;
    ladder.x = respack::ASHWICK_SEWER_ARRIVAL_X + 0.5f;
    ladder.y = respack::ASHWICK_SEWER_ARRIVAL_Y + 0.5f;
    ladder.toMap = 0;
    // The frame in which the chest's window was first seen open, or -1 before that.
    auto chestSince = std::make_shared<int64_t>(-1);
    r.acts.push_back(
        drive("the cellar's chest and the ladder up", {chest, ladder}, {}, 4000, [&r, chestSince](int64_t) {
            const cWindow_Inventory_Other* box = windows() ? windows()->mWindow_Inventory_Other : nullptr;
            if (!open(box)) return;
            if (*chestSince < 0) *chestSince = r.frame;
            // The equal sign makes this true for one frame only: first open in frame 300, the
            // window is pictured in frame 315 and not again, however long it stays open. The pause
            // lets it finish opening.
            if (r.frame == *chestSince + 15) r.keep(look("newcomer_02_cellar_chest.png", box->object()));
        }));
    r.acts.push_back(settle(60));
    r.acts.push_back({"the road's first picture", [&r](int64_t) {
                          r.keep(look("newcomer_03_up_the_ladder.png", nullptr));
                          return true;
                      }});

    // ---- Flein's opening walks the hero to Ghenril, whose send-off starts the main quest ----
    auto talkShots = std::make_shared<std::map<const cCharacterData*, bool>>();
    auto watchTalk = [&r, talkShots](int64_t) {
        const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        const cCharacterData* who = cDialogueManager::mSource_TalkingToCharacter;
        // The question is pictured only once its choices are up and its text has finished playing,
        // or the picture would show a half-written line.
        if (!cDialogueManager::isActive() || !box || !cDialogueManager::mChoice_IsActive || !who || (*talkShots)[who] ||
            box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT)
            return;
        (*talkShots)[who] = true;
        // Anyone else is named from their data. Foddy's question comes through here, and the list
        // at the end of the test expects her name in the file's name as it is spelled there.
        const std::string name = who == C::rAshwick_Flein     ? "newcomer_04_flein_question.png"
                                 : who == C::rAshwick_Ghenril ? "newcomer_05_ghenril_question.png"
                                                              : fmt::format("newcomer_06_{}_question.png", who->mName);
        r.keep(look(name, box->object()));
    };
    r.acts.push_back(drive(
        "Flein's opening and Ghenril's send-off",
        {walkStep("up the road into Ashwick", respack::ASHWICK_MARKET_APPROACH_X, respack::ASHWICK_MARKET_APPROACH_Y),
         talkStep("Flein", &C::rAshwick_Flein,
                  {testsupport::head("Flein.Opening.Yes"), testsupport::head("Ghenril.Start.AnswerA")},
                  [] { return Autopilot::mainQuestStage() >= 0; })},
        {}, 9000, watchTalk));
    // The quest's start ends the road while the conversation may still be open. Walking on has to
    // wait until it is over.
    r.acts.push_back(wait("the send-off's gifts acknowledged", [] { return !cDialogueManager::isActive(); }));

    // ---- Foddy's stall: water and a carrot bought ----
    const auto shopOpen = [] { return windows() && open(windows()->mWindow_Shop); };
    r.acts.push_back(drive("to Foddy's stall",
                           {walkStep("below Foddy at her work", respack::ASHWICK_WORK_FODDY.x + 0.5f,
                                     respack::ASHWICK_WORK_FODDY.y + 1.5f)},
                           {}, 3000));
    r.acts.push_back(settle(30));
    // Taken just before the stall opens and from the same spot, so that what differs in the later
    // picture is the window and not the view.
    r.acts.push_back({"the square before the stall", [&r](int64_t) {
                          r.keepBare("newcomer_bare_market.png");
                          return true;
                      }});
    // The open shop ends both the talk step and the act, and whichever is seen first lets go of
    // the pilot's keys before the hands begin to click.
    r.acts.push_back(drive("Foddy's shop answer",
                           {talkStep("Foddy", &C::rAshwick_Foddy, {"[商店]"}, [shopOpen] { return shopOpen(); })},
                           shopOpen, 3000, watchTalk));
    r.acts.push_back(steady("the stall", [] { return windows()->mWindow_Shop; }));
    r.acts.push_back({"the stall's picture", [&r](int64_t) {
                          r.keep(look("newcomer_07_foddys_stall.png", windows()->mWindow_Shop->object(), r.bare));
                          return true;
                      }});
    // The item is taken by reference so that its address can be kept: the content's pointer is
    // read when the act is played, not now. It must be given the content's own pointer, as a
    // temporary would be gone by then.
    auto buy = [&r](cItemData* const& kindIn, const char* shotIn) {
        const auto kind = &kindIn;
        auto before = std::make_shared<int64_t>(-1);
        r.acts.push_back({fmt::format("the buy button of {}", shotIn), [&r, kind, before](int64_t t) {
                              cWindow_Shop* shop = windows()->mWindow_Shop;
                              // The count before the purchase, shared with the confirming act,
                              // which needs it to tell that the item has arrived.
                              if (t == 0) *before = held(*kind);
                              // A click takes three frames and the box needs time to open, so the
                              // slot is tried only every thirtieth frame. The frames between
                              // return false, and an open box is noticed at the next of these.
                              if (t % 30 != 0) return false;
                              for (const auto& slot : shop->mButton_ShopSlot)
                                  if (slot->mGameObject->activeSelf() && slot->mShopInvSlotButton &&
                                      slot->mShopInvSlotButton->mLinkedItem &&
                                      slot->mShopInvSlotButton->mLinkedItem->mItemData == *kind)
                                      r.hands.click(slot->mBuyButton);
                              return open(windows()->mWindow_ShopConfirm);
                          }});
        r.acts.push_back(steady("the purchase box", [] { return windows()->mWindow_ShopConfirm; }));
        r.acts.push_back({fmt::format("the confirmation of {}", shotIn), [&r, kind, before, shotIn](int64_t t) {
                              cWindow_ShopConfirm* confirm = windows()->mWindow_ShopConfirm;
                              // The picture comes in the first frame and the first press on the
                              // button in frame 10, so the box is still up when it is taken.
                              if (t == 0)
                                  r.keep(look(fmt::format("newcomer_08_buy_{}.png", shotIn), confirm->object()));
                              if (t % 30 == 10 && open(confirm)) r.hands.click(confirm->mButton_Submit);
                              // A closed box alone could also mean a refused purchase. The bag
                              // must hold more than before, for example 1 where it held 0.
                              return !open(confirm) && held(*kind) > *before;
                          }});
    };
    buy(I::rWater, "water");
    buy(I::rCarrot, "carrot");
    r.acts.push_back({"the stall closed", [&r](int64_t t) {
                          cPlayerWindowCollection* set = windows();
                          // One window is closed at a time, the shop first. If the bag is still
                          // open after that, the next try closes it.
                          if (t % 30 == 0) {
                              if (open(set->mWindow_Shop))
                                  r.hands.click(set->mWindow_Shop->mButton_Close);
                              else if (open(set->mWindow_Inventory_Player))
                                  r.hands.click(set->mWindow_Inventory_Player->mButton_Close);
                          }
                          return openWindows().empty();
                      }});

    // ---- Every page of the player menu, and every window its rows open ----
    r.acts.push_back(settle(30));
    r.acts.push_back({"the square before the menu", [&r](int64_t) {
                          r.keepBare("newcomer_bare_menu.png");
                          return true;
                      }});
    // The key is tapped only once, as a second tap might close the menu again. The wait past frame
    // 40 keeps the act from ending on a menu that is only just opening.
    r.acts.push_back({"the player menu's key", [&r](int64_t t) {
                          if (t == 0) r.hands.tap('c', r.frame);
                          return t > 40 && open(hub());
                      }});
    const auto set = [] { return windows(); };
    // The pages stand in the order in which the next-page button reaches them. The journal rows
    // share one window, so each also names the context that tells them apart.
    const std::vector<MenuRow> rows = {
        {PM::PAGE_PLAYER, PM::BUTTON_CONTEXT_PLAYER_ATTRIBUTES, "newcomer_10_attributes.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_Attributes); }},
        {PM::PAGE_PLAYER, PM::BUTTON_CONTEXT_PLAYER_EQUIPMENT, "newcomer_11_equipment.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_Equipment); }},
        {PM::PAGE_PLAYER, PM::BUTTON_CONTEXT_PLAYER_SKILLS, "newcomer_12_skills.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_Skills); }},
        {PM::PAGE_PLAYER, PM::BUTTON_CONTEXT_PLAYER_ABILITIES, "newcomer_13_abilities.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_Ability); }},
        {PM::PAGE_PLAYER, PM::BUTTON_CONTEXT_PLAYER_REWARDS, "newcomer_14_rewards.png",
         [] { return static_cast<const cWindow*>(cWindow_Rewards::mSpecificClassInstance); }},
        {PM::PAGE_JOURNALS, PM::BUTTON_CONTEXT_QUEST_QUESTLOG, "newcomer_16_quest_log.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_QuestLog); }},
        {PM::PAGE_JOURNALS, PM::BUTTON_CONTEXT_ACHIEVEMENTS, "newcomer_17_achievements.png",
         [set] { return set()->mWindow_Journal; }, cWindow_Journal::CONTEXT_ACHIEVEMENTS},
        {PM::PAGE_JOURNALS, PM::BUTTON_CONTEXT_HUNTING_JOURNAL, "newcomer_18_hunting.png",
         [set] { return set()->mWindow_Journal; }, cWindow_Journal::CONTEXT_ENTITY_HUNTING},
        {PM::PAGE_JOURNALS, PM::BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL, "newcomer_19_item_collecting.png",
         [set] { return set()->mWindow_Journal; }, cWindow_Journal::CONTEXT_ITEMCOLLECTING},
        {PM::PAGE_JOURNALS, PM::BUTTON_CONTEXT_FISHING_JOURNAL, "newcomer_20_fishing.png",
         [set] { return set()->mWindow_Journal; }, cWindow_Journal::CONTEXT_FISHING},
        {PM::PAGE_OTHER, PM::BUTTON_CONTEXT_CREATURES_PARTY, "newcomer_21_creature_party.png",
         [set] { return static_cast<const cWindow*>(set()->mWindow_CreatureParty); }},
        // The collection opens alone and closes back to the game: the last row.
        {PM::PAGE_OTHER, PM::BUTTON_CONTEXT_CARDS, "newcomer_22_cards.png",
         [] { return static_cast<const cWindow*>(cWindow_CardSelection::mSpecificClassInstance); }},
    };
    // The hub on a page, turned with its next-page button.
    auto toPage = [&r](int pageIn) {
        // Only the next-page button is used, pressed every twentieth frame until the wanted page
        // shows. A menu already on its page still waits until frame 20.
        r.acts.push_back({fmt::format("the menu's page {}", pageIn + 1), [&r, pageIn](int64_t t) {
                              PM* h = hub();
                              if (!open(h)) return false;
                              if (h->mPageSystem->getCurrentPage() == pageIn) return t >= 20;
                              if (t % 20 == 0) r.hands.click(h->mPageSystem->mButton_PageNext);
                              return false;
                          }});
    };
    // No page yet, so the first row turns to its page and has it pictured.
    int page = -1;
    // This loop only appends acts. They copy the row and the page number, because the loop's own
    // variables have moved on by the time they are played.
    for (const MenuRow& row : rows) {
        if (row.page != page) {
            // The companion page between: no companion yet, only its note.
            if (row.page == PM::PAGE_JOURNALS) {
                toPage(PM::PAGE_COMPANION);
                r.acts.push_back(steady("the menu", [] { return hub(); }));
                r.acts.push_back({"the companion page", [&r](int64_t) {
                                      r.keep(look("newcomer_15_companions.png", hub()->object(), r.bare));
                                      return true;
                                  }});
            }
            toPage(row.page);
            page = row.page;
            r.acts.push_back(steady("the menu", [] { return hub(); }));
            r.acts.push_back(
                {fmt::format("the menu's page {} pictured", page + 1), [&r, page](int64_t) {
                     r.keep(look(fmt::format("newcomer_09_menu_page_{}.png", page + 1), hub()->object(), r.bare));
                     return true;
                 }});
        }
        r.acts.push_back({fmt::format("the row of {}", row.shot), [&r, row](int64_t t) {
                              PM* h = hub();
                              const cWindow* w = row.window();
                              // For the journal the window being open proves little, since it
                              // serves several rows; its context has to match the row too.
                              if (open(w) &&
                                  (row.journal < 0 || dynamic_cast<const cWindow_Journal*>(w)->mContext == row.journal))
                                  return true;
                              // The rewards row with nothing pending says so in a box instead.
                              if (row.context == PM::BUTTON_CONTEXT_PLAYER_REWARDS && cWindow_Message::getCurrent() &&
                                  open(cWindow_Message::mSpecificClassInstance))
                                  return true;
                              // The button is looked up at each try, as the menu gives one only
                              // for a row visible on the current page and null otherwise.
                              if (t % 40 == 0 && open(h))
                                  if (auto* b = h->getVisibleButton_FromContext(row.context)) r.hands.click(b->mButton);
                              return false;
                          }});
        r.acts.push_back(steady(row.shot, [row] {
            // Rewards may have opened a message box instead of the window, so whichever of the two
            // is open is waited for, and the next act pictures the same one.
            const cWindow* w = row.window();
            return open(w) ? w : cWindow_Message::mSpecificClassInstance;
        }));
        r.acts.push_back({fmt::format("the picture {}", row.shot), [&r, row](int64_t) {
                              const cWindow* w = row.window();
                              const cWindow* shown = open(w) ? w : cWindow_Message::mSpecificClassInstance;
                              r.keep(look(row.shot, shown->object(), r.bare));
                              return true;
                          }});
        r.acts.push_back({fmt::format("back from {}", row.shot), [&r, row](int64_t t) {
                              const cWindow* w = row.window();
                              const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
                              // The window goes first and the box only when no window is open,
                              // with thirty frames between tries for the closing to show.
                              if (t % 30 == 0) {
                                  if (open(w))
                                      r.hands.click(closeOf(w));
                                  else if (open(box) && cWindow_Message::getCurrent())
                                      r.hands.click(box->mButton_OK);
                              }
                              // For all rows but the cards the act also waits until the menu is
                              // back, since the next row is clicked there.
                              const bool last = row.context == PM::BUTTON_CONTEXT_CARDS;
                              return !open(w) && !(open(box) && cWindow_Message::getCurrent()) && (last || open(hub()));
                          }});
    }
    r.acts.push_back(wait(
        "the menus closed", [] { return openWindows().empty(); }, 300));

    // ---- The full map ----
    r.acts.push_back({"the map key", [&r](int64_t t) {
                          if (t == 0) r.hands.tap('m', r.frame);
                          return t > 40 && open(cWindow_Fullmap::mSpecificClassInstance);
                      }});
    r.acts.push_back(steady("the full map", [] { return cWindow_Fullmap::mSpecificClassInstance; }));
    r.acts.push_back({"the full map's picture", [&r](int64_t) {
                          r.keep(look("newcomer_23_full_map.png", cWindow_Fullmap::mSpecificClassInstance->object()));
                          return true;
                      }});
    r.acts.push_back({"the full map closed", [&r](int64_t t) {
                          if (t % 30 == 0) r.hands.click(closeOf(cWindow_Fullmap::mSpecificClassInstance));
                          return !open(cWindow_Fullmap::mSpecificClassInstance) && openWindows().empty();
                      }});

    // ---- A dish at the market's fire from what was bought ----
    r.acts.push_back(drive(
        "to the fire", {walkStep("south of the fire", respack::ASHWICK_CAMPFIRE_X, respack::ASHWICK_CAMPFIRE_Y + 1.0f)},
        {}, 2000));
    r.acts.push_back(settle(30));
    r.acts.push_back({"the fire before it is used", [&r](int64_t) {
                          r.keepBare("newcomer_bare_fire.png");
                          return true;
                      }});
    const auto station = [] { return windows()->mWindow_Crafting; };
    // The key is tapped again every 90 frames in case the first tap found the hero not yet able to
    // use the fire.
    r.acts.push_back({"E at the fire", [&r, station](int64_t t) {
                          if (t % 90 == 0) r.hands.tap('e', r.frame);
                          return open(station());
                      }});
    r.acts.push_back(steady("the fire's window", [station] { return station(); }));
    for (cItemData* const* kind : {&I::rWater, &I::rCarrot})
        r.acts.push_back({"a right click on an ingredient in the bag", [&r, kind, station](int64_t t) {
                              // The act is done once one of the station's slots in use holds the
                              // ingredient, and not before frame 20. Until then the bag's slot is
                              // clicked with the right button, and if several slots hold the item
                              // the first one wins, because a click under way refuses the others.
                              cWindow_Crafting* c = station();
                              for (int s = 0; s < c->mItemDataSlots.mCurrentTotalSlots; s++)
                                  if (c->mItemDataSlots.mItemDataSlot[size_t(s)] == *kind) return t >= 20;
                              if (t % 30 == 0)
                                  for (cGUIButton_InvSlot* slot :
                                       windows()->mWindow_Inventory_Player->mButton_InventorySlot)
                                      if (slot && slot->mLinkedItem && slot->mLinkedItem->mItemData == *kind)
                                          r.hands.click(slot, 1);
                              return false;
                          }});
    auto canCook = std::make_shared<bool>(false);
    auto resultLine = std::make_shared<std::string>();
    // The counts are taken with the ingredients already placed, and the check at the end expects
    // one less of each. Placing alone must therefore leave the bag's count as it was; only the
    // attempt uses the items up.
    auto bagBefore = std::make_shared<std::pair<int64_t, int64_t>>(-1, -1);
    r.acts.push_back({"the placed ingredients' picture", [&r, station, canCook, resultLine, bagBefore](int64_t) {
                          cWindow_Crafting* c = station();
                          *canCook = c->mCanCraft;
                          *bagBefore = {held(I::rWater), held(I::rCarrot)};
                          *resultLine = c->mText_Success ? c->mText_Success->text() : "";
                          r.keep(look("newcomer_24_fire_placed.png", c->object(), r.bare));
                          return true;
                      }});
    auto collected = std::make_shared<bool>(false);
    r.acts.push_back({"the dish cooked and collected",
                      [&r, station, canCook, collected](int64_t t) {
                          cWindow_Crafting* c = station();
                          // If the station refuses the ingredients the act ends at once, so the
                          // test goes on and the failure is told by its own check, with the
                          // station's text, and not as an act that ran too long.
                          if (!*canCook) return true;
                          if (t % 12 != 0) return false;
                          // The station waits both before the attempt and after the result is
                          // taken, and only the flag tells these apart. Without it a second
                          // attempt would be started.
                          if (c->craftState_IsWaiting() && !*collected) {
                              r.hands.click(c->mButton_Confirm);
                          } else if (c->craftState_IsCrafting()) {
                              // A push lifts the cursor by up to four tenths: from below the middle it stays under
                              // the high end.
                              if (c->mRecipeActivity && c->mRecipeActivity->mMinigamePercChanger.mCurrent < 0.45f)
                                  r.hands.click(c->mCrafting_Action);
                          } else if (c->craftState_IsComplete()) {
                              // The result is pictured before the button is pressed, because
                              // collecting it takes the station back to waiting.
                              r.keep(look("newcomer_25_fire_done.png", c->object(), r.bare));
                              r.hands.click(c->mButton_Confirm);
                              *collected = true;
                          }
                          return *collected && c->craftState_IsWaiting();
                      },
                      2400});
    auto fireBoxSeen = std::make_shared<bool>(false);
    r.acts.push_back({"the fire left", [&r, station, fireBoxSeen](int64_t t) {
                          cPlayerWindowCollection* set = windows();
                          const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
                          // The box counts only while it has a message to show, as the menu acts
                          // above also demand.
                          const bool asking = open(box) && cWindow_Message::getCurrent();
                          // What the attempt taught is told in a box, read and put away with its OK.
                          if (asking && !*fireBoxSeen) {
                              *fireBoxSeen = true;
                              r.keep(look("newcomer_26_fire_message.png", box->object()));
                          }
                          // The message is answered first because it stands over the station, then
                          // the station is closed, and last the bag if it is still open.
                          if (t % 30 == 0) {
                              if (asking)
                                  r.hands.click(box->mButton_OK);
                              else if (open(station()))
                                  r.hands.click(station()->mButton_Close);
                              else if (open(set->mWindow_Inventory_Player))
                                  r.hands.click(set->mWindow_Inventory_Player->mButton_Close);
                          }
                          return openWindows().empty();
                      }});

    // The values stay at -1 if the act that fills them was never played.
    struct After {
        int64_t water = -1, carrots = -1;
        int cooking = -1;
    };
    auto after = std::make_shared<After>();
    // Read while the game still runs, since the hero can't be counted on once runGame has
    // returned.
    r.acts.push_back({"the bag after the attempt", [after](int64_t) {
                          const cEntity* e = hero();
                          after->water = held(I::rWater);
                          after->carrots = held(I::rCarrot);
                          after->cooking = e->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Cooking);
                          return true;
                      }});

    // ---- The run: press start and the creation panel by the script, the rest by the replay's hands ----
    testsupport::GameRun game{data / "data", testsupport::menuRoad_NewGame(), 60 * 60 * 12};
    game.start = testsupport::GameStart::MenuRoad;
    game.keepNewGameStart = true;
    game.seed = 7;
    // The acts are played from here, within runGame, so the replay and all that its acts refer to
    // must still exist until that call returns.
    game.inputFeed = [&r](int64_t f) { r.feed(f); };
    bool panelSeen = false;
    int64_t firstGameFrame = -1;
    testsupport::runGame(
        game,
        [&](int64_t f) {
            if (firstGameFrame < 0) firstGameFrame = f;
        },
        [&](int64_t f) {
            // The first frame with the panel up gives the only picture. It comes from this
            // callback and not from an act, because the acts do not begin until the game proper
            // does.
            auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
            if (panelSeen || f < 215 || !w ||
                w->mCurrentState != cWindow_MainMenu_GameSaveSlots::STATE_PLAYERCREATION || !w->mPlayerCreationModule ||
                !w->mPlayerCreationModule->mIsActive)
                return;
            panelSeen = true;
            r.keep(look("newcomer_01_creation_panel.png", w->mPlayerCreationModule->mGameObject));
        });

    // These checks go on after a failure and stand before the asserts, so the faults of the
    // pictures taken are reported even when the replay got stuck.
    for (const Look& l : r.looks)
        EXPECT_TRUE(l.faults.empty()) << l.file << ": " << fmt::format("{}", fmt::join(l.faults, "; "));
    // An assert ends the test here: after a stop the later values would be missing as well and
    // only hide the act that caused it.
    ASSERT_TRUE(r.stuck.empty()) << r.stuck;
    ASSERT_TRUE(r.finished()) << "the replay stopped at act " << r.at + 1 << " of " << r.acts.size();
    EXPECT_TRUE(panelSeen) << "the creation panel never showed";
    EXPECT_GE(Autopilot::mainQuestStage(), 0) << "Ghenril's send-off started the main quest";
    RecordProperty("played_frames", static_cast<int>(r.frame - firstGameFrame));
    RecordProperty("result_line", *resultLine);
    // What was bought gives a new cook something to try: the attempt takes one of each and teaches the skill,
    // whether or not the dish comes out.
    EXPECT_TRUE(*canCook) << "the fire would not try water and a carrot: " << *resultLine;
    EXPECT_TRUE(*collected) << "the attempt ran to its end and was collected";
    // Exactly one of each must be gone: with 3 water before the attempt, 2 are left.
    EXPECT_EQ(after->water, bagBefore->first - 1);
    EXPECT_EQ(after->carrots, bagBefore->second - 1);
    EXPECT_GT(after->cooking, 0);
    // Every stop left its picture.
    std::vector<std::string> missing;
    // There is no second menu page in this list because the companion page is kept under
    // 15_companions. A name changed in one of the acts must be changed here too.
    for (const char* name :
         {"01_creation_panel", "02_cellar_chest",    "03_up_the_ladder", "04_flein_question", "05_ghenril_question",
          "06_Foddy_question", "07_foddys_stall",    "08_buy_water",     "08_buy_carrot",     "09_menu_page_1",
          "09_menu_page_3",    "09_menu_page_4",     "10_attributes",    "11_equipment",      "12_skills",
          "13_abilities",      "14_rewards",         "15_companions",    "16_quest_log",      "17_achievements",
          "18_hunting",        "19_item_collecting", "20_fishing",       "21_creature_party", "22_cards",
          "23_full_map",       "24_fire_placed",     "25_fire_done",     "26_fire_message"}) {
        const std::string file = testsupport::runShotPath(fmt::format("newcomer_{}.png", name));
        if (std::none_of(r.looks.begin(), r.looks.end(), [&](const Look& l) { return l.file == file; }))
            missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "no picture of " << fmt::format("{}", fmt::join(missing, ", "));
}
