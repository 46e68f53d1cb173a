#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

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
    void ShowCount(int count, int target);

    engine::Ref<IncompleteWord> _associatedWord;
    // What the label shows, so it is rewritten only when a count changes.
    int _shownCount = -1;
    int _shownTarget = -1;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "wordrow/IncompleteWord.h"
