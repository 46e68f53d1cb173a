#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// A short coloured message over the level. One that flies waits a second, then glides into
// the progress bar's handle, shrinking as it goes, and disappears there; the bar holds still
// meanwhile.
class UI_FloatingText : public engine::Component {
public:
    engine::Ref<engine::TextLabel> textMesh;

    void Initialize(const std::string& text, engine::Color textColor, bool flyToProgressBar);
    bool FliesToProgressBar() const { return _flyToProgressBar; }
    // A message that must be read to the end ("Try Again!" before the level reloads) stays
    // in full until the scene removes it, instead of fading after a moment.
    void StayUntilRemoved() { _staysUntilRemoved = true; }
    bool StaysUntilRemoved() const { return _staysUntilRemoved; }

    // Closer than this to the handle (world units) counts as landed.
    static constexpr float kLandingDistance = 10.0f;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    engine::Sequence Co_FlyToProgressBar();
    engine::RectTransform& RectTrans();

    engine::Ref<engine::Object> _rectTrans;
    bool _flyToProgressBar = false;
    bool _staysUntilRemoved = false;
};
