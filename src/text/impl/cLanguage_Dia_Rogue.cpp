// Dialogue lines of the roguelike hub: the merchants say nothing, so these are the old man's.
#include "text/cLanguageDia.h"

void cLanguageDia::init_Rogue() {
    static constexpr std::pair<const char*, const char*> lines[] = {
        // The old man, who speaks haltingly.
        {"RogueOldMan.Saved.1", "终于……你……救了我们……"},
        {"RogueOldMan.Saved.2", "你……真的是……我们王国的……救星……"},
        {"RogueOldMan.End.1", "一切……都在……这里结束……"},
        {"RogueOldMan.Shortcut.1", "你……到过……最黑暗的那一层了吗?"},
        {"RogueOldMan.Shortcut.2", "求你……一直走到……尽头……我们的王国……快要崩塌了……"},
        {"RogueOldMan.Deeper.1", "你必须……到达……最黑暗、最深的……那一层……"},
        {"RogueOldMan.Deeper.2", "只有……勇敢的人……才能……救我们……"},
    };
    for (const auto& [name, text] : lines)
        add(name, text);
}
