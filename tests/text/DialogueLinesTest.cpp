// The dialogue lines of the text table: a missing name shows as itself with one log line, every line's fields
// are well formed, and no two lines share a text (a reader, and the script walker, tell lines apart by text).
#include <gtest/gtest.h>

#include <fmt/args.h>
#include <fmt/format.h>

#include <map>
#include <string>

#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "text/cLanguageDia.h"

namespace {

TEST(DialogueLines, AMissingNameShowsAsItselfWithOneLogLine) {
    cLanguage::init();
    testsupport::LogCapture log;
    EXPECT_EQ(cLanguageDia::get("Nobody.Says.This"), "Nobody.Says.This");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("Nobody.Says.This"), std::string::npos);
    EXPECT_FALSE(cLanguageDia::has("Nobody.Says.This"));
    // A name that has a text gives it, and logs nothing.
    EXPECT_EQ(cLanguageDia::get("Yarrrn.Work.2"), "欢迎光临我的毛线店!");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DialogueLines, EveryLineFormatsWithItsOwnFieldsAndNoTwoShareAText) {
    cLanguage::init();
    const size_t total = cLanguageDia::all().size();
    ASSERT_GT(total, 0u);
    std::map<std::string, std::string> byText;
    for (const auto& [name, text] : cLanguageDia::all()) {
        EXPECT_FALSE(text.empty()) << name;
        // The fields the line names, each given a value: a stray or unclosed brace fails here.
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        std::vector<std::string> fields;
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            const size_t end = text.find('}', at);
            if (end == std::string::npos) break;
            fields.emplace_back(text.substr(at + 1, end - at - 1));
        }
        for (const std::string& f : fields)
            args.push_back(fmt::arg(f.c_str(), std::string("X")));
        std::string out;
        EXPECT_NO_THROW(out = fmt::vformat(text, args)) << name << ": " << text;
        EXPECT_EQ(out.find('{'), std::string::npos) << name;
        const auto [it, fresh] = byText.emplace(text, name);
        EXPECT_TRUE(fresh) << name << " has the same text as " << it->second;
    }
    // Filling the table again gives the same table.
    cLanguage::init();
    EXPECT_EQ(cLanguageDia::all().size(), total);
}

} // namespace
