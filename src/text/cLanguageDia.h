#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// The dialogue lines of the text table. Every line, question and answer of the dialogue scripts is a named
// text, one per line, grouped by script and case ("Yarrrn.Work.1"); a line that inserts names holds fmt fields
// ({0}, {1}, ...) that its script fills through its text operations. Filled by cLanguage::init from the
// cLanguage_Dia_<folder> sources, one per folder of scripts.
class cLanguageDia {
public:
    cLanguageDia() = delete;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Names and texts are the literals of the cLanguage_Dia_<folder> tables, which live as long as the program: the
    // table keeps views of them, so filling it copies no text.
    using Table = std::unordered_map<std::string_view, std::string_view, NameHash, std::equal_to<>>;

    // Rebuilds the table in place: a second init gives the same table.
    static void init();
    // The text of that name. A name with no text shows as itself, with one log line, so a missing line is seen
    // in play and never ends a dialogue.
    static std::string_view get(std::string_view nameIn);
    static bool has(std::string_view nameIn);
    static const Table& all() { return mTable; }

private:
    static void init_Raderer();
    static void init_Coulstell();
    static void init_MainQuest();
    static void init_Services();
    static void init_Ashwick();
    static void init_Pets();
    static void init_ShadowGuild();
    static void init_ElmsonQuests();
    static void init_Firlun();
    static void init_Elmson();
    static void init_LorwyckTrade();
    static void init_CardNPC();
    static void init_LorwyckFolk();
    static void init_Rogue();
    static void init_Library();
    static void init_TeaAndRiddles();
    static void init_Rhunden();
    // A second text under a name already used is a slip in the tables: logged, the first kept. Both views must
    // outlive the table (the tables' literals do).
    static void add(std::string_view nameIn, std::string_view textIn);
    inline static Table mTable;
};
