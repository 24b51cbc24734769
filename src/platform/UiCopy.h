#pragma once

#include <string>
#include <vector>

namespace pf {

class Object;

// Copies a UI subtree as a new last sibling of the source (the window pools grow this way from one
// template slot): every object with its name, active flag, layer and transform, the canvas
// components it carries (rectangle, image, label, canvas group, clip) and its children in order.
// Components of other kinds are not copied; their type names go to skippedOut when it is given.
Object* copyUiSubtree(const Object* source, std::vector<std::string>* skippedOut = nullptr);

} // namespace pf
