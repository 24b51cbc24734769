#pragma once

#include "platform/Math.h"

#include <functional>
#include <map>
#include <string>

namespace pf {

class Object;

// Object templates: a resource path and a C++ builder that makes a fresh object tree each time.
class Templates {
public:
    Templates() = delete;

    static void registerTemplate(const std::string& path, std::function<Object*()> builder);
    static bool exists(const std::string& path);
    static Object* instantiate(const std::string& path, Object* parent = nullptr);
    static void reset();

private:
    inline static std::map<std::string, std::function<Object*()>> sBuilders;
};

// A new copy of the template at path, under parent (keeping the template's local transform), or nullptr and
// one warning when no template has that path.
Object* instantiate(const std::string& path, Object* parent = nullptr);
// The same, placed at a world position.
Object* instantiate(const std::string& path, Vec2 worldPosition, Object* parent = nullptr);

} // namespace pf
