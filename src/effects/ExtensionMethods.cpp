/*
 * Returns the same rectangle it changes, so calls can be chained.
 */
#include "effects/ExtensionMethods.h"

engine::RectTransform& ExtensionMethods::Center(engine::RectTransform& value) {
    value.anchoredPosition = {0, 0};
    return value;
}
