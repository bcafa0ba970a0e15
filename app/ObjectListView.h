// The object list: one row per construction object, in list order. A virtual list control, so
// that filling, selecting all and reading the selection stay cheap with tens of thousands of
// rows. It offers the calls of a list box and reports a user's click as a list-box selection
// event (the clicked row as its integer, whether it became selected); selections made by the
// program send no event.
#pragma once

#include <vector>

#include <wx/listctrl.h>

class ObjectListView : public wxListCtrl {
public:
    ObjectListView(wxWindow* parent, wxWindowID id);

    void SetRows(std::vector<wxString> rows);
    // One more row at the end; the selection stays.
    void Append(const wxString& row);
    // Takes the rows out at once; the remaining rows keep their selection.
    void DeleteRows(const std::vector<int>& rows);
    unsigned GetCount() const { return static_cast<unsigned>(m_rows.size()); }
    const wxString& GetString(unsigned row) const { return m_rows[row]; }
    // A row the list has gets the text; others are left alone.
    void SetString(int row, const wxString& text);

    bool IsSelected(int row) const;
    void SetSelection(int row);
    void Deselect(int row);
    void SelectAll();
    void DeselectAll();
    // The selected rows in ascending order.
    std::vector<int> GetSelections() const;

private:
    wxString OnGetItemText(long item, long column) const override;
    // As wide as the longest name needs, as a list box would be; a list control on its own
    // asks for far more.
    wxSize DoGetBestClientSize() const override;
    void SetSelected(long row, bool selected);
    void OnItemSelection(wxListEvent& event);
    // A range chosen with Shift changes the selection without an event of its own; it is
    // reported once the click is handled, as a selection of the row the click went to.
    void OnItemFocused(wxListEvent& event);
    void ReportSelection(long row, bool selected);
    void OnItemActivated(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    std::vector<wxString> m_rows;
    size_t m_longestRow = 0;
    // Set while the program changes the selection: the control's events are its own echo.
    bool m_changing = false;
    // Selection events reported so far, to tell whether a click reported its own.
    unsigned long m_reports = 0;
};
