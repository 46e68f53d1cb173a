#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// A word row's number key (1 for the top row), shown as a key cap on the row's counter
// while the player is on the keyboard and the key would play onto the row (not while paused,
// under a hint's popup or after the level ended); a pointer press hides it again. Rows past
// the last number key show none.
class UI_RowKeyCap : public engine::Component {
public:
    engine::Ref<engine::Object> cap;
    engine::Ref<engine::TextLabel> keyTextMesh;

protected:
    void OnUpdate() override;

private:
    int KeyToShow() const;

    int _shownKey = -1;
};
