#pragma once

#include <functional>
#include <string>
#include <string_view>

// The one listener of the game's fixed sequences. Every sequence whose order is part of its contract (the
// entry object's frame, the game state's frame and its entering of the game, the loading stages, the three
// resets, the steps after a map load) reports each step by a name that starts with the sequence:
// "frame:", "game:", "enter:", "stage:", "newgame:", "mapload:", "exit:", "postload:", "menu:", and the map
// presenter's redraws and deferred entity pass, "presenter:". Tests set the
// listener and pin an order as the list of names; without a listener a step costs one test of a flag.
class cStepTrace {
public:
    cStepTrace() = delete;

    using Listener = std::function<void(std::string_view)>;

    static void setListener(Listener listenerIn) { mListener = std::move(listenerIn); }
    static bool isListening() { return static_cast<bool>(mListener); }
    static void step(std::string_view nameIn) {
        if (mListener) mListener(nameIn);
    }
    // A step whose name is made at run time (a table's name): built only while someone listens.
    static void step(std::string_view sequenceIn, std::string_view nameIn) {
        if (mListener) mListener(std::string(sequenceIn) + std::string(nameIn));
    }
    static void resetAllForTest() { mListener = nullptr; }

private:
    inline static Listener mListener;
};
