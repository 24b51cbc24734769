#pragma once

class cInventory;
class cRecipeData;
class cWindow_Crafting;

// What the crafting window asks of a recipe: the slots filled for a chosen recipe, the largest
// quantity the slots and the inventory can make, and the quantity each slot gives to a craft.
class cRecipeHelper {
public:
    cRecipeHelper() = delete;

    // Fills the window's slots for a recipe chosen from the recipe list; nothing without a recipe.
    static void autoPickItems_FromRecipe(cInventory* inv, cWindow_Crafting* w, cRecipeData* r);
    // 0 without an inventory; a points-based recipe is not capped at 999.
    static int calcMaxQuantityCraftable(cRecipeData* r, cInventory* inv, float points, cWindow_Crafting* w);
    // Bakes each slot's quantity for the window's quantity and draws the slot buttons; atLeastOneItem
    // tells whether any slot holds a kind.
    static void sync_EnsureHasRightAmountOfIngredients(cWindow_Crafting* w, cRecipeData* r, bool canCraft,
                                                       bool& atLeastOneItem);
};
