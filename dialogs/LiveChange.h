// What a property dialog does after it changed its object: the construction counts as modified
// (no undo step is recorded, but quitting asks to save), and the object's drawing and those of
// its dependents follow, with one redraw of the view.
#pragma once

class KynObject;
class TestGLCanvas;

void MarkConstructionModified(TestGLCanvas* view);
void ShowLiveChange(KynObject& object, TestGLCanvas* view);
