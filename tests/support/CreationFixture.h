// A document holding one object of every class the creation commands take as parents, made
// directly (not by the commands under test), with short names to pick them by.
#pragma once

#include <initializer_list>

#include "support/DocumentFixture.h"

#include "objects/KynCircle.h"
#include "objects/KynLine.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynPoint.h"
#include "objects/KynSphere.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynTransform.h"

struct CreationTest : DocumentTest {
    FakePrompter prompter;
    KynPoint *A, *B, *C, *D;

    // Points A, B, C, D; lines g (A, B) and h (A, C); planes e (A, B, C), f (A, B, D) and
    // k (A, C, D); vectors v (A to B) and w (A to C); circles c (about A through B) and c2
    // (about B through A), both in e; spheres s (about A through B) and s2 (about B through A);
    // triangles t (A, B, C) and t2 (A, B, D); parallelograms q (A, B, C) and q2 (A, B, D); the
    // reflections m in D and n in g; the sliders r and r2.
    CreationTest() {
        A = AddPoint("A", {0, 0, 0});
        B = AddPoint("B", {1, 0, 0});
        C = AddPoint("C", {0, 1, 0});
        D = AddPoint("D", {0, 0, 1});
        Define<KynLine>("g", &KynLine::DefineByTwoPoints, A, B);
        Define<KynLine>("h", &KynLine::DefineByTwoPoints, A, C);
        KynPlane* e = Define<KynPlane>("e", &KynPlane::DefineByThreePoints, A, B, C);
        Define<KynPlane>("f", &KynPlane::DefineByThreePoints, A, B, D);
        Define<KynPlane>("k", &KynPlane::DefineByThreePoints, A, C, D);
        Define<KynVector>("v", &KynVector::DefineByTwoPoints, A, B);
        Define<KynVector>("w", &KynVector::DefineByTwoPoints, A, C);
        Define<KynCircle>("c", &KynCircle::DefineByCentreBoundaryPointAndNormal, A, B, e);
        Define<KynCircle>("c2", &KynCircle::DefineByCentreBoundaryPointAndNormal, B, A, e);
        Define<KynSphere>("s", &KynSphere::DefineByCentreAndBoundaryPoint, A, B);
        Define<KynSphere>("s2", &KynSphere::DefineByCentreAndBoundaryPoint, B, A);
        Define<KynTriangle>("t", &KynTriangle::DefineByThreePoints, A, B, C);
        Define<KynTriangle>("t2", &KynTriangle::DefineByThreePoints, A, B, D);
        Define<KynParallel>("q", &KynParallel::DefineByThreePoints, A, B, C);
        Define<KynParallel>("q2", &KynParallel::DefineByThreePoints, A, B, D);
        Define<KynTransform>("m", &KynTransform::DefineAsPointReflection, D);
        Define<KynTransform>("n", &KynTransform::DefineAsLineReflection,
                             dynamic_cast<KynLine*>(Named("g")));
        Add(std::make_unique<KynSchieberegler>(), "r");
        Add(std::make_unique<KynSchieberegler>(), "r2");
    }

    KynPoint* AddPoint(const wxString& name, const osg::Vec3f& position) {
        auto point = std::make_unique<KynPoint>();
        point->SetPositionQuiet(position);
        return Add(std::move(point), name);
    }
    template <typename T, typename Setter, typename... Parents>
    T* Define(const wxString& name, Setter setter, Parents*... parents) {
        auto object = std::make_unique<T>();
        (object.get()->*setter)(parents...);
        return Add(std::move(object), name);
    }

    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    ObjectIndexList Positions(std::initializer_list<const char*> names) {
        ObjectIndexList positions;
        for (const char* name : names)
            positions.push_back(document.FindObjectIndexByName(name));
        return positions;
    }
    KynObject* Create(CreationCommand command, std::initializer_list<const char*> parents) {
        return document.Create(command, Positions(parents));
    }
};
