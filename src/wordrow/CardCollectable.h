#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/widgets/Image.h"

class IncompleteWord;

// The glow marker laid over each card of a word being collected.
class CardCollectable : public engine::Component {
public:
    static constexpr const char* kNotInitializedError =
        "CardCollectable needs to be initialized with Initialize(parentWord)!";

    engine::Ref<engine::Image> glowImage;

    void Initialize(IncompleteWord* parentWord, engine::Color glowColor);
    IncompleteWord* ParentWord() const;

protected:
    void OnStart() override;

private:
    engine::Ref<IncompleteWord> _parentWord;
};

// The classes referred to above, complete for whoever adds or copies this component.
#include "wordrow/IncompleteWord.h"
