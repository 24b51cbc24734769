// The page writer: files with a byte-order mark and one line per piece, paths relative to the open page,
// pictures fitted into their boxes.
#include "GuideFixture.h"

// The second argument of file_Open is the page's depth. At 0 the paths come out bare, and at 1
// each gets one "../" in front, for links and picture folders alike.
TEST_F(GuideTest, PagePathsClimbOutOfSubPagesOnlyFromInsideIt) {
    ASSERT_TRUE(cGuideMaker::file_Open("_VellmoorIII_Guide", 0, true));
    EXPECT_EQ(cGuideMaker::getPath_HtmlPage("subPages/_itemList"), "subPages/_itemList.html");
    EXPECT_EQ(cGuideMaker::getPath_ImageTransparent(), "images/transparent.png");
    // The test makes the folder itself before the sub-page is opened in it.
    std::filesystem::create_directories(exportDir() / "subPages");
    ASSERT_TRUE(cGuideMaker::file_Open("subPages/_itemList", 1, true));
    // Even a page in the same folder is reached by climbing out and back in, so one rule serves
    // every target.
    EXPECT_EQ(cGuideMaker::getPath_HtmlPage("subPages/_itemList"), "../subPages/_itemList.html");
    EXPECT_EQ(cGuideMaker::getPath_ImageEntity(), "../images/entity/");
    // The level stays after the page closes, until the next page opens.
    cGuideMaker::file_Close();
    EXPECT_EQ(cGuideMaker::getPath_ImageLogo_vm3Small(), "../images/logos/vm3_small.png");
}

// The result is cut down, not rounded to nearest: 0.999f must give 99%, where rounding would give
// 100%. A bare cut is not enough either, since 0.7f is stored slightly below 0.7 and its exact
// product, 69.999999, would come out as 69%.
TEST_F(GuideTest, PercentagesComeOutAtTheirNominalValue) {
    const std::pair<float, const char*> cases[] = {{0.03f, "3%"},  {0.05f, "5%"}, {0.08f, "8%"},  {0.1f, "10%"},
                                                   {0.12f, "12%"}, {0.2f, "20%"}, {0.3f, "30%"},  {0.34f, "34%"},
                                                   {0.5f, "50%"},  {0.7f, "70%"}, {0.999f, "99%"}};
    for (auto [f, want] : cases)
        EXPECT_EQ(cGuideMaker::percFromFloat(f), want) << f;
}

// Fitting scales by the smaller of the two box-to-picture ratios. Tall, 10x20 in a 40x36 box,
// takes min(4, 1.8) and becomes 18x36; wide, 20x10, takes min(2, 3.6) and becomes 40x20.
TEST_F(GuideTest, PicturesAreFittedIntoTheirBox) {
    cEntityData* tall = body("Tall", 1, true);
    tall->mSprite_GUIOnly = sprite(10, 20);
    cEntityData* wide = body("Wide", 1, true);
    wide->mSprite_GUIOnly = sprite(20, 10);
    cEntityData* none = body("None", 1, true, false);
    // One pixel wide and as high as the box, it keeps the row's height when the picture comes out
    // lower.
    const std::string spacer36 = "<img src=\"images/transparent.png\" width=\"1\" height=\"36\" >";
    struct Case {
        cEntityData* e;
        int w, h;
        bool fit, spacer;
        std::string want;
    };
    // The spacer appears only if asked for and the fitted picture is lower than the box, so tall
    // never gets one. Without fitting the picture is stretched to the full box. A zero width or
    // height drops that attribute and turns off both fitting and spacer. An entity with no picture
    // gets the spacer and a dash whatever the flags say, even at height 0.
    const Case cases[] = {
        {tall, 40, 36, true, false, "<img src=\"images/entity/gui_Tall.png\" width=\"18\" height=\"36\">"},
        {tall, 40, 36, true, true, "<img src=\"images/entity/gui_Tall.png\" width=\"18\" height=\"36\">"},
        {wide, 40, 36, true, true, spacer36 + "<img src=\"images/entity/gui_Wide.png\" width=\"40\" height=\"20\">"},
        {wide, 40, 36, true, false, "<img src=\"images/entity/gui_Wide.png\" width=\"40\" height=\"20\">"},
        {wide, 40, 36, false, true, "<img src=\"images/entity/gui_Wide.png\" width=\"40\" height=\"36\">"},
        {wide, 0, 36, true, true, "<img src=\"images/entity/gui_Wide.png\" height=\"36\">"},
        {wide, 40, 0, true, true, "<img src=\"images/entity/gui_Wide.png\" width=\"40\">"},
        {none, 40, 36, true, true, spacer36 + " - "},
        {none, 40, 36, false, false, spacer36 + " - "},
        {none, 40, 0, true, true, "<img src=\"images/transparent.png\" width=\"1\" height=\"0\" > - "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cGuideMaker::html_Image_Entity_AS_STRING(c.e, c.w, c.h, c.fit, c.spacer), c.want)
            << c.e->mName << " " << c.w << "x" << c.h << " fit " << c.fit << " spacer " << c.spacer;

    // Items follow the same rule: 16 high in a box of 26, so the spacer comes first.
    cItemData* bread = item("Bread");
    EXPECT_EQ(cGuideMaker::html_Image_Item_AS_STRING(bread, 32, 26, true, true),
              "<img src=\"images/transparent.png\" width=\"1\" height=\"26\" >"
              "<img src=\"images/item/item_Bread.png\" width=\"32\" height=\"16\">");
    // Cards are never fitted.
    cCardData* card = cardKind("Owl", 2);
    // Both flags are true here, yet the box's size is written unchanged and no spacer is added.
    EXPECT_EQ(cGuideMaker::html_Image_Card_AS_STRING(card, 52, 60, true, true),
              "<img src=\"images/card/card_Owl.png\" width=\"52\" height=\"60\">");
}

TEST_F(GuideTest, APageIsOneLinePerPieceAfterAByteOrderMark) {
    ASSERT_TRUE(cGuideMaker::file_Open("first", 0, true));
    cGuideMaker::html_AddHeading_Main("Ashwick 阿什维克");
    cGuideMaker::html_Table_Setup(300);
    cGuideMaker::html_Table_AddHeader("Name:", 0.34f);
    cGuideMaker::html_Table_AddItem(7);
    cGuideMaker::html_Table_Complete(true);
    // Opening the next page completes the first.
    ASSERT_TRUE(cGuideMaker::file_Open("second", 0, false));
    // Read while the second page is still open, so the first must already be flushed to disk. The
    // mark stands directly before the first piece, with no line break between.
    EXPECT_EQ(page("first.html"), "\xEF\xBB\xBF<h3>Ashwick 阿什维克</h3>\n"
                                  "<table style=\"width:300px\"><tr>\n"
                                  "<th width=34%>Name:</th>\n"
                                  "<td align=\"center\" valign=\"middle\">7</td>\n"
                                  "</tr></table>\n"
                                  "<br>\n");
    cGuideMaker::html_AddLink_ReturnButton("a.html", "A");
    cGuideMaker::file_Close();
    // Opened with false as its last argument, this page keeps its name without ".html".
    EXPECT_EQ(page("second"), "\xEF\xBB\xBF<br><a href=\"a.html\"><--- Return to: A</a><br>\n");
    // A line with no page open goes nowhere.
    cGuideMaker::html_Text("lost", true);
    EXPECT_EQ(page("second"), "\xEF\xBB\xBF<br><a href=\"a.html\"><--- Return to: A</a><br>\n");
}

TEST_F(GuideTest, APageThatCannotBeOpenedIsReportedAndWritesNothing) {
    // A folder already bearing the page's full file name makes the open fail.
    std::filesystem::create_directories(exportDir() / "taken.html");
    // Must exist before the open, or the error line would be missed.
    testsupport::LogCapture log;
    EXPECT_FALSE(cGuideMaker::file_Open("taken", 0, true));
    EXPECT_TRUE(log.contains("ERROR: Could NOT open file! Path=" + (exportDir() / "taken.html").string()));
    // After a failed open, writing and closing must both be harmless, as callers may carry on
    // regardless.
    cGuideMaker::html_Text("nothing", true);
    cGuideMaker::file_Close();
    EXPECT_TRUE(std::filesystem::is_directory(exportDir() / "taken.html"));
}
