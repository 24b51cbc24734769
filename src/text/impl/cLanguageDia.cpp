/*
 * Keeps dialogue lines in one table keyed by name, where a name's first text wins and a failed
 * lookup hands back the name itself.
 */
#include "text/cLanguageDia.h"

#include "core/cUtil.h"

void cLanguageDia::init() {
    // Emptying first lets init run again: add never overwrites an entry, so old texts would
    // otherwise survive.
    mTable.clear();
    init_Raderer();
    init_Coulstell();
    init_MainQuest();
    init_Services();
    init_Ashwick();
    init_Pets();
    init_ShadowGuild();
    init_ElmsonQuests();
    init_Firlun();
    init_Elmson();
    init_LorwyckTrade();
    init_CardNPC();
    init_LorwyckFolk();
    init_Rogue();
    init_Library();
    init_TeaAndRiddles();
    init_Rhunden();
}

void cLanguageDia::add(std::string_view nameIn, std::string_view textIn) {
    auto [it, added] = mTable.try_emplace(nameIn, textIn);
    if (!added) cUtil::log("Text - the dialogue line " + std::string(nameIn) + " is named twice; the first is kept");
}

std::string_view cLanguageDia::get(std::string_view nameIn) {
    if (auto it = mTable.find(nameIn); it != mTable.end()) return it->second;
    cUtil::log("Text - no dialogue line is named " + std::string(nameIn) + "; its name is shown");
    // The result is the caller's own view, so it lives no longer than that name.
    return nameIn;
}

bool cLanguageDia::has(std::string_view nameIn) {
    return mTable.find(nameIn) != mTable.end();
}
