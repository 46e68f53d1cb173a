/*
 * Ties a glow marker to its row and gives it the row's colour; Initialize must run before OnStart,
 * which otherwise logs an error.
 */
#include "wordrow/CardCollectable.h"

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "wordrow/IncompleteWord.h"

IncompleteWord* CardCollectable::ParentWord() const { return _parentWord.Get(); }

void CardCollectable::Initialize(IncompleteWord* parentWord, engine::Color glowColor) {
    _parentWord = parentWord;
    if (engine::Image* glow = glowImage.Get()) glow->color = glowColor;
}

void CardCollectable::OnStart() {
    if (!_parentWord) engine::Log().Error(kNotInitializedError);
}
