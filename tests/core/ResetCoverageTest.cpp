// The test reset list is written by hand, so a new static manager can be missed and leak its state from one
// test into the next. This scan finds every file in src/ that declares or defines a `resetAllForTest` and
// asks that its class (named after the file, or named by the definition when a class is split over files) is
// reset somewhere: by the test reset list or by an owner's own reset.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The classes named in calls "Name::resetAllForTest();" (a definition, followed by a brace, is not a call).
void collectCalls(const std::string& textIn, std::set<std::string>& callsOut) {
    static const std::string kCall = "::resetAllForTest()";
    for (size_t at = textIn.find(kCall); at != std::string::npos; at = textIn.find(kCall, at + 1)) {
        size_t after = at + kCall.size();
        while (after < textIn.size() && std::isspace(static_cast<unsigned char>(textIn[after])))
            ++after;
        if (after >= textIn.size() || textIn[after] != ';') continue;
        size_t begin = at;
        while (begin > 0 && isIdentChar(textIn[begin - 1]))
            --begin;
        if (begin < at) callsOut.insert(textIn.substr(begin, at - begin));
    }
}

std::string readAll(const fs::path& pathIn) {
    std::ifstream in(pathIn, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Classes whose reset is not called by name, each with the reason.
const std::map<std::string, std::string> kNotCalledByName = {
    // Templates: each pool instance is reset through the class that owns it.
    {"cQuickEffectPool", "template base; every quick effect resets its own pool"},
    {"cMapPresenterShadowPool", "template; the map presenter resets its pools with itself"},
    // The interaction finder's entries are reset as cInteractionManager_Entry, declared in this file.
    {"cInteractionManager", "declares cInteractionManager_Entry, reset under that name"},
};

// Classes with a reset that nothing calls between tests. Empty today; a class may wait here only while it is
// being taken into the reset list, and the test fails when a listed one is covered and still listed.
const std::set<std::string> kNotResetYet = {};

TEST(ResetCoverage, EveryClassWithATestResetIsReset) {
    const fs::path testData = LORWYCK_TEST_DATA;
    const fs::path srcDir = testData / ".." / ".." / "src";
    const fs::path resetList = testData / ".." / "support" / "ResetAll.cpp";
    ASSERT_TRUE(fs::is_directory(srcDir)) << srcDir;
    ASSERT_TRUE(fs::is_regular_file(resetList)) << resetList;

    const std::regex declares(R"(static\s+void\s+resetAllForTest\s*\(|::resetAllForTest\s*\(\s*\)\s*\{)");
    const std::regex defines(R"((\w+)::resetAllForTest\s*\(\s*\)\s*\{)");
    std::map<std::string, std::string> owners; // class (file stem) -> file
    std::map<std::string, std::set<std::string>> defined; // file stem -> the classes its definitions name
    std::set<std::string> called;
    collectCalls(readAll(resetList), called);
    for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string text = readAll(entry.path());
        collectCalls(text, called);
        if (text.find("resetAllForTest") != std::string::npos && std::regex_search(text, declares)) {
            const std::string stem = entry.path().stem().string();
            owners[stem] = fs::relative(entry.path(), srcDir).string();
            for (auto it = std::sregex_iterator(text.begin(), text.end(), defines); it != std::sregex_iterator(); ++it)
                defined[stem].insert((*it)[1].str());
        }
    }
    ASSERT_GT(owners.size(), 50u) << "the scan found too few resets: is the source tree where it should be?";

    for (const auto& [name, file] : owners) {
        // A file of another name that defines a class's reset (cSpawnManager_Load.cpp) counts under that class.
        bool isCalled = called.count(name) > 0;
        for (const std::string& cls : defined[name])
            isCalled = isCalled || called.count(cls) > 0;
        if (kNotCalledByName.count(name)) continue;
        if (kNotResetYet.count(name)) {
            EXPECT_FALSE(isCalled) << name << " is reset now: take it off the not-reset-yet list";
            continue;
        }
        EXPECT_TRUE(isCalled) << name << " (" << file
                              << ") has resetAllForTest but nothing calls it: add it to tests/support/ResetAll.cpp "
                                 "or to its owner's reset";
    }
    for (const auto& [name, reason] : kNotCalledByName)
        EXPECT_TRUE(owners.count(name)) << name << " is listed (" << reason << ") but has no reset any more";
    for (const std::string& name : kNotResetYet)
        EXPECT_TRUE(owners.count(name)) << name << " is listed but has no reset any more";
}

} // namespace
