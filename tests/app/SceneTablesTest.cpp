/*
 * Runs one test body against five tables that each keep a single registered copy in a static
 * mInstance. sceneTable packs a component type and the class holding its pointer into plain
 * functions, so the body needs no templates. The fixture empties that pointer before the body runs
 * and restores it afterwards, which lets the first copy made here register.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBTerrainBH.h"
#include "items/DBItem.h"
#include "items/crafting/DBRecipe.h"
#include "platform/Object.h"
#include "story/DBPOI.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"

namespace {
// Something else the scene object carries, which a second table must leave alone.
struct Neighbour : pf::Component {};

struct SceneTableCase {
    const char* name;
    std::function<pf::Component*(pf::Object*)> add;
    std::function<const void*()> instance;
    // Takes the registered table out of the way (the tools load some tables for the whole process); the answer puts
    // it back.
    std::function<std::function<void()>()> setAside;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SceneTableCase& c, std::ostream* os) {
    *os << c.name;
}

template <typename T, typename Base> SceneTableCase sceneTable(const char* name) {
    // Casting to void pointers yields the address of the whole object, so a Base pointer and a
    // Component pointer to one table compare equal even if their subobjects lie at different
    // offsets.
    return {name, [](pf::Object* o) -> pf::Component* { return o->addComponent<T>(); },
            [] { return dynamic_cast<const void*>(Base::mInstance); },
            [] {
                Base* was = Base::mInstance;
                Base::mInstance = nullptr;
                // The old pointer is captured by value; if no table was registered, null is put
                // back.
                return std::function<void()>([was] { Base::mInstance = was; });
            }};
}

struct SceneTable : ::testing::TestWithParam<SceneTableCase> {
    std::function<void()> putBack;
    void SetUp() override { putBack = GetParam().setAside(); }
    void TearDown() override {
        // Objects go first, so whatever their teardown does to mInstance is overwritten by the
        // restored pointer.
        pf::Object::destroyAllNow();
        putBack();
    }
};
} // namespace

// The tables that live on scene objects keep their first copy; a later one takes only itself away.
TEST_P(SceneTable, ASecondCopyRemovesItselfAndLeavesItsSceneObject) {
    const SceneTableCase& c = GetParam();
    pf::Object* first = pf::Object::create("tables");
    auto* kept = c.add(first);
    ASSERT_EQ(c.instance(), dynamic_cast<const void*>(kept));
    EXPECT_TRUE(first->keepAcrossScenes());

    pf::Object* later = pf::Object::create("laterScene");
    auto* neighbour = later->addComponent<Neighbour>();
    auto* copy = c.add(later);
    // Read before the sweep, after which copy may dangle and is not touched again.
    EXPECT_TRUE(copy->isDestroyed());
    pf::Object::sweepDestroyed();

    const auto& live = pf::Object::all();
    // Searches by address alone, and the assert stops the test before a removed object could be
    // dereferenced below.
    ASSERT_NE(std::find(live.begin(), live.end(), later), live.end()) << "the scene object stays";
    EXPECT_EQ(later->getComponent<Neighbour>(), neighbour);
    EXPECT_EQ(later->components().size(), 1u);
    EXPECT_FALSE(later->keepAcrossScenes());
    EXPECT_EQ(c.instance(), dynamic_cast<const void*>(kept));
    EXPECT_FALSE(first->isDestroyed());
}

// The last argument names each instance, as in Tables/SceneTable.<test>/Items; these names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tables, SceneTable,
                         ::testing::Values(sceneTable<DBItemBH, DBItem>("Items"), sceneTable<DBPOIBH, DBPOI>("Places"),
                                           sceneTable<DBMapObjectBH, DBMapObject>("MapObjects"),
                                           sceneTable<DBTerrainBH, DBTerrain>("Terrain"),
                                           sceneTable<DBRecipeBH, DBRecipe>("Recipes")),
                         [](const auto& info) { return std::string(info.param.name); });
