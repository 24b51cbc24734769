#pragma once

#include "platform/Format.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "text/cLanguageDia.h"

class cCharacterData;
class cCardInventory_CharacterUnique;
class cItemData;
class cMapObjectData;
class cPOIData;
class cSkillData;

// The idioms every dialogue script is written in, so that a script reads as its entry and nothing else: its
// lines by name, the schedule dispatch of the town folk, the merchant's choice, the quest delegate and the
// card challenge block. Helpers build with the script's own builders into the one tree being built, and keep
// no state.
class cDiaPattern {
public:
    cDiaPattern() = delete;

    // ---- Lines ----
    // Lines are named texts of the text table; a line with inserted names holds named fields ({player},
    // {firlun}, ...) filled from fmt::arg arguments, and only such a line allocates. A line whose fields do not
    // fit its arguments shows as written, with one log line; a name without a text shows as itself.
    static std::string_view line(std::string_view nameIn) { return cLanguageDia::get(nameIn); }
    template <class... A> static std::string line(std::string_view nameIn, const A&... argsIn) {
        return fill(nameIn, cLanguageDia::get(nameIn), argsIn...);
    }
    // The named line, said by the talked-to character (say), by another character through the speaker
    // override (sayAs), or by the player (reply).
    template <class... A> static cDiaNode* say(cDia& d, std::string_view nameIn, const A&... argsIn) {
        return sayAs(d, nullptr, nameIn, argsIn...);
    }
    template <class... A>
    static cDiaNode* sayAs(cDia& d, cCharacterData* speakerIn, std::string_view nameIn, const A&... argsIn) {
        const std::string_view text = cLanguageDia::get(nameIn);
        if (sizeof...(A) == 0 || text.find('{') == std::string_view::npos) return d.add(text, speakerIn);
        return d.add(fill(nameIn, text, argsIn...), speakerIn);
    }
    template <class... A> static cDiaNode* reply(cDia& d, std::string_view nameIn, const A&... argsIn) {
        const std::string_view text = cLanguageDia::get(nameIn);
        if (sizeof...(A) == 0 || text.find('{') == std::string_view::npos) return d.addPlayer(text);
        return d.addPlayer(fill(nameIn, text, argsIn...));
    }
    // The run of lines "<prefix>.<from>" to "<prefix>.<to>", said in order; returns the last.
    template <class... A>
    static cDiaNode* says(cDia& d, std::string_view prefixIn, int fromIn, int toIn, const A&... argsIn) {
        return run(d, nullptr, false, prefixIn, fromIn, toIn, argsIn...);
    }
    template <class... A>
    static cDiaNode* saysAs(cDia& d, cCharacterData* speakerIn, std::string_view prefixIn, int fromIn, int toIn,
                            const A&... argsIn) {
        return run(d, speakerIn, false, prefixIn, fromIn, toIn, argsIn...);
    }
    template <class... A>
    static cDiaNode* replies(cDia& d, std::string_view prefixIn, int fromIn, int toIn, const A&... argsIn) {
        return run(d, nullptr, true, prefixIn, fromIn, toIn, argsIn...);
    }
    // Hides the box and waits, as the story's pauses do (no wait for 0 seconds).
    static void pause(cDia& d, float secondsIn) {
        d.hideDialogueBox();
        if (secondsIn > 0) d.wait(secondsIn);
    }

    // Names of rows for insertion, each through the row's own name operation; empty for a row not built.
    static std::string name(const cCharacterData* c);
    static std::string name(const cPOIData* p);
    static std::string name(const cSkillData* s);
    static std::string name(const cItemData* i);
    static std::string name(const cMapObjectData* m);
    // The talking player's level in the skill; 0 without a talking player.
    static int skillLevel(const cSkillData* s);

    // ---- Schedule dispatch (town folk) ----
    // One builder per schedule case, tested in this order; a case without a builder, and the states with no test
    // of their own (normal, sleeping, walking a generic route), build nothing, so the dialogue ends at once.
    template <class S> struct Schedule {
        void (S::*revived)() = nullptr;
        void (S::*atWork)() = nullptr;
        void (S::*atHome)() = nullptr;
        void (S::*atLeisure)() = nullptr;
        void (S::*walkingToWork)() = nullptr;
        void (S::*walkingToHome)() = nullptr;
        void (S::*walkingToLeisure)() = nullptr;
    };
    template <class S> static void schedule_Dispatch(S& s, const Schedule<S>& casesIn) {
        void (S::*chosen)() = nullptr;
        if (cDia::character_HasJustBeenRevived())
            chosen = casesIn.revived;
        else if (cDia::character_IsAtWork())
            chosen = casesIn.atWork;
        else if (cDia::character_IsAtHome())
            chosen = casesIn.atHome;
        else if (cDia::character_IsAtLeisure())
            chosen = casesIn.atLeisure;
        else if (cDia::character_IsWalking_ToWork())
            chosen = casesIn.walkingToWork;
        else if (cDia::character_IsWalking_ToHome())
            chosen = casesIn.walkingToHome;
        else if (cDia::character_IsWalking_ToLeisure())
            chosen = casesIn.walkingToLeisure;
        if (chosen) (s.*chosen)();
    }

    // The usual table: every case built by the script's member of the pattern's own name.
    template <class S> static void schedule_DispatchAll(S& s) {
        schedule_Dispatch<S>(s, {.revived = &S::diaConstruct_Revived,
                                 .atWork = &S::diaConstruct_AtWork,
                                 .atHome = &S::diaConstruct_AtHome,
                                 .atLeisure = &S::diaConstruct_AtLeisure,
                                 .walkingToWork = &S::diaConstruct_WalkingToWork,
                                 .walkingToHome = &S::diaConstruct_WalkingToHome,
                                 .walkingToLeisure = &S::diaConstruct_WalkingToLeisure});
    }

    // ---- Main-quest stage dispatch ----
    // The builder of the stage the bound quest stands at (stage 0 from its start until a later stage is set), or
    // the not-started builder; a stage without a builder builds nothing. The revived case is the script's own.
    static constexpr int MAINQUEST_STAGES = 11;
    template <class S> struct Stages {
        void (S::*notStarted)() = nullptr;
        std::array<void (S::*)(), MAINQUEST_STAGES> stage{};
    };
    template <class S> static void stage_Dispatch(S& s, const Stages<S>& stagesIn) {
        if (s.questNotStarted()) {
            if (stagesIn.notStarted) (s.*stagesIn.notStarted)();
            return;
        }
        for (int i = 0; i < MAINQUEST_STAGES; i++)
            if (s.questCheck(i)) {
                if (auto b = stagesIn.stage[static_cast<size_t>(i)]) (s.*b)();
                return;
            }
    }

    // ---- Delegates ----
    // A delegate node's function bound to one of the script's diaConstruct_ methods.
    template <class S>
    static cDiaNode::Delegate_DiaConstructionFunction delegate(S& s, void (S::*methodIn)(cDiaNode*&)) {
        return [&s, methodIn](cDiaNode*& firstNode) { (s.*methodIn)(firstNode); };
    }
    // The first node a delegate builds from here on: it is linked after the node the cursor stood on.
    class Branch {
    public:
        Branch() : mBefore(cDia::mDiaNode_CurrentConstruct) {}
        // Null when nothing was built.
        cDiaNode* first() const {
            if (!mBefore) return cDia::mDiaNode_Entry;
            return cDia::mDiaNode_CurrentConstruct == mBefore ? nullptr : mBefore->mDiaNode_Next;
        }

    private:
        cDiaNode* mBefore;
    };

    // ---- Merchant form ----
    // The question after the greeting, with: the shop option on the bound shop (none while unbound); the quest
    // option (its label "(Quest)" and the title) while the bound quest is not complete, leading to questIn; and,
    // when named, a goodbye answer followed by its farewell line. Returns the choice node.
    static cDiaNode* merchant_Choice(cDia& d, std::string_view questionNameIn,
                                     const cDiaNode::Delegate_DiaConstructionFunction& questIn,
                                     std::string_view goodbyeNameIn, std::string_view farewellNameIn);

    // ---- Quest delegate ----
    // Not started: the offer, whose last line starts the bound quest; waiting at stageIn: the check, which moves
    // the quest on itself; any other state: null, and the dialogue ends where the option was picked.
    template <class S>
    static void quest_Delegate(S& s, cDiaNode*& firstNode, int stageIn, void (S::*offerIn)(), void (S::*checkIn)()) {
        Branch b;
        if (s.questNotStarted()) {
            (s.*offerIn)();
            if (cDiaNode* last = cDia::mDiaNode_CurrentConstruct; last && b.first())
                last->action_Set(cAction::crQuest_Start(s.mQuestRelated, nullptr));
        } else if (s.questCheck(stageIn)) {
            (s.*checkIn)();
        }
        firstNode = b.first();
    }

    // ---- Card challenge block ----
    // The talked-to character's deck; none without a character or a deck.
    static cCardInventory_CharacterUnique* card_TalkingToDeck();
    // The talking player's collection holds enough cards in all for a match (9).
    static bool card_PlayerHasEnoughForMatch();
    // The challenge of a card player whose gate has held and whose opening lines are built: with enough cards, the
    // challenge lines, a line in ice blue while the character still holds gold cards of its own, one in gold
    // orange while it holds cards won from the player, and the "CardGame" event; without, the line saying a match
    // needs 9 cards. True always: the player's own script has built the whole challenge.
    static bool card_Challenge(cDia& d, std::initializer_list<std::string_view> challengeNamesIn,
                               std::string_view goldCardNameIn, std::string_view wonCardsNameIn,
                               std::string_view notEnoughNameIn);

private:
    static void logBadFields(std::string_view nameIn);
    template <class... A>
    static std::string fill(std::string_view nameIn, std::string_view textIn, const A&... argsIn) {
        try {
            return fmt::format(fmt::runtime(textIn), argsIn...);
        } catch (const fmt::format_error&) {
            logBadFields(nameIn);
            return std::string(textIn);
        }
    }
    template <class... A>
    static cDiaNode* run(cDia& d, cCharacterData* speakerIn, bool playerIn, std::string_view prefixIn, int fromIn,
                         int toIn, const A&... argsIn) {
        // The name is made in place: a run of plain lines allocates nothing.
        char name[96];
        cDiaNode* last = nullptr;
        for (int i = fromIn; i <= toIn; i++) {
            const auto end = fmt::format_to_n(name, sizeof(name) - 1, "{}.{}", prefixIn, i).out;
            const std::string_view n(name, static_cast<size_t>(end - name));
            last = playerIn ? reply(d, n, argsIn...) : sayAs(d, speakerIn, n, argsIn...);
        }
        return last;
    }
};
