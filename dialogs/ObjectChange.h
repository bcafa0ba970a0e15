// What every property dialog does after it changed an object's saved data.
#pragma once

class KynObject;
class TestGLCanvas;

// The object and what is built on it update (marking what they changed), the construction counts
// as modified so that quitting asks to save it, and the view draws once.
void ShowObjectChange(KynObject& object, TestGLCanvas* view);
// Only the modified mark, for a change the dialog draws itself.
void MarkConstructionModified(TestGLCanvas* view);
