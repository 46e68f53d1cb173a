#include "ui/LevelBackgroundImage.h"

#include "data/GameDesignData.h"
#include "engine/Object.h"
#include "engine/widgets/PictureRenderer.h"

void LevelBackgroundImage::OnCreated() {
    _spriteRenderer = GetComponent<engine::PictureRenderer>();
    if (_spriteRenderer && designData) _spriteRenderer->sprite = designData->GetBackgroundSprite(save);
}
