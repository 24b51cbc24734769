// Dialogue lines of the service scripts, by script and case. Fields in braces are the names the script inserts.
#include "text/cLanguageDia.h"

#include <utility>

// Registers the card challenge's lines through add(), one call for a row, in table order. The
// Offer case branches: Accept and Decline are the two replies to Question, while Paid and Free are
// two outcomes of a purchase, Free being the one where the player has too little {currency} and
// gets the cards anyway.
void cLanguageDia::init_Services() {
    // Numbering differs by group. Opener0 to Opener9 count variants from zero but their lines from
    // 1, and they differ in length: Opener1 has three lines, Opener4 has one. Gold.0 to Gold.5 and
    // Won.0 to Won.5 are single lines counted from zero. A script that picks a variant by number
    // depends on these ranges, so adding or removing a row there changes what it may pick.
    static constexpr std::pair<const char*, const char*> lines[] = {
        // The card challenge
        {"CardGeneric.Revived.1", "啊……发、发生什么事了?"},
        {"CardGeneric.Revived.2", "我现在可没心情玩 {game}。"},
        {"CardGeneric.Short.1", "你的牌不够, 没法玩 {game}。"},
        {"CardGeneric.Short.2", "至少要有 {count} 张牌才能开局。"},
        {"CardGeneric.Offer.Question", "我可以卖给你一些牌, 只要 {price}。"},
        {"CardGeneric.Offer.Accept", "好, 我买。"},
        {"CardGeneric.Offer.Decline", "不用了。"},
        {"CardGeneric.Offer.Paid.1", "给, 这是一些入门牌。"},
        {"CardGeneric.Offer.Paid.2", "有了这些你就能开始了。"},
        {"CardGeneric.Offer.Free.1", "看来你的 {currency} 不够啊。"},
        {"CardGeneric.Offer.Free.2", "这个嘛……"},
        {"CardGeneric.Offer.Free.3", "算了, 这些牌你就拿去吧。"},
        {"CardGeneric.Offer.Thanks", "谢谢!"},
        {"CardGeneric.Offer.Play", "现在, 我们来玩一局吧!"},
        {"CardGeneric.Declined.1", "没有牌可玩不了 {game}。"},
        {"CardGeneric.Declined.2", "改主意了就来找我。"},
        {"CardGeneric.Refuse.1", "我可帮不了你, 我不卖入门牌, 我自己的牌好得多。"},
        {"CardGeneric.Refuse.2", "跟我玩, 你一点机会都没有。"},
        {"CardGeneric.Refuse.3", "去问问 {ashwick} 的人要些入门牌吧。"},
        {"CardGeneric.Refuse.4", "想玩 {game}, 就去 {ashwick} 找人, 收集更好的牌。"},
        {"CardGeneric.Refuse.5", "也许有一天我们能一起玩。"},
        {"CardGeneric.Opener0.1", "这么说, 你想玩 {game}?"},
        {"CardGeneric.Opener0.2", "希望你玩得够好。"},
        {"CardGeneric.Opener1.1", "{game}?"},
        {"CardGeneric.Opener1.2", "那是什么?"},
        {"CardGeneric.Opener1.3", "开玩笑的, 开始吧!"},
        {"CardGeneric.Opener2.1", "你的胜算可不大。"},
        {"CardGeneric.Opener2.2", "我玩 {game} 可是很厉害的。"},
        {"CardGeneric.Opener3.1", "终于有人想玩 {game} 了!"},
        {"CardGeneric.Opener3.2", "还等什么呢?"},
        {"CardGeneric.Opener4.1", "你居然觉得能在 {game} 上赢我, 真有勇气。"},
        {"CardGeneric.Opener5.1", "来玩 {game} 吧!"},
        {"CardGeneric.Opener6.1", "{game}, 现在?"},
        {"CardGeneric.Opener6.2", "再好不过了!"},
        {"CardGeneric.Opener7.1", "我有几分钟时间可以玩 {game}。"},
        {"CardGeneric.Opener7.2", "最好能好玩点。"},
        {"CardGeneric.Opener8.1", "{game} 是我的最爱, 来吧!"},
        {"CardGeneric.Opener9.1", "你知道为什么它叫 {game} 吗?"},
        {"CardGeneric.Opener9.2", "我也不知道。"},
        {"CardGeneric.Gold.0", "我有一张金卡哦。"},
        {"CardGeneric.Gold.1", "别想拿走我的金卡!"},
        {"CardGeneric.Gold.2", "我会用我的金卡打败你!"},
        {"CardGeneric.Gold.3", "我说不定会用上我的金卡。"},
        {"CardGeneric.Gold.4", "多跟我玩几局, 说不定我会亮出金卡。"},
        {"CardGeneric.Gold.5", "我要用我的金卡了!"},
        {"CardGeneric.Won.0", "我手里有些牌和你的一样。"},
        {"CardGeneric.Won.1", "你想念我赢走的那些牌吗?"},
        {"CardGeneric.Won.2", "你的牌还在我这儿呢。"},
        {"CardGeneric.Won.3", "还记得输给我的那些牌吗?"},
        {"CardGeneric.Won.4", "我还留着你的牌。"},
        {"CardGeneric.Won.5", "试试把你的牌赢回去吧!"},
    };
    // The placeholders reach add() still in braces, so a misspelt one raises no error at this
    // point.
    for (const auto& [name, text] : lines)
        add(name, text);
}
