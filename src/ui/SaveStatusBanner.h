#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

// Shows its banner while the saved progress does not reach the disk (a full disk, a folder
// that cannot be written) and hides it again once a save gets through, so the player knows
// that what they achieve now may not be kept.
class SaveStatusBanner : public engine::Component {
public:
    engine::Ref<engine::Object> banner;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Refresh();
};
