#pragma once

#include <vector>

#include "engine/core/Object.h"

class Canvas;
class OverlayMesh;

// The interface as a whole: all enabled canvases, in their order.
namespace Ui {

// The objects whose graphics take a pointer at this point of the screen, the topmost first.
std::vector<Ref<Object>> RaycastAll(Vec2 screenPoint);
std::vector<Ref<Object>> RaycastAll(Vec2 screenPoint, const Canvas& canvas);
// The topmost alone.
Ref<Object> Raycast(Vec2 screenPoint);
// The objects whose graphics take a pointer at this point of the canvas or show there, the topmost first: a card that
// lets pointers through to what is under it still covers it.
std::vector<Ref<Object>> CoveringAll(Vec2 screenPoint, const Canvas& canvas);

// Whether the object is active under a canvas, and neither faded out nor hidden by a disabled graphic.
bool IsShown(const Object& object);

// Called by the runtime, after this frame's input has been read.
void DeliverInput();
// Called by the renderer. The mesh is good until the next call.
const OverlayMesh& Draw();

}  // namespace Ui
