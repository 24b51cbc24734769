// Dialogue lines of the pets and of the lost brother's ghost, by script and case.
#include "text/cLanguageDia.h"

void cLanguageDia::init_Pets() {
    static constexpr std::pair<const char*, const char*> lines[] = {
        // Dango: short, high mews and nothing else.
        {"Pet.Dango.1", "咪!"},
        {"Pet.Dango.2", "咪咪!"},
        {"Pet.Dango.3", "咪……咪!"},
        // Pimsel, who means to go to space.
        {"Pet.Pimsel.1", "喵呜。"},
        {"Pet.Pimsel.2", "喵呜, 喵呜。"},
        {"Pet.Pimsel.3", "总有一天, 我会飞到太空去, 去冒险。"},
        {"Pet.Pimsel.4", "喵~"},
        {"Pet.Pimsel.Player", "……这只猫刚才说话了?!"},
        // Paddy wanders off in the middle of a meow.
        {"Pet.Paddy.1", "喵?"},
        {"Pet.Paddy.2", "喵喵喵?"},
        {"Pet.Paddy.3", "……喵。"},
        // Max, Steeph's lost cat.
        {"Pet.Max.1", "喵噢。"},
        {"Pet.Max.2", "喵噢噢……"},
        {"Pet.Max.Found.1", "喵……?"},
        {"Pet.Max.Found.2", "喵? 喵?"},
        {"Pet.Max.Found.3", "喵喵喵喵!!"},
        {"Pet.Max.Found.Player.1", "你这个小傻瓜, 大家都在找你呢。跟我来吧!"},
        {"Pet.Max.Found.4", "喵——呜!"},
        {"Pet.Max.Found.Player.2", "呃……这是同意的意思吧?"},
        // Harry, Flundy's lost wolf.
        {"Pet.Harry.1", "呜……嗷……"},
        {"Pet.Harry.2", "嗷呜……呜……"},
        {"Pet.Harry.Found.1", "嗷呜!"},
        {"Pet.Harry.Found.2", "嗷呜——?"},
        {"Pet.Harry.Found.Player.1", "看, 这是你的 {toy}。你想要吗?"},
        {"Pet.Harry.Found.3", "嗷嗷嗷嗷呜!!"},
        {"Pet.Harry.Found.Player.2", "来吧, 跟着我, 我们回家。"},
        {"Pet.Harry.Found.4", "嗷——呜!"},
        {"Pet.Harry.Found.Player.3", "嗯……我就当你答应了。"},
        // The lost brother, the ghost of a miner who blames himself.
        {"LostBrother.Murmur.1", "{brother}……在哪……"},
        {"LostBrother.Murmur.2", "……{brother}……{brother}……"},
        {"LostBrother.Tell.1", "{brother}……?"},
        {"LostBrother.Tell.2", "你……认识 {brother} 吗?"},
        {"LostBrother.Tell.Player.1", "{brother} 一直在打听你失踪的事, 我知道结局并不好。"},
        {"LostBrother.Tell.3", "求你, 把我的故事告诉他们。都是我的错, 对不起。"},
        {"LostBrother.Tell.4", "我的灵魂一直留在这里, 紧紧抓着这个地方, 只为了说出发生了什么。"},
        {"LostBrother.Tell.Player.2", "到底发生了什么?"},
        {"LostBrother.Tell.5", "全都是我的错……"},
        {"LostBrother.Tell.6", "我在一根石柱旁边凿石头, 一点也没有留神。"},
        {"LostBrother.Tell.7", "我不小心砸到了石柱, 顶上开始塌下来。"},
        {"LostBrother.Tell.8", "我用尽全身力气撑住那些石头。"},
        {"LostBrother.Tell.9", "我冲所有人大喊, 趁还来得及快逃。"},
        {"LostBrother.Tell.10", "有些人逃出去了……"},
        {"LostBrother.Tell.11", "可我撑不住了, 力气用光了, 只能松手。"},
        {"LostBrother.Tell.12", "另外五个人被困在这座坟墓里, 直到死去。"},
        {"LostBrother.Tell.13", "都是我的错, 我必须离开这里了。求你, 把我的故事告诉 {brother}。"},
        {"LostBrother.Tell.14", "原谅我……"},
    };
    for (const auto& [name, text] : lines)
        add(name, text);
}
