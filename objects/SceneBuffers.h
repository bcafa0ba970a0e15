// SceneBuffers: how many graphics contexts the scene library sizes each object's per-context
// buffers for.
#pragma once

// The library keeps, in every drawable, buffer and state of the scene, one slot per graphics
// context it expects, 32 unless told otherwise, and marks each slot of a buffer at each change of
// its data. The program draws in the view's one context: the library itself sizes the slots to it
// once it makes that context, and grows them where a further context (an exported picture's)
// draws. Called first thing, this sizes them so from the start, also for the objects made before
// the view's first frame and for the benchmarks, which make no context.
void SizeSceneBuffersForOneContext();
