/*
 * Closing destroys the panel's object; once destroyed, further calls do nothing.
 */
#include "ui/MenuPanel.h"

#include "platform/Engine.h"

void MenuPanel::Close() {
    if (IsDestroyed()) return;
    engine::Destroy(&object());
}
