// Stand-ins for engine calls that the map reading sources name but a map read never makes (no
// atlas, no scene objects, no item rules run while a file is read).
#include <string>
#include <string_view>

#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/Atlas.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"

void cGameChanger::itemMap_RemoveItem(cItem* itemIn) {
    if (itemIn && itemIn->mInventory_Linked) itemIn->mInventory_Linked->removeItem(itemIn);
}
pf::Sprite* pf::Atlas::find(std::string_view) const {
    return nullptr;
}
void pf::Object::destroy(pf::Object*) {}
void pf::Object::setKeepAcrossScenes(bool) {}
namespace pf {
std::string executableDir() {
    return ".";
}
} // namespace pf
