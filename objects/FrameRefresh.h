// Whether updates refresh tree rows and scene nodes at once or once per frame.
#pragma once

// With it on, updates only mark what they changed, and FlushPendingRefresh before the next frame
// refreshes it (the application turns it on after start-up); off, the default for callers without
// frames, they refresh at once. Turning it off flushes what is pending.
void SetRefreshOncePerFrame(bool once);

// Brings the stored matrices and bounds of the scene parts that follow their objects' places
// up to the places they moved to; whoever reads bounds or stored matrices (picking, framing the
// scene, the scene export) calls it first. Costs one step per object moved since the last call.
void SyncMovedPlaces();
