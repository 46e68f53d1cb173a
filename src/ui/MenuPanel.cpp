#include "ui/MenuPanel.h"

#include "engine/Engine.h"

void MenuPanel::Close() {
    if (IsDestroyed()) return;
    engine::Destroy(&object());
}
