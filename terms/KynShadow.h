// KynShadow: makes a light cast the shadow of some objects onto another. It holds only its
// parents (light, casters, receiver); the shadow structure it builds lives in the receiver.
#pragma once

#include "objects/KynObject.h"

class KynShadow : public KynObject {
public:
    // The parents in order: the light, one or more casters, the receiver last.
    void DefineByObjects(const KynObjectList& objects);

    bool Load(const TagText& text) override;
    wxString Save() override;
    void Realize() override;
};
