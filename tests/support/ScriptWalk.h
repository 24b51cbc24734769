#pragma once

// ScriptWalk: plays dialogue scripts through the real runner and the real dialogue box, over the whole game's
// content loaded as the splash loads it and a new game in slot 0, and records what a reader sees and what the
// end of the conversation changed. Every script test's table uses it:
//
//   testsupport::ScriptWorld w;                       // one per test; tables of cases loop over it
//   cCharacterData* yarrrn = w.character(DBCharacterBH::rRaderer_Yarrrn, "Yarrrn", DBDialogueBH::rRaderer_Yarrrn);
//   w.quest(DBQuestBH::rRaderer_Yarrrn, 0);             // -1 not started, 0 at its start, n at stage n
//   w.schedule(yarrrn, 3);                              // at work
//   w.skill(DBSkillBH::rCraft_MagicWeaving, 40);
//   testsupport::Walk walk = w.talk(yarrrn, {"(Quest)"}); // answers by line name, label text or "#index"
//   EXPECT_EQ(walk.names(), (std::vector<std::string>{"Yarrrn.Work.1", ...}));
//   EXPECT_TRUE(w.questAt(DBQuestBH::rRaderer_Yarrrn, 1));
//
// Lines are recorded by their text name in the text table (a line with inserted names is matched against its
// text's fixed parts), with the speaker: "player", "companion", or the speaking character's plain name. The
// walker does not depend on which characters the character table builds yet: character() makes a stand-in for
// an empty row, bound to the row's script, and puts the row back when the world ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/DBDialogueBH.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "entities/cSpineHelper.h"
#include "items/cInventory.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/SaveWorld.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "story/cWindow_Dialogue.h"
#include "text/cLanguageDia.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/messages/cWindow_Message.h"

namespace testsupport {

// The character table's schedule states, as a script's schedule tests read them.
namespace schedule {
enum : int {
    NORMAL = 0,
    HOME = 1,
    ASLEEP = 2,
    WORK = 3,
    LEISURE = 4,
    GENERIC_ROUTE = 5,
    TO_HOME = 6,
    TO_WORK = 7,
    TO_LEISURE = 8
};
} // namespace schedule

// One node the reader passed.
struct WalkNode {
    // "line", "question", "answer", "hide", "wait", "event", "shop", "bank".
    std::string kind;
    // The text's name in the text table (the event's name for an event; empty where a line has no name).
    std::string name;
    std::string text;
    // "player", "companion" or the speaking character's plain name (lines and questions).
    std::string speaker;
    float waitSeconds = 0.0f;
    // The answers a question showed, by name (or label where a label has no name).
    std::vector<std::string> answers;
    // The action on the node, when it has one (its index).
    int action = 0;
};

struct Walk {
    // The script that played (the ghosts' script where the ghost state routed the talk there).
    cDia* script = nullptr;
    std::vector<WalkNode> nodes;
    // The actions the end of the conversation ran, by index, in order (children are not listed).
    std::vector<int> actionsRun;
    // The conversation ended within the frame limit.
    bool ended = false;
    // An answer asked for was not among the answers shown.
    std::string missingAnswer;

    // The names of the lines and questions, in order; the kinds of node given are kept as "<kind>" entries.
    std::vector<std::string> names(std::initializer_list<std::string_view> alsoKinds = {}) const {
        std::vector<std::string> out;
        for (const WalkNode& n : nodes) {
            if (n.kind == "line" || n.kind == "question")
                out.push_back(n.name);
            else
                for (std::string_view k : alsoKinds)
                    if (n.kind == k) out.push_back(n.kind == "event" ? "event:" + n.name : "<" + n.kind + ">");
        }
        return out;
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const WalkNode& n : nodes)
            if (n.kind == "event") out.push_back(n.name);
        return out;
    }
    const WalkNode* question(size_t i = 0) const {
        for (const WalkNode& n : nodes)
            if (n.kind == "question" && i-- == 0) return &n;
        return nullptr;
    }
    bool saidAny() const { return !nodes.empty(); }
};

// The names "<prefix>.<from>" to "<prefix>.<to>", for the expected lists of the tables.
inline std::vector<std::string> walk_Run(const std::string& prefixIn, int fromIn, int toIn) {
    std::vector<std::string> out;
    for (int i = fromIn; i <= toIn; i++)
        out.push_back(prefixIn + "." + std::to_string(i));
    return out;
}
// Lists joined, for expected sequences made of runs and single names.
inline std::vector<std::string> walk_Join(std::initializer_list<std::vector<std::string>> partsIn) {
    std::vector<std::string> out;
    for (const auto& p : partsIn)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The name of a shown text: an exact text of the table, or else the text whose fixed parts around its fields
// {..} match it with the most fixed characters (a short pattern such as "{game}?" fits many lines).
inline std::string walk_NameOfText(const std::string& textIn) {
    for (const auto& [name, text] : cLanguageDia::all())
        if (text == textIn) return std::string(name);
    std::string best;
    size_t bestFixed = 0;
    for (const auto& [name, text] : cLanguageDia::all()) {
        if (text.find('{') == std::string::npos) continue;
        std::vector<std::string> parts{""};
        for (size_t i = 0; i < text.size(); i++) {
            if (text[i] == '{') {
                i = text.find('}', i);
                if (i == std::string::npos) break;
                parts.emplace_back();
            } else {
                parts.back() += text[i];
            }
        }
        size_t fixed = 0;
        for (const std::string& p : parts)
            fixed += p.size();
        if (fixed <= bestFixed) continue;
        if (textIn.compare(0, parts.front().size(), parts.front()) != 0) continue;
        const std::string& last = parts.back();
        if (textIn.size() < last.size() || textIn.compare(textIn.size() - last.size(), last.size(), last) != 0)
            continue;
        size_t at = parts.front().size();
        bool ok = true;
        for (size_t p = 1; p + 1 < parts.size() && ok; p++) {
            const size_t found = textIn.find(parts[p], at);
            ok = found != std::string::npos;
            at = ok ? found + parts[p].size() : at;
        }
        if (ok && at <= textIn.size() - last.size()) {
            best = name;
            bestFixed = fixed;
        }
    }
    return best;
}

// The player's creature party as a test sets it, put back when the scope ends (before the test's creatures go).
class PartyScope {
public:
    explicit PartyScope(cPlayerData* p)
        : mPlayer(p), mBefore(p->mCreatureParty_EntityList), mTotal(p->mCreatureParty_EntityList_Total) {}
    ~PartyScope() {
        mPlayer->mCreatureParty_EntityList = mBefore;
        mPlayer->mCreatureParty_EntityList_Total = mTotal;
    }
    PartyScope(const PartyScope&) = delete;
    PartyScope& operator=(const PartyScope&) = delete;
    // The first totalIn entries are the party; entries after them are outside it.
    void set(std::vector<cEntity*> entriesIn, int totalIn) {
        mPlayer->mCreatureParty_EntityList = std::move(entriesIn);
        mPlayer->mCreatureParty_EntityList_Total = totalIn;
    }

private:
    cPlayerData* mPlayer;
    std::vector<cEntity*> mBefore;
    int32_t mTotal;
};

class ScriptWorld {
public:
    savesfixture::SaveWorld game;
    cEntity* hero = nullptr;
    cPlayer* seat = nullptr;
    cWindow_Dialogue* box = nullptr;
    pf::Object* guiRoot = nullptr;
    // Called as each node is passed, while it plays: what a story event changed at once shows here, before the
    // end of the conversation runs the queued actions.
    std::function<void(const WalkNode&)> onNode;

    ScriptWorld() {
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280.0f, 720.0f};
        guiRoot = cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
        savesfixture::SaveWorld::newGame();
        hero = savesfixture::SaveWorld::player(0);
        seat = cPlayer::mMainPlayer;
        if (seat && hero) seat->setCurrentlyControllingEntity(hero, false);
        // The pack's own box skeleton: the box waits for its clips' events.
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        box = cWindow_Dialogue::createInScene();
        if (cWindow_Message* m = cWindow_Message::createInScene()) m->fullyInit();
        cStepTrace::setListener([this](std::string_view s) {
            // An event has taken effect by the next step of the runner: the next node, or the end.
            if (mEventPending && mWalk && onNode) onNode(mWalk->nodes[mEventPending - 1]);
            mEventPending = 0;
            if (s == "dianode:played") record(cDia::mDiaNode_CurrentPlaying);
        });
    }
    ~ScriptWorld() {
        cStepTrace::resetAllForTest();
        for (auto& [ref, was] : mSavedRows)
            *ref = was;
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
        cWindow_Message::resetAll();
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
    }
    ScriptWorld(const ScriptWorld&) = delete;
    ScriptWorld& operator=(const ScriptWorld&) = delete;

    // ---- The state before a talk ----

    // The row's character, or a stand-in of that name for an empty row, speaking the given script (the row's
    // own binding is kept when the row exists). Mood, schedule and revive time start plain.
    cCharacterData* character(cCharacterData*& rowIn, const std::string& nameIn, cDia* scriptIn) {
        if (!rowIn) {
            mSavedRows.emplace_back(&rowIn, rowIn);
            mStandIns.push_back(std::make_unique<cCharacterData>(nameIn));
            rowIn = mStandIns.back().get();
            rowIn->mDialogue = scriptIn;
        }
        return rowIn;
    }
    // A stand-in is not a row of the character table, so actions that find a character by its row (a mood change)
    // pass it by; a test of such an action asks this first.
    bool isStandIn(const cCharacterData* c) const {
        for (const auto& s : mStandIns)
            if (s.get() == c) return true;
        return false;
    }
    // -1: not started; 0: started, no stage reached; n: standing at stage n (complete when n completes it).
    // Set without running any stage's action.
    static void quest(cQuestData* q, int stageIn) {
        ASSERT_NE(q, nullptr);
        q->resetToEmpty_ForNewGame();
        if (stageIn < 0) return;
        q->mState = 1;
        q->mQuestCurrentlyAtNode = q;
        if (stageIn == 0) return;
        cQuestData* s = q->findChild(stageIn);
        ASSERT_NE(s, nullptr) << "the quest has no stage " << stageIn;
        s->mState = 1;
        q->mQuestCurrentlyAtNode = s;
        if (s->mSetQuestCompleteIfThisIsReached) q->mState = 2;
    }
    static bool questAt(const cQuestData* q, int stageIn) {
        return stageIn < 0 ? q && q->mState == 0 : cDia::questCheck(q, stageIn);
    }
    static void switchSet(int indexIn, bool onIn) {
        if (cSwitchData* s = DBSwitch::getSafe(indexIn)) s->mIsActive = onIn;
    }
    static void schedule(cCharacterData* c, int stateIn) { c->mScheduleState_Current = stateIn; }
    static void revived(cCharacterData* c, float secondsLeftIn) {
        c->mJustRevived_TimeLeftTillFullyComeToTerms = secondsLeftIn;
    }
    static void spokenTo(cCharacterData* c, bool spokenIn) { c->mHasSpokenTo_Once = spokenIn; }
    // Exactly that many of the item in the hero's bag.
    void items(cItemData* itemIn, int64_t quantityIn) {
        const int64_t held = hero->mInventory->getQuantity(itemIn);
        if (held > 0) hero->mInventory->removeQuantity(itemIn, held, false, false);
        if (quantityIn > 0) hero->mInventory->addItem(itemIn, quantityIn, false, false);
    }
    int64_t held(const cItemData* itemIn) const { return hero->mInventory->getQuantity(itemIn); }
    void skill(const cSkillData* s, int levelIn) {
        for (cSkill& k : hero->mPlayerData->mSkill)
            if (k.mSkillData == s) k.mLevel = levelIn;
    }
    // Exactly that many cards in the hero's collection, one of each kind from the first rows on.
    void cards(int totalIn) {
        cCardInventory_Player* c = hero->mPlayerData->mCardInventory.get();
        std::fill(c->mCardQuantities.begin(), c->mCardQuantities.end(), 0);
        for (int i = 0; i < totalIn; i++)
            c->mCardQuantities[static_cast<size_t>(i % static_cast<int>(c->mCardQuantities.size()))]++;
    }
    int cardTotal() const {
        int sum = 0;
        for (int32_t q : hero->mPlayerData->mCardInventory->mCardQuantities)
            sum += q;
        return sum;
    }
    static void ghosts(bool onIn) { cGameChangerBH::mGameBool_CharactersShouldBeGhosts = onIn; }

    // ---- Talking ----

    // As the player's interaction with the character does (its own script, or the ghosts' while the world is in
    // the ghost state), answering the questions in order.
    Walk talk(cCharacterData* c, std::vector<std::string> answersIn = {}, int frameLimitIn = 30000) {
        return run([&] { cGameChanger::dialogue_ReqestFromInteraction(seat, c, nullptr); }, std::move(answersIn),
                   frameLimitIn);
    }
    // As the card-challenge interaction does: the generic card script with the character as the opponent.
    Walk challenge(cCharacterData* c, std::vector<std::string> answersIn = {}, int frameLimitIn = 30000) {
        return run([&] { cGameChanger::dialogue_ReqestFromInteraction(seat, c, DBDialogueBH::rCardGame); },
                   std::move(answersIn), frameLimitIn);
    }
    // That script, with that character as the one talked to (none for a service).
    Walk talkWith(cDia* script, cCharacterData* c, std::vector<std::string> answersIn = {}, int frameLimitIn = 30000) {
        return run([&] { cDialogueManager::dia_Request(script, seat, c); }, std::move(answersIn), frameLimitIn);
    }
    // One frame of the game state's order for the conversation: the runner, then the box, then the components,
    // where the box's skeleton steps and reports its events.
    void frame() {
        cDialogueManager::updateManual();
        box->updateManual2();
        pf::SkeletonGraphic* g =
            box->mSpineHelper_DialogueBox ? box->mSpineHelper_DialogueBox->mSkeleton_Graphic : nullptr;
        if (g && box->object()->activeInHierarchy()) g->update();
    }

private:
    std::vector<std::unique_ptr<cCharacterData>> mStandIns;
    std::vector<std::pair<cCharacterData**, cCharacterData*>> mSavedRows;
    Walk* mWalk = nullptr;
    bool mAnswering = false;
    // One more than the index of an event node whose effect is still to come.
    size_t mEventPending = 0;

    static std::string speakerOf(const cDiaNode* n) {
        if (n->mSpeaker_IsPlayer) return "player";
        if (n->mSpeaker_IsCompanion) return "companion";
        if (n->mSpeaker_OverrideCharacter) return n->mSpeaker_OverrideCharacter->mName;
        const cCharacterData* c = cDialogueManager::mSource_TalkingToCharacter;
        return c ? c->mName : std::string();
    }

    void record(const cDiaNode* n) {
        if (!mWalk || !n) return;
        WalkNode w;
        w.text = n->mText;
        w.action = n->mAction ? n->mAction->mActionIndex : 0;
        if (mAnswering) {
            mAnswering = false;
            w.kind = n->mType == cDiaNode::TYPE_SHOP ? "shop" : "answer";
            w.name = walk_NameOfText(n->mText);
            mWalk->nodes.push_back(std::move(w));
            if (onNode) onNode(mWalk->nodes.back());
            return;
        }
        switch (n->mType) {
        case cDiaNode::TYPE_NORMAL:
        case cDiaNode::TYPE_CHOICE:
            w.kind = n->mType == cDiaNode::TYPE_CHOICE ? "question" : "line";
            w.name = walk_NameOfText(n->mText);
            w.speaker = speakerOf(n);
            for (int i = 0; i < n->mDiaNode_ChoicesTotal; i++) {
                const cDiaNode* a = n->getChoiceSafe(i);
                const std::string named = walk_NameOfText(a->mText);
                w.answers.push_back(named.empty() ? a->mText : named);
            }
            break;
        case cDiaNode::TYPE_SHOP:
            w.kind = "shop";
            break;
        case cDiaNode::TYPE_BANK:
            w.kind = "bank";
            break;
        case cDiaNode::TYPE_HIDEDIALOGUEBOX:
            w.kind = "hide";
            break;
        case cDiaNode::TYPE_WAIT:
            w.kind = "wait";
            w.waitSeconds = n->mWaitTime;
            break;
        case cDiaNode::TYPE_CUTSCENE_EVENT:
            w.kind = "event";
            w.name = n->mText;
            break;
        default:
            w.kind = "other";
        }
        mWalk->nodes.push_back(std::move(w));
        if (mWalk->nodes.back().kind == "event")
            mEventPending = mWalk->nodes.size();
        else if (onNode)
            onNode(mWalk->nodes.back());
    }

    // The shown answer slot for the wanted answer: "#i" (the i-th answer, from the top), a line name or a part
    // of the label; -1 when none is shown.
    static int slotOf(const std::string& wantIn) {
        const cDiaNode* q = cDia::mDiaNode_CurrentPlaying;
        int index = -1;
        if (q && !wantIn.empty() && wantIn[0] == '#') {
            index = std::stoi(wantIn.substr(1));
        } else if (q) {
            const std::string text = cLanguageDia::has(wantIn) ? std::string(cLanguageDia::get(wantIn)) : wantIn;
            for (int i = 0; i < q->mDiaNode_ChoicesTotal && index < 0; i++)
                if (q->getChoiceSafe(i)->mText.find(text) != std::string::npos) index = i;
        }
        if (!q || index < 0 || index >= q->mDiaNode_ChoicesTotal) return -1;
        const cDiaNode* a = q->getChoiceSafe(index);
        for (int s = 0; s < cDialogueManager::MAX_CHOICES; s++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(s)].get();
            if (c && c->mIsActive && c->mPreSorted_DiaNode == a) return s;
        }
        return -1;
    }

    template <class Start> Walk run(Start startIn, std::vector<std::string> answersIn, int frameLimitIn) {
        Walk walk;
        mWalk = &walk;
        mAnswering = false;
        mEventPending = 0;
        startIn();
        size_t nextAnswer = 0;
        cDia* script = nullptr;
        for (int f = 0; f < frameLimitIn; f++) {
            frame();
            if (cDialogueManager::mDia_Current) script = cDialogueManager::mDia_Current;
            if (!cDialogueManager::isActive() ||
                cDialogueManager::mCurrentState == cDialogueManager::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED) {
                walk.ended = !cDialogueManager::mDia_Current && !cDialogueManager::mDia_Requested;
                if (walk.ended) break;
            }
            if (box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) continue;
            if (!cDialogueManager::mChoice_IsActive) {
                box->input_ProcessClick();
                continue;
            }
            const std::string want = nextAnswer < answersIn.size() ? answersIn[nextAnswer] : std::string("#0");
            const int slot = slotOf(want);
            if (slot < 0) {
                walk.missingAnswer = want;
                break;
            }
            nextAnswer++;
            mAnswering = true;
            cDialogueManager::choice_Process(slot);
        }
        walk.script = script;
        // What the end ran: the played script's queue is kept until its next start.
        if (script)
            for (int32_t i = 0; i < script->mActionsToProcess_Total; i++)
                if (const auto& a = script->mActionsToProcess[static_cast<size_t>(i)])
                    walk.actionsRun.push_back(a->mActionIndex);
        mWalk = nullptr;
        return walk;
    }
};

} // namespace testsupport
