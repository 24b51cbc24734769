#pragma once

// PlazaScript: a fixed conversation the feast maker speaks in the runner's own run tests (the box, the answers,
// the shop, an item given at the end, a quest taken), so those tests read the runner and not her schedule or her
// script's lines. Bind it from a game frame's hook, after the dialogue table has bound her own script:
//
//   testsupport::runGame(game, [&](int64_t frame) { testsupport::plaza_Bind(); ... });

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "story/cDia.h"

namespace testsupport {

class PlazaScript : public cDia {
public:
    void diaConstruct_Entry() override {
        if (character_HasJustBeenRevived()) {
            add("哎哟……我还没缓过来。 Ouch... I have not come round yet.");
            return;
        }
        add(character_SpokenToAlready() ? "又见面了, [PlayerName]! Good to see you again."
                                        : "欢迎来到广场! Welcome to the plaza!");
        cDiaNode* question = nullptr;
        choice_Setup(question, "今天想要什么? What would you like today?", false, nullptr);
        // A customer becomes a little more of a friend.
        addChoice_Shop(question, DBShopBH::rLorwyck_FeastMaker, nullptr)
            ->action_Set(cAction::crCharacterRelationshipMod(DBCharacterBH::rLorwyck_FeastMaker, 0.05f, nullptr));
        addChoice(question, "有礼物吗? Any gift for me?");
        const std::string gift = DBItemBH::rHealth_S ? DBItemBH::rHealth_S->getName() : std::string();
        add("拿着这个吧! Take this: " + gift)->action_Set(cAction::crItemGive(DBItemBH::rHealth_S, 1, nullptr));
        addChoice(question, "有什么差事吗? Any errand?");
        if (!questStarted(DBQuestBH::rLorwyck_FeastMaker))
            add("帮我准备一场盛宴吧! Help me prepare a feast!")
                ->action_Set(cAction::crQuest_Start(DBQuestBH::rLorwyck_FeastMaker, nullptr));
        else
            add("盛宴的事就拜托你了。 I count on you for the feast.");
        addChoice(question, "再见 Goodbye");
        add("慢走! Take care!");
    }
};

inline PlazaScript& plazaScript() {
    static PlazaScript s;
    return s;
}

// The feast maker speaks the plaza conversation from now until the dialogue table binds her again.
inline void plaza_Bind() {
    if (cCharacterData* keeper = DBCharacterBH::rLorwyck_FeastMaker) {
        PlazaScript& s = plazaScript();
        s.mShopRelated = DBShopBH::rLorwyck_FeastMaker;
        keeper->mDialogue = &s;
    }
}

} // namespace testsupport
