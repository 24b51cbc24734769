#pragma once

// The dialogue script type held by a character: builds the character's dialogue tree when a dialogue starts.
class cDia {
public:
    virtual ~cDia() = default;
    // Builds the tree for the current quest stage, schedule and switches; nothing in the base.
    virtual void build() {}
};
