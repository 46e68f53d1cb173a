/*
 * Loads the font once at construction; Build returns a reference to one reused list, so the next
 * call changes its contents.
 */
#include "platform/draw/FrameDrawer.h"

#include "platform/Engine.h"

namespace engine::draw {

FrameDrawer::FrameDrawer(const std::string& assetsDir, ErrorLog* log)
    : _textures(assetsDir), _font(_textures), _drawer(_textures, _font) {
    _font.Load(assetsDir + "/" + kFontFile, log);
}

const DrawList& FrameDrawer::Build(Engine& engine) {
    _drawer.Build(engine, _list);
    return _list;
}

}  // namespace engine::draw
