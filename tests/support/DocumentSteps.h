// The document's commands with objects in place of list positions, for builders of constructions
// and macros that work the way a user does.
#pragma once

#include <initializer_list>

#include <osg/Vec4f>

#include "document/CreationCommand.h"
#include "document/Konstruktion.h"
#include "objects/KynPoint.h"

class DocumentSteps {
public:
    explicit DocumentSteps(Konstruktion& document) : m_document(document) {}

    KynPoint* Point(float x, float y, float z) {
        KynPoint* point = m_document.CreateFreePoint();
        point->SetPosition({x, y, z});
        point->Update();
        return point;
    }

    template <typename T = KynObject>
    T* Make(CreationCommand command, std::initializer_list<KynObject*> parents) {
        return dynamic_cast<T*>(m_document.Create(command, Positions(parents)));
    }

    void Colour(KynObject* object, const osg::Vec4f& colour) {
        m_document.RecordObjectSettingsChange(object);
        object->SetColorVec4(colour);
    }

    // Hidden, as one settings step, and listed among the auxiliary objects.
    void Hide(std::initializer_list<KynObject*> objects) {
        m_document.RecordObjectsSettingsChange(Positions(objects));
        for (KynObject* object : objects)
            object->SetHidden(true);
        m_document.MakeHiddenObjectsAuxiliary();
    }

    ObjectIndexList Positions(std::initializer_list<KynObject*> objects) {
        ObjectIndexList positions;
        for (KynObject* object : objects)
            positions.push_back(m_document.PositionOf(object));
        return positions;
    }

private:
    Konstruktion& m_document;
};
