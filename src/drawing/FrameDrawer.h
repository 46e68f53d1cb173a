#pragma once
#include <string>
#include <vector>

#include "drawing/DrawList.h"
#include "drawing/Font.h"
#include "drawing/SceneDrawer.h"
#include "drawing/TextureStore.h"

namespace engine {
class Engine;
class ErrorLog;
}  // namespace engine

namespace engine::draw {

// The colour behind everything, seen only where no background picture lies.
constexpr unsigned kClearColor = 0x2B2D6E;

// What a front end needs to show frames: the textures, the game's font and the
// scene drawer, with the draw list of the last frame built.
class FrameDrawer {
public:
    static constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
    // The same font as a distribution installs it for every program, read before the
    // game's own copy so a package can leave that out; empty where there is none to use.
    static const char* const kSystemFontFile;

    // Where the font is looked for, in order: the system's copy, then the assets' own.
    static std::vector<std::string> FontFiles(const std::string& assetsDir);

    // Reads the font from the assets folder now; pictures load as frames need them.
    FrameDrawer(const std::string& assetsDir, ErrorLog* log);

    // The frame's draw list; while the active scene has not started, the last one again.
    const DrawList& Build(Engine& engine);
    // The pictures prepared at build time (TextureStore::UsePrepared), before any is decoded.
    int UsePreparedPictures(const std::string& packPath, ErrorLog* log) { return _textures.UsePrepared(packPath, log); }
    // Every picture ready before the first frame rather than when first drawn.
    void PreparePictures(ErrorLog* log) { _textures.PrepareAll(log); }
    const DrawList& LastList() const { return _list; }
    TextureStore& Textures() { return _textures; }
    Font& GameFont() { return _font; }

private:
    TextureStore _textures;
    Font _font;
    SceneDrawer _drawer;
    DrawList _list;
};

}  // namespace engine::draw
