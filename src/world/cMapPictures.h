#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace pf {
struct Sprite;
class Texture32;
} // namespace pf

// The maps' pictures ("Map_Graphics/NN_terrain"), which the minimap and the full map show. A picture is decoded
// once and kept. Decoding a whole map's picture takes longer than a frame, so a map change or the entry into a
// game asks for the picture ahead (prefetch), and it is decoded and packed on a worker while the screen fades;
// get then only makes the texture, and a picture waiting for it holds its packed pixels only.
class cMapPictures {
public:
    cMapPictures() = delete;

    static std::string path(int mapIndexIn);
    // The map's picture; none (logged once) when the file is missing or unreadable. Waits for a prefetch still
    // decoding.
    static pf::Sprite* get(int mapIndexIn);
    // Starts decoding the map's picture on a worker, unless it is loaded, decoding or known to be missing.
    static void prefetch(int mapIndexIn);
    // Whether get would find the picture without waiting: loaded, missing, decoded ahead, or never asked ahead.
    static bool isReady(int mapIndexIn);
    // Whether the picture was already asked for (loaded, missing or decoding), so showing it decodes nothing.
    static bool hasTried(int mapIndexIn);

    // Lets every picture drop its copies on the renderer (a whole map's pixels each, where the full map showed
    // it); they are made again as the picture is next drawn.
    static void dropRendererCopies();

    // Waits for the workers, then forgets every picture.
    static void resetAllForTest();
};
