#include "drawing/FrameDrawer.h"

#include "engine/Engine.h"

namespace engine::draw {

FrameDrawer::FrameDrawer(const std::string& assetsDir, ErrorLog* log)
    : _textures(assetsDir), _font(_textures), _drawer(_textures, _font) {
    _font.Load(assetsDir + "/" + kFontFile, log);
}

const DrawList& FrameDrawer::Build(Engine& engine) {
    // A scene that has not started would show its templates unfilled, before the fade it
    // makes at start covers them: the last frame stays up for that one frame.
    if (!engine.IsActiveSceneStarted()) return _list;
    _drawer.Build(engine, _list);
    return _list;
}

}  // namespace engine::draw
