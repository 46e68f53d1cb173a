#include "drawing/FrameDrawer.h"

#include "engine/Engine.h"

#ifndef LEXIDECK_SYSTEM_FONT
#define LEXIDECK_SYSTEM_FONT ""
#endif

namespace engine::draw {

const char* const FrameDrawer::kSystemFontFile = LEXIDECK_SYSTEM_FONT;

std::vector<std::string> FrameDrawer::FontFiles(const std::string& assetsDir) {
    std::vector<std::string> files;
    if (*kSystemFontFile) files.emplace_back(kSystemFontFile);
    files.push_back(assetsDir + "/" + kFontFile);
    return files;
}

FrameDrawer::FrameDrawer(const std::string& assetsDir, ErrorLog* log)
    : _textures(assetsDir), _font(_textures), _drawer(_textures, _font) {
    _font.LoadFirst(FontFiles(assetsDir), log);
}

const DrawList& FrameDrawer::Build(Engine& engine) {
    // A scene that has not started would show its templates unfilled, before the fade it
    // makes at start covers them: the last frame stays up for that one frame.
    if (!engine.IsActiveSceneStarted()) return _list;
    _drawer.Build(engine, _list);
    return _list;
}

}  // namespace engine::draw
