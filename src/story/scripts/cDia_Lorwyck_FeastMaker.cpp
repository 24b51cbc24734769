/*
 * Builds the feast maker's conversation from the state found at construction: a just-revived
 * character gets one line and nothing else, otherwise a greeting leads to a question with shop,
 * gift, errand and goodbye choices.
 */
#include "story/scripts/cDia_Lorwyck_FeastMaker.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "items/cItemData.h"

void cDia_Lorwyck_FeastMaker::diaConstruct_Entry() {
    // LATER(story/scripts): the feast maker's own dialogue; a short stand-in tree until then.
    if (character_HasJustBeenRevived()) {
        add("哎哟……我还没缓过来。 Ouch... I have not come round yet.");
        return;
    }
    add(character_SpokenToAlready() ? "又见面了, [PlayerName]! Good to see you again."
                                    : "欢迎来到广场! Welcome to the plaza!");
    cDiaNode* question = nullptr;
    // Must run before the choices below, since they all attach to question, which is null until
    // here.
    choice_Setup(question, "今天想要什么? What would you like today?", false, nullptr);
    // A customer becomes a little more of a friend.
    addChoice_Shop(question, mShopRelated ? mShopRelated : DBShopBH::rLorwyck_FeastMaker, nullptr)
        ->action_Set(cAction::crCharacterRelationshipMod(DBCharacterBH::rLorwyck_FeastMaker, 0.05f, nullptr));
    addChoice(question, "有礼物吗? Any gift for me?");
    // A null item row leaves the name empty, so the line ends after "Take this: ".
    const std::string gift = DBItemBH::rHealth_S ? DBItemBH::rHealth_S->getName() : std::string();
    add("拿着这个吧! Take this: " + gift)->action_Set(cAction::crItemGive(DBItemBH::rHealth_S, 1, nullptr));
    addChoice(question, "有什么差事吗? Any errand?");
    // Decided while the tree is built, so it holds just one of these two replies.
    if (!questStarted(DBQuestBH::rLorwyck_FeastMaker))
        add("帮我准备一场盛宴吧! Help me prepare a feast!")
            ->action_Set(cAction::crQuest_Start(DBQuestBH::rLorwyck_FeastMaker, nullptr));
    else
        add("盛宴的事就拜托你了。 I count on you for the feast.");
    addChoice(question, "再见 Goodbye");
    add("慢走! Take care!");
}
