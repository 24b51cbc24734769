// Dialogue lines of Raderer's folk, by script and case.
#include "text/cLanguageDia.h"

// Passes each row of one fixed table to add() as a key and a text. A key joins script, case and
// step with dots, so Yarrrn.Quest.Low.3 is the third line of the Low case; a last part such as
// Question or Player takes the place of the number. No key occurs twice, and a new row should keep
// it so.
void cLanguageDia::init_Raderer() {
    // Fields in braces, such as {name}, {weaving} and {player}, go to add() unfilled. Nothing in
    // this method replaces them, so a reworded line has to keep their exact spelling. The pairs
    // hold pointers to string literals, which live as long as the program.
    static constexpr std::pair<const char*, const char*> lines[] = {
        // Yarrrn, the yarn merchant.
        {"Yarrrn.Revived.1", "啊啊! 疼死我了!"},
        {"Yarrrn.Work.1", "你好啊, 你好!"},
        {"Yarrrn.Work.2", "欢迎光临我的毛线店!"},
        {"Yarrrn.Work.Question", "我能为你做点什么?"},
        {"Yarrrn.Work.Goodbye", "再见。"},
        {"Yarrrn.Work.Farewell", "再见, 再见啦!"},
        {"Yarrrn.Home.1", "回到家真好。"},
        {"Yarrrn.Home.2", "该想想明天要用的毛线了。"},
        {"Yarrrn.Home.3", "用黄毛线, 还是用蓝毛线呢……"},
        {"Yarrrn.Home.4", "嗯哼哼~ 嗯哼~"},
        {"Yarrrn.Home.Player", "听起来不错。"},
        {"Yarrrn.Leisure.1", "我总觉得自己得一直装下去。"},
        {"Yarrrn.Leisure.2", "爸妈给我取名叫 {name}, 我就觉得总得为大家服务点什么。"},
        {"Yarrrn.Leisure.3", "比如一天到晚把口头禅挂在嘴边。"},
        {"Yarrrn.Leisure.4", "这可比解释我名字的真正来历容易多了。"},
        {"Yarrrn.Leisure.Player", "他们为什么给你取名叫 {name}?"},
        {"Yarrrn.Leisure.5", "因为他们开了一家毛线店呀。"},
        {"Yarrrn.ToWork.1", "毛线好! 哦不, 早上好! 我正要去上班。"},
        {"Yarrrn.ToWork.2", "店里见!"},
        {"Yarrrn.ToHome.1", "我要回家, 钻进我的毛线床啦。"},
        {"Yarrrn.ToLeisure.1", "今天没什么特别的感觉。"},
        {"Yarrrn.ToLeisure.2", "以后再跟你细说。"},
        {"Yarrrn.Quest.Offer.1", "我看得出你对 {weaving} 很感兴趣。"},
        {"Yarrrn.Quest.Offer.2", "我的标准很高, 不过手艺好的织工, 我会送点东西。"},
        {"Yarrrn.Quest.Offer.3", "等你准备好让我评判你的 {weaving}, 再来找我。"},
        {"Yarrrn.Quest.Judge.1", "这么说, 你想让我评判你的 {weaving}?"},
        {"Yarrrn.Quest.Judge.2", "这对我来说太简单了。"},
        {"Yarrrn.Quest.Judge.3", "像样的织工身上都有一层发光的气场。"},
        {"Yarrrn.Quest.Judge.4", "让我看看……"},
        {"Yarrrn.Quest.None.1", "什么都没有。"},
        {"Yarrrn.Quest.None.2", "你根本不知道该怎么做。"},
        {"Yarrrn.Quest.None.3", "先去 {firlun} 学学 {weaving} 的基础吧。"},
        {"Yarrrn.Quest.Low.1", "你有点本事。"},
        {"Yarrrn.Quest.Low.2", "但还不够。"},
        {"Yarrrn.Quest.Low.3", "你得达到我的标准才行, {player}。"},
        {"Yarrrn.Quest.Low.4", "多练练 {weaving}, 才能打动我这样的人。"},
        {"Yarrrn.Quest.Low.5", "等你更厉害了再来吧。"},
        {"Yarrrn.Quest.High.1", "我看到了!"},
        {"Yarrrn.Quest.High.2", "就是这道光!"},
        {"Yarrrn.Quest.High.3", "你超出了我的预期。"},
        {"Yarrrn.Quest.High.4", "你是一位出色的织法师。"},
        {"Yarrrn.Quest.High.5", "为了你的手艺, 我送你一些东西, 不收钱。"},
        {"Yarrrn.Quest.High.6", "让你的织布机一直转下去吧!"},
    };
    // The binding is a const reference, so no pair is copied; name is the key of the line, not a
    // speaker's name.
    for (const auto& [name, text] : lines)
        add(name, text);
}
