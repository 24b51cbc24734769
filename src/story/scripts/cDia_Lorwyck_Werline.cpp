/*
 * Greets the player, then offers wares, a story whose lines a callback adds, or a farewell.
 */
#include "story/scripts/cDia_Lorwyck_Werline.h"

void cDia_Lorwyck_Werline::diaConstruct_Entry() {
    // LATER(story/scripts): Werline's own dialogue; a short stand-in tree until then.
    add("你好, 旅行者。 Hello, traveller.");
    cDiaNode* question = nullptr;
    choice_Setup(question, "要听个故事, 还是看看货? A story, or a look at my wares?", false, nullptr);
    // Without a related shop, the question offers just the story and goodbye.
    if (mShopRelated) addChoice_Shop(question, mShopRelated, nullptr);
    addChoice(question, "讲个故事吧 A story, please");
    // The callback hands its opening line back through first.
    addDiaConstructFunction([this](cDiaNode*& first) {
        first = add("很久以前, 城里有一口井…… Long ago, the town had a well...");
        hideDialogueBox();
        add("……故事讲完了。 ...and that is the end of it.");
    });
    addChoice(question, "下次吧 Another time");
    add("随时欢迎。 Any time.");
}
