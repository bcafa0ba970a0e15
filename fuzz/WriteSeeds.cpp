// Writes the seed corpus of the fuzz targets: a construction holding an object of every class
// and kind, the same construction scaled towards the ends of the float range, each object of it
// alone with the objects it is built on, the term texts of the term language's features, the
// settings block and random choices for command histories.
// Usage: fuzz_seeds CORPUS_FOLDER (fuzz/corpus), which gets one folder per target.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "objects/Einstellungen.h"
#include "objects/KynCircle.h"
#include "objects/KynGroup.h"
#include "objects/KynLine.h"
#include "objects/KynModel.h"
#include "objects/KynParallel.h"
#include "objects/KynPlane.h"
#include "objects/KynSphere.h"
#include "objects/KynTriangle.h"
#include "objects/KynVector.h"
#include "support/FakeDocument.h"
#include "support/PointFixture.h"
#include "support/TextConstruction.h"
#include "support/TypedInputs.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"
#include "terms/KynTransform.h"

namespace {

// The object texts of a construction in construction order, and for each object the positions of
// the objects it is built on, in that order, itself last.
struct ConstructionTexts {
    // Holds one saved text per object; entry i here and entry i of needs belong to the same
    // object, so both lists must grow in the same order.
    std::vector<wxString> texts;
    // Each entry holds indexes into texts in ascending order, which lets the writer in main
    // rebuild a small construction by copying those texts one after the other.
    std::vector<std::vector<size_t>> needs;
};

// Walks from the object up through its parents, their parents and so on, with an explicit stack
// instead of recursion. Each object reached is looked up with at(), which throws for an object
// without a position, so the map has to cover the whole construction before the first call.
std::vector<size_t> PositionsNeededBy(KynObject* object,
                                      const std::map<const KynObject*, size_t>& positions) {
    std::vector<size_t> needed;
    std::vector<KynObject*> pending{object};
    while (!pending.empty()) {
        KynObject* next = pending.back();
        pending.pop_back();
        const size_t position = positions.at(next);
        // An object can be reached along several paths: the sum s is built on u and v, and both of
        // those start at O. Skipping a position already noted keeps O from appearing twice in the
        // seed and its parents from being walked again.
        if (std::find(needed.begin(), needed.end(), position) != needed.end())
            continue;
        needed.push_back(position);
        const KynObjectList parents = next->GetParents();
        pending.insert(pending.end(), parents.begin(), parents.end());
    }
    // The walk meets an object before its parents. Parents are added to the construction earlier
    // than what is built on them, so ascending positions put every parent in front of its
    // dependents and the object itself at the end.
    std::sort(needed.begin(), needed.end());
    return needed;
}

// Every class and every kind, built the way the creation commands build them, at the scale.
ConstructionTexts EveryKind(float scale) {
    FakeDocument d;
    // The light further down is given only the bare pointer, so this reference keeps the state set
    // alive until all objects are realized and saved.
    osg::ref_ptr<osg::StateSet> cameraStateSet = new osg::StateSet;
    KynPoint* o = AddPoint(d, "O", {0, 0, 0});
    // O stays at the origin while the others move with the scale. At 1e19 the square of Q's first
    // coordinate is 4e38, beyond the largest float of about 3.4e38; at 1e-30 the squares are near
    // 1e-60, which a float can only hold as zero.
    KynPoint* x = AddPoint(d, "X", osg::Vec3f(1, 0, 0) * scale);
    KynPoint* y = AddPoint(d, "Y", osg::Vec3f(0, 1, 0) * scale);
    KynPoint* z = AddPoint(d, "Z", osg::Vec3f(0, 0, 1) * scale);
    KynPoint* p = AddPoint(d, "P", osg::Vec3f(1, 1, 1) * scale);
    KynPoint* q = AddPoint(d, "Q", osg::Vec3f(2, -1, 0.5f) * scale);

    KynVector* u = d.AddDefined("u", &KynVector::DefineByTwoPoints, o, x);
    KynVector* v = d.AddDefined("v", &KynVector::DefineByTwoPoints, o, y);
    KynVector* w = d.AddDefined("w", &KynVector::DefineByTwoPoints, o, z);
    d.AddDefined("s", &KynVector::DefineAsSum, u, v);
    d.AddDefined("t", &KynVector::DefineAsDifference, u, v);
    d.AddDefined("c", &KynVector::DefineAsCrossProduct, u, v);

    KynTerm* r = d.Add(std::make_unique<KynTerm>(), "r");
    // This term names the point X inside its text instead of receiving it as an argument. It
    // serves below as a radius for cylinder, sphere and circle, and as the number behind a
    // rotation, a dilation and a point.
    r->DefineAsExpression("abs(X)/2 + 1");
    d.AddDefined("lu", &KynTerm::DefineAsVectorLength, u);
    d.AddDefined("uv", &KynTerm::DefineAsScalarProduct, u, v);
    d.AddDefined("wi", &KynTerm::DefineAsAngleAtPoints, x, o, y);
    KynSchieberegler* slider = d.Add(std::make_unique<KynSchieberegler>(), "k");
    slider->SetMin(-2);
    slider->SetMax(3);
    slider->SetValue(1);

    // E1 is the plane x+y+z=1 and E2 the plane z=0. The line g from O through P runs along
    // (1,1,1), so it stands at a right angle on E1 and meets it at (1/3,1/3,1/3).
    KynPlane* e1 = d.AddDefined("E1", &KynPlane::DefineByThreePoints, x, y, z);
    KynPlane* e2 = d.AddDefined("E2", &KynPlane::DefineByPointAndTwoVectors, o, u, v);
    KynLine* g = d.AddDefined("g", &KynLine::DefineByTwoPoints, o, p);
    KynLine* h = d.AddDefined("h", &KynLine::DefineByTwoPoints, x, y);
    // With g as its normal and Q=(2,-1,0.5) on it, E3 is x+y+z=1.5 and therefore parallel to E1.
    // Moving Q or P changes that, and with it what the intersections using E3 cover.
    KynPlane* e3 = d.AddDefined("E3", &KynPlane::DefineByPointAndNormal, q, g);
    d.AddDefined("E4", &KynPlane::DefineByPointPerpendicularOrParallel, p, h);
    KynLine* seg = d.AddDefined("XY", &KynLine::DefineAsSegment, x, y);
    d.AddDefined("gE", &KynLine::DefineAsPlaneIntersection, e1, e2);
    d.AddDefined("n", &KynLine::DefineByPointAndNormal, p, e1);
    d.AddDefined("cr", &KynLine::DefineAsCylinderWithRadiusTerm, o, z, static_cast<KynObject*>(r));
    d.AddDefined("cv", &KynLine::DefineAsCylinderWithRadiusVector, o, z, u);
    d.AddDefined("pd", &KynLine::DefineByPointAndDirection, q, w);
    d.AddDefined("sl", &KynTerm::DefineAsSegmentLength, seg);
    d.AddDefined("wg", &KynTerm::DefineAsAngleBetweenObjects, g, e1);

    // Triangles and parallelograms are added with their parent list first and defined in a second
    // call. The same points in the same order have to be given to both.
    auto* tri = d.Add(std::make_unique<KynTriangle>(), "D", {x, y, z});
    tri->DefineByThreePoints(x, y, z);
    auto* par = d.Add(std::make_unique<KynParallel>(), "R", {o, x, y});
    par->DefineByThreePoints(o, x, y);
    auto* tri2 = d.Add(std::make_unique<KynTriangle>(), "D2", {o, p, q});
    tri2->DefineByThreePoints(o, p, q);
    auto* par2 = d.Add(std::make_unique<KynParallel>(), "R2", {o, z, p});
    par2->DefineByThreePoints(o, z, p);
    // The side from O to P passes through D at its centre (1/3,1/3,1/3), so these two triangles
    // really cut each other.
    d.AddDefined("tt", &KynLine::DefineAsTriangleTriangleIntersection, static_cast<KynObject*>(tri),
                 static_cast<KynObject*>(tri2));
    // E2 is z=0 and D has its corners X and Y there, so the cut is exactly the side XY: a border
    // case rather than a cut through the inside.
    d.AddDefined("tp", &KynLine::DefineAsTrianglePlaneIntersection, static_cast<KynObject*>(tri),
                 e2);
    d.AddDefined("rp", &KynLine::DefineAsParallelogramPlaneIntersection,
                 static_cast<KynObject*>(par), e1);
    d.AddDefined("rt", &KynLine::DefineAsParallelogramTriangleIntersection,
                 static_cast<KynObject*>(par2), static_cast<KynObject*>(tri));
    d.AddDefined("rr", &KynLine::DefineAsParallelogramIntersection, static_cast<KynObject*>(par),
                 static_cast<KynObject*>(par2));

    // K1 has radius 1 around O and K2 radius 1 around X. They meet in the circle C2 in the plane
    // x=0.5, with radius sqrt(1-0.25), about 0.866.
    KynSphere* k1 = d.AddDefined("K1", &KynSphere::DefineByCentreAndRadiusVector, o, u);
    KynSphere* k2 = d.AddDefined("K2", &KynSphere::DefineByCentreAndBoundaryPoint, x, o);
    d.AddDefined("K3", &KynSphere::DefineByCentreAndRadiusTerm, p, static_cast<KynObject*>(r));
    KynCircle* c1 = d.AddDefined("C1", &KynCircle::DefineByCentreBoundaryPointAndNormal, o, x, w);
    KynCircle* c2 = d.AddDefined("C2", &KynCircle::DefineAsSphereIntersection, k1, k2);
    d.AddDefined("C3", &KynCircle::DefineByCentreRadiusVectorAndNormal, o, v, e1);
    // K1 cut by z=0 is the unit circle around O, the same circle as C1, which goes through X with
    // normal w. The circle intersections A7 and A8 depend on this coincidence.
    KynCircle* c4 = d.AddDefined("C4", &KynCircle::DefineAsSpherePlaneIntersection, k1, e2);
    d.AddDefined("C5", &KynCircle::DefineWithRadiusTerm, p, g, static_cast<KynObject*>(r));

    KynTransform* shift = d.AddDefined("T1", &KynTransform::DefineAsTranslation, u);
    KynTransform* mirror = d.AddDefined("T2", &KynTransform::DefineAsPointReflection, p);
    d.AddDefined("T3", &KynTransform::DefineAsLineReflection, g);
    d.AddDefined("T4", &KynTransform::DefineAsPlaneReflection, e1);
    d.AddDefined("T5", &KynTransform::DefineAsLinearMap, u, v, w);
    d.AddDefined("T6", &KynTransform::DefineAsRotationByTwoVectors, g, u, v);
    d.AddDefined("T7", &KynTransform::DefineAsRotationByVectorLength, g, w);
    d.AddDefined("T8", &KynTransform::DefineAsRotationByTerm, h, r);
    d.AddDefined("T9", &KynTransform::DefineAsParallelProjection, e1, w);
    // P lies at z=1, off the plane E2, which a central projection from P onto E2 requires.
    d.AddDefined("T10", &KynTransform::DefineAsCentralProjection, e2, p);
    d.AddDefined("T11", &KynTransform::DefineAsComposition, shift, mirror);
    d.AddDefined("T12", &KynTransform::DefineAsCentralDilation, o, r);
    d.AddDefined("g'", &KynLine::DefineAsImage, g, static_cast<KynObject*>(shift));
    d.AddDefined("D'", &KynTriangle::DefineAsImage, tri, mirror);
    d.AddDefined("R'", &KynParallel::DefineAsImage, par, shift);

    // Names e1 by its base class, so that the definitions below can take it without a cast at each
    // call.
    KynObject* const plane = e1;
    d.AddDefined("A1", &KynPoint::DefineOnPlane, plane);
    d.AddDefined("A2", &KynPoint::DefineAsLinePlaneIntersection, static_cast<KynObject*>(g), plane);
    // E1 and E3 are parallel, so the three planes share no point; this seed covers an intersection
    // that does not exist.
    d.AddDefined("A3", &KynPoint::DefineAsThreePlaneIntersection, plane,
                 static_cast<KynObject*>(e3), static_cast<KynObject*>(e2));
    // The line h and the segment XY both run through X and Y, so they lie on one line and have no
    // single crossing point.
    d.AddDefined("A4", &KynPoint::DefineAsLineLineIntersection, static_cast<KynObject*>(h),
                 static_cast<KynObject*>(seg));
    KynPoint* onLine = d.AddDefined("A5", &KynPoint::DefineOnLine, static_cast<KynObject*>(g));
    d.AddDefined("A6", &KynPoint::DefineAsMidpoint, x, y);
    KynObject* const circle1 = c1;
    KynObject* const circle4 = c4;
    KynObject* const line = h;
    KynObject* const sphere = k1;
    // C1 and C4 are the same circle, so the first and second intersection are asked for where
    // every point of the circle is common to both.
    d.AddDefined("A7", &KynPoint::DefineAsFirstCircleIntersection, circle1, circle4);
    d.AddDefined("A8", &KynPoint::DefineAsSecondCircleIntersection, circle1, circle4);
    // The line x+y=1 in z=0 meets the unit circle at X and Y, so both intersections exist, unlike
    // those of the two circles before.
    d.AddDefined("A9", &KynPoint::DefineAsFirstLineCircleIntersection, line, circle1);
    d.AddDefined("A10", &KynPoint::DefineAsSecondLineCircleIntersection, line, circle1);
    KynPoint* hit = d.AddDefined("A11", &KynPoint::DefineAsFirstLineSphereIntersection,
                                 static_cast<KynObject*>(g), sphere);
    d.AddDefined("A12", &KynPoint::DefineAsSecondLineSphereIntersection, line, sphere);
    d.AddDefined("A13", &KynPoint::DefineAsImage, q, static_cast<KynObject*>(mirror));
    d.AddDefined("A14", &KynPoint::DefineOnCircle, circle1);
    d.AddDefined("A15", &KynPoint::DefineOnSphere, sphere);
    d.AddDefined("A16", &KynPoint::DefineByTerm, static_cast<KynObject*>(r));
    KynPoint* cut = d.AddDefined("A17", &KynPoint::DefineAsObjectLineIntersection,
                                 static_cast<KynObject*>(tri), static_cast<KynObject*>(g));
    // The point takes another intersection point as its only parent and gets the objects to cut
    // through it. The line g crosses the flat triangle D just once, at the point cut.
    KynPoint* further = d.Add(std::make_unique<KynPoint>(), "A18", {cut});
    further->DefineAsFurtherIntersection(cut, 1);
    d.AddDefined("A19", &KynPoint::DefineAsVectorTip, static_cast<KynObject*>(w));
    d.AddDefined("A20", &KynPoint::DefineAsFirstCircleSphereIntersection, circle1,
                 static_cast<KynObject*>(k2));
    d.AddDefined("A21", &KynPoint::DefineAsSecondCircleSphereIntersection, circle1,
                 static_cast<KynObject*>(k2));
    // On C2 x is 0.5 and y²+z²=0.75; E1 adds y+z=0.5. That gives y of about 0.809 or -0.309, so
    // two separate points exist.
    d.AddDefined("A22", &KynPoint::DefineAsFirstCirclePlaneIntersection,
                 static_cast<KynObject*>(c2), plane);
    d.AddDefined("A23", &KynPoint::DefineAsSecondCirclePlaneIntersection,
                 static_cast<KynObject*>(c2), plane);

    d.AddDefined("L1", &KynLocus::DefineByDriverAndPoint, onLine, hit);
    d.AddDefined("L2", &KynLocus::DefineByTwoDriversAndPoint, onLine, hit, cut);
    d.AddDefined("L3", &KynLocus::DefineByDriverAndCurve, onLine, static_cast<KynLinear*>(c1));
    // E3 is 1.5/sqrt(3), about 0.866, away from the centre of K1 and so inside its radius of 1;
    // the curve is a real circle of radius 0.5.
    d.AddDefined("L4", &KynLocus::DefineAsIntersectionCurve, static_cast<KynObject*>(k1), e3);

    KynLight* light = d.Add(std::make_unique<KynLight>(cameraStateSet.get()), "Licht1");
    // The light stands above both the triangle and the plane z=0, and moves with the scale so that
    // it stays there when the points grow or shrink.
    light->SetPosition(osg::Vec3f(0, 0, 5) * scale);
    auto* shadow = d.Add(std::make_unique<KynShadow>(), "S", {light, tri, e2});
    shadow->DefineByObjects({light, tri, e2});
    d.AddDefined("An", &KynAnimation::DefineByPointAndPath, static_cast<KynObject*>(onLine),
                 static_cast<KynObject*>(g));
    auto* model = d.Add(std::make_unique<KynModel>(), "M");
    // Only the file name goes into the saved text; this program writes no such model file.
    model->SetFileName("model.osgt");
    d.Add(std::make_unique<KynGroup>(), "G", {x, seg, c1});

    KynTerm* text = d.Add(std::make_unique<KynTerm>(), "txt");
    text->DefineAsExpression("1");
    text->SetTermKind(TermKind::TEXT_DISPLAY);

    ConstructionTexts result;
    std::map<const KynObject*, size_t> positions;
    // Each position is taken before the text is appended, so it equals the index the text is about
    // to get: 0 for the first object, 1 for the next.
    for (KynObject* object : d.objects) {
        object->Realize();
        object->Update();
        positions.emplace(object, result.texts.size());
        result.texts.push_back(object->Save());
    }
    // This needs a loop of its own: the lookup of parents relies on a position for every object,
    // and it runs after all objects have been realized and updated.
    for (KynObject* object : d.objects)
        result.needs.push_back(PositionsNeededBy(object, positions));
    return result;
}

// The order gives the file numbers, so a text inserted in the middle renames all later seeds.
// Besides plain features the list has edge cases: 1e308*10 exceeds the range of a double, 1e-320
// is below the smallest normal double, and f(2) calls a function that its own text does not
// define.
const char* const TermTexts[] = {"1+2*3-4/5",
                                 "2^10; 0^0; (-8)^(1/3)",
                                 "a = 3; b = a*a; b - 1",
                                 "vec(1,2,3)^vec(0,0,1)",
                                 "vec(1,2,3)*vec(4,5,6)",
                                 "sin(pi/2) + cos(0) + tan(1)",
                                 "asin(0.5); acos(1); atan(1)",
                                 "sqrt(2) + wurzel(9) + ln(e) + log(1000) + exp(1)",
                                 "abs(vec(3,4,0)) + abs(-2)",
                                 "floor(2.5) + ceil(2.5) + round(2.5)",
                                 "geq(2,1) + leq(1,2) + IsIn(5,1,10)",
                                 "x(vec(1,2,3)) + y(vec(1,2,3)) + z(vec(1,2,3))",
                                 "1e308*10",
                                 "1e-320",
                                 "((((1))))",
                                 "f(2)"};

// Binary mode keeps line ends as they are on every platform, so the bytes in the corpus are
// exactly the UTF-8 text. An existing file of the same name is replaced.
void Write(const std::string& path, const wxString& text) {
    std::ofstream out(path, std::ios::binary);
    out << text.utf8_string();
}

// One typed input: its kind's number, then its fields.
std::string Record(TypedInput input, std::initializer_list<std::string> fields) {
    // The fields are joined by the byte 0x1f and the record is closed by 0x1e. The fields "A*t",
    // "U" and "a, b" become the kind byte, A*t, 0x1f, U, 0x1f, a, b and 0x1e. Neither separator
    // may occur inside a field.
    std::string record(1, char(input));
    for (const std::string& field : fields)
        record += field + "\x1f";
    // Removes the separator after the last field. With no fields at all this would remove the kind
    // byte instead, so a record needs at least one field, even if it is empty.
    record.pop_back();
    return record + "\x1e";
}

// Each input once with sound texts, and with the hostile texts and numbers that once broke it.
std::vector<std::pair<std::string, std::string>> TypedInputSeeds() {
    using I = TypedInput;
    // Closes the tags around a typed text early and opens a second object named Q, leaving its end
    // open. Written unchanged into a saved construction, the closing tags that follow would
    // complete that object.
    const std::string object = "#1</TermString><PosX>7</PosX></objekte><objekte><Name>Q</Name>"
                               "<objekttyp>Punkt</objekttyp>";
    // The same idea for a parameter name: it ends its own tag and adds a PosX tag behind it.
    const std::string parameter = "u</ParameterNames><PosX>3</PosX>";
    // Each entry is a file name and the records run one after the other on the same construction.
    // RunTypedInputs stops after eight records, and the longest entry here has four. The number
    // 1e39 fits a double but not a float, 1e-50 becomes zero as a float, and the range from -1e308
    // to 1e308 has a width that overflows even a double.
    return {
        {"terms", Record(I::NewTerm, {"A*t", "U", "a, b"}) + Record(I::NewTerm, {object, "", ""}) +
                      Record(I::EditTerm, {object, "a</ParameterNames><Hidden>1</Hidden>"})},
        {"command-line", Record(I::CommandLine, {"P=(1,2,3)"}) +
                             Record(I::CommandLine, {"r=SR(1,0,1e39)"}) +
                             Record(I::CommandLine, {"r=SR(1,-1e308,1e308)"}) +
                             Record(I::CommandLine, {"v=Vektor(1,2,1e39,A)"})},
        {"curve", Record(I::Curve, {"3*cos(t)", "3*sin(t)", "t/2", "t", "0", "12.56"}) +
                      Record(I::Curve, {"t", "t*t", "1", "t", "-2", "2"}) +
                      Record(I::Curve, {"u", "0", "0", parameter, "0", "1e39"})},
        {"height-function",
         Record(I::HeightFunction, {"x^2+y^2", "-5", "5", "-5", "5", "40", "x", "y"}) +
             Record(I::HeightFunction, {"x", "-5", "5", "-5", "5", "4", parameter, "y"})},
        {"surface",
         Record(I::Surface, {"cos(t)", "sin(t)", "u", "0", "6.28", "-1", "1", "7", "t", "u"}) +
             Record(I::Surface, {"t", "u", "0", "-1e308", "1e308", "-5", "5", "4", "t", "u"})},
        {"equations", Record(I::Equation, {"0", "0", "1", "1", "2", "3", "0", "0", "1"}) +
                          Record(I::Equation, {"\x03", "1", "0", "1", "1", "1", "3"}) +
                          Record(I::Equation, {"0", "1", "1",
                                               "x</TypischeEingabeterme><PosX>5"
                                               "</PosX>",
                                               "0", "0", "1", "0", "0"}) +
                          Record(I::Equation, {"0", "0", "1", "1e39", "0", "0", "1", "0", "0"})},
        {"polygons",
         Record(I::PolygonImport, {"{Polygon[{{0,0,0},{1,0,0},{0,1,0}}], "
                                   "Polygon[{{0,0,1},{1,0,1},{1,1,1},{0,1,1}}]}",
                                   "0.05", "0,05"}) +
             Record(I::PolygonImport, {"Polygon[{{{1.*^-17,0,0},{2.5`20.*^-3,1,0},{0,1``5,1}}}, "
                                       "VertexNormals -> {{0,0,1},{0,0,1},{0,0,1}}]",
                                       "0.05", "0.05"}) +
             Record(I::PolygonImport, {"Polygon[{{1e39,0,0},{1,0,0}}]", "1", "1"}) +
             Record(I::PolygonImport, {"Polygon[{{1,0,0},{0,1,0}}]", "1e39", "0"})},
        {"settings",
         Record(I::Settings, {"<DoubleValues><Punktgr>0</Punktgr><Vektorgr>1e-50"
                              "</Vektorgr><Geradengr>1e39</Geradengr></DoubleValues>"})},
        {"origin-hidden",
         Record(I::CommandLine, {"O=(0,0,0)"}) +
             Record(I::Equation, {"\x01", "0", "0", "1", "2", "3", "0", "0", "1", "1", "0", "0"})},
    };
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted; otherwise nothing is written and the exit code is 2.
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds CORPUS_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Output streams do not create folders, so these must exist before the first file is written.
    // Folders already there are left alone, and the names must match the paths used below.
    for (const char* target : {"object_texts", "tagged_text", "term_text", "settings_text",
                               "command_history", "typed_inputs"})
        std::filesystem::create_directories(folder + "/" + target);
    // The whole construction takes a second to load under the sanitizers, so the object texts
    // target gets each object with the objects it is built on: small inputs that still compute
    // their class and kind, thousands of runs in a short fuzzing time. The tagged text readers
    // are quick and take the whole construction.
    const std::pair<const char*, float> scales[] = {
        {"", 1.0f}, {"-1e19", 1e19f}, {"-1e-30", 1e-30f}};
    // The suffix keeps the three scales apart in the file names: every-kind.txt,
    // every-kind-1e19.txt and every-kind-1e-30.txt.
    for (const auto& [suffix, scale] : scales) {
        const ConstructionTexts construction = EveryKind(scale);
        Write(folder + "/tagged_text/every-kind" + suffix + ".txt",
              ConstructionText(construction.texts));
        for (size_t i = 0; i < construction.texts.size(); ++i) {
            std::vector<wxString> texts;
            // The positions ascend and end with object i itself, so the small construction lists
            // parents first and stays complete on its own.
            for (size_t position : construction.needs[i])
                texts.push_back(construction.texts[position]);
            // File numbers count from 1, so the object at position 0 is object-1. They follow the
            // order in EveryKind; an object added in its middle shifts the numbers after it.
            Write(folder + "/object_texts/object-" + std::to_string(i + 1) + suffix + ".txt",
                  ConstructionText(texts));
        }
    }
    int number = 0;
    for (const char* term : TermTexts)
        Write(folder + "/term_text/term-" + std::to_string(++number) + ".txt", term);
    Write(folder + "/settings_text/defaults.txt", Einstellungen().ToText());
    // A command history takes a byte or two per choice: 64 bytes make a history of a dozen
    // steps or so, short enough that a short fuzzing time tries many.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // The generator's sequence for a given seed is fixed by the C++ standard, so each run
        // writes the same eight files again.
        std::mt19937 random(seed);
        std::string choices(64, '\0');
        for (char& choice : choices)
            choice = char(random() & 0xff);
        // The string is written by its length, so zero bytes among the choices reach the file too.
        // The temporary stream closes the file at the end of the statement.
        std::ofstream(folder + "/command_history/random-" + std::to_string(seed), std::ios::binary)
            << choices;
    }
    // The records go out as raw bytes, since the kind and separator bytes are control characters
    // and not text to be encoded.
    for (const auto& [name, records] : TypedInputSeeds())
        std::ofstream(folder + "/typed_inputs/" + name, std::ios::binary) << records;
    return 0;
}
