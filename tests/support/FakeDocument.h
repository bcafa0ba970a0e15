// A stand-in for the construction document: owns objects in construction order, answers name
// lookups and records point-move steps with the positions the points had when recorded.
#pragma once

#include <memory>
#include <vector>

#include "objects/ConstructionDocument.h"
#include "objects/KynObject.h"
#include "objects/KynPoint.h"

class FakeDocument : public ConstructionDocument {
public:
    // Appends an object the document then owns, with the given name and parents linked both ways.
    template <typename T>
    T* Add(std::unique_ptr<T> object, const wxString& name, const KynObjectList& parents = {}) {
        T* raw = object.get();
        raw->SetName(name);
        raw->SetParents(parents);
        for (KynObject* parent : parents)
            parent->AddChild(raw);
        m_owned.push_back(std::move(object));
        objects.push_back(raw);
        raw->SetDocument(this);
        return raw;
    }

    // Appends an object as it is (a loaded one keeps its name and stored links).
    KynObject* Adopt(std::unique_ptr<KynObject> object) {
        KynObject* raw = object.get();
        m_owned.push_back(std::move(object));
        objects.push_back(raw);
        raw->SetDocument(this);
        return raw;
    }

    // Appends a new object of class T, defined by one of its define-as operations with the
    // given parents, which are linked both ways.
    template <typename T, typename... Params, typename... Parents>
    T* AddDefined(const wxString& name, void (T::*define)(Params...), Parents*... parents) {
        T* raw = Add(std::make_unique<T>(), name, KynObjectList{parents...});
        (raw->*define)(parents...);
        return raw;
    }

    // Appends an object as it is, without a name or links.
    void Append(std::unique_ptr<KynObject> object);
    // Takes an unlinked object out of the list and deletes it.
    void Remove(KynObject* object);

    const KynObjectList& GetObjects() const override { return objects; }
    KynObject* FindObjectByName(const wxString& name) override;
    void RecordPointsMove(const std::vector<KynPoint*>& points) override;

    KynObjectList objects;
    std::vector<std::vector<KynPoint*>> recordedMoves;
    std::vector<std::vector<osg::Vec3f>> recordedPositions;

private:
    std::vector<std::unique_ptr<KynObject>> m_owned;
};
