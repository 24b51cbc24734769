#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/DBLiterature.h"

// The game's signs and books, built in code. Sign map objects name their row by id, so the order is data.
class DBLiteratureBH : public DBLiterature {
public:
    static constexpr int TYPE_SIGN = 0;
    static constexpr int TYPE_BOOK = 1;
    static constexpr int ROW_COUNT = 112;

    // The companion's tutorial book, the quest log's shared book and the card game's tutorial book.
    inline static cLiteratureData* rTutorial_Companion = nullptr;
    inline static cLiteratureData* rQuestLogConstruct = nullptr;
    inline static cLiteratureData* rTutorial_Card = nullptr;

    DBLiteratureBH();
    void loadDatabase() override;
    // A book row; indexIn and contextIn are not used (every book shows in the book layout).
    static cLiteratureData* crBook(int indexIn, int contextIn, const std::string& titleIn,
                                   std::unique_ptr<std::vector<std::string>> textArrayIn);

private:
    static void crSign(const std::string& titleIn, const std::string& textIn);
    // A book of pageCountIn placeholder pages, each naming its row and page.
    static void crPlaceholderBook(const std::string& titleIn, int pageCountIn);
};
