/*
 * Draws an item's icon from simple shapes, chosen by the row's type fields and by words in its
 * names. drawItemIcon gets the family from itemFamilyOf, passes it to itemTintOf for the main
 * colour, and asks shapeOf whether a more specific outline replaces the family's picture. Words
 * are matched as lower-case substrings and the first match wins, so the order of the tests is part
 * of the result. The name and colour tables are indexed by ItemFamily and must follow its order.
 */
#include "tools/respack/PackItemIcons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"

namespace respack {

using pf::Color32;

namespace {

// The cast matters: std::tolower is undefined for negative values, which a plain char can hold for
// bytes above 127.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Finds substrings, not whole words: "ring" is also found in "string". The words must be given in
// lower case, as the text has been through lower().
bool has(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// Compares database indices rather than pointers; a null slot in the list is skipped and matches
// nothing.
bool inSlot(const cItemData& row, std::initializer_list<cEquipSlotData*> slots) {
    for (const cEquipSlotData* s : slots)
        if (s && row.mEquipmentSlot == s->mIndexInDatabase) return true;
    return false;
}

Color32 fromColor(const cColor& c) {
    auto ch = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.mColor.r), ch(c.mColor.g), ch(c.mColor.b), 255};
}

// Draws a thick line from (x0, y0) to (x1, y1), pixel by pixel.
void line(PixelCanvas& p, float x0, float y0, float x1, float y1, Color32 c, int thick = 2) {
    // One step more than the longer axis, so that the stamped squares leave no gaps: (2, 14) to
    // (12, 4) takes 11 steps. The point is each square's top left corner, so thickness grows to
    // the right and down.
    const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = steps ? float(i) / float(steps) : 0.0f;
        p.fill(int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t), thick, thick, c);
    }
}

// Within a family the outline still tells the kinds a player keeps side by side apart: arrows from the bow that
// shoots them, bread, drinks, meat and the greengrocer's roots, tubers and heads from the fruit.
enum class Shape { Family, Arrow, Bread, Drink, Meat, Root, Tuber, Leafy };

// Both names are searched as one text, so a word in either is enough. Only ammunition of the Bow
// family and rows of the Food family can get a special outline. Among the food words the earlier
// tests win: "meat pie" is Bread and "meat stew" is Drink.
Shape shapeOf(const cItemData& row, ItemFamily f) {
    const std::string name = lower(row.mSpriteName + " " + row.mItemName);
    if (f == ItemFamily::Bow && row.mBaseType == cItemData::BASETYPE_AMMO) return Shape::Arrow;
    if (f != ItemFamily::Food) return Shape::Family;
    if (has(name, {"bread", "roll", "loaf", "bun", "cake", "pie"})) return Shape::Bread;
    if (has(name, {"water", "juice", "milk", "wine", "beer", "brew", "soup", "stew", "broth"})) return Shape::Drink;
    if (has(name, {"meat", "steak", "ham", "rattail", "rat_tail"})) return Shape::Meat;
    if (has(name, {"carrot", "parsnip", "radish"})) return Shape::Root;
    if (has(name, {"potato", "turnip", "onion"})) return Shape::Tuber;
    if (has(name, {"cabbage", "lettuce", "leek"})) return Shape::Leafy;
    return Shape::Family;
}

} // namespace

// Thirteen names in the order of ItemFamily; a new family needs its entry here, in itemTintOf's
// default colours and in drawItemIcon's last switch.
std::string_view itemFamilyName(ItemFamily f) {
    static constexpr std::string_view names[] = {"blade",  "bow",  "staff",    "shield", "helmet", "armour", "ring",
                                                 "potion", "food", "material", "key",    "book",   "card"};
    return names[size_t(f)];
}

// Runs from special cases to general ones and returns at the first match; a row that matches
// nothing ends as Material. Moving a test can therefore change the family of rows that fit
// several.
ItemFamily itemFamilyOf(const cItemData& row) {
    const std::string name = lower(row.mSpriteName + " " + row.mItemName);
    // The currency is a pile of metal, not something to eat.
    if (&row == DBItem::mCurrencyItemData || row.mIndexInDatabase == 0) return ItemFamily::Material;
    // Stands ahead of the type tests, so a row with this word is a card whatever its base type.
    if (has(name, {"card"})) return ItemFamily::Card;
    // "monkey" and "turkey" contain "key", so names with them are kept out.
    if (has(name, {"key"}) && !has(name, {"monkey", "turkey"})) return ItemFamily::Key;
    if (row.mSubType == cItemData::SUBTYPE_WEAPON) {
        // May be null. A known skill decides before the name does.
        const cSkillData* s = row.mSkillData;
        if (s && (s == DBSkillBH::rBows || s == DBSkillBH::rCrossbows)) return ItemFamily::Bow;
        if (s && s == DBSkillBH::rMagicalStaves) return ItemFamily::Staff;
        if (has(name, {"bow"})) return ItemFamily::Bow;
        // A ranged weapon that nothing above has settled counts as a staff; a sling without one of
        // these words goes on to Blade.
        if (has(name, {"staff", "wand", "rod"}) || (row.mWeapon_IsRanged && !has(name, {"sling"})))
            return ItemFamily::Staff;
        return ItemFamily::Blade;
    }
    // Has to precede the equipment branch, where a shield could end as Armour.
    if (row.mSubType == cItemData::SUBTYPE_SHIELD_AGILE || row.mSubType == cItemData::SUBTYPE_SHIELD_HEAVY)
        return ItemFamily::Shield;
    if (row.mBaseType == cItemData::BASETYPE_AMMO) return ItemFamily::Bow;
    if (row.mBaseType == cItemData::BASETYPE_EQUIPMENT) {
        // The slot or the name is enough. Helmets are tested before rings and books, so a row in
        // the head slot is a Helmet even if its name holds one of their words. Equipment left over
        // at the end is Armour.
        if (inSlot(row, {DBEquipSlotBH::EQUIP_SLOT_HEAD}) || has(name, {"helm", "hood", "hat", "crown", "mask"}))
            return ItemFamily::Helmet;
        if (inSlot(row, {DBEquipSlotBH::EQUIP_SLOT_RING_0, DBEquipSlotBH::EQUIP_SLOT_RING_1,
                         DBEquipSlotBH::EQUIP_SLOT_RING_2, DBEquipSlotBH::EQUIP_SLOT_RING_3,
                         DBEquipSlotBH::EQUIP_SLOT_RING_4, DBEquipSlotBH::EQUIP_SLOT_NECKLACE,
                         DBEquipSlotBH::EQUIP_SLOT_RELIC}) ||
            has(name, {"ring", "amulet", "necklace", "relic", "pendant"}))
            return ItemFamily::Ring;
        if (inSlot(row, {DBEquipSlotBH::EQUIP_SLOT_BOOK}) || has(name, {"book", "tome", "lore"}))
            return ItemFamily::Book;
        if (row.mSubType == cItemData::SUBTYPE_FISHBAIT) return ItemFamily::Food;
        return ItemFamily::Armour;
    }
    if (row.mBaseType == cItemData::BASETYPE_POWERGEM) return ItemFamily::Ring;
    // Tested before the consumable kind, so a consumable scroll is a Book rather than Food.
    if (has(name, {"book", "scroll", "tome", "letter", "note", "map"})) return ItemFamily::Book;
    // Crafting stock is kept in the consumable kind too; its name says what it is.
    if (has(name, {"smithing", "ore_", "ingot", "plank", "charcoal", "leather", "thread", "pelt", "hide", "gem"}))
        return ItemFamily::Material;
    // Food is what remains of the consumables once the potion words have been tried.
    if (row.mBaseType == cItemData::BASETYPE_CONSUMABLE) {
        if (has(name, {"potion", "elix", "tea", "mana", "health", "haste", "power", "wisdom", "vial", "brew", "tonic",
                       "bomb"}))
            return ItemFamily::Potion;
        return ItemFamily::Food;
    }
    return ItemFamily::Material;
}

// Tries the most specific source first: the row's own glow, the first glow variation of its
// equipment set, a word in the sprite name, then the family's default.
Color32 itemTintOf(const cItemData& row, ItemFamily f) {
    if (row.mColorGlow) return fromColor(*row.mColorGlow);
    if (row.mEquipSet && !row.mEquipSet->mGlowColor_Variations.empty())
        return fromColor(row.mEquipSet->mGlowColor_Variations.front());
    const std::string name = lower(row.mSpriteName);
    // Order is priority: "dragon_steel" takes the colour of steel, which is listed before dragon.
    // Only the sprite name is searched, not the item name.
    static const struct {
        const char* word;
        Color32 c;
    } materials[] = {
        {"gold", {230, 190, 60, 255}},   {"steel", {170, 190, 210, 255}},    {"iron", {140, 140, 150, 255}},
        {"dragon", {200, 60, 50, 255}},  {"silver", {210, 215, 225, 255}},   {"wood", {150, 105, 60, 255}},
        {"oak", {160, 115, 65, 255}},    {"elm", {140, 100, 70, 255}},       {"snake", {90, 150, 70, 255}},
        {"silk", {235, 230, 240, 255}},  {"cotton", {225, 215, 190, 255}},   {"cloth", {190, 170, 140, 255}},
        {"frost", {150, 210, 240, 255}}, {"ice", {150, 210, 240, 255}},      {"fire", {240, 110, 40, 255}},
        {"warm", {240, 130, 60, 255}},   {"dark", {110, 70, 140, 255}},      {"shadow", {100, 80, 130, 255}},
        {"light", {250, 240, 170, 255}}, {"legendary", {250, 160, 40, 255}}, {"fish", {110, 160, 200, 255}},
        {"meat", {190, 80, 70, 255}},    {"bread", {210, 160, 90, 255}},     {"mana", {80, 120, 230, 255}},
        {"health", {220, 60, 70, 255}},  {"tea", {150, 180, 90, 255}},       {"bone", {225, 220, 200, 255}},
    };
    for (const auto& m : materials)
        if (name.find(m.word) != std::string::npos) return m.c;
    // One colour per family, in the order of ItemFamily.
    static const Color32 byFamily[] = {
        {180, 185, 195, 255}, {165, 120, 70, 255}, {150, 110, 200, 255}, {120, 130, 160, 255}, {160, 165, 175, 255},
        {130, 110, 90, 255},  {230, 190, 70, 255}, {200, 70, 120, 255},  {210, 150, 80, 255},  {140, 150, 110, 255},
        {220, 180, 60, 255},  {120, 80, 160, 255}, {240, 235, 220, 255}};
    return byFamily[size_t(f)];
}

// The coordinates assume a 16 x 16 canvas with y growing downwards. Later calls paint over earlier
// ones, so an outline comes first and a smaller fill on top leaves it showing as a rim.
void drawItemIcon(PixelCanvas& p, const cItemData& row) {
    const ItemFamily f = itemFamilyOf(row);
    const Color32 c = itemTintOf(row, f);
    const Color32 dark = shade(c, 0.45f), light = shade(c, 1.3f);
    const Color32 brown{120, 80, 45, 255}, outline{25, 22, 20, 255};
    // The special outlines return when drawn; Shape::Family leaves this switch and goes on to the
    // one for the family.
    switch (shapeOf(row, f)) {
    case Shape::Arrow:
        line(p, 2, 14, 12, 4, outline, 2); // the shaft
        line(p, 2, 13, 11, 4, brown, 1);
        p.fill(11, 2, 3, 3, outline); // the head
        p.fill(12, 3, 2, 1, light);
        line(p, 1, 12, 3, 14, c, 2); // the fletching
        return;
    case Shape::Bread:
        p.disc(8, 9, 6.0f, outline);
        p.disc(8, 9, 5.0f, c);
        // Cuts rows 11 to 14 out of the disc, which relies on fill replacing pixels instead of
        // blending. The new bottom edge has to be drawn after it.
        p.fill(2, 11, 13, 4, {0, 0, 0, 0}); // a flat bottom
        p.fill(3, 11, 11, 2, outline);
        p.fill(4, 11, 9, 1, dark);
        line(p, 5, 6, 7, 8, light, 1); // scored crust
        line(p, 9, 6, 11, 8, light, 1);
        return;
    case Shape::Drink:
        p.fill(5, 1, 6, 14, outline); // a bottle
        p.fill(6, 6, 4, 8, c);
        p.fill(7, 2, 2, 4, {200, 220, 230, 255});
        p.fill(6, 6, 1, 6, light);
        return;
    case Shape::Meat:
        p.disc(9.5f, 6.5f, 5.0f, outline); // a drumstick
        p.disc(9.5f, 6.5f, 4.0f, c);
        line(p, 3, 13, 7, 9, outline, 3);
        line(p, 3, 13, 7, 9, {235, 230, 215, 255}, 1); // the bone
        p.disc(8.0f, 5.0f, 1.2f, light);
        return;
    case Shape::Root:
        line(p, 5, 13, 11, 5, outline, 4); // a tapering root, tip at the bottom left
        line(p, 6, 12, 10, 6, c, 2);
        line(p, 7, 11, 9, 8, light, 1);
        line(p, 11, 5, 13, 1, {60, 140, 60, 255}, 1); // its greens
        line(p, 11, 5, 10, 1, {80, 160, 70, 255}, 1);
        return;
    case Shape::Tuber: {
        // Tubers, like the leafy heads below, have a fixed colour and ignore the tint.
        const Color32 skin{185, 145, 90, 255};
        for (int y = 5; y < 13; ++y) { // a lumpy oval lying on its side, earth-brown
            // The top and bottom rows are 8 wide (x 4 to 11), the others 12 (x 2 to 13), which
            // rounds the corners. The skin is inset by a pixel on each side.
            const int w = y == 5 || y == 12 ? 8 : 12;
            p.fill(8 - w / 2, y, w, 1, outline);
            if (y > 5 && y < 12) p.fill(8 - w / 2 + 1, y, w - 2, 1, skin);
        }
        p.set(5, 8, shade(skin, 0.5f)); // its eyes
        p.set(9, 7, shade(skin, 0.5f));
        p.set(11, 10, shade(skin, 0.5f));
        return;
    }
    case Shape::Leafy: {
        const Color32 leaf{95, 165, 75, 255};
        p.disc(8, 8, 6.5f, outline); // a round green head of leaves, wider than a fruit, without a stalk
        p.disc(8, 8, 5.5f, leaf);
        p.disc(8, 8, 3.0f, shade(leaf, 1.3f));
        line(p, 8, 3, 8, 13, shade(leaf, 0.6f), 1); // the leaves' ribs
        line(p, 3, 8, 13, 8, shade(leaf, 0.6f), 1);
        return;
    }
    case Shape::Family:
        break;
    }
    switch (f) {
    case ItemFamily::Blade:
        line(p, 3, 11, 11, 3, outline, 3); // blade from hilt to tip, outlined
        line(p, 4, 11, 11, 4, light, 2);
        line(p, 2, 10, 5, 13, dark, 2);  // guard
        line(p, 1, 14, 3, 12, brown, 2); // grip
        break;
    case ItemFamily::Bow:
        for (int y = 1; y < 15; ++y) {
            // Runs from about -0.93 to 0.93, so the parabola puts the limb at x 4 at both ends,
            // where it meets the string, and at x 9 in the middle.
            const float t = (float(y) - 7.5f) / 7.0f;
            p.fill(int(4 + 6 * (1 - t * t)), y, 2, 1, c); // the limb's curve
        }
        p.fill(4, 1, 1, 14, {230, 230, 230, 255}); // the string
        line(p, 2, 8, 13, 8, dark, 1);             // a nocked arrow
        break;
    case ItemFamily::Staff:
        line(p, 4, 14, 10, 4, brown, 2);
        p.disc(11.5f, 3.5f, 3.0f, outline);
        p.disc(11.5f, 3.5f, 2.2f, light);
        break;
    case ItemFamily::Shield:
        p.fill(3, 2, 10, 7, outline);
        p.fill(4, 3, 8, 6, c);
        // Each row is two pixels narrower than the one above: row 9 starts at x 4 and is 8 wide,
        // row 12 starts at x 7 and is 2 wide.
        for (int y = 9; y < 14; ++y) {
            const int in = y - 8;
            p.fill(3 + in, y, 10 - 2 * in, 1, y == 13 ? outline : c);
        }
        p.fill(7, 4, 2, 7, dark);
        break;
    case ItemFamily::Helmet:
        p.disc(8, 8, 6.0f, outline);
        p.disc(8, 8, 5.0f, c);
        // Erases the lower part of the disc to leave a dome. The brim and the nose guard reach
        // into the erased rows, so they must follow.
        p.fill(2, 8, 12, 6, {0, 0, 0, 0});
        p.fill(2, 8, 12, 3, outline);
        p.fill(3, 9, 10, 1, c);
        p.fill(7, 9, 2, 4, dark); // nose guard
        break;
    case ItemFamily::Armour:
        p.fill(4, 3, 8, 11, outline);
        p.fill(5, 4, 6, 9, c);
        // The sleeves overlap the body only in its outline columns, x 4 and x 11, so its coloured
        // middle stays whole.
        p.fill(1, 3, 4, 4, outline);
        p.fill(11, 3, 4, 4, outline);
        p.fill(2, 4, 2, 2, c);
        p.fill(12, 4, 2, 2, c);
        p.fill(6, 3, 4, 2, dark); // the neck
        break;
    case ItemFamily::Ring:
        // Four shrinking discs make the outer rim, the band, the inner rim and a transparent hole,
        // so their order matters. The stone comes last, over the top of the band.
        p.disc(8, 9.5f, 5.0f, outline);
        p.disc(8, 9.5f, 4.0f, c);
        p.disc(8, 9.5f, 2.4f, outline);
        p.disc(8, 9.5f, 1.6f, {0, 0, 0, 0});
        p.disc(8, 3.5f, 2.5f, light); // the stone
        break;
    case ItemFamily::Potion:
        p.disc(8, 10, 5.0f, outline);
        p.disc(8, 10, 4.0f, c);
        p.fill(6, 2, 4, 4, outline);
        p.fill(7, 3, 2, 3, {200, 220, 230, 255});
        p.fill(6, 1, 4, 1, brown); // the cork
        p.set(6, 8, light);
        break;
    case ItemFamily::Food:
        p.disc(8, 9, 5.5f, outline);
        p.disc(8, 9, 4.5f, c);
        p.disc(6.5f, 7.5f, 1.5f, light);
        p.fill(8, 2, 1, 3, brown);
        p.fill(9, 2, 3, 2, {80, 160, 70, 255}); // a leaf
        break;
    case ItemFamily::Material:
        for (int y = 4; y < 14; ++y) {
            // Rows 4 to 7 widen from 4 to 10 pixels in steps of two; from row 8 on the pile is 12
            // wide.
            const int w = y < 8 ? 2 * (y - 3) + 2 : 12;
            p.fill(8 - w / 2, y, w, 1, y == 13 ? outline : c);
        }
        p.fill(4, 8, 8, 1, dark);
        p.fill(6, 5, 2, 2, light);
        break;
    case ItemFamily::Key:
        p.disc(4.5f, 5.5f, 3.5f, outline);
        p.disc(4.5f, 5.5f, 2.5f, c);
        p.disc(4.5f, 5.5f, 1.0f, outline);
        // Starts inside the head's rim so that head and shaft join; the two teeth below it differ
        // in length.
        p.fill(7, 5, 8, 2, c);
        p.fill(12, 7, 2, 3, c);
        p.fill(9, 7, 2, 2, c);
        break;
    case ItemFamily::Book:
        p.fill(3, 2, 10, 12, outline);
        p.fill(4, 3, 8, 10, c);
        p.fill(4, 3, 2, 10, dark); // the spine
        p.fill(7, 6, 4, 1, light);
        p.fill(7, 8, 4, 1, light);
        break;
    case ItemFamily::Card:
        p.fill(4, 1, 8, 14, outline);
        p.fill(5, 2, 6, 12, {240, 235, 220, 255});
        // Only this disc carries the tint; the card's face is the same cream for all.
        p.disc(8, 8, 2.5f, c);
        break;
    }
}

} // namespace respack
