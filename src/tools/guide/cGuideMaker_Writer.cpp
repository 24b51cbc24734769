/*
 * Collects a guide page in memory as text and writes it to disk in one go when the page closes.
 * file_Open closes the page before it, checks the target and starts the buffer; the html_ methods
 * that return nothing pass their markup to file_WriteLine, which appends to that buffer until
 * file_Close. The nest level given to file_Open is shared state: the path helpers read it to make
 * links and picture paths relative to the open page. Helpers that return text instead of writing
 * it build pieces, such as a sized picture, that a caller can put inside a table cell or a
 * sentence.
 */
#include "tools/guide/cGuideMaker.h"

#include <filesystem>

#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "items/cItemData.h"
#include "minigames/cards/cCardData.h"
#include "platform/Files.h"
#include "platform/Sprite.h"
#include "saves/cFile.h"

// ---- Files --------------------------------------------------------------------------------------------------

void cGuideMaker::setExportPath(const std::string& folderIn) {
    // An empty folder unsets the path, and file_Open then refuses every page until a folder is
    // set.
    if (folderIn.empty()) {
        mExportPath.clear();
        return;
    }
    std::error_code ec;
    std::string p = std::filesystem::absolute(std::filesystem::path(folderIn), ec).lexically_normal().string();
    // If the absolute path can't be worked out, the folder is used as it was given.
    if (ec) p = folderIn;
    // file_Open joins folder and file name by plain appending, so the stored path has to end in a
    // slash: "/tmp/guide" is kept as "/tmp/guide/".
    if (p.back() != '/') p += '/';
    mExportPath = p;
}

std::string cGuideMaker::getExportPath() {
    return mExportPath;
}

// Returns false, with no page open, when the target can't be used; lines written after that are
// dropped. The page before it is committed either way, and the nest level changes even on failure.
// The name may hold a subfolder, but only the export folder is created here, so the subfolder must
// already exist.
bool cGuideMaker::file_Open(const std::string& filenameIn, int htmlFolder_NestLevel, bool asHTML) {
    mFile_CurrentFolderNextLevel = htmlFolder_NestLevel;
    file_Close();
    const std::string folder = getExportPath();
    if (!folder.empty()) cFile::path_EnsureExists(folder);
    const std::string full = folder + filenameIn + (asHTML ? ".html" : "");
    // The page is committed whole when it closes; what can already be told is whether there is a folder to
    // hold it and no folder in its place.
    const std::string parent = std::filesystem::path(full).parent_path().string();
    // The export path is tested as well, because without it the name alone would be taken relative
    // to the working directory.
    if (folder.empty() || !pf::Files::isFolder(parent) || pf::Files::isFolder(full)) {
        cUtil::log("ERROR: Could NOT open file! Path=" + full);
        return false;
    }
    mStreamWriter = std::make_unique<std::string>(UTF8_BOM);
    mStreamWriterPath = full;
    return true;
}

// Does nothing while no page is open, so page code can run on after a failed file_Open without
// checking each line.
void cGuideMaker::file_WriteLine(std::string_view s) {
    if (!mStreamWriter) return;
    mStreamWriter->append(s);
    mStreamWriter->push_back('\n');
}

// Can be called twice or with nothing open. A failed write is logged and the buffer is dropped all
// the same, so the page isn't tried again and the next file_Open starts clean.
void cGuideMaker::file_Close() {
    if (!mStreamWriter) return;
    // An atomic write: an earlier guide's page stays whole until the new one has fully landed.
    if (!pf::Files::writeTextAtomic(mStreamWriterPath, *mStreamWriter))
        cUtil::log("ERROR: Could NOT open file! Path=" + mStreamWriterPath);
    mStreamWriter.reset();
    mStreamWriterPath.clear();
}

// ---- Paths --------------------------------------------------------------------------------------------------

std::string cGuideMaker::getPath_NestPrefix() {
    // Level 1 is a page one folder below the export folder, which has to step up once to reach
    // images and other pages; any other level gets no prefix.
    return mFile_CurrentFolderNextLevel == 1 ? "../" : "";
}
std::string cGuideMaker::getPath_ImageEntity() {
    return getPath_NestPrefix() + "images/entity/";
}
std::string cGuideMaker::getPath_ImageItem() {
    return getPath_NestPrefix() + "images/item/";
}
std::string cGuideMaker::getPath_ImageCard() {
    return getPath_NestPrefix() + "images/card/";
}
std::string cGuideMaker::getPath_ImageTownLayout() {
    return getPath_NestPrefix() + "images/townLayouts/";
}
std::string cGuideMaker::getPath_ImageLogo_vm3Small() {
    return getPath_NestPrefix() + "images/logos/vm3_small.png";
}
std::string cGuideMaker::getPath_ImageTransparent() {
    return getPath_NestPrefix() + "images/transparent.png";
}
// Takes the page name relative to the export folder and without its extension.
std::string cGuideMaker::getPath_HtmlPage(const std::string& fileNameIn) {
    return getPath_NestPrefix() + fileNameIn + ".html";
}

// ---- HTML lines ---------------------------------------------------------------------------------------------

void cGuideMaker::html_AddPageHeader() {
    // The links name their pages from the export folder down, and getPath_HtmlPage adds the step
    // up. From a level 1 page a subpage link therefore goes up and back down into the same folder,
    // so one header serves both levels.
    const std::string sub = std::string(PATHNAME_SUBPAGES) + "/";
    auto link = [](const std::string& page, std::string_view title) {
        return "<a href=\"" + getPath_HtmlPage(page) + "\">" + std::string(title) + "</a>";
    };
    file_WriteLine("<html><head><style>table, tbh, td { border: 1px solid black } </style></head>");
    file_WriteLine("<body style=\"background-color: #CCCCCC;\">");
    file_WriteLine("<br>");
    file_WriteLine("<center>");
    html_ImageSimple(getPath_ImageLogo_vm3Small());
    file_WriteLine("<br><h2>Vellmoor III - Guide</h2>");
    file_WriteLine("<hr>");
    file_WriteLine(link(std::string(PAGENAME_FEATURESLIST), PAGETITLE_FEATURES) + " - " +
                   link(sub + std::string(PAGENAME_LOCATIONLIST), PAGETITLE_LOCATIONS) + " - " +
                   link(sub + std::string(PAGENAME_CHARACTERLIST), PAGETITLE_CHARACTERS) + " - " +
                   link(sub + std::string(PAGENAME_ENEMYLIST), PAGETITLE_ENEMIES) + " - " +
                   link(sub + std::string(PAGENAME_ITEMLIST), PAGETITLE_ITEMS) + " - " +
                   link(sub + std::string(PAGENAME_CARDLIST), PAGETITLE_CARDS));
    file_WriteLine("<hr>");
    file_WriteLine("</center>");
    file_WriteLine("<br>");
}

// Closes the body and html tags that html_AddPageHeader opened, so it belongs last, before
// file_Close.
void cGuideMaker::html_AddPageFooter() {
    file_WriteLine("</body></html>");
}
void cGuideMaker::html_AddHeading_Main(const std::string& s) {
    file_WriteLine("<h3>" + s + "</h3>");
}
void cGuideMaker::html_AddHeading_Sub(const std::string& s) {
    file_WriteLine("<h4>" + s + "</h4>");
}
// The text goes in as it stands, so markup in it stays markup.
void cGuideMaker::html_Text(const std::string& textIn, bool newLineAfter) {
    file_WriteLine(newLineAfter ? textIn + "<br>" : textIn);
}
std::string cGuideMaker::html_AddLink_GetText(const std::string& filePathIn, const std::string& descriptionIn) {
    return "<a href=\"" + filePathIn + "\">" + descriptionIn + "</a>";
}
void cGuideMaker::html_AddLink(const std::string& filePathIn, const std::string& descriptionIn) {
    file_WriteLine(html_AddLink_GetText(filePathIn, descriptionIn));
}
void cGuideMaker::html_AddLink_ReturnButton(const std::string& filePathIn, const std::string& descriptionIn) {
    file_WriteLine("<br><a href=\"" + filePathIn + "\"><--- Return to: " + descriptionIn + "</a><br>");
}
void cGuideMaker::html_ImageSimple(const std::string& pathIn) {
    file_WriteLine("<img src=\"" + pathIn + "\" >");
}
// Opens the first row too: html_Table_NextRow belongs between rows only, and a call before the
// first or after the last leaves an empty row.
void cGuideMaker::html_Table_Setup(int pixelWidthIn) {
    file_WriteLine("<table style=\"width:" + std::to_string(pixelWidthIn) + "px\"><tr>");
}
void cGuideMaker::html_Table_AddHeader(const std::string& s, float widthPercIn) {
    file_WriteLine("<th width=" + percFromFloat(widthPercIn) + ">" + s + "</th>");
}
void cGuideMaker::html_Table_AddHeader(const std::string& s) {
    file_WriteLine("<th>" + s + "</th>");
}
void cGuideMaker::html_Table_AddItem(const std::string& s, float widthPercIn) {
    file_WriteLine("<td align=\"center\" valign=\"middle\" width=" + percFromFloat(widthPercIn) + ">" + s + "</td>");
}
void cGuideMaker::html_Table_AddItem(const std::string& s) {
    file_WriteLine("<td align=\"center\" valign=\"middle\">" + s + "</td>");
}
void cGuideMaker::html_Table_AddItem(int s) {
    html_Table_AddItem(std::to_string(s));
}
void cGuideMaker::html_Table_NextRow() {
    file_WriteLine("</tr><tr>");
}
void cGuideMaker::html_Table_Complete(bool addNewLineAfter) {
    file_WriteLine("</tr></table>");
    if (addNewLineAfter) file_WriteLine("<br>");
}

// ---- HTML pieces as text ------------------------------------------------------------------------------------

std::string cGuideMaker::percFromFloat(float f) {
    // The fraction is cut, not rounded: 0.125 gives 12.5 and then "12%".
    const float scaled = f * 100.0f;
    return std::to_string(static_cast<int>(scaled)) + "%";
}

std::string cGuideMaker::html_Image_Transparent_AS_STRING(int pixelsSizeW, int pixelsSizeH) {
    return "<img src=\"" + getPath_ImageTransparent() + "\" width=\"" + std::to_string(pixelsSizeW) + "\" height=\"" +
           std::to_string(pixelsSizeH) + "\" >";
}

namespace {
std::string sizeAttributes(int w, int h) {
    std::string s;
    // A size below 1 leaves its attribute out, and the browser then works out that side itself.
    if (w >= 1) s += " width=\"" + std::to_string(w) + "\"";
    if (h >= 1) s += " height=\"" + std::to_string(h) + "\"";
    return s;
}

// A menu picture fitted into a W x H box by its sprite's proportions; a wide one drawn lower than the box gets
// a spacer first, so the table row keeps the box's height.
std::string fittedPicture(const pf::Sprite* sprite, const std::string& folder, const std::string& fileName, int w,
                          int h, bool preserveAspect, bool addTransparentImageIfHAdjusted) {
    // Without a sprite a spacer one pixel wide and h high stands in, so the row keeps its height,
    // followed by a dash.
    if (!sprite) return cGuideMaker::html_Image_Transparent_AS_STRING(1, h) + " - ";
    std::string lead;
    if (preserveAspect && w >= 1 && h >= 1) {
        // Only the ratio of the two sides is used, so the sprite's unit doesn't matter.
        const pf::Vec2 size = sprite->worldSize();
        if (size.x > 0 && size.y > 0) {
            const float aspect = size.x / size.y;
            // The side with the smaller scale limits the picture. In a 64 x 64 box a 1 x 2 sprite
            // compares 64 with 32 and becomes 32 wide; a 2 x 1 sprite compares 32 with 64 and
            // becomes 32 high. A very thin sprite can be cut to a width of 0, which sizeAttributes
            // then leaves out.
            if (static_cast<float>(w) / size.x > static_cast<float>(h) / size.y) {
                w = static_cast<int>(aspect * static_cast<float>(h));
            } else {
                // The spacer needs the box's height, so it is built before h is overwritten.
                if (addTransparentImageIfHAdjusted) lead = cGuideMaker::html_Image_Transparent_AS_STRING(1, h);
                h = static_cast<int>(static_cast<float>(w) / aspect);
            }
        }
    }
    return lead + "<img src=\"" + folder + fileName + ".png\"" + sizeAttributes(w, h) + ">";
}
} // namespace

std::string cGuideMaker::html_Image_Entity_AS_STRING(const cEntityData* e, int pixelsSizeW, int pixelsSizeH,
                                                     bool preserveAspect, bool addTransparentImageIfHAdjusted) {
    // The sprite supplies only the proportions; the page itself refers to a picture file by the
    // sprite's name. A null row has no sprite and ends as the spacer and dash.
    return fittedPicture(e ? e->mSprite_GUIOnly : nullptr, getPath_ImageEntity(), e ? e->mSpriteNameGUIOnly : "",
                         pixelsSizeW, pixelsSizeH, preserveAspect, addTransparentImageIfHAdjusted);
}

std::string cGuideMaker::html_Image_Item_AS_STRING(const cItemData* iTemp, int pixelsSizeW, int pixelsSizeH,
                                                   bool preserveAspect, bool addTransparentImageIfHAdjusted) {
    return fittedPicture(iTemp ? iTemp->mSprite : nullptr, getPath_ImageItem(), iTemp ? iTemp->mSpriteName : "",
                         pixelsSizeW, pixelsSizeH, preserveAspect, addTransparentImageIfHAdjusted);
}

// Takes the same arguments as the entity and item versions but ignores the last two: no sprite is
// measured, so when both sizes are given the picture is stretched to exactly that box.
std::string cGuideMaker::html_Image_Card_AS_STRING(const cCardData* cTemp, int pixelsSizeW, int pixelsSizeH,
                                                   bool /*preserveAspect*/, bool /*addTransparentImageIfHAdjusted*/) {
    return "<img src=\"" + getPath_ImageCard() + (cTemp ? cTemp->mSprite_ArtworkName_ToLoad : std::string()) +
           ".png\"" + sizeAttributes(pixelsSizeW, pixelsSizeH) + ">";
}
