#pragma once

#include <string>

#include "platform/Component.h"

// Receives two animation events of scene objects: a chance of camera blur (the blur is switched off in
// this game, so only the draws happen) and a chance of a short screen glitch without a shake.
class cCameraAffector : public pf::Component {
public:
    static constexpr float CHANCE_OF_BLUR = 0.7f;
    static constexpr float CHANCE_OF_GLITCH = 0.6f;

    void eventOrmetAnimation_ChanceOfBlur();
    void eventOrmetAnimation_ChanceOfGlitch();
    void onAnimationEvent(const std::string& nameIn) override;
};
