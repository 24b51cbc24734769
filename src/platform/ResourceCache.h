#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Resources.h"

namespace pf {

// Things loaded by resource path, kept apart for each resource root: the same path under another pack is another
// file, so a picture or sound loaded from one pack never answers for the next one's. What an earlier root loaded
// stays alive (objects may still hold it) until clear().
template <class T> class ResourceCache {
public:
    // What the current root loaded at path, or nullptr.
    T* find(std::string_view path) {
        auto root = mByRoot.find(Resources::root());
        if (root == mByRoot.end()) return nullptr;
        auto it = root->second.find(path);
        return it == root->second.end() ? nullptr : &it->second;
    }
    // Keeps value as what the current root holds at path (replacing what it held) and hands it back.
    T& put(std::string_view path, T value) {
        return mByRoot[Resources::root()].insert_or_assign(std::string(path), std::move(value)).first->second;
    }
    void clear() { mByRoot.clear(); }
    // Every value of every root.
    template <class F> void forEach(F&& f) {
        for (auto& [root, byPath] : mByRoot)
            for (auto& [path, value] : byPath)
                f(value);
    }

private:
    std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>> mByRoot;
};

} // namespace pf
