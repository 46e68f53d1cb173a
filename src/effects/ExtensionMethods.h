#pragma once
#include <type_traits>

#include "engine/Object.h"
#include "engine/RectTransform.h"

// Helpers on layout rectangles: snap to the middle of the parent, stretch over a group.
class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // Sets the anchored position to (0, 0); anchors, pivot and size stay. Returns value.
    static engine::RectTransform& Center(engine::RectTransform& value);

    // Lays value over a group of rectangles: its width becomes the sum of their widths
    // (size deltas; gaps and scales not counted), its height stays, and its world position
    // becomes the mean of their world positions. The group may hold rectangles, objects or
    // components, as pointers, references or Refs. An empty group leaves value as it is.
    template <class Range>
    static engine::RectTransform& CenterFromList(engine::RectTransform& value, const Range& rectTransforms);

private:
    template <class T>
    static const engine::RectTransform* AsRect(const T& item);
};

template <class T>
const engine::RectTransform* ExtensionMethods::AsRect(const T& item) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, engine::RectTransform>) {
        return &item;
    } else if constexpr (std::is_pointer_v<U>) {
        return item ? AsRect(*item) : nullptr;
    } else if constexpr (requires { item.Get(); }) {  // engine::Ref
        return item.Get() ? AsRect(*item.Get()) : nullptr;
    } else {
        return &item.rect();
    }
}

template <class Range>
engine::RectTransform& ExtensionMethods::CenterFromList(engine::RectTransform& value, const Range& rectTransforms) {
    engine::Vec3 sum;
    int n = 0;
    float width = 0;
    for (const auto& item : rectTransforms) {
        const engine::RectTransform* r = AsRect(item);
        if (!r) continue;  // a rectangle destroyed meanwhile takes no part
        sum = sum + r->WorldPosition();
        width += r->sizeDelta.x;
        ++n;
    }
    if (n == 0) return value;  // nothing to lay it over; dividing by zero would lose it
    value.sizeDelta = {width, value.sizeDelta.y};
    value.SetWorldPosition(sum * (1.0f / static_cast<float>(n)));
    return value;
}
