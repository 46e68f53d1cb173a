#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class IncompleteWord;

// The row's badge: collected / target, and a ring that eases toward that fraction.
class IncompleteWordCounter : public engine::Component {
public:
    static constexpr float kFillRate = 8.0f;

    engine::Ref<engine::TextLabel> textMesh;
    engine::Ref<engine::Image> progressImage;

    void Initialize(IncompleteWord* associatedWord, engine::Color progressColor);
    IncompleteWord* AssociatedWord() const;

protected:
    void OnUpdate() override;

private:
    engine::Ref<IncompleteWord> _associatedWord;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "wordrow/IncompleteWord.h"
