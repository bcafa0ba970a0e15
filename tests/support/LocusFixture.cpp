// Building blocks of locus constructions for tests.
#include "support/LocusFixture.h"

#include "support/PointFixture.h"

// Builds objects in the fake document together with the free points they need, naming those after
// the object: a line g gets the points g1 and g2. An object is appended with its parents linked,
// then realized, then updated. Its parents have been through the same steps before, so its first
// update finds their positions in place.
KynPoint* LocusConstruction::Point(const wxString& name, osg::Vec3f position) {
    KynPoint* point = AddPoint(document, name, position);
    point->Realize();
    point->Update();
    return point;
}

KynLine* LocusConstruction::Line(const wxString& name, osg::Vec3f a, osg::Vec3f b) {
    // Both points are in the document before the line, as arguments are evaluated before the call.
    // Their order between themselves is left to the compiler, so a test should find them by name
    // and not by place.
    KynLine* line = document.AddDefined(name, &KynLine::DefineByTwoPoints, Point(name + "1", a),
                                        Point(name + "2", b));
    line->Realize();
    line->Update();
    return line;
}

KynLine* LocusConstruction::Segment(const wxString& name, osg::Vec3f a, osg::Vec3f b) {
    KynLine* segment = document.AddDefined(name, &KynLine::DefineAsSegment, Point(name + "1", a),
                                           Point(name + "2", b));
    segment->Realize();
    segment->Update();
    return segment;
}

KynPlane* LocusConstruction::Plane(const wxString& name, osg::Vec3f a, osg::Vec3f b, osg::Vec3f c) {
    KynPlane* plane =
        document.AddDefined(name, &KynPlane::DefineByThreePoints, Point(name + "1", a),
                            Point(name + "2", b), Point(name + "3", c));
    plane->Realize();
    plane->Update();
    return plane;
}

KynCircle* LocusConstruction::Circle(const wxString& name, osg::Vec3f centre, osg::Vec3f boundary) {
    // The helper plane through the centre and its neighbours in x and y gives the circle a normal
    // along z. A circle k thus adds seven objects: kE1, kE2, kE3, kE, kM, kB and k.
    KynPlane* flat =
        Plane(name + "E", centre, centre + osg::Vec3f(1, 0, 0), centre + osg::Vec3f(0, 1, 0));
    KynCircle* circle = document.AddDefined(name, &KynCircle::DefineByCentreBoundaryPointAndNormal,
                                            Point(name + "M", centre), Point(name + "B", boundary),
                                            static_cast<HasDirectionOrNormal*>(flat));
    circle->Realize();
    circle->Update();
    return circle;
}

KynPoint* LocusConstruction::PointOn(const wxString& name, void (KynPoint::*define)(KynObject*),
                                     KynObject* carrier, osg::Vec3f position) {
    KynPoint* point = document.AddDefined(name, define, carrier);
    // The position is set before Realize and Update, so that both start from the requested place
    // on the carrier.
    point->SetPosition(position);
    point->Realize();
    point->Update();
    return point;
}

MappedPoint* LocusConstruction::Mapped(const wxString& name, KynObjectList sources,
                                       MappedPoint::Map map) {
    // Uses Add, because AddDefined needs a default constructor and a define-as operation. The
    // Update below already counts in updates, so a test that counts recomputations should compare
    // with the value after this call.
    MappedPoint* point = document.Add(std::make_unique<MappedPoint>(std::move(map)), name, sources);
    point->Realize();
    point->Update();
    return point;
}

// Expects a locus that is already defined and in the document, and returns it so that calls can be
// nested.
KynLocus* LocusConstruction::Locus(KynLocus* locus) {
    locus->Realize();
    locus->Update();
    return locus;
}

KynLocus* LocusConstruction::LocusOf(const wxString& name, KynPoint* driver, KynPoint* traced) {
    return Locus(document.AddDefined(name, &KynLocus::DefineByDriverAndPoint, driver, traced));
}

size_t SegmentCount(const KynLocus& locus) {
    return locus.CreateSegmentIntersectors()->getIntersectors().size();
}
