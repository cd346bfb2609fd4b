#pragma once

#include <string>

#include "../render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace platform::testing {

// A screen overlay canvas that takes presses; canvas units are screen pixels.
inline Canvas& MakeCanvas(TestWorld& t, const std::string& name = "Canvas") {
    SceneObject& o = t.Create(name);
    o.AddComponent<RectTransform>();
    o.AddComponent<GraphicRaycaster>();
    return o.AddComponent<Canvas>();
}

// An element under a parent, anchored at the parent's centre, its centre at the offset.
inline RectTransform& MakeRect(TestWorld& t, const std::string& name, Transform& parent, Vector2 size,
                               Vector2 offset = {}) {
    SceneObject& o = t.Create(name, {}, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.sizeDelta = size;
    rt.anchoredPosition = offset;
    return rt;
}

inline UiImage& MakeImage(TestWorld& t, const std::string& name, Transform& parent, Vector2 size,
                          Vector2 offset, Color color) {
    auto& image = MakeRect(t, name, parent, size, offset).sceneObject().AddComponent<UiImage>();
    image.color = color;
    return image;
}

// The screen pixel at the centre of the screen plus an offset.
inline Vector2 Centre(Vector2 offset = {}) {
    return {TestWorld::kScreenWidth / 2.0f + offset.x, TestWorld::kScreenHeight / 2.0f + offset.y};
}

inline Color32 PixelAtScreen(const Image& img, Vector2 p) {
    return img.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace platform::testing
