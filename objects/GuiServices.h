// The few services the core asks of the GUI. The GUI installs the real implementations at start;
// tests install recording fakes. Every service pointer may be null (no GUI), and callers cope.
#pragma once

#include <cstdint>
#include <vector>

#include <osg/Vec3f>
#include <wx/string.h>

namespace osg {
class StateSet;
}
class KynObject;

// Opaque id of an item in the object tree; 0 means "no item".
struct TreeItemId {
    std::uintptr_t value = 0;
    bool IsOk() const { return value != 0; }
    bool operator==(const TreeItemId& other) const { return value == other.value; }
    bool operator!=(const TreeItemId& other) const { return value != other.value; }
};

// The main window's object tree, reduced to the operations the objects use.
class ObjectTreeControl {
public:
    virtual ~ObjectTreeControl() = default;
    // Appends a row under parent; owner is the object the row belongs to (null for the fixed top
    // rows).
    virtual TreeItemId AppendItem(TreeItemId parent, const wxString& text, KynObject* owner) = 0;
    // Inserts a row under parent right behind the row previous, or first when previous is no
    // item. A tree without an order of its rows appends it.
    virtual TreeItemId InsertItem(TreeItemId parent, TreeItemId previous, const wxString& text,
                                  KynObject* owner) {
        (void)previous;
        return AppendItem(parent, text, owner);
    }
    // The row the item hangs under; no item for a tree that does not tell.
    virtual TreeItemId GetItemParent(TreeItemId item) const {
        (void)item;
        return {};
    }
    virtual void Delete(TreeItemId item) = 0;
    virtual wxString GetItemText(TreeItemId item) const = 0;
    virtual void SetItemText(TreeItemId item, const wxString& text) = 0;
    virtual void SelectItem(TreeItemId item) = 0;
    // The owners of the rows in view (parents expanded, inside the window's visible area), top to
    // bottom, each object once even when it has several rows in view; rows without an owner are
    // left out.
    virtual std::vector<KynObject*> ShownRowOwners() const = 0;
    // The owner of the row at item is gone before the row: the row and the rows below it that
    // belong to it keep no owner.
    virtual void ForgetRowOwner(TreeItemId item) = 0;
};

// A settings dialog attached to an object; it follows the object's name, and closes and lets go
// of the object when the object is about to be deleted.
class PropertyWindow {
public:
    virtual ~PropertyWindow() = default;
    virtual void SetTitle(const wxString& title) = 0;
    virtual void ObjectGone() = 0;
    // Shows the object's values as they are now, as the dialog does when it opens: the controls
    // are filled without their events, and the object stays as it is. Where the object changed
    // behind the dialog's back (undo, redo), a value typed afterwards then starts from the
    // object and writes none of the dialog's older numbers back.
    virtual void ShowObjectValues() = 0;
};

// The 3D view, reduced to what the document asks of it.
class ViewCanvas {
public:
    virtual ~ViewCanvas() = default;
    // The state set in which new lights switch themselves on; the document hands over the one
    // of each scene group it builds.
    virtual void SetSceneStateSet(osg::StateSet* stateSet) = 0;
    // The objects are about to be deleted: the view lets go of any it drags or looks onto.
    virtual void ForgetObjects(const std::vector<KynObject*>& objects) { (void)objects; }
    // Where the last click hit the scene.
    virtual osg::Vec3f GetPickPoint() const { return osg::Vec3f(); }
};

// What the user chose in the radius dialog of a sphere or circle whose radius is a term: a new
// slider (the preset), a new expression or an existing slider or expression, with the texts
// after "Value:" and "Name:".
struct RadiusAnswer {
    enum Choice { NewSlider, NewExpression, ExistingTerm };
    Choice choice = NewSlider;
    wxString value;
    wxString name;
};

// Messages and questions to the user. Texts arrive already translated.
class UserPrompter {
public:
    virtual ~UserPrompter() = default;
    virtual void ShowMessage(const wxString& text, const wxString& caption) = 0;
    virtual bool AskYesNo(const wxString& text, const wxString& caption) = 0;
    // Answers the number entered, or -1 when the user cancels.
    virtual long AskNumber(const wxString& message, const wxString& prompt, const wxString& caption,
                           long value, long min, long max) = 0;
    // Answers the position of the choice the user picked, or -1 when the user cancels; a
    // prompter that cannot ask answers -1.
    virtual int AskChoice(const wxString& message, const wxString& caption,
                          const std::vector<wxString>& choices) {
        (void)message, (void)caption, (void)choices;
        return -1;
    }
    // Runs the radius dialog with the caption; however it is closed, its state is the answer.
    // A prompter that cannot ask answers the preset choice with empty texts.
    virtual RadiusAnswer AskRadius(const wxString& caption) {
        (void)caption;
        return {};
    }
    // Busy indication around work the user has to wait for; calls nest.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// The installed prompter, or null; ShowUserMessage and friends fall back to silence.
extern UserPrompter* Prompter;

// Shows a message box with the caption "Message" when a prompter is installed.
void ShowUserMessage(const wxString& text);

// Shows the busy indication for the lifetime of the guard.
class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};
