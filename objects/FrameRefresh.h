// Whether updates refresh tree rows and scene nodes at once or once per frame.
#pragma once

// With it on, updates only mark what they changed, and FlushPendingRefresh before the next frame
// refreshes it (the view turns it on); off, the default for callers without frames, they refresh
// at once. Turning it off flushes what is pending.
void SetRefreshOncePerFrame(bool once);
