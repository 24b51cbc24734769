/*
 * Turns two named animation events into random screen effects: onAnimationEvent matches the name
 * and calls a handler, which draws the chance first and draws a strength or duration only if that
 * succeeds.
 */
#include "world/cCameraAffector.h"

#include "core/cGlitchManager.h"
#include "core/cUtil.h"
#include "world/cCamera.h"

void cCameraAffector::eventOrmetAnimation_ChanceOfBlur() {
    // The draws keep the random sequence the same whether or not blur is on.
    if (cUtil::randomChance(CHANCE_OF_BLUR)) cCamera::blur_Request(cUtil::randomFloat(0.4f, 0.86f));
}

void cCameraAffector::eventOrmetAnimation_ChanceOfGlitch() {
    if (cUtil::randomChance(CHANCE_OF_GLITCH)) cGlitchManager::requestGlitch(cUtil::randomFloat(0.2f, 0.5f), false);
}

void cCameraAffector::onAnimationEvent(const std::string& nameIn) {
    // Names are compared exactly, and one that matches neither is ignored.
    if (nameIn == "eventOrmetAnimation_ChanceOfBlur")
        eventOrmetAnimation_ChanceOfBlur();
    else if (nameIn == "eventOrmetAnimation_ChanceOfGlitch")
        eventOrmetAnimation_ChanceOfGlitch();
}
