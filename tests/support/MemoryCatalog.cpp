// The catalog is written in the compiled gettext form and handed to the translations through a
// loader, the way a catalog file would be.
#include "support/MemoryCatalog.h"

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/translation.h>

namespace {

// Serializes text pairs into the bytes of a compiled message catalog and feeds them to a
// translations object through its own loader. Constructing a MemoryCatalog builds the bytes,
// passes them to the loader, picks the language and adds the domain, and only then makes the
// object current for the process. Destroying it leaves no translations object current.
const char* const Domain = "test";

void PutWord(std::string& out, std::uint32_t word) {
    // Low byte first whatever the machine's own order: 28 becomes 1C 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
}

class MemoryLoader : public wxTranslationsLoader {
public:
    explicit MemoryLoader(std::string data) : m_data(std::move(data)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        // The buffer only refers to m_data, so the loader has to keep the bytes while they are
        // read.
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(m_data.data(), m_data.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.Add("en");
        return languages;
    }

private:
    std::string m_data;
};

} // namespace

// Header, the two tables of (length, offset) and the texts, each closed by a zero byte.
std::string CompiledCatalog(MemoryCatalog::Pairs pairs) {
    // The entry with the empty source text carries the catalog's charset, and the empty text sorts
    // before every other.
    pairs.insert(pairs.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const std::uint32_t n = static_cast<std::uint32_t>(pairs.size());
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::string texts;
    std::string tables[2];
    // Offsets count from the start of the file. With three entries the tables start at 28 and 52
    // and the texts at 76.
    const std::uint32_t textStart = translations + 8 * n;
    for (int column = 0; column < 2; ++column)
        for (const auto& pair : pairs) {
            const std::string& text = column == 0 ? pair.first : pair.second;
            PutWord(tables[column], static_cast<std::uint32_t>(text.size()));
            // The offset is taken before the text is appended; the length above leaves out the
            // closing zero.
            PutWord(tables[column], textStart + static_cast<std::uint32_t>(texts.size()));
            texts += text;
            texts.push_back('\0');
        }
    std::string out;
    for (std::uint32_t word : {0x950412deu, 0u, n, originals, translations, 0u, 0u})
        PutWord(out, word);
    return out + tables[0] + tables[1] + texts;
}

MemoryCatalog::MemoryCatalog(const Pairs& translations) {
    auto* catalogs = new wxTranslations;
    catalogs->SetLoader(new MemoryLoader(CompiledCatalog(translations)));
    catalogs->SetLanguage("en");
    // Source texts are declared German. With the default, English, the framework would see no need
    // to load a catalog for "en".
    catalogs->AddCatalog(Domain, wxLANGUAGE_GERMAN);
    wxTranslations::Set(catalogs);
}

MemoryCatalog::~MemoryCatalog() { wxTranslations::Set(nullptr); }
