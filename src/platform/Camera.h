#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

// An orthographic camera at its object's position. orthographicSize is half the view height in world units;
// the viewport is a 0..1 rectangle of the output with its origin at the bottom left (two side by side make a
// split screen). Cameras draw in depth order, then creation order; each fills its viewport with the background
// colour first.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return mOrthographicSize; }
    void setOrthographicSize(float size) { mOrthographicSize = size > 0 ? size : mOrthographicSize; }
    Rectf viewport() const { return mViewport; }
    void setViewport(Rectf normalized) { mViewport = normalized; }
    Color32 backgroundColor() const { return mBackground; }
    void setBackgroundColor(Color32 c) { mBackground = c; }
    bool clearBackground() const { return mClear; }
    void setClearBackground(bool on) { mClear = on; }
    int depth() const { return mDepth; }
    void setDepth(int d) { mDepth = d; }
    // Object layers this camera draws (bit per layer, all by default).
    uint32_t cullingMask() const { return mCullingMask; }
    void setCullingMask(uint32_t mask) { mCullingMask = mask; }

    Vec2 position() const;
    // The viewport in output pixels, top-left origin, whole pixels; the output is Renderer's size.
    Rectf pixelRect() const;
    float aspect() const;
    // Output pixels per world unit.
    float pixelsPerUnit() const;
    // World rectangle the camera sees.
    Rectf worldRect() const;
    // Screen points are output pixels with the origin at the bottom left, like the mouse position.
    Vec2 worldToScreenPoint(Vec2 world) const;
    Vec2 screenToWorldPoint(Vec2 screen) const;

    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> activeCameras();
    // The same into a list the caller keeps, so the frame reuses its capacity (out is replaced).
    static void activeCameras(std::vector<Camera*>& out);
    // The first of them, or nullptr.
    static Camera* main();
    static const std::vector<Camera*>& all() { return sAll; }

private:
    float mOrthographicSize = 5;
    Rectf mViewport{0, 0, 1, 1};
    Color32 mBackground{0, 0, 0, 255};
    bool mClear = true;
    int mDepth = 0;
    uint32_t mCullingMask = 0xFFFFFFFFu;
    inline static std::vector<Camera*> sAll;
};

} // namespace pf
