// Files for tests of reading and writing: a scratch folder removed with the test, whole-file
// reads and writes by bytes, the program's settings kept from leaking between tests, and the
// framework's error log caught.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/log.h>

#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "support/SourceTree.h"

class ScratchFolder {
public:
    ScratchFolder() {
        // Tests run as parallel processes whose objects may sit at the same addresses: the
        // process id keeps their folders apart.
        path = std::filesystem::temp_directory_path() /
               ("zentrik-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    wxString File(const std::string& name) const {
        return wxString::FromUTF8((path / name).string());
    }
    wxString Path() const { return wxString::FromUTF8(path.string()); }
    // Creates the sub-folder (and those above it) and answers its path.
    wxString Make(const std::string& relative) const {
        std::filesystem::create_directories(path / relative);
        return File(relative);
    }
    // Writes an empty file (and the folders above it) and answers its path.
    wxString Touch(const std::string& relative) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative);
        return File(relative);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path path;

private:
    static inline int counter = 0;
};

inline std::string ReadBytes(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const wxString& path, const std::string& bytes) {
    std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
}

inline wxString TestDataFile(const std::string& name) {
    return wxString::FromUTF8((TestDataDir() / name).string());
}

// The settings and the folder below which their defaults lie, as they were before the test.
class SettingsGuard {
public:
    SettingsGuard() : m_settings(GlobalSettings()), m_startDirectory(StartDirectory) {}
    ~SettingsGuard() {
        StartDirectory = m_startDirectory;
        GlobalSettings() = m_settings;
        ApplyDisplaySettings(GlobalSettings());
    }
    // The built-in settings with their folders below a fixed start directory.
    static void UseDefaults() {
        StartDirectory = "/opt/zentrik";
        GlobalSettings() = Einstellungen();
    }

private:
    Einstellungen m_settings;
    wxString m_startDirectory;
};

// Errors sent to the framework's log while it lives, as their bare texts.
class CapturedErrors {
public:
    CapturedErrors() : m_log(new Log), m_previous(wxLog::SetActiveTarget(m_log)) {}
    ~CapturedErrors() {
        wxLog::SetActiveTarget(m_previous);
        delete m_log;
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    const std::vector<wxString>& Errors() {
        wxLog::FlushActive();
        return m_log->errors;
    }

private:
    struct Log : wxLog {
        std::vector<wxString> errors;
        void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
            if (level == wxLOG_Error)
                errors.push_back(text);
        }
    };
    Log* m_log;
    wxLog* m_previous;
};
