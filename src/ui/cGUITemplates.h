#pragma once

#include <string>

#include "platform/Math.h"

class cGUIButton;
class cWindow;
namespace pf {
class Image;
class Object;
}

// The window framework's scene objects built in code: the GUI root of the game and main-menu scenes
// and the plain window frame that stand-in windows wrap. Windows look their children up by these
// names.
class cGUITemplates {
public:
    cGUITemplates() = delete;

    static constexpr const char* GUIROOT_NAME = "GUIManager";
    static constexpr const char* SUBSCALE_NAME = "SubScale_REQUIRED";
    static constexpr const char* USERSCALE_NAME = "UserScale";
    static constexpr const char* DRAGCONTAINER_NAME = "DragAndDropContainer";
    static constexpr const char* JOYPADCURSOR_NAME = "JoypadCursorContainer";
    static constexpr const char* TEMPLATE_WINDOWFRAME = "GUI/window_Frame";
    // The joypad cursor: a canvas group with its fader, the pointer image as child 0.
    static constexpr const char* TEMPLATE_JOYPADCURSOR = "Prefab/VM3/gui/_AB_joypadCursor";
    // Children every framed window looks up.
    static constexpr const char* CHILD_BACKDROP = "backdrop";
    static constexpr const char* CHILD_TITLE = "imgNamebar/text";
    static constexpr const char* CHILD_CLOSE = "buttonClose";
    // GUI units per unit of the game's size tags (cTextCol's <size="4.5"> headers and smaller notes): the
    // texts are written for a scale where body text is about 4 units.
    static constexpr float TEXT_MARKUP_SIZE_UNIT = 5.0f;

    // A screen-space canvas 1000 GUI units high with the stack's component, the sub-scale object
    // (hidden until the camera is ready), the user-scale object, the drag container and the joypad
    // cursor container.
    static pf::Object* createGUIRoot();
    // The object windows are placed under (the user-scale object), or none.
    static pf::Object* windowParent();
    // A window frame of the given size in GUI units with its backdrop, title bar and close button.
    static pf::Object* buildWindowFrame(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn);
    // The pieces window layouts are built from: a child with a rectangle of that size at that anchored
    // position, and the pack's GUI part as an image (a plain tinted rectangle when the atlas lacks it).
    static pf::Object* rectChild(pf::Object* parent, const std::string& name, pf::Vec2 size, pf::Vec2 at = {0, 0});
    static pf::Image* guiImage(pf::Object* o, const char* part, pf::Color32 tint);
    static pf::Object* buildJoypadCursor();
    static void registerAll();
    // Wraps a framed window's children as its backdrop and close button and writes its title;
    // answers the close button. A missing child is logged and left out.
    static cGUIButton* wrapFrame(cWindow* windowIn, const std::string& titleIn);

    // The children a framed window requires; the first one missing, or empty when none is.
    static std::string findMissingFrameChild(const pf::Object* windowIn);
};
