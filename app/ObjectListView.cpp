// The object list as a virtual list control with the calls of a list box.
#include "app/ObjectListView.h"

#include <algorithm>

// The handlers are bound on the control itself and turn its row events into list-box events. The
// single column carries the text, and OnSize keeps it as wide as the window.
ObjectListView::ObjectListView(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER, wxDefaultValidator, "listBox") {
    InsertColumn(0, wxString());
    Bind(wxEVT_LIST_ITEM_SELECTED, &ObjectListView::OnItemSelection, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &ObjectListView::OnItemSelection, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &ObjectListView::OnItemFocused, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &ObjectListView::OnItemActivated, this);
    Bind(wxEVT_SIZE, &ObjectListView::OnSize, this);
}

void ObjectListView::SetRows(std::vector<wxString> rows) {
    m_changing = true;
    // The control keeps its selection by row number, so it is cleared before the rows change;
    // otherwise the same numbers would stay selected over different texts.
    SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    m_rows = std::move(rows);
    m_longestRow = 0;
    // Counted afresh, since the new rows may all be shorter than the old.
    for (const wxString& row : m_rows)
        m_longestRow = std::max(m_longestRow, row.length());
    InvalidateBestSize();
    SetItemCount(static_cast<long>(m_rows.size()));
    m_changing = false;
    Refresh();
}

void ObjectListView::Append(const wxString& row) {
    m_rows.push_back(row);
    if (row.length() > m_longestRow) {
        m_longestRow = row.length();
        InvalidateBestSize();
    }
    SetItemCount(static_cast<long>(m_rows.size()));
    Refresh();
}

// Numbers out of range are ignored and duplicates count once. With rows A, B, C, D, rows 1 and 3
// selected and row 1 deleted, D moves to row 2 and is selected again there.
void ObjectListView::DeleteRows(const std::vector<int>& rows) {
    std::vector<bool> gone(m_rows.size(), false);
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(m_rows.size()))
            gone[row] = true;
    // Read before SetRows, which clears the selection.
    const std::vector<int> selected = GetSelections();
    std::vector<int> keptSelected;
    size_t nextSelected = 0;
    std::vector<wxString> kept;
    kept.reserve(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const bool isSelected =
            nextSelected < selected.size() && selected[nextSelected] == static_cast<int>(row);
        // Advances for deleted rows too; stopping at one would lose the selected rows after it.
        nextSelected += isSelected;
        if (gone[row])
            continue;
        if (isSelected)
            keptSelected.push_back(static_cast<int>(kept.size()));
        kept.push_back(std::move(m_rows[row]));
    }
    SetRows(std::move(kept));
    for (int row : keptSelected)
        SetSelection(row);
}

void ObjectListView::SetString(int row, const wxString& text) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_rows[row] = text;
    // A shorter text leaves m_longestRow as it is, so the width may be generous until SetRows
    // counts again.
    if (text.length() > m_longestRow) {
        m_longestRow = text.length();
        InvalidateBestSize();
    }
    RefreshItem(row);
}

wxString ObjectListView::OnGetItemText(long item, long) const {
    // While SetRows runs, the control can still hold the old count over a shorter list; a row past
    // the end reads as empty.
    return item >= 0 && item < static_cast<long>(m_rows.size()) ? m_rows[item] : wxString();
}

wxSize ObjectListView::DoGetBestClientSize() const {
    constexpr int scrollBarAndMargins = 30;
    // With characters 8 pixels wide, 20 letters give 160 + 30 = 190, while 50 letters are capped
    // at 300 + 30 = 330. Fewer than 6 letters count as 6.
    const int width = GetCharWidth() * static_cast<int>(std::max<size_t>(m_longestRow, 6));
    return wxSize(std::min(width, 300) + scrollBarAndMargins, 100);
}

bool ObjectListView::IsSelected(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.size()) &&
           GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

void ObjectListView::SetSelected(long row, bool selected) {
    // While the flag is set, OnItemSelection and OnItemFocused drop the events this change causes.
    m_changing = true;
    SetItemState(row, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    m_changing = false;
}

void ObjectListView::SetSelection(int row) { SetSelected(row, true); }
void ObjectListView::Deselect(int row) { SetSelected(row, false); }
// Row -1 stands for every row at once.
void ObjectListView::SelectAll() { SetSelected(-1, true); }
void ObjectListView::DeselectAll() { SetSelected(-1, false); }

std::vector<int> ObjectListView::GetSelections() const {
    std::vector<int> rows;
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(static_cast<int>(row));
    return rows;
}

void ObjectListView::OnItemSelection(wxListEvent& event) {
    if (!m_changing)
        ReportSelection(event.GetIndex(), event.GetEventType() == wxEVT_LIST_ITEM_SELECTED);
}

void ObjectListView::OnItemFocused(wxListEvent& event) {
    if (m_changing)
        return;
    const long row = event.GetIndex();
    // A plain click raises m_reports through OnItemSelection, so the deferred check stays silent.
    // If Shift extends one selected row to four without an event, the count goes from 1 to 4 and
    // one report goes out.
    const unsigned long reports = m_reports;
    const int before = GetSelectedItemCount();
    // A range only adds rows, so the count tells whether it changed anything.
    CallAfter([this, row, reports, before] {
        // Rows may have been removed since the click, hence the range check.
        if (m_reports == reports && row < static_cast<long>(m_rows.size()) &&
            GetSelectedItemCount() != before)
            ReportSelection(row, IsSelected(static_cast<int>(row)));
    });
}

void ObjectListView::ReportSelection(long row, bool selected) {
    ++m_reports;
    wxCommandEvent selection(wxEVT_LISTBOX, GetId());
    selection.SetEventObject(this);
    selection.SetInt(static_cast<int>(row));
    selection.SetExtraLong(selected);
    ProcessWindowEvent(selection);
}

void ObjectListView::OnItemActivated(wxListEvent& event) {
    wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, GetId());
    doubleClick.SetEventObject(this);
    doubleClick.SetInt(static_cast<int>(event.GetIndex()));
    ProcessWindowEvent(doubleClick);
}

void ObjectListView::OnSize(wxSizeEvent& event) {
    SetColumnWidth(0, GetClientSize().x);
    // Skipping lets the control do its own layout as well.
    event.Skip();
}
