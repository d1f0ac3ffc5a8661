#pragma once

namespace engine {

class Object;

// Destruction of nodes (with their subtree) and components. OnDisable (when it was enabled) and OnDestroy
// (when it had awoken) run at the moment of destruction; weak handles read none from then on.
//
// At the end of the frame, in the destruction phase: the usual kind.
void Destroy(Object* object);
// In the destruction phase of the first frame at least `seconds` scaled seconds from now.
void Destroy(Object* object, float seconds);
// Now. The memory is released at the next destruction phase, so a component may destroy itself.
void DestroyImmediate(Object* object);

}  // namespace engine
