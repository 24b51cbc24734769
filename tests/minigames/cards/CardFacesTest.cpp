// The card faces' pictures: the pack draws them under the names the card table looks up, the table loads them
// once, and a card view shows the frame of its rarity (simplified in the selection window), a background by
// index, the icon of its element and the back of a card; a pack without one of them leaves that part out with
// one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "combat/cElementData.h"
#include "content/DBElementBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "menus/MenusFixture.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCard_GameObject.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "platform/Atlas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tools/respack/PackAtlases.h"
#include "tools/respack/PackCardArt.h"
#include "ui/cGUITemplates.h"

namespace {

using T = cWindow_CardGame;

// Turns the side's float colour into bytes for an exact comparison with the colour a view reports.
// Any difference in clamping or rounding between this and the view's own conversion would fail the
// test by one step.
pf::Color32 tintOfPlayer1() {
    const cColor& c = cColor::mColor_CardGame_BelongToPlayer1;
    // Clamps to 0..255 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, while a bare
    // cast would cut it to 127.
    const auto b = [](float f) { return static_cast<uint8_t>(f <= 0 ? 0 : f >= 1 ? 255 : f * 255.0f + 0.5f); };
    return {b(c.r()), b(c.g()), b(c.b()), b(c.a())};
}

std::string faceSprite(const char* nameIn) {
    return std::string(T::FACE_ATLAS) + "/" + nameIn;
}

// A table and a few card views over a pack folder holding only the face atlas (less one picture when asked).
class CardFaces : public menusfixture::MenusFixture {
protected:
    // The process id keeps two test processes running at the same time out of each other's folder.
    // Cases within one process share the path, which is why the caches have to be emptied between
    // them.
    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / ("lorwyck_card_faces_test_" + std::to_string(::getpid()));
    // The resource root is shared by the whole process, so the earlier value is kept here and put
    // back in TearDown for the tests that follow.
    std::string mOldRoot;
    // Stays null until a test calls makeTable(). A test picks its pack first, because the table
    // looks up its pictures while it is being created.
    T* table = nullptr;
    // Bare rows that carry nothing but the row id, since the icon is looked up by that id and no
    // element database is loaded for them.
    cElementData fire, ice;
    // One card shared by the views through a pointer. A test changes its rarity or element in
    // place and syncs the view again to see the effect.
    cCardData card;

    // The root is moved before the pictures are forgotten, so a lookup made after this point can
    // be answered just from this test's folder. The folder starts without a pack; writing one is
    // left to each test.
    void SetUp() override {
        MenusFixture::SetUp();
        std::filesystem::create_directories(mFolder);
        mOldRoot = pf::Resources::root();
        pf::Resources::setRoot(mFolder.string());
        forgetPictures();
        // The ids are positions in T::FACE_ELEMENTS: 2 is where cardElement_Fire stands and 3 is
        // cardElement_Ice, as the row order test confirms against the real element table.
        fire.mIndexInDatabase = 2;
        ice.mIndexInDatabase = 3;
        // Three different numbers, so that a mix-up of positions shows. The middle one, 7, is read
        // back from the view's label in the test without an atlas.
        card.mStat = {3, 7, 11};
    }
    // The base class takes the scene down first, while the pictures its objects point at are still
    // loaded. After that the caches go, then the root is restored, and the folder is deleted last.
    void TearDown() override {
        table = nullptr;
        MenusFixture::TearDown();
        forgetPictures();
        pf::Resources::setRoot(mOldRoot);
        std::filesystem::remove_all(mFolder);
    }
    // Each case writes its own pack under the same names: nothing may answer from the last one's, and no table
    // may keep an atlas the cache let go.
    static void forgetPictures() {
        cUtil::resources_ClearCache();
        // The loop walks the addresses of the static atlas pointers, so that the assignment clears
        // the pointers themselves and not copies of them. Left alone they would dangle once the
        // atlas cache is emptied below.
        for (pf::Atlas** a : {&cGameSettings::mSpriteAtlas_GameTerrain, &cGameSettings::mSpriteAtlas_GameEntity,
                              &cGameSettings::mSpriteAtlas_GameEntity_GUIOnly,
                              &cGameSettings::mSpriteAtlas_GameMapObject, &cGameSettings::mSpriteAtlas_GameItem,
                              &cGameSettings::mSpriteAtlas_GUI, &cGameSettings::mSpriteAtlas_GameAmbience,
                              &cGameSettings::mSpriteAtlas_StatusIcons, &cGameSettings::mSpriteAtlas_AbilityIcons,
                              &cGameSettings::mSpriteAtlas_POIPreviews, &cGameSettings::mSpriteAtlas_KeySprites})
            *a = nullptr;
        pf::Atlas::clearCache();
    }
    // Without an argument the pack is complete; with a region name it lacks that one picture. The
    // assertion inside ends this helper and marks the test failed, but the calling test carries
    // on.
    void writePack(std::string_view leaveOutIn = {}) {
        ASSERT_TRUE(respack::writeAtlas(respack::cardFaceAtlas(leaveOutIn), mFolder.string()));
    }
    // Has to come after writePack() when a pack is wanted. The pointer is checked here so that a
    // table that could not be built is reported at its source.
    void makeTable() {
        table = T::createInScene();
        ASSERT_NE(table, nullptr);
    }
    // Builds a card view without a deck, hence the null passed to fullyInit. The returned view
    // points at the fixture's card, so later changes to that card reach it at the next sync.
    cCard_GameObject view(const std::string& nameIn) {
        cCard_GameObject v;
        pf::Object* o = cCard_GameObject::buildViewTemplate(cGUITemplates::windowParent(), nameIn, {78, 104}, {0, 0});
        v.fullyInit(0, nullptr, nullptr, o);
        v.mCardData = &card;
        return v;
    }
    // Looks at the object's own switch and not at its parents, and counts a missing image as not
    // shown.
    static bool shown(const pf::Image* imageIn) { return imageIn && imageIn->object()->activeSelf(); }
    // Loads through the resource lookup, so the tests can compare sprite pointers instead of
    // pixels. A picture the pack lacks answers null here, which lets the same comparison hold for
    // views that left it out.
    static pf::Sprite* sprite(const char* nameIn) { return cUtil::sprite_LoadFromResources(faceSprite(nameIn)); }
    // Counts the log lines about the faces. Zero stands for a complete pack and one for any pack
    // with something missing, however much that is.
    size_t faceErrors() const { return log.countHolding("card faces"); }
};

TEST_F(CardFaces, TheTableLoadsEveryPictureOfTheFullPackWithoutALogLine) {
    writePack();
    makeTable();
    for (size_t r = 0; r < 3; r++) {
        EXPECT_EQ(table->mRarirtyFramesImages[r], sprite(T::FACE_FRAMES[r])) << r;
        EXPECT_EQ(table->mRarirtyFramesImages_SimplifiedHighContrast[r], sprite(T::FACE_FRAMES_HIGHCONTRAST[r])) << r;
    }
    // The sizes are asserted and not merely expected, since the sum further down relies on both
    // lists having their full length.
    ASSERT_EQ(table->mBackgroundImages.size(), std::size(T::FACE_BACKGROUNDS));
    ASSERT_EQ(table->mElementImages.size(), std::size(T::FACE_ELEMENTS));
    std::set<pf::Sprite*> all{table->mSprite_BackOfCard};
    for (auto* s : table->mRarirtyFramesImages)
        all.insert(s);
    for (auto* s : table->mRarirtyFramesImages_SimplifiedHighContrast)
        all.insert(s);
    for (auto* s : table->mBackgroundImages)
        all.insert(s);
    for (auto* s : table->mElementImages)
        all.insert(s);
    // A picture that was not found sits in the set as null. Taking it out makes one missing
    // picture lower the count, just as two entries sharing a sprite do. With four backgrounds the
    // expected sum is 3 + 3 + 4 + 1 = 11 plus the number of elements.
    all.erase(nullptr);
    EXPECT_EQ(all.size(), 3u + 3u + std::size(T::FACE_BACKGROUNDS) + std::size(T::FACE_ELEMENTS) + 1u)
        << "every picture found, none shared";
    EXPECT_EQ(faceErrors(), 0u) << log.text();
}

// The element list is indexed by element row id: the names follow the element table's row order.
TEST_F(CardFaces, ElementIconsFollowTheElementTableRowOrder) {
    DBElementBH elements;
    // Loading fills the static row pointers read below, so the case table has to be built after
    // it.
    elements.loadDatabase();
    const struct {
        cElementData* row;
        std::string word;
    } cases[] = {{DBElementBH::rPhysical, "Physical"}, {DBElementBH::rMagical, "Magical"}, {DBElementBH::rFire, "Fire"},
                 {DBElementBH::rIce, "Ice"},           {DBElementBH::rEarth, "Earth"},     {DBElementBH::rDark, "Dark"},
                 {DBElementBH::rLight, "Light"}};
    for (const auto& c : cases) {
        ASSERT_NE(c.row, nullptr) << c.word;
        // Guards the array access on the next line: a row id past the end of the name list stops
        // the test instead of reading outside the array.
        ASSERT_LT(c.row->mIndexInDatabase, static_cast<int>(std::size(T::FACE_ELEMENTS)));
        EXPECT_EQ(std::string(T::FACE_ELEMENTS[c.row->mIndexInDatabase]), "cardElement_" + c.word);
    }
    // The row pointers are static and would outlive the local database, so they are cleared before
    // it goes out of scope.
    DBElementBH::resetAllForTest();
}

// The table shows the full frame of the card's rarity, the selection window's small cards the simplified one;
// backgrounds go by index around the list, tinted; the icon by the element's row id; the back in white.
TEST_F(CardFaces, AViewShowsTheFramesBackgroundsIconAndBackOfItsCard) {
    writePack();
    makeTable();
    cCard_GameObject v = view("faceCard");
    struct Case {
        int rarity;
        bool highContrast;
        const char* frame;
    };
    for (const Case& c :
         {Case{0, false, T::FACE_FRAMES[0]}, Case{1, false, T::FACE_FRAMES[1]}, Case{2, false, T::FACE_FRAMES[2]},
          Case{0, true, T::FACE_FRAMES_HIGHCONTRAST[0]}, Case{1, true, T::FACE_FRAMES_HIGHCONTRAST[1]},
          Case{2, true, T::FACE_FRAMES_HIGHCONTRAST[2]}}) {
        // The view holds a pointer to this card, so changing the rarity does nothing visible until
        // the sync that follows. That call takes the background index, whether to use the
        // simplified frame, and whether to show the cross.
        card.mBaseRarity = c.rarity;
        v.syncToCard_FromCardPicker(0, c.highContrast, false);
        EXPECT_TRUE(shown(v.mImage_Frame)) << c.frame;
        EXPECT_EQ(v.mImage_Frame->sprite(), sprite(c.frame)) << c.frame;
    }
    // Valid rarities run from 0 to 2. With 7 the frame must be switched off, as the view still
    // carries the frame of the last case.
    card.mBaseRarity = 7;
    v.syncToCard_FromCardPicker(0, false, false);
    EXPECT_FALSE(shown(v.mImage_Frame)) << "a rarity outside the list has no frame";

    // The index wraps around four backgrounds in both directions: 5 becomes 1, and -1 becomes 3. A
    // plain C++ remainder would give -1 for the latter and read before the list.
    for (const auto& [index, want] : {std::pair{0, 0}, {3, 3}, {5, 1}, {-1, 3}}) {
        v.syncToCard_FromCardPicker(index, true, false);
        EXPECT_EQ(v.mImage_ColorBackground->sprite(), sprite(T::FACE_BACKGROUNDS[want])) << index;
        EXPECT_EQ(v.mImage_ColorBackground->color(), tintOfPlayer1()) << "the background takes the side's tint";
    }

    for (auto [element, want] : {std::pair{&fire, "cardElement_Fire"}, {&ice, "cardElement_Ice"}}) {
        card.mElement = element;
        v.syncToCard_OnTable();
        EXPECT_TRUE(shown(v.mImage_Element)) << want;
        EXPECT_EQ(v.mImage_Element->sprite(), sprite(want));
    }
    // The view last showed the ice icon. Both the switch and the sprite have to be cleared, or the
    // old icon could come back with a later sync.
    card.mElement = nullptr;
    v.syncToCard_OnTable();
    EXPECT_FALSE(shown(v.mImage_Element)) << "a card without element has no icon";
    EXPECT_EQ(v.mImage_Element->sprite(), nullptr);

    v.syncToCard_FromCardPicker(0, true, true);
    EXPECT_TRUE(shown(v.mImage_CantTake));
    EXPECT_EQ(v.mImage_CantTake->sprite(), sprite(T::FACE_CROSS));

    // The back is drawn on the same image as the coloured background. The side's tint therefore
    // has to be replaced by white, or the back would come out in the player's colour, and the
    // frame has to be hidden.
    v.syncAsHidden();
    EXPECT_EQ(v.mImage_ColorBackground->sprite(), sprite(T::FACE_BACKOFCARD));
    EXPECT_EQ(v.mImage_ColorBackground->color(), (pf::Color32{255, 255, 255, 255}));
    EXPECT_FALSE(shown(v.mImage_Frame));
    EXPECT_EQ(faceErrors(), 0u) << log.text();
}

// On the table a card dealt into a view gets its background from the game's generator, one draw of the list's
// length per deal, and keeps it while it is drawn; nothing is drawn without a table to choose from.
TEST_F(CardFaces, ACardDealtIntoADeckGetsABackgroundAtRandomFromTheGamesGenerator) {
    // This deck is never initialised and no table exists yet. Comparing the generator's state
    // before and after proves that not a single number was consumed, which a comparison of results
    // could not show.
    cCardDeck_GameObject bare;
    pf::Random::global().seed(5);
    const pf::Random::State before = pf::Random::global().state();
    bare.cardPicking_ProcessPickedCard(&card);
    EXPECT_EQ(pf::Random::global().state(), before) << "no table, no draw";

    writePack();
    makeTable();
    const int n = static_cast<int>(table->mBackgroundImages.size());
    // The hand-written index list near the end of the loop assumes four backgrounds, so a longer
    // or shorter list has to stop the test here.
    ASSERT_EQ(n, 4);
    cCardDeck_GameObject deck;
    for (int k = 0; k < cCardDeck_GameObject::MAX_CARDS; k++)
        deck.mCards[static_cast<size_t>(k)].fullyInit(k, &deck, nullptr,
                                                      cCard_GameObject::buildViewTemplate(cGUITemplates::windowParent(),
                                                                                          "dealt" + std::to_string(k),
                                                                                          {78, 104}, {0, 0}));
    for (int seed : {3, 29}) {
        // The expected indices are drawn first and the generator is then set back to the same
        // seed. The two lists agree when the deck makes exactly one draw per card with the same
        // range; an extra or a missing draw shifts the rest.
        pf::Random::global().seed(seed);
        std::vector<int> want;
        for (int k = 0; k < cCardDeck_GameObject::MAX_CARDS; k++)
            want.push_back(cUtil::randomInt(n));
        pf::Random::global().seed(seed);
        // Empties the row before each seed, because the deck has room for nine cards and both
        // rounds deal all nine.
        deck.animation_HideAll(true);
        std::vector<int> got;
        for (int k = 0; k < cCardDeck_GameObject::MAX_CARDS; k++) {
            cCard_GameObject* c = deck.cardPicking_ProcessPickedCard(&card);
            ASSERT_NE(c, nullptr);
            got.push_back(c->mBackgroundIndex);
            // Syncing twice between two deals checks that drawing a card neither changes its
            // background nor touches the generator. A draw made here would throw the next card's
            // index out of step.
            c->syncToCard_OnTable();
            c->syncToCard_OnTable();
            EXPECT_EQ(c->mImage_ColorBackground->sprite(), sprite(T::FACE_BACKGROUNDS[c->mBackgroundIndex])) << k;
        }
        EXPECT_EQ(got, want) << "seed " << seed;
        // What a background chosen by position would give, k % 4 for nine cards. It guards against
        // a deal that ignores the generator.
        std::vector<int> byIndex{0, 1, 2, 3, 0, 1, 2, 3, 0};
        EXPECT_NE(got, byIndex) << "not the deck's index";
    }
    // A preset laid out again deals afresh.
    pf::Random::global().seed(3);
    // The first number after the seed is what card 0 must receive when the preset is dealt, since
    // the cards are dealt from position 0 on.
    const int first = cUtil::randomInt(n);
    pf::Random::global().seed(3);
    deck.animation_PutAllBackInDeckFromDeckPresetUsed();
    EXPECT_EQ(deck.mCards[0].mBackgroundIndex, first);
}

// A pack that lacks one picture: the table says which in one line and the views leave that part out; the rest
// still shows.
class CardFacesWithout : public CardFaces, public ::testing::WithParamInterface<const char*> {};

// The parameter is the region name left out of the pack. Where it names the picture under test,
// both sides of the sprite comparisons are null, so the same checks cover the missing picture and
// the ones still there.
TEST_P(CardFacesWithout, OnePictureIsLeftOutWithOneLogLine) {
    const std::string missing = GetParam();
    writePack(missing);
    makeTable();
    EXPECT_EQ(faceErrors(), 1u) << log.text();
    // The single line has to carry the name of the missing picture, so that a pack's maker can
    // tell which one to add.
    EXPECT_EQ(log.countHolding(missing), 1u) << log.text();

    cCard_GameObject v = view("faceCard");
    card.mElement = &fire;
    for (int r = 0; r < 3; r++)
        for (bool simple : {false, true}) {
            card.mBaseRarity = r;
            v.syncToCard_FromCardPicker(0, simple, false);
            // The comparison below sets a std::string against this pointer, so it compares the
            // text. Of the six combinations at most one matches the missing name and must be
            // hidden.
            const char* frame = simple ? T::FACE_FRAMES_HIGHCONTRAST[r] : T::FACE_FRAMES[r];
            EXPECT_EQ(shown(v.mImage_Frame), missing != frame) << frame;
            EXPECT_EQ(v.mImage_Frame->sprite(), sprite(frame)) << frame;
            EXPECT_TRUE(shown(v.mImage_Artwork)) << "the face stays";
        }
    EXPECT_EQ(shown(v.mImage_Element), missing != "cardElement_Fire");
    v.syncToCard_FromCardPicker(2, false, false);
    EXPECT_EQ(v.mImage_ColorBackground->sprite(), sprite(T::FACE_BACKGROUNDS[2]));

    v.syncAsHidden();
    // White is the right tint just when there is a picture to show. Without the sprite the image
    // would be a blank white square, so another colour is expected.
    if (missing == T::FACE_BACKOFCARD) {
        EXPECT_EQ(v.mImage_ColorBackground->sprite(), nullptr);
        EXPECT_NE(v.mImage_ColorBackground->color(), (pf::Color32{255, 255, 255, 255}))
            << "without its picture the back is a plain colour, not a white square";
    } else {
        EXPECT_EQ(v.mImage_ColorBackground->sprite(), sprite(T::FACE_BACKOFCARD));
    }
}

// One name from each list of pictures plus the back, taken from different positions so that a gap
// at the start and one further along are both covered.
INSTANTIATE_TEST_SUITE_P(EachKind, CardFacesWithout,
                         ::testing::Values(T::FACE_FRAMES[1], T::FACE_FRAMES_HIGHCONTRAST[0], T::FACE_BACKGROUNDS[2],
                                           "cardElement_Fire", T::FACE_BACKOFCARD));

// No pack is written here, so the atlas itself is absent. That must produce one line and not one
// for each picture, and the cards must stay readable by their numbers.
TEST_F(CardFaces, WithoutTheAtlasOneLineAndTheFacesStillShowTheirCards) {
    makeTable();
    EXPECT_EQ(faceErrors(), 1u) << log.text();
    EXPECT_TRUE(log.contains(T::FACE_ATLAS));
    cCard_GameObject v = view("faceCard");
    card.mElement = &fire;
    v.syncToCard_OnTable();
    EXPECT_TRUE(v.isShown());
    EXPECT_FALSE(shown(v.mImage_Frame));
    EXPECT_FALSE(shown(v.mImage_Element));
    EXPECT_EQ(v.mText_StatArray_Attack[1]->text(), "7");
    v.syncAsHidden();
    EXPECT_EQ(v.mImage_ColorBackground->sprite(), nullptr);
    EXPECT_EQ(v.mImage_CantTake->sprite(), nullptr) << "the cross is a plain red mark";
}

// What a player needs to tell the pictures apart at a glance, on the pictures the pack writes.
TEST(CardFaceArt, FramesAreOpenRimsThatDifferByRarityAndBackgroundsAreLightForTheTint) {
    // Works on the pack's drawing functions directly, without files, table or views, so a failure
    // here points at the art and not at the loading.
    const respack::AtlasSpec a = respack::cardFaceAtlas();
    auto draw = [&](const char* nameIn) {
        for (const respack::RegionSpec& r : a.regions)
            if (r.name == nameIn) {
                // Each region draws onto a canvas of its own size. An unknown name fails the test
                // and yields a one-pixel canvas, because the lambda still has to return something.
                respack::PixelCanvas p(r.w, r.h);
                r.draw(p);
                return p;
            }
        ADD_FAILURE() << "no region " << nameIn;
        return respack::PixelCanvas(1, 1);
    };
    for (const auto* frames : {T::FACE_FRAMES, T::FACE_FRAMES_HIGHCONTRAST}) {
        std::set<uint32_t> rims;
        for (int r = 0; r < 3; r++) {
            const respack::PixelCanvas p = draw(frames[r]);
            EXPECT_EQ(p.at(p.width() / 2, p.height() / 2).a, 0) << frames[r] << ": the middle shows the background";
            EXPECT_EQ(p.at(p.width() / 2, 0).a, 255) << frames[r];
            // Samples the left rim just below the middle, and takes the colour one pixel in from
            // the edge. If the edge is transparent a default colour stands in, so several missing
            // rims collapse into one entry and the count of three fails.
            const pf::Color32 c = p.at(0, p.height() / 2 + 1).a ? p.at(1, p.height() / 2 + 1) : pf::Color32{};
            // Packs red, green and blue into one number so that a set can count distinct colours:
            // 1, 2, 3 becomes 0x010203. Alpha is left out and cannot make two equal colours look
            // different.
            rims.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
        EXPECT_EQ(rims.size(), 3u) << "the three rarities' rims differ";
    }
    // Each pixel is checked, not a sample, because one dark spot would show through the side's
    // tint. The test reads the red channel alone.
    for (const char* name : T::FACE_BACKGROUNDS) {
        const respack::PixelCanvas p = draw(name);
        for (int y = 0; y < p.height(); y++)
            for (int x = 0; x < p.width(); x++)
                ASSERT_GE(p.at(x, y).r, 190) << name << " at " << x << "," << y;
    }
    std::set<uint32_t> middles;
    for (const char* name : T::FACE_ELEMENTS) {
        const respack::PixelCanvas p = draw(name);
        // The same pixel is read from each icon, so the icons have to differ at this spot and not
        // just somewhere in the picture.
        const pf::Color32 c = p.at(1, 6);
        middles.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
    EXPECT_EQ(middles.size(), std::size(T::FACE_ELEMENTS)) << "each element its own colour";
}

} // namespace
