// Konstruktion: the texts built from the whole construction: the dependency graph in VCG, the
// construction as a MuPAD list, the description and the about page.
#include <wx/intl.h>

#include "document/Konstruktion.h"
#include "objects/Globals.h"

namespace {

const char* const HomePage = "https://zentrik-toplex.org";

wxString Quoted(const wxString& text) { return "\"" + text + "\""; }

} // namespace

// Writes the nodes before the edges. An object's name is both its node's title and the endpoint
// its edges refer to, so the two loops must spell it the same way.
wxString Konstruktion::GetGraphText() const {
    wxString text = "graph: {\nlayoutalgorithm: mindepth\n";
    for (KynObject* object : m_objects)
        text += "node: { title: " + Quoted(object->GetName()) +
                " label: " + Quoted(object->GetName()) + "}\n";
    // Child lists alone give every edge, pointing from parent to child; walking the parent lists
    // too would write mirrored links twice.
    for (KynObject* parent : m_objects)
        for (KynObject* child : parent->ChildList())
            text += "edge: {sourcename: " + Quoted(parent->GetName()) +
                    " targetname: " + Quoted(child->GetName()) + " class: 2}\n";
    return text + "}\n";
}

wxString Konstruktion::GetCasExportText() const {
    wxString text = "Konstruktion:= [\n";
    // Three objects get two commas. Comparing i + 1 with the size, rather than i with size - 1,
    // avoids unsigned wraparound.
    for (size_t i = 0; i < m_objects.size(); ++i)
        text += m_objects[i]->ExportAsList() + (i + 1 < m_objects.size() ? ",\n" : "");
    return text + "]\n";
}

wxString Konstruktion::GetDescription() const {
    // The cast matches the int that %1i expects; size_t may be wider.
    wxString text = wxString::Format(
        wxGetTranslation("Die Konstruktion hat insgesamt %1i Objekte.\n"), int(m_objects.size()));
    for (KynObject* object : m_objects)
        text += object->Describe();
    return text;
}

wxString Konstruktion::GetAboutHtml() const {
    wxString text = "<html><head><title>Zentrik Toplex</title></head>"
                    "<body bgcolor=\"#10FF10\">"
                    "<h1> Zentrik Toplex </h1>"
                    "<h2> Version 1.3.1 </h2>";
    // The wxString comes first because two C strings cannot be joined with +.
    text += wxString("<a href=\"") + HomePage + "\">" + HomePage + "</a><p>";
    text += "<table> <tr><td> <img src = \"" + StartDirectory + "/start2.png\" > </td> <td>";
    // An empty construction leaves this cell blank; the return closes it either way.
    if (!m_objects.empty())
        text += wxGetTranslation("\n\nDie aktuelle Konstruktion hat ") +
                wxString::Format("%d", int(m_objects.size())) + wxGetTranslation(" Elemente") +
                "\n\n";
    return text + "</td></tr></table></body></html>";
}
