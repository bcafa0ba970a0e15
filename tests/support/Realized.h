// An object made ready the way the document makes a new one: realized, then computed once.
#pragma once

template <typename T> T* Realized(T* object) {
    object->Realize();
    object->Update();
    return object;
}
