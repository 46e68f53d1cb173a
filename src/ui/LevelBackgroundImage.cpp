/*
 * Sets the sprite once, at creation, and leaves the renderer untouched when there is no design
 * data.
 */
#include "ui/LevelBackgroundImage.h"

#include "data/GameDesignData.h"
#include "platform/Object.h"
#include "platform/ui/PictureRenderer.h"

void LevelBackgroundImage::OnCreated() {
    _spriteRenderer = GetComponent<engine::PictureRenderer>();
    if (_spriteRenderer && designData) _spriteRenderer->sprite = designData->GetBackgroundSprite(save);
}
