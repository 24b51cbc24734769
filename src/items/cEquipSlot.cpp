/*
 * Binds a slot to its table row, null when out of range.
 */
#include "items/cEquipSlot.h"

#include "items/DBEquipSlot.h"

cEquipSlot::cEquipSlot(int slotIndexIn) : mEquipSlotData(DBEquipSlot::getSafe(slotIndexIn)) {}
