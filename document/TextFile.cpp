// Reading and replacing whole text files.
#include "document/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "document/TextDecoding.h"
#include "objects/TaggedText.h"

namespace {

std::string WithNewlineLineEnds(const std::string& text) {
    std::string result;
    result.reserve(text.length());
    for (auto c = text.begin(); c != text.end(); ++c) {
        if (*c != '\r') {
            result += *c;
            continue;
        }
        result += '\n';
        auto next = c + 1;
        if (next != text.end() && *next == '\n')
            c = next;
    }
    return result;
}

// The temporary file is made for its owner alone; the file it replaces keeps the permissions it
// had, and a new one gets those of any new file.
int PermissionsFor(const wxString& path) {
    struct stat existing;
    if (stat(path.fn_str(), &existing) == 0)
        return int(existing.st_mode & 07777);
    const mode_t mask = umask(0);
    umask(mask);
    return int(0666 & ~mask);
}

std::string NativePath(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data()) : std::string();
}

// The file a save to the path writes: the path itself, or where its symbolic links lead, so that
// a link stays a link. A dangling link leads to the file it names, which the save then makes.
// Nothing for a chain of links that never ends in a file (a loop) or cannot be read: replacing
// the last link read would turn a link into a plain file.
std::optional<wxString> SaveTarget(const wxString& path) {
    namespace fs = std::filesystem;
    fs::path target(NativePath(path));
    std::error_code error;
    // Far more links than any real chain has.
    for (int step = 0; step < 40; ++step) {
        if (!fs::is_symlink(target, error))
            return wxString(target.string().c_str(), *wxConvFileName);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

// A file nobody may write is not replaced, as a folder nobody may write is not written into;
// the write bits count also for a user the system lets write everything.
bool IsReadOnlyFile(const wxString& path) {
    struct stat existing;
    const std::string native = NativePath(path);
    if (stat(native.c_str(), &existing) != 0)
        return false;
    return (existing.st_mode & 0222) == 0 || access(native.c_str(), W_OK) != 0;
}

// The temporary file's name beside the target: a dot, the target's name and a dot before the six
// characters the system adds, the name shortened to keep the whole within the 255 bytes a file
// name may have.
wxString TemporaryPrefix(const wxFileName& target) {
    constexpr size_t NameLimit = 255;
    constexpr size_t Added = 1 + 1 + 6;
    wxString name = target.GetFullName();
    while (!name.empty() && std::strlen(name.fn_str()) + Added > NameLimit)
        name.RemoveLast();
    return target.GetPathWithSep() + "." + name + ".";
}

// Converts the pieces to UTF-8 as they come and writes them to the file in blocks of some 64 KiB. A
// piece of ASCII, as most are, is narrowed as it is; any other goes through the framework's UTF-8
// conversion, whose bytes for a whole text are those of its pieces one after another, since wide
// characters carry no state from one to the next.
class Utf8FileSink : public TextSink {
public:
    explicit Utf8FileSink(wxFile& file) : m_file(file) {
        m_bytes.reserve(BlockSize + BlockSize / 2);
    }

    void Append(const wxString& text) override {
        const wxStringCharType* chars = text.wx_str();
        const size_t length = text.length();
        if (IsAscii(chars, length)) {
            const size_t at = m_bytes.size();
            m_bytes.resize(at + length);
            std::copy(chars, chars + length, m_bytes.begin() + std::ptrdiff_t(at));
        } else {
            // The conversion answers no bytes for a text it cannot convert; this one is not
            // empty.
            const wxScopedCharBuffer bytes = text.mb_str(wxConvUTF8);
            m_failed = m_failed || bytes.length() == 0;
            m_bytes.append(bytes.data(), bytes.length());
        }
        WriteFullBlocks();
    }

    void AppendAscii(const char* chars, size_t length) override {
        m_bytes.append(chars, length);
        WriteFullBlocks();
    }

    // Writes what is left; false when any conversion or write failed.
    bool Finish() {
        Write();
        return !m_failed;
    }

private:
    // Small enough to stay in the heap's reused memory (below the size the C library maps
    // afresh for every allocation, each page faulted in again on every save).
    static constexpr size_t BlockSize = size_t(1) << 16;

    void WriteFullBlocks() {
        if (m_bytes.size() >= BlockSize)
            Write();
    }

    void Write() {
        if (!m_failed && !m_bytes.empty() &&
            m_file.Write(m_bytes.data(), m_bytes.size()) != m_bytes.size())
            m_failed = true;
        m_bytes.clear();
    }

    wxFile& m_file;
    std::string m_bytes;
    bool m_failed = false;
};

struct FileBytes {
    TextFileState state = TextFileState::Missing;
    wxCharBuffer bytes;
    size_t length = 0;
};

// The file's bytes; Missing or Unreadable when there are none to read.
FileBytes ReadFileBytes(const wxString& path) {
    FileBytes file;
    if (!wxFileName::Exists(path))
        return file;
    file.state = TextFileState::Unreadable;
    // A folder or device opens but has no length to read.
    if (!wxFileName::FileExists(path))
        return file;
    wxFFile opened;
    if (!opened.Open(path, "rb"))
        return file;
    const wxFileOffset length = opened.Length();
    if (length < 0)
        return file;
    file.length = static_cast<size_t>(length);
    file.bytes = wxCharBuffer(file.length);
    if (opened.Read(file.bytes.data(), file.length) == file.length)
        file.state = TextFileState::Read;
    return file;
}

// Hands the file's data, or a folder's entries, to the disk before the save answers true: file
// systems may commit a rename before the data it names, so that a crash soon after a save left
// the target empty or short.
bool Flush(int descriptor) { return fsync(descriptor) == 0; }

// A folder that cannot be opened or flushed changes nothing now: the rename has replaced the
// target already, and the file's own data are on the disk.
void FlushFolder(const wxString& folder) {
    const int descriptor =
        open(NativePath(folder.empty() ? "." : folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    Flush(descriptor);
    close(descriptor);
}

} // namespace

TextFileContent ReadTextFile(const wxString& path) {
    const Utf8FileContent file = ReadTextFileUtf8(path);
    TextFileContent content{file.state, wxString()};
    // A whole file is widened in one go, without growing the text on the way.
    content.text.reserve(file.utf8.size());
    AssignUtf8(content.text, file.utf8);
    return content;
}

Utf8FileContent ReadTextFileUtf8(const wxString& path) {
    // The framework's own complaints are replaced by the caller's message.
    wxLogNull quiet;
    const FileBytes file = ReadFileBytes(path);
    Utf8FileContent content{file.state, std::string()};
    if (file.state != TextFileState::Read)
        return content;
    DecodedText decoded = DecodeText(file.bytes.data(), file.length);
    content.damaged = decoded.IsDamaged();
    // Line ends are ASCII in UTF-8 as in the text, and no byte of another character is one.
    if (decoded.utf8.find('\r') == std::string::npos)
        content.utf8.swap(decoded.utf8);
    else
        content.utf8 = WithNewlineLineEnds(decoded.utf8);
    return content;
}

bool WriteTextFileReplacing(const wxString& path, const wxString& text) {
    return WriteTextFileReplacing(path, [&text](TextSink& sink) { sink.Append(text); });
}

bool WriteTextFileReplacing(const wxString& path, const std::function<void(TextSink&)>& write) {
    wxLogNull quiet;
    const std::optional<wxString> target = SaveTarget(path);
    if (!target || IsReadOnlyFile(*target))
        return false;
    const wxString& targetPath = *target;
    wxFile file;
    const wxString temporary =
        wxFileName::CreateTempFileName(TemporaryPrefix(wxFileName(targetPath)), &file);
    if (temporary.empty())
        return false;
    Utf8FileSink sink(file);
    write(sink);
    const bool written = sink.Finish() && Flush(file.fd()) && file.Close();
    // rename(2) replaces the target in one step or not at all. The framework's rename would,
    // where the file system refuses it, copy over the target in place, and a copy that fails
    // half-way leaves neither the old file nor the new one.
    if (written && wxFileName(temporary).SetPermissions(PermissionsFor(targetPath)) &&
        std::rename(NativePath(temporary).c_str(), NativePath(targetPath).c_str()) == 0) {
        FlushFolder(wxFileName(targetPath).GetPath());
        return true;
    }
    file.Close();
    wxRemoveFile(temporary);
    return false;
}

void AssignUtf8(wxString& text, std::string_view utf8) {
    if (IsAscii(utf8.data(), utf8.size())) {
        text.clear();
        AppendAscii(text, utf8.data(), utf8.size());
        return;
    }
    wxString::FromUTF8(utf8.data(), utf8.size()).swap(text);
}
