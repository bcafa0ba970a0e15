// What the window sets on an object reads back exactly once the construction is saved and opened
// again, and saving the opened construction writes its objects byte for byte as before: every
// property the side panel, the popup and its dialogs set, on every kind of object, and what the
// objects' own dialogs write.
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "dialogs/DialogAnimationseinstellungen.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/NameandLabelDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/TermEinstellungenDialog.h"
#include "document/ConstructionFileText.h"
#include "objects/KynGroup.h"
#include "objects/KynModel.h"
#include "objects/TaggedText.h"
#include "support/SourceTree.h"
#include "terms/KynAnimation.h"
#include "terms/KynLight.h"
#include "terms/KynLocus.h"
#include "terms/KynSchieberegler.h"
#include "terms/KynShadow.h"
#include "terms/KynTerm.h"

namespace {

struct SavedPropertiesTest : FrameTest {
    ScratchFolder folder;

    // Throws instead of using an assertion, because gtest's fatal assertions need a function that
    // returns void. The exception ends the test with the name that was looked for.
    KynObject& Named(const wxString& name) {
        KynObject* object = frame->Document.FindObjectByName(name);
        if (!object)
            throw std::runtime_error("no object " + name.utf8_string());
        return *object;
    }
    // A cast to a reference throws std::bad_cast when the object is of another kind, so callers
    // need no null check.
    template <typename T> T& Named(const wxString& name) { return dynamic_cast<T&>(Named(name)); }

    // Opens through the menu command, as a user would. The object list is refilled afterwards
    // because picking and double-clicking by name rely on its rows.
    void Open(const wxString& path) {
        prompter.fileAnswers = {path};
        Menu(OpenId);
        frame->RefillObjectList();
    }
    // Loads without the menu and does not refill the object list. A caller that goes on to pick or
    // double-click must refill it first, as RunRow does after building.
    void OpenExample(const char* name) {
        frame->LoadConstructionFile(
            wxString::FromUTF8((ProgramDataDir() / "Beispiele" / name).string()));
    }
    void OpenFixture(const char* name) {
        frame->LoadConstructionFile(TestDataFile(std::string("constructions/") + name));
    }
    // Saves the construction as the named file of the scratch folder; answers the file's bytes.
    std::string SaveAs(const std::string& name) {
        // Give the name with its .kynsave ending: the command appends the ending to a name that
        // has another one, and ReadBytes would then look for the wrong file. Use a new name for
        // each save too, since writing over an existing file brings up a question that needs an
        // answer of its own.
        prompter.fileAnswers = {folder.File(name)};
        Menu(SaveAsId);
        return ReadBytes(folder.File(name));
    }
    // Plays the name and label dialog of the object's popup: the fill, then OK.
    void LabelDialog(const wxString& name, std::function<void(wxDialog&)> fill) {
        // The fill is captured by value because the script is stored in the prompter and can
        // outlast this call. Returning wxID_OK is what ends the dialog as if OK had been pressed.
        prompter.dialogScript = [fill](wxDialog& dialog) {
            fill(dialog);
            return int(wxID_OK);
        };
        Popup(name, PopupNameId);
    }
    // The popup's colour, size and texture dialog of the object, left open.
    wxWindow& ColourDialog(const wxString& name) {
        Popup(name, PopupColourAndTextureId);
        // The popup command returns while the dialog is still open, so the dialog is fetched from
        // its object. The cast gives null both when there is no dialog and when it is of another
        // class, and either case throws.
        auto* dialog = dynamic_cast<FarbeundTexturDialog*>(Named(name).GetColourDialog());
        if (!dialog)
            throw std::runtime_error("no colour dialog");
        return *dialog;
    }
    // The side panel's controls work on the selection. Clearing it first keeps objects selected by
    // an earlier step from being changed along with this one.
    void SelectOnly(const wxString& name) {
        frame->DeselectAll();
        Pick(name);
    }
    // The object's own modeless dialog, opened from the object list.
    wxWindow& EditDialog(const wxString& name) {
        // The double click goes through the object list, so the list must have been refilled since
        // the object was made.
        DoubleClick(name);
        auto* dialog = dynamic_cast<wxWindow*>(Named(name).GetEditDialog());
        if (!dialog)
            throw std::runtime_error("no edit dialog");
        return *dialog;
    }
};

using Saved = SavedPropertiesTest;

// The text typed into a dialog's field, which sends its text event.
void Type(wxWindow& dialog, int id, const wxString& text) {
    // SetValue sends wxEVT_TEXT while ChangeValue does not. Dialogs that write to the object
    // during typing need the event, so the two calls cannot be swapped here.
    Find<wxTextCtrl>(dialog, id)->SetValue(text);
}
// The control set to the value, then told so by the event a user's change sends.
template <typename Control, typename Value>
void SetAndSend(wxWindow& dialog, int id, Value value, wxEventType type) {
    // SetValue on a check box or slider sends no event, so the handler has to be told separately.
    // The control gets its value first, because the event itself carries none: a handler that
    // asked the event for the new state would read 0, one that asks the control reads the right
    // value.
    auto* control = Find<Control>(dialog, id);
    control->SetValue(value);
    wxCommandEvent changed(type, id);
    changed.SetEventObject(control);
    control->ProcessWindowEvent(changed);
}
void Check(wxWindow& dialog, int id, bool value) {
    SetAndSend<wxCheckBox>(dialog, id, value, wxEVT_CHECKBOX);
}
void SpinInt(wxWindow& dialog, int id, int value) {
    // Handlers of wxEVT_SPINCTRL take a wxSpinEvent, so the plain command event of SetAndSend
    // would not do here. As there, the control holds the value before the event goes out.
    auto* control = Find<wxSpinCtrl>(dialog, id);
    control->SetValue(value);
    wxSpinEvent changed(wxEVT_SPINCTRL, id);
    changed.SetEventObject(control);
    control->ProcessWindowEvent(changed);
}
void PickColour(wxWindow& dialog, int id, const wxColour& colour) {
    auto* picker = Find<wxColourPickerCtrl>(dialog, id);
    // SetColour sends no event of its own. This event does carry the value, so a handler may take
    // the colour from the event or from the picker.
    picker->SetColour(colour);
    wxColourPickerEvent changed(picker, id, colour);
    picker->ProcessWindowEvent(changed);
}
void Slide(wxWindow& dialog, int id, int value) {
    SetAndSend<wxSlider>(dialog, id, value, wxEVT_SLIDER);
}

std::string Vector(const osg::Vec3d& v) { return Exact({v.x(), v.y(), v.z()}); }
// One digit for each flag in the order given: {true, false} becomes "10".
std::string Flags(std::initializer_list<bool> flags) {
    std::string text;
    for (bool flag : flags)
        text += flag ? '1' : '0';
    return text;
}

// One case: a small construction, a change through the window on one of its objects, and what
// the change set, read exactly.
struct Row {
    // For the rows in DialogRows this is the last part of the gtest name, so it may hold only
    // letters, digits and underscores and has to be unique in its table.
    std::string name;
    // Builds the construction and answers the name of the object changed.
    std::function<wxString(Saved&)> build;
    // Works through controls, menus or dialogs and not through the object's setters, so that the
    // path from the window to the file is covered as a whole.
    std::function<void(Saved&, const wxString&)> change;
    // Called before the change, after it and again after reopening. It has to look the object up
    // by name each time, because opening builds new objects and a kept reference would point to an
    // old one.
    std::function<std::string(Saved&, const wxString&)> read;
};

// The elements of the file that hold its objects, in order.
std::vector<std::string> ObjectElements(const std::string& file) {
    // The state is checked with a non-fatal expectation because the function returns a value. When
    // the text is not whole, the test fails but still compares the objects that were read.
    const ConstructionText text = ReadConstructionText(file);
    EXPECT_EQ(text.state, ConstructionTextState::Whole);
    std::vector<std::string> objects;
    for (const ByteElement& element : text.elements)
        if (element.key == "objekte")
            objects.emplace_back(element.value);
    return objects;
}

// The round trip in order: build, change, save as the first file, open that file, compare, save as
// the second file, compare the two. The two names differ so that the second save meets no existing
// file and asks nothing. Fatal assertions end just this function, which is why callers do nothing
// after it.
void RunRow(Saved& t, const Row& row) {
    const wxString name = row.build(t);
    // The builders make objects without refilling the list, and most changes reach their object
    // through it.
    t.frame->RefillObjectList();
    const std::string before = row.read(t, name);
    row.change(t, name);
    const std::string changed = row.read(t, name);
    // Without this check a control that does nothing would pass, since an unchanged value reads
    // back just as well. For the same reason a row must choose a value that the object does not
    // have yet.
    ASSERT_NE(changed, before) << "the change changed nothing";

    const std::string first = t.SaveAs("1.kynsave");
    t.Open(t.folder.File("1.kynsave"));
    ASSERT_EQ(t.frame->KonstruktionsDatei, t.folder.File("1.kynsave"));
    // Non-fatal, so that a value lost on reopening does not hide how the second file differs from
    // the first.
    EXPECT_EQ(row.read(t, name), changed) << "opened";
    const std::string second = t.SaveAs("2.kynsave");
    // The objects are what the file keeps of the construction, and opening rebuilds each from its
    // text: they must come out byte for byte. The undo records, counters and protocol around them
    // are read back as they were written, so they come out the same too; only the settings may
    // differ, since they carry the folders last used for opening and saving, which this test's
    // own saving and opening move.
    EXPECT_EQ(ObjectElements(second), ObjectElements(first)) << "saved again";
    // Key and value are joined in file order, so an element that is dropped, added or moved shows
    // up as well as one whose value changed.
    const auto others = [](const std::string& file) {
        std::vector<std::string> elements;
        for (const ByteElement& element : ReadConstructionText(file).elements)
            if (element.key != "objekte" && element.key != "Einstellungen")
                elements.push_back(std::string(element.key) + ":" + std::string(element.value));
        return elements;
    };
    EXPECT_EQ(others(second), others(first)) << "around the objects";
}

// ---- Every kind of object, and the properties the side panel and the popup set on each.

struct Kind {
    // Put in front of the property's name to form the test name, as in "PointSideColour", so it
    // has to be unique and free of spaces.
    const char* name;
    std::function<wxString(Saved&)> build;
    // The properties that cannot apply to the kind.
    std::set<std::string> without;
};

// A and B lie 4 apart along x. C is off their line, so the three span the plane z = 1 and can
// carry a plane, a triangle or a parallelogram.
void Points(Saved& t, bool third = false) {
    t.Enter("A=Punkt(1,1,1)");
    t.Enter("B=Punkt(5,1,1)");
    if (third)
        t.Enter("C=Punkt(1,4,1)");
}
// The parents are passed in the order the command expects, and the new object gets the given name
// so that the changes and reads can find it.
wxString MadeBy(Saved& t, CreationCommand command, std::initializer_list<const char*> parents,
                const char* name) {
    t.Make(command, parents, name);
    return name;
}
// Takes the result of a Create call directly. A null result throws with the intended name, so a
// failed construction is reported where it happens and not at a later lookup.
wxString Renamed(Saved& t, KynObject* object, const char* name) {
    if (!object)
        throw std::runtime_error(std::string("not made: ") + name);
    t.frame->Document.RenameObject(object, name, false);
    return name;
}
// The name s is fixed because the term rows build "t=Term(s*2)" on it and the term dialog row
// types another expression in s.
wxString Slider(Saved& t) {
    t.Enter("s=Schieberegler(0,-10,10)");
    return "s";
}

using Creation = CreationCommand;

// Most builders chain their steps with the comma operator, which runs them from left to right and
// answers the last one, the object's name. Each kind is combined with each property, so a new row
// here needs a builder that works for them all or an entry in its last set.
const Kind Kinds[] = {
    {"Point", [](Saved& t) { return Points(t), wxString("A"); }, {}},
    {"Line", [](Saved& t) { return Points(t), t.Enter("g=Gerade(A,B)"), wxString("g"); }, {}},
    {"Plane",
     [](Saved& t) { return Points(t, true), t.Enter("e=Ebene(A,B,C)"), wxString("e"); },
     {}},
    {"Vector", [](Saved& t) { return Points(t), t.Enter("v=Vektor(A,B)"), wxString("v"); }, {}},
    {"Triangle",
     [](Saved& t) {
         return Points(t, true), MadeBy(t, Creation::CreateTriangle, {"A", "B", "C"}, "D");
     },
     {}},
    {"Parallelogram",
     [](Saved& t) {
         return Points(t, true), MadeBy(t, Creation::CreateParallelogram, {"A", "B", "C"}, "P");
     },
     {}},
    {"Circle",
     [](Saved& t) {
         // Besides the centre and the boundary point the command needs a normal. It comes from the
         // plane e through A, B and C, which contains both points.
         Points(t, true);
         t.Enter("e=Ebene(A,B,C)");
         return MadeBy(t, Creation::CreateCircleFromCentreBoundaryPointAndNormal, {"A", "B", "e"},
                       "k");
     },
     {}},
    {"Sphere",
     [](Saved& t) {
         return Points(t),
                MadeBy(t, Creation::CreateSphereFromCentreAndBoundaryPoint, {"A", "B"}, "K");
     },
     {}},
    {"Locus", [](Saved& t) { return t.OpenExample("Ortslinie.kynsave"), wxString("LOCUS"); }, {}},
    {"Term", [](Saved& t) { return Slider(t), t.Enter("t=Term(s*2)"), wxString("t"); }, {}},
    {"Slider", Slider, {}},
    {"Mapping",
     [](Saved& t) {
         Points(t);
         t.Enter("v=Vektor(A,B)");
         return MadeBy(t, Creation::CreateTranslationByVector, {"v"}, "m");
     },
     // A mapping is never drawn, so it cannot be hidden.
     {"PopupHide"}},
    {"Light", [](Saved& t) { return Renamed(t, t.frame->Document.CreateLight(), "L"); }, {}},
    {"Shadow",
     [](Saved& t) {
         Renamed(t, t.frame->Document.CreateLight(), "L");
         Points(t, true);
         t.Enter("e=Ebene(A,B,C)");
         // F stands 3 above A, so the triangle A, B, F rises upright from the plane z = 1. It does
         // not lie in the plane e that receives the shadow.
         t.Enter("F=Punkt(1,1,4)");
         MadeBy(t, Creation::CreateTriangle, {"A", "B", "F"}, "D");
         return Renamed(t, t.frame->Document.CreateShadow(t.Positions({"L", "D", "e"})), "S");
     },
     {}},
    {"Model",
     [](Saved& t) {
         // A model of one triangle, beside the files the test saves.
         const wxString file = t.folder.File("Dach.obj");
         // Three vertices and one face; the face counts vertices from 1. Writing the model here
         // keeps the row independent of files outside the scratch folder.
         WriteBytes(file, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
         return Renamed(t, t.frame->Document.CreateModel(file), "M");
     },
     {}},
    {"Animation",
     [](Saved& t) { return t.OpenExample("Animation.kynsave"), wxString("Animation"); },
     {}},
    {"Group",
     [](Saved& t) {
         return Points(t), Renamed(t, t.frame->Document.CreateGroup(t.Positions({"A", "B"})), "G");
     },
     {}},
};

struct Property {
    const char* name;
    std::function<void(Saved&, const wxString&)> change;
    // Gets only the common base class, so a property listed here must be readable on every kind
    // without a cast.
    std::function<std::string(KynObject&)> read;
    // Run after building, where the change's value may be what the object has already.
    std::function<void(Saved&, const wxString&)> from = nullptr;
};

// The alpha is part of the text because the density rows are read through this function too: a
// changed density shows up here and nowhere else.
std::string HeldColour(KynObject& object) {
    const osg::Vec4f colour = object.GetColor();
    return Exact({colour.r(), colour.g(), colour.b(), colour.a()});
}
std::string HeldSize(KynObject& object) { return Exact({object.GetSize()}); }

// A field of the window set to a value on the object.
using FieldSetter = std::function<void(Saved&, const wxString&, double)>;

// The property one field sets, at one value: a field's lowest and highest values are rows of
// their own. Where the object may have the value already, the field first sets `from`.
Property Field(const char* name, FieldSetter set, double value,
               std::function<std::string(KynObject&)> read, std::optional<double> from = {}) {
    // The setter and its value are copied into the closure, so one setter serves several rows.
    // SideDensity, SideDensity0 and SideDensity100 differ only in name and number, plus a starting
    // value for the last.
    Property property{name, [set, value](Saved& t, const wxString& n) { set(t, n, value); }, read};
    // Without a starting value the member stays null and the test skips the step. SideDensity100
    // passes 40: the density first becomes 40 and then 100, which is a change even for an object
    // that begins at 100.
    if (from)
        property.from = [set, from = *from](Saved& t, const wxString& n) { set(t, n, from); };
    return property;
}

const FieldSetter SideDensity = [](Saved& t, const wxString& name, double density) {
    t.SelectOnly(name);
    // SetValue sends no event, so the spin event that follows is what makes the frame apply the
    // density to the selected object.
    t.frame->DensitySpin->SetValue(int(density));
    wxSpinEvent changed(wxEVT_SPINCTRL, DensitySpinId);
    t.frame->DensitySpin->ProcessWindowEvent(changed);
};
const FieldSetter SideThickness = [](Saved& t, const wxString& name, double size) {
    t.SelectOnly(name);
    // FromCDouble writes a decimal point whatever the locale, so 0.5 is answered as "0.5". The
    // answer must be queued before the button is pressed, because the button asks for it at once.
    t.prompter.textAnswers = {wxString::FromCDouble(size)};
    t.Button(ThicknessButtonId);
};
const FieldSetter LabelSize = [](Saved& t, const wxString& name, double size) {
    t.LabelDialog(name, [size](wxDialog& d) { Spin(d, NameandLabelDialog::SizeId, size); });
};
const FieldSetter ColourDialogDensity = [](Saved& t, const wxString& name, double density) {
    // The dialog is not ended with OK, so the change counts only if the spin's event alone already
    // writes it to the object.
    SpinInt(t.ColourDialog(name), FarbeundTexturDialog::DensityId, int(density));
};
const FieldSetter ColourDialogSize = [](Saved& t, const wxString& name, double size) {
    Spin(t.ColourDialog(name), FarbeundTexturDialog::SizeId, size);
};

std::string HeldLabelSize(KynObject& object) { return Exact({object.GetLabel().fontSize}); }

// The file keeps six significant digits, so every value set here has at most six: colour bytes
// that are multiples of 51 (fifths), label offsets in tenths.
// clang-format off
const Property Properties[] = {
    {"SideColour",
     [](Saved& t, const wxString& name) {
         t.SelectOnly(name);
         // Divided by 255 these bytes give 0.2, 0.4 and 0.8, which six digits hold exactly. A byte
         // such as 100 would give 0.392157 after rounding and not read back the same.
         t.prompter.colourAnswers = {wxColour(51, 102, 204)};
         t.Button(ColourButtonId);
     },
     HeldColour},
    Field("SideDensity", SideDensity, 40, HeldColour),
    Field("SideDensity0", SideDensity, 0, HeldColour),
    Field("SideDensity100", SideDensity, 100, HeldColour, 40),
    Field("SideThickness", SideThickness, 0.5, HeldSize),
    Field("SideThickness0", SideThickness, 0, HeldSize),
    {"SideTexture",
     [](Saved& t, const wxString& name) {
         t.SaveAs("0.kynsave"); // the texture is copied beside the construction
         const wxString picture = t.folder.Make("Bilder") + "/wand.png";
         // In a lambda a failed assertion returns from the lambda only. RunRow then goes on and
         // reports that the change changed nothing.
         ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));
         t.SelectOnly(name);
         t.prompter.fileAnswers = {picture};
         t.Button(TextureButtonId);
     },
     [](KynObject& o) { return o.GetTextureFile().utf8_string(); }},
    {"PopupAuxiliary",
     [](Saved& t, const wxString& name) {
         t.frame->DeselectAll();
         t.Popup(name, PopupAuxiliaryId);
     },
     [](KynObject& o) { return Flags({o.IsAuxiliary()}); }},
    {"PopupHide",
     [](Saved& t, const wxString& name) { t.Popup(name, PopupHideId); },
     [](KynObject& o) { return Flags({o.IsHidden()}); }},
    {"LabelText",
     [](Saved& t, const wxString& name) {
         t.LabelDialog(name, [](wxDialog& d) { Type(d, NameandLabelDialog::LabelId, "Ecke 1"); });
     },
     [](KynObject& o) { return o.GetLabelString().utf8_string(); }},
    {"LabelShown",
     [](Saved& t, const wxString& name) {
         // Whether a label starts out shown may differ from kind to kind, so the present state is
         // read first and the box is set to its opposite. A fixed value would be no change for
         // some of them.
         const bool shown = t.Named(name).GetLabel().show;
         t.LabelDialog(name, [shown](wxDialog& d) {
             Check(d, NameandLabelDialog::ShowLabelId, !shown);
         });
     },
     [](KynObject& o) { return Flags({o.GetLabel().show}); }},
    {"LabelAnchorLine",
     [](Saved& t, const wxString& name) {
         // Sets the box to true and does not flip it, so the row relies on objects starting
         // without an anchor line; RunRow would report one that has it already.
         t.LabelDialog(name, [](wxDialog& d) { Check(d, NameandLabelDialog::AnchorLineId, true); });
     },
     [](KynObject& o) { return Flags({o.GetLabel().showAnchor}); }},
    Field("LabelSize", LabelSize, 1.5, HeldLabelSize),
    Field("LabelSize0", LabelSize, 0, HeldLabelSize),
    Field("LabelSize100", LabelSize, 100, HeldLabelSize),
    {"LabelColour",
     [](Saved& t, const wxString& name) {
         t.LabelDialog(name, [](wxDialog& d) {
             PickColour(d, NameandLabelDialog::ColourId, wxColour(51, 153, 0));
         });
     },
     [](KynObject& o) { return Vector(o.GetLabel().color); }},
    {"LabelOutlineColour",
     [](Saved& t, const wxString& name) {
         t.LabelDialog(name, [](wxDialog& d) {
             PickColour(d, NameandLabelDialog::OutlineColourId, wxColour(204, 51, 102));
         });
     },
     [](KynObject& o) { return Vector(o.GetLabel().outlineColor); }},
    {"LabelOffset",
     [](Saved& t, const wxString& name) {
         t.LabelDialog(name, [](wxDialog& d) {
             // Three different values, one of them negative, so that swapped axes or a lost sign
             // show. In tenths they are 0.7, -0.3 and 1.2.
             Slide(d, NameandLabelDialog::OffsetXId, 7);
             Slide(d, NameandLabelDialog::OffsetYId, -3);
             Slide(d, NameandLabelDialog::OffsetZId, 12);
         });
     },
     [](KynObject& o) { return Vector(o.GetLabel().displacement); }},
    Field("ColourDialogDensity", ColourDialogDensity, 40, HeldColour),
    Field("ColourDialogDensity0", ColourDialogDensity, 0, HeldColour),
    Field("ColourDialogDensity100", ColourDialogDensity, 100, HeldColour, 40),
    Field("ColourDialogSize", ColourDialogSize, 0.4, HeldSize),
    Field("ColourDialogSize0", ColourDialogSize, 0, HeldSize),
    Field("ColourDialogSize20", ColourDialogSize, 20, HeldSize),
};
// clang-format on

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Property& property, std::ostream* out) { *out << property.name; }

struct PropertyOfKindTest : SavedPropertiesTest,
                            ::testing::WithParamInterface<std::tuple<Kind, Property>> {};

TEST_P(PropertyOfKindTest, ReadsBackExactlyAndSavesAgainTheSame) {
    const auto& [kind, property] = GetParam();
    // A combination that cannot apply is reported as skipped and not left out of the table, so the
    // gap stays visible in the test output.
    if (kind.without.count(property.name))
        GTEST_SKIP() << property.name << " cannot apply to " << kind.name;
    // Init captures, because C++17 does not let a lambda capture structured bindings by name. They
    // refer to the test's parameter, which outlives the call of RunRow.
    const auto build = [&kind = kind, &property = property](Saved& t) {
        const wxString name = kind.build(t);
        if (property.from) {
            // The starting value is set through the same controls as the change, so the list has
            // to be filled before it. RunRow refills once more after the whole build.
            t.frame->RefillObjectList();
            property.from(t, name);
        }
        return name;
    };
    // Joins a kind and a property into the row that RunRow understands. The object is looked up
    // anew at each read, since the one read before saving is replaced when the file is opened.
    RunRow(*this, Row{std::string(kind.name) + property.name, build, property.change,
                      [read = property.read](Saved& t, const wxString& name) {
                          return read(t.Named(name));
                      }});
}

// 17 kinds times 24 properties give 408 cases, of which hiding a mapping is skipped. A row added
// to either table multiplies with the other one.
INSTANTIATE_TEST_SUITE_P(SavedProperties, PropertyOfKindTest,
                         ::testing::Combine(::testing::ValuesIn(Kinds),
                                            ::testing::ValuesIn(Properties)),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, Property>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// ---- What the objects' own dialogs write.

std::string Position(Saved& t, const char* point) {
    return Vector(t.Named<KynPoint>(point).GetPosition());
}
// The places are joined in the order given, so two points that exchanged their positions give a
// different text.
std::string Places(Saved& t, std::initializer_list<const char*> points) {
    std::string text;
    for (const char* point : points)
        text += Position(t, point) + " | ";
    return text;
}

// Types the texts into the equation dialog's fields in order and presses OK.
void AnswerEquation(Saved& t, std::vector<wxString> typed) {
    t.prompter.dialogScript = [typed](wxDialog& dialog) {
        // wxWidgets fills the fields when a dialog is initialised and reads them back when OK is
        // pressed. The script returns wxID_OK itself, so it makes both transfers by hand. Filling
        // has to come first, or it would overwrite the typed texts.
        dialog.TransferDataToWindow();
        const std::vector<wxTextCtrl*> fields = Fields(dialog);
        // Stops at the shorter of the two lists: surplus texts are dropped, and fields without a
        // text keep what the dialog put there.
        for (size_t i = 0; i < typed.size() && i < fields.size(); ++i)
            fields[i]->ChangeValue(typed[i]);
        dialog.TransferDataFromWindow();
        return int(wxID_OK);
    };
}

// A term's own dialog, filled and ended with OK.
Row TermDialog(const char* name, std::function<void(wxDialog&)> fill) {
    return {name, [](Saved& t) { return Slider(t), t.Enter("t=Term(s*2)"), wxString("t"); },
            [fill](Saved& t, const wxString& term) {
                // The script must be set before the double click, which opens the dialog and plays
                // it to its end before returning.
                t.prompter.dialogScript = [fill](wxDialog& dialog) {
                    fill(dialog);
                    return int(wxID_OK);
                };
                t.DoubleClick(term);
            },
            [](Saved& t, const wxString& term) {
                auto& made = t.Named<KynTerm>(term);
                // Expression, display flag and font size are read together, so a row that changes
                // one of them also checks that the other two survive saving.
                return made.GetTermString().utf8_string() + " " +
                       Exact({double(made.IsDisplayHUD()), double(made.GetFontSize())});
            }};
}

// clang-format off
const Row DialogRows[] = {
    {"FixSelectedPoints",
     [](Saved& t) { return Points(t), wxString("A"); },
     [](Saved& t, const wxString&) {
         t.Select({"A"});
         t.Menu(FixPointsId);
     },
     [](Saved& t, const wxString&) {
         // B is read as well although only A is selected: a fixed mark that moved to the other
         // point on reopening would show.
         return Flags({t.Named<KynPoint>("A").IsFixed(), t.Named<KynPoint>("B").IsFixed()});
     }},
    {"SliderRangeAndValue", Slider,
     [](Saved& t, const wxString& name) {
         t.prompter.dialogScript = [](wxDialog& dialog) {
             // The range is widened before the value is typed. The slider is built with the bounds
             // -10 and 10, so 20 would lie outside until the maximum has become 30.
             Spin(dialog, Schieberegler::MinimumId, -20);
             Spin(dialog, Schieberegler::MaximumId, 30);
             Type(dialog, Schieberegler::ValueTextId, "20");
             return int(wxID_OK);
         };
         t.DoubleClick(name);
     },
     [](Saved& t, const wxString& name) {
         auto& slider = t.Named<KynSchieberegler>(name);
         return Exact({slider.GetMin(), slider.GetMax(), slider.GetKnobPosition(),
                       slider.KnobValue()});
     }},
    TermDialog("TermDialog", [](wxDialog& dialog) {
        // ChangeValue and SetValue send no events the dialog could act on here, so these entries
        // reach the term only through the OK that TermDialog answers.
        Find<wxTextCtrl>(dialog, TermEinstellungenDialog::ExpressionTextId)->ChangeValue("s*3+1");
        Find<wxCheckBox>(dialog, TermEinstellungenDialog::HudCheckId)->SetValue(true);
        Find<wxSpinCtrl>(dialog, TermEinstellungenDialog::FontSizeSpinId)->SetValue(30);
    }),
    TermDialog("TermFontSize0", [](wxDialog& dialog) {
        Find<wxSpinCtrl>(dialog, TermEinstellungenDialog::FontSizeSpinId)->SetValue(0);
    }),
    TermDialog("TermFontSize100", [](wxDialog& dialog) {
        Find<wxSpinCtrl>(dialog, TermEinstellungenDialog::FontSizeSpinId)->SetValue(100);
    }),
    {"LocusDialog",
     [](Saved& t) { return t.OpenExample("Ortslinie.kynsave"), wxString("LOCUS"); },
     [](Saved& t, const wxString& name) {
         // The dialog stays open and no OK is pressed, so each entry has to reach the locus
         // through its own event.
         wxWindow& d = t.EditDialog(name);
         Spin(d, LocusEinstellungenDialog::StartXId, 1.5);
         Spin(d, LocusEinstellungenDialog::StartYId, -2.5);
         // 0.25 and 0.125 are binary fractions with few digits, so neither the arithmetic nor the
         // six digits of the file round them.
         Spin(d, LocusEinstellungenDialog::StepXId, 0.25);
         Spin(d, LocusEinstellungenDialog::StepYId, 0.125);
         SpinInt(d, LocusEinstellungenDialog::MeshCountId, 40);
         Check(d, LocusEinstellungenDialog::JumpCheckId, true);
         SpinInt(d, LocusEinstellungenDialog::JumpSizeId, 7);
         Check(d, LocusEinstellungenDialog::CircleXId, false);
         Check(d, LocusEinstellungenDialog::CircleYId, false);
         Type(d, LocusEinstellungenDialog::ClipTextId, "50");
     },
     [](Saved& t, const wxString& name) {
         auto& locus = t.Named<KynLocus>(name);
         // Counts and flags are converted to double so that one call of Exact can join them with
         // the real values; a flag reads as 0 or 1.
         return Exact({locus.GetStartX(), locus.GetStartY(), locus.GetDX(), locus.GetDY(),
                       double(locus.GetSampleRows()), double(locus.GetSprung()),
                       double(locus.GetSprunggroesse()), double(locus.GetKeineKreisanpassung()),
                       double(locus.GetKeineKreisanpassung2()), locus.GetClipping()});
     }},
    {"AnimationDialog",
     [](Saved& t) { return t.OpenExample("Animation.kynsave"), wxString("Animation"); },
     [](Saved& t, const wxString& name) {
         wxWindow& d = t.EditDialog(name);
         Type(d, DialogAnimationseinstellungen::StartTextId, "0.25");
         Type(d, DialogAnimationseinstellungen::StopTextId, "3.5");
         Type(d, DialogAnimationseinstellungen::StepTextId, "0.125");
         // The row ends with Apply; the next one ends the same dialog with OK, so both ways of
         // writing the values are covered.
         Press(d, DialogAnimationseinstellungen::ApplyId);
     },
     [](Saved& t, const wxString& name) {
         auto& animation = t.Named<KynAnimation>(name);
         return Exact({animation.GetStart(), animation.GetEnd(), animation.GetStep()});
     }},
    {"AnimationDialogOk",
     [](Saved& t) { return t.OpenExample("Animation.kynsave"), wxString("Animation"); },
     [](Saved& t, const wxString& name) {
         wxWindow& d = t.EditDialog(name);
         Type(d, DialogAnimationseinstellungen::StartTextId, "1");
         // Typed with a decimal comma, where the row before uses a point. The stop field is left
         // alone, so reading it also covers an entry that was not touched.
         Type(d, DialogAnimationseinstellungen::StepTextId, "0,2");
         Press(d, wxID_OK);
     },
     [](Saved& t, const wxString& name) {
         auto& animation = t.Named<KynAnimation>(name);
         return Exact({animation.GetStart(), animation.GetEnd(), animation.GetStep()});
     }},
    {"ModelDialog",
     [](Saved& t) {
         const wxString file = t.folder.File("Dach.obj");
         WriteBytes(file, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
         return Renamed(t, t.frame->Document.CreateModel(file), "M");
     },
     [](Saved& t, const wxString& name) {
         wxWindow& d = t.EditDialog(name);
         Type(d, ModellDazuDialog::XTextId, "3");
         Type(d, ModellDazuDialog::YTextId, "2.5");
         Type(d, ModellDazuDialog::ZTextId, "-1");
         // The factor is typed once but read as the vector that GetScale answers, so all three of
         // its axes take part in the comparison.
         Type(d, ModellDazuDialog::ScaleTextId, "2");
         Type(d, ModellDazuDialog::AngleTextId, "45");
     },
     [](Saved& t, const wxString& name) {
         auto& model = t.Named<KynModel>(name);
         return Vector(model.GetPosition()) + " " + Vector(model.GetScale()) + " " +
                Exact({model.GetZAngle()});
     }},
    {"LineEquation",
     [](Saved& t) { return t.OpenFixture("equation-lines.kynsave"), wxString("g"); },
     [](Saved& t, const wxString& name) {
         // The answer is looked for in the points A and B and not in the line g. RunRow demands
         // that their places change, so the numbers must not leave both points where the fixture
         // has them.
         AnswerEquation(t, {"0", "0.5", "0", "1", "1", "1"});
         t.DoubleClick(name);
     },
     [](Saved& t, const wxString&) { return Places(t, {"A", "B"}); }},
    {"PlaneEquation",
     [](Saved& t) { return t.OpenFixture("equation-planes.kynsave"), wxString("E1"); },
     [](Saved& t, const wxString& name) {
         // Nine texts for the nine fields, filled in order. As with the line, the result is read
         // from the points the plane rests on.
         AnswerEquation(t, {"1", "1", "1", "0", "0", "2", "3", "0", "0"});
         t.DoubleClick(name);
     },
     [](Saved& t, const wxString&) { return Places(t, {"P1", "P2", "P3"}); }},
    {"EquationWithTerms",
     [](Saved& t) { return t.OpenFixture("equation-terms.kynsave"), wxString("g"); },
     [](Saved& t, const wxString& name) {
         AnswerEquation(t, {"2", "2", "3", "1", "1", "0"});
         t.DoubleClick(name);
     },
     [](Saved& t, const wxString&) {
         // In this construction the typed numbers end up in the terms T1 and T2, so their
         // expressions are compared instead of coordinates.
         return t.Named<KynTerm>("T1").GetTermString().utf8_string() + " " +
                t.Named<KynTerm>("T2").GetTermString().utf8_string();
     }},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

struct DialogWritesTest : SavedPropertiesTest, ::testing::WithParamInterface<Row> {};

TEST_P(DialogWritesTest, ReadsBackExactlyAndSavesAgainTheSame) { RunRow(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(SavedProperties, DialogWritesTest, ::testing::ValuesIn(DialogRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// ---- A dialog shows the object's own value, also one above its field's usual greatest; OK keeps
// it, and the arrows step from it.

// The arrow of a real-valued spin control pressed once.
void Arrow(wxWindow& dialog, int id, bool up) {
    // The arrows are a child window of the control and are found by window name. The event is sent
    // to that child, so the control handles it like a press. A failed assertion leaves just this
    // helper.
    wxWindow* button = Find<wxSpinCtrlDbl>(dialog, id)->FindWindow("wxSpinButton");
    ASSERT_NE(button, nullptr);
    wxSpinEvent step(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN);
    step.SetEventObject(button);
    button->ProcessWindowEvent(step);
}

struct AboveRange {
    const char* name;
    // Builds the object and gives it the value; answers its name.
    std::function<wxString(Saved&)> build;
    // Both the value the builder must leave on the object and the number the dialog must show for
    // it.
    double value;
    // Opens the object's dialog and ends it with OK, untouched unless stepping down once;
    // answers what the dialog showed.
    std::function<double(Saved&, const wxString&, bool stepDown)> showAndOk;
    std::function<double(KynObject&)> read;
    // The value after one step down; none where the field has no arrows of its own to test here.
    std::optional<double> steppedDown;
};

double ColourDialogShownSize(Saved& t, const wxString& name, bool stepDown) {
    wxWindow& dialog = t.ColourDialog(name);
    // Read before the arrow is pressed, so the function answers what the dialog showed on opening
    // and not the stepped value.
    const double shown = Find<wxSpinCtrlDbl>(dialog, FarbeundTexturDialog::SizeId)->GetValue();
    if (stepDown)
        Arrow(dialog, FarbeundTexturDialog::SizeId, false);
    Press(dialog, wxID_OK);
    return shown;
}
// Goes through the side panel because its text entry takes sizes such as 25 or 1000, which lie
// above the 20 that the colour dialog's rows treat as the highest.
wxString Thick(Saved& t, const wxString& name, double size) {
    SideThickness(t, name, size);
    return name;
}

// clang-format off
const AboveRange AboveRangeRows[] = {
    {"ColourDialogLineSize25",
     [](Saved& t) { return Points(t), t.Enter("g=Gerade(A,B)"), Thick(t, "g", 25); },
     25, ColourDialogShownSize, [](KynObject& o) { return double(o.GetSize()); }, 24.99},
    {"ColourDialogPointSize1000",
     [](Saved& t) { return Points(t), Thick(t, "A", 1000); },
     1000, ColourDialogShownSize, [](KynObject& o) { return double(o.GetSize()); }, 999.99},
    {"LabelSize150",
     [](Saved& t) {
         Points(t);
         // Written straight to the label, since 100 is the highest size the dialog's own rows
         // enter.
         t.Named("A").GetLabel().fontSize = 150;
         return wxString("A");
     },
     150,
     [](Saved& t, const wxString& name, bool stepDown) {
         // Captured by reference: the script runs inside LabelDialog, while this variable still
         // exists.
         double shown = 0;
         t.LabelDialog(name, [&shown, stepDown](wxDialog& d) {
             shown = Find<wxSpinCtrlDbl>(d, NameandLabelDialog::SizeId)->GetValue();
             if (stepDown)
                 Arrow(d, NameandLabelDialog::SizeId, false);
         });
         return shown;
     },
     [](KynObject& o) { return double(o.GetLabel().fontSize); }, 149.9},
    {"TermFontSize150",
     [](Saved& t) {
         Slider(t);
         t.Enter("t=Term(s*2)");
         // Set on the term directly, as its dialog is what the row examines. The step flag is
         // ignored below because this row has no stepped value.
         t.Named<KynTerm>("t").SetFontSize(150);
         return wxString("t");
     },
     150,
     [](Saved& t, const wxString& name, bool) {
         int shown = 0;
         t.prompter.dialogScript = [&shown](wxDialog& d) {
             shown = Find<wxSpinCtrl>(d, TermEinstellungenDialog::FontSizeSpinId)->GetValue();
             return int(wxID_OK);
         };
         t.DoubleClick(name);
         return double(shown);
     },
     [](KynObject& o) { return double(dynamic_cast<KynTerm&>(o).GetFontSize()); }, {}},
};
// clang-format on

void PrintTo(const AboveRange& row, std::ostream* out) { *out << row.name; }

struct AboveRangeTest : SavedPropertiesTest, ::testing::WithParamInterface<AboveRange> {};

TEST_P(AboveRangeTest, TheDialogShowsTheObjectsOwnValueAndOkKeepsIt) {
    const AboveRange& row = GetParam();
    const wxString name = row.build(*this);
    frame->RefillObjectList();
    ASSERT_EQ(row.read(Named(name)), row.value);
    // A field that cut 150 down to 100 would fail twice: it would show 100 here, and OK would then
    // write 100 to the object, which the next line catches.
    EXPECT_EQ(row.showAndOk(*this, name, false), row.value);
    EXPECT_EQ(row.read(Named(name)), row.value);
    if (!row.steppedDown)
        return;
    // Opens the dialog a second time, so the step starts from the kept value: 25 goes to 24.99 in
    // steps of 0.01, a label size of 150 to 149.9 in steps of 0.1.
    row.showAndOk(*this, name, true);
    // Compared as floats because 24.99 or 149.9 has no exact binary form. The starting values are
    // whole numbers, so plain equality is enough for them.
    EXPECT_FLOAT_EQ(row.read(Named(name)), *row.steppedDown);
}

INSTANTIATE_TEST_SUITE_P(SavedProperties, AboveRangeTest, ::testing::ValuesIn(AboveRangeRows),
                         [](const ::testing::TestParamInfo<AboveRange>& info) {
                             return std::string(info.param.name);
                         });

// ---- A lesson's texture repeat counts, which the dialog's whole-numbered spins cannot show
// exactly: OK keeps them, and changing one axis keeps the other's.

// A lesson with one plane whose texture repeats as given.
std::string PlaneLesson(const char* repeatX, const char* repeatY) {
    // The counts are passed as text and put into the file unaltered, so a test can compare what is
    // saved with exactly what was written. The three corners come before the plane that names them
    // as parents, and each corner names E as its child.
    std::string text;
    const char* corners[][3] = {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "1"}};
    for (int i = 0; i < 3; ++i)
        text += "<objekte>\n<Name>P" + std::to_string(i + 1) +
                "</Name><NamenChildren>E</NamenChildren>\n<objekttyp>Punkt</objekttyp>"
                "<PunktTyp>0</PunktTyp>\n<PosX>" +
                corners[i][0] + "</PosX><PosY>" + corners[i][1] + "</PosY><PosZ>" + corners[i][2] +
                "</PosZ>\n</objekte>\n";
    return text +
           "<objekte>\n<Name>E</Name><NamenParents>P1</NamenParents><NamenParents>P2"
           "</NamenParents><NamenParents>P3</NamenParents>\n<objekttyp>Ebene</objekttyp>"
           "<EbeneTyp>0</EbeneTyp><TextureMultX>" +
           repeatX + "</TextureMultX><TextureMultY>" + repeatY +
           "</TextureMultY>\n</objekte>\n<Konstruktionsprotokoll>\n</Konstruktionsprotokoll>\n";
}

// The plane's repeat counts as the saved file holds them; each save goes to a new file.
std::string SavedRepeats(Saved& t) {
    // The counter lives across calls, which gives saved1, saved2 and so on. A repeated name would
    // bring up the question whether to replace the file, for which no answer is queued.
    static int saves = 0;
    const std::string file = t.SaveAs("saved" + std::to_string(++saves) + ".kynsave");
    for (const std::string& object : ObjectElements(file)) {
        const wxString text = wxString::FromUTF8(object);
        // Reads the text of the file and not the plane in memory, because a count rounded only on
        // writing would go unnoticed there.
        if (GetTagValue("Name", text) == "E")
            return (GetTagValue("TextureMultX", text) + " " + GetTagValue("TextureMultY", text))
                .utf8_string();
    }
    // Cannot equal a pair of counts, so a plane lost from the file fails the comparison with a
    // readable message.
    return "no plane";
}

TEST_F(SavedPropertiesTest, TheColourDialogKeepsALessonsTextureRepeatCounts) {
    const struct {
        const char* x;
        const char* y;
        // The whole numbers the fields are expected to show: 2.5 appears as 3 and 150 as itself,
        // while 0.5 and 0.25 both appear as 1 and not as 0.
        int shownX;
        int shownY;
    } lessons[] = {{"2.5", "0.5", 3, 1}, {"150", "0.25", 150, 1}};
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(std::string(lesson.x) + " " + lesson.y);
        const wxString file = folder.File(std::string("lesson") + lesson.x + ".kynsave");
        WriteBytes(file, PlaneLesson(lesson.x, lesson.y));
        Open(file);
        const std::string held = std::string(lesson.x) + " " + lesson.y;
        // Opening and saving alone must already keep the counts; otherwise the checks below would
        // blame the dialog for a loss that happened elsewhere.
        ASSERT_EQ(SavedRepeats(*this), held);

        wxWindow& dialog = ColourDialog("E");
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, FarbeundTexturDialog::RepeatXId)->GetValue(),
                  lesson.shownX);
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, FarbeundTexturDialog::RepeatYId)->GetValue(),
                  lesson.shownY);
        Press(dialog, wxID_OK);
        // The fields showed 3 and 1 for 2.5 and 0.5. Had OK written what they show, the file would
        // now hold "3 1".
        EXPECT_EQ(SavedRepeats(*this), held);

        // Only the field for X sends an event. Y has to stay at 0.5 or 0.25 in the file although
        // its own field shows 1, so changing one axis must not write both fields.
        SpinInt(ColourDialog("E"), FarbeundTexturDialog::RepeatXId, 4);
        EXPECT_EQ(SavedRepeats(*this), std::string("4 ") + lesson.y);
        SpinInt(ColourDialog("E"), FarbeundTexturDialog::RepeatYId, 2);
        // X was set to 4 in the step before and has to stay while Y becomes 2.
        EXPECT_EQ(SavedRepeats(*this), "4 2");
    }
}

} // namespace
