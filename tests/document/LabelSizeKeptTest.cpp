// A point's label keeps the size it was given, or the size it kept while the point grew, through
// every way the point is built again from its text: opening the saved file, undoing its deletion,
// redoing its creation, undoing and redoing everything, and playing a macro whose text holds the
// size. Only a point made new, or from a text without label settings, takes its label size from
// the marker's.
#include <functional>

#include "objects/KynPoint.h"
#include "support/DocumentFixture.h"
#include "support/ScratchFiles.h"

namespace {

struct LabelSizeKept : DocumentTest {
    ScratchFolder folder;
    ObjectIndexList removed;
    std::vector<TreeItemId> removedItems;

    KynObject* Named(const wxString& name) { return document.FindObjectByName(name); }
    int At(const wxString& name) { return document.FindObjectIndexByName(name); }
    void Undo() { document.Undo(removed, removedItems); }
    void Redo() { document.Redo(removed, removedItems); }
    double LabelSize(const wxString& name) { return Named(name)->GetLabel().fontSize; }
    // The object's text as the construction file holds it (writing the file marks which objects
    // are unneeded).
    std::string FileText(const wxString& name) {
        document.BuildFileText();
        return Named(name)->Save().utf8_string();
    }
};

// The midpoint of A and B as a macro's text: its label settings, when given, hold a size other
// than four times its marker's.
wxString MidpointMacro(bool withLabel) {
    const wxString label = "<LabelString>M</LabelString><LabelFontSize>0.9</LabelFontSize>"
                           "<ShowLabel>1</ShowLabel>";
    return "<objekte><Name>A</Name><NamenChildren>M</NamenChildren><objekttyp>Punkt</objekttyp>"
           "<PunktTyp>0</PunktTyp><ObjGegeben>1</ObjGegeben></objekte>"
           "<objekte><Name>B</Name><NamenChildren>M</NamenChildren><objekttyp>Punkt</objekttyp>"
           "<PunktTyp>0</PunktTyp><PosX>2</PosX><ObjGegeben>2</ObjGegeben></objekte>"
           "<objekte><Name>M</Name><NamenParents>A</NamenParents><NamenParents>B</NamenParents>"
           "<Size>0.3</Size>" +
           (withLabel ? label : wxString()) +
           "<objekttyp>Punkt</objekttyp><PunktTyp>6</PunktTyp><ObjGegeben>0</ObjGegeben></objekte>";
}

} // namespace

// Q's label was set to 0.9 in its dialog, P was made thicker with its label left at 0.6; after
// each path the point's label, and its whole text, are as before.
TEST_F(LabelSizeKept, ThroughEveryRebuildFromTheText) {
    const struct {
        const char* name;
        std::function<void(KynPoint&)> change;
    } points[] = {
        {"label size set", [](KynPoint& point) { point.GetLabel().fontSize = 0.9; }},
        {"point made thicker", [](KynPoint& point) { point.SetSize(0.5f); }},
    };
    const struct {
        const char* name;
        std::function<void(LabelSizeKept&, const wxString&)> rebuild;
    } paths[] = {
        {"save and open",
         [](LabelSizeKept& t, const wxString&) {
             const wxString file = t.folder.File("lesson.kynsave");
             ASSERT_TRUE(t.document.Save(file));
             ASSERT_TRUE(t.document.Load(file));
         }},
        {"undo of its deletion",
         [](LabelSizeKept& t, const wxString& name) {
             t.document.DeleteObjects({t.At(name)}, nullptr, false);
             ASSERT_FALSE(t.Named(name));
             t.Undo();
         }},
        {"redo of its creation",
         [](LabelSizeKept& t, const wxString& name) {
             t.Undo();
             ASSERT_FALSE(t.Named(name));
             t.Redo();
         }},
        {"undo of every step, then redo of every step",
         [](LabelSizeKept& t, const wxString&) {
             while (!t.document.GetUndoStack().empty())
                 t.Undo();
             ASSERT_TRUE(t.document.GetObjects().empty());
             while (!t.document.GetRedoStack().empty())
                 t.Redo();
         }},
    };
    for (const auto& point : points) {
        for (const auto& path : paths) {
            SCOPED_TRACE(testing::Message() << point.name << ", " << path.name);
            document.Clear();
            document.CreateFreePoint();
            KynPoint* made = document.CreateFreePoint();
            const wxString name = made->GetName();
            point.change(*made);
            made->Update();
            const double size = LabelSize(name);
            const std::string text = FileText(name);

            path.rebuild(*this, name);
            ASSERT_TRUE(Named(name));
            // Drawn in single precision; the text holds six digits.
            EXPECT_FLOAT_EQ(LabelSize(name), size);
            EXPECT_EQ(FileText(name), text);
        }
    }
}

// A played macro's point keeps the label size its text holds; one whose text has no label
// settings, as texts written before labels had, takes four times its size.
TEST_F(LabelSizeKept, AMacroPointKeepsTheSizeItsTextHolds) {
    for (const bool withLabel : {true, false}) {
        SCOPED_TRACE(withLabel ? "with label settings" : "without label settings");
        document.Clear();
        document.CreateFreePoint();
        document.CreateFreePoint();
        const size_t before = document.GetObjects().size();
        document.ApplyMacroText(MidpointMacro(withLabel), "m", {0, 1});
        ASSERT_EQ(document.GetObjects().size(), before + 1);
        KynObject* midpoint = document.GetObjects().back();
        EXPECT_FLOAT_EQ(midpoint->GetSize(), 0.3f);
        EXPECT_FLOAT_EQ(midpoint->GetLabel().fontSize, withLabel ? 0.9 : 4 * 0.3);
    }
}
