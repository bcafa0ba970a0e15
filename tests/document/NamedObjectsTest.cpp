// The named helper objects of the axes, base planes and xy plane: created with their table's
// properties, reused by name and class, recreated where one is missing, one undo sequence per
// run; and the typed lookup they are found by.
#include <algorithm>
#include <vector>

#include "support/CreationFixture.h"

#include "document/NamedObjects.h"

namespace {

// Inserts sets of named helper objects into a document that starts empty and checks which ones are
// new, how they are linked and what undo removes. Run gives back the objects it created, in order,
// together with a Find that goes by the name in the table. Named asks the document for the current
// name instead, and the two differ once a new object had to take another name.
struct NamedObjects : DocumentTest {
    FakePrompter prompter;

    NamedObjectsResult Run(unsigned set) {
        // The texture's folder is made up; the tests look only at the end of the stored file name.
        return InsertNamedObjects(document, set, "Einfuegen", "/nowhere/gitter.png");
    }
    static std::vector<wxString> NamesOf(const std::vector<KynObject*>& objects) {
        std::vector<wxString> names;
        for (KynObject* object : objects)
            names.push_back(object->GetName());
        return names;
    }
    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    size_t Count() const { return document.GetObjects().size(); }
};

using Names = std::vector<wxString>;

} // namespace

TEST_F(NamedObjects, AxesThenPlanesCreateTheirRowsWithTheTablesProperties) {
    EXPECT_EQ(NamesOf(Run(CoordinateAxesSet).created),
              (Names{"O", "Pe1", "Pe2", "Pe3", "e1", "e2", "e3", "xAchse", "yAchse", "zAchse"}));
    // The planes are built on objects such as O and e2, which the first run has already made, so
    // only the normals and the planes themselves are new.
    EXPECT_EQ(NamesOf(Run(BasePlanesSet).created),
              (Names{"wh1", "wh2", "wh3", "xyEbene", "yzEbene", "xzEbene"}));

    struct Case {
        const char* name;
        bool hidden;
        osg::Vec4f colour; // checked when alpha > 0
        float size;        // checked when > 0
        bool textured;
    };
    // Empty braces give a colour of four zeros, so its alpha of 0 leaves the colour unchecked,
    // just as a size of 0 leaves out the size.
    const Case cases[] = {
        {"O", false, {}, 0, false},
        {"Pe1", true, {}, 0, false},
        {"Pe2", true, {}, 0, false},
        {"Pe3", true, {}, 0, false},
        {"e1", false, {}, 0, false},
        {"e3", false, {}, 0, false},
        {"xAchse", false, {1, 0, 0, 1}, 0.05f, false},
        {"yAchse", false, {0, 1, 0, 1}, 0.05f, false},
        {"zAchse", false, {0, 0, 1, 1}, 0.05f, false},
        {"wh1", true, {}, 0, false},
        {"wh3", true, {}, 0, false},
        {"xyEbene", false, {1, 1, 1, 1}, 1.4142135f, true},
        {"yzEbene", false, {1, 0, 0, 0.5f}, 1.4142135f, true},
        {"xzEbene", false, {0, 1, 0, 0.5f}, 1.4142135f, true},
    };
    for (const Case& c : cases) {
        KynObject* object = Named(c.name);
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_TRUE(object->IsAuxiliary()) << c.name;
        EXPECT_EQ(object->IsHidden(), c.hidden) << c.name;
        if (c.colour.a() > 0) {
            EXPECT_EQ(object->GetColor(), c.colour) << c.name;
        }
        if (c.size > 0) {
            EXPECT_FLOAT_EQ(object->GetSize(), c.size) << c.name;
        }
        // Compared in both directions, so a texture on a point or an axis fails as well as a plane
        // without one.
        EXPECT_EQ(object->GetTextureFile().EndsWith("gitter.png"), c.textured) << c.name;
    }
    for (const char* point : {"O", "Pe1", "Pe2", "Pe3"})
        EXPECT_TRUE(dynamic_cast<KynPoint*>(Named(point))->IsFixed()) << point;
    EXPECT_EQ(dynamic_cast<KynPoint*>(Named("Pe3"))->GetPosition(), osg::Vec3f(0, 0, 1));
    // The x axis runs through O and Pe1, the yz plane is spanned from O.
    EXPECT_EQ(Named("xAchse")->GetParents(), (KynObjectList{Named("O"), Named("Pe1")}));
    // The order counts: first the point, then the normal, then the vector.
    EXPECT_EQ(Named("yzEbene")->GetParents(),
              (KynObjectList{Named("O"), Named("wh2"), Named("e2")}));
}

TEST_F(NamedObjects, ASecondRunCreatesNothingAndRecordsAnEmptySequence) {
    Run(BasePlanesSet);
    const size_t count = Count();
    const NamedObjectsResult again = Run(BasePlanesSet);
    EXPECT_TRUE(again.created.empty());
    // Find also returns objects that were reused, though created is empty.
    EXPECT_EQ(again.Find("xyEbene"), Named("xyEbene"));
    EXPECT_EQ(Count(), count);
    wxString label;
    // A run that creates nothing still records a step, so there is a label to read and the first
    // run needs a second undo.
    ASSERT_TRUE(document.GetUndoLabel(label));
    EXPECT_EQ(label, "Einfuegen");
    ObjectIndexList removed;
    std::vector<TreeItemId> items;
    document.Undo(removed, items);
    EXPECT_EQ(Count(), count) << "the empty sequence goes first";
    document.Undo(removed, items);
    EXPECT_EQ(Count(), 0u) << "one undo takes back the whole first run";
}

TEST_F(NamedObjects, ADeletedAxisIsRecreatedThroughTheExistingPoints) {
    Run(CoordinateAxesSet);
    // Both pointers are taken before the deletion, so the check below shows that the new axis
    // hangs on the same two points and not on new ones of the same name.
    KynObject* origin = Named("O");
    KynObject* unit = Named("Pe1");
    document.DeleteObjectsWithDependents({Named("xAchse")});
    const NamedObjectsResult again = Run(CoordinateAxesSet);
    EXPECT_EQ(NamesOf(again.created), (Names{"xAchse"}));
    EXPECT_EQ(Named("xAchse")->GetParents(), (KynObjectList{origin, unit}));
}

TEST_F(NamedObjects, ANameOfAnotherKindGivesANewObjectWithAnAutomaticName) {
    AddProbe("e1"); // not a vector
    const NamedObjectsResult result = Run(XYPlaneSet);
    // Named("e1") would give the probe here; only the result knows which object stands for the row
    // e1.
    KynObject* vector = result.Find("e1");
    ASSERT_NE(vector, nullptr);
    EXPECT_NE(vector->GetName(), "e1");
    EXPECT_NE(dynamic_cast<KynVector*>(vector), nullptr);
    // Later rows use the new vector.
    EXPECT_EQ(result.Find("wh1")->GetParents().front(), vector);
    // The probe filled none of the rows, so all seven objects of the set are new.
    EXPECT_EQ(NamesOf(result.created).size(), 7u);
}

TEST_F(NamedObjects, TypedLookupTellsWhetherTheNameExistsAndChecksClassAndKind) {
    Run(XYPlaneSet);
    // Read from a real vector, so that kind + 1 in the table is certain to be a different kind. A
    // kind of -1 accepts every kind.
    const int kind = Named("e1")->GetKind();
    struct Case {
        const char* name;
        int kind;
        bool found;
        bool exists;
    };
    const Case cases[] = {
        {"e1", -1, true, true},        {"e1", kind, true, true},
        {"e1", kind + 1, false, true}, {"O", -1, false, true}, // a point, not a vector
        {"missing", -1, false, false},
    };
    for (const Case& c : cases) {
        // Starts with the opposite of the expected value, so the check passes only if the lookup
        // has written it.
        bool exists = !c.exists;
        KynVector* found = FindObjectOfClassByName<KynVector>(document, c.name, &exists, c.kind);
        EXPECT_EQ(found != nullptr, c.found) << c.name << " " << c.kind;
        EXPECT_EQ(exists, c.exists) << c.name << " " << c.kind;
    }
}
