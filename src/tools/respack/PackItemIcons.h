#pragma once

#include <string_view>

#include "tools/respack/PixelCanvas.h"

class cItemData;

namespace respack {

// The families the stand-in item icons are drawn in: one outline each, so a sword, a bow and a potion are told
// apart at a glance at 1x interface scale; the row's own colour tints it.
enum class ItemFamily { Blade, Bow, Staff, Shield, Helmet, Armour, Ring, Potion, Food, Material, Key, Book, Card };

std::string_view itemFamilyName(ItemFamily f);
// What a row is, from its kind, sub kind, slot and skill (the name only breaks ties the data leaves open).
ItemFamily itemFamilyOf(const cItemData& row);
// The tint: the row's glow, else its equipment set's first glow, else the material its name gives, else the
// family's own colour.
pf::Color32 itemTintOf(const cItemData& row, ItemFamily f);
// A 16 x 16 icon of the row's family in its tint, outlined so it reads on any slot background.
void drawItemIcon(PixelCanvas& p, const cItemData& row);

} // namespace respack
