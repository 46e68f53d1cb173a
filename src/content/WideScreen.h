#pragma once
// Whether a screen's layout is the wide one: a canvas inside another is fitted by it, so
// the outermost canvas above an object says.
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"

namespace content {

inline const engine::Canvas* OutermostCanvas(const engine::Object& o) {
    const engine::Canvas* outer = nullptr;
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (const auto* c = p->GetComponent<engine::Canvas>()) outer = c;
    return outer;
}

inline bool OnWideScreen(const engine::Object& o) {
    const engine::Canvas* canvas = OutermostCanvas(o);
    return canvas && canvas->Landscape();
}

}  // namespace content
