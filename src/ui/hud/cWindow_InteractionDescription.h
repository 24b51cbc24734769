#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cOrmetAnimationHelper.h"
#include "ui/cWindow.h"

namespace pf {
class Image;
class Label;
class Object;
struct Sprite;
} // namespace pf

// A player's interaction label: one or two lines of what can be done here, each with the icon of the key
// that does it, and a line for switching to the next candidate. Passive: it never takes a click.
class cWindow_InteractionDescription : public cWindow {
public:
    static constexpr int MAX_LINES = 3;
    static constexpr const char* CLIP_SQUEEZE = "interactionDescription_Squeeze";
    static constexpr const char* CLIP_FADEIN = "interactionDescription_FadeIn";

    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper;
    std::vector<pf::Label*> mText;
    std::vector<pf::Image*> mKeyIcon;
    // Backdrop k is the one for k + 1 lines.
    std::vector<pf::Image*> mBackground;
    // The horizontal anchor last placed at.
    float mAnchorX_Synced = -1.0f;

    cWindow_InteractionDescription();
    static cWindow_InteractionDescription* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void fullyInit() override;
    void setCurrentText(const std::string& textIn, bool toggleEnabled);
    void setCurrentText(const std::string& textIn, const std::string& textAlternateIn, bool toggleEnabled);
    // Lays out the non-empty texts in order, then the toggle line; the backdrop matches the line count.
    void sync(const std::vector<std::string>& textIn, const std::vector<pf::Sprite*>& keyButtonSpritesIn,
              bool canToggle);
    void syncSet(pf::Label* labelIn, const std::string& textIn, pf::Image* keyImageIn, pf::Sprite* keySpriteIn);
    // 0.5 alone; 0.3 for the first and 0.7 for the second player, but 0.5 while the other has a window open.
    void syncFor2PlayerModeChange(bool isMainPlayer);
    void onActivated() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    // How many lines are shown now.
    int linesShown() const;
};
