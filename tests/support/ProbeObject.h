// A construction object for tests: any type number, a shared log of its updates, and an update
// that fails on request.
#pragma once

#include <memory>
#include <vector>

#include "objects/KynObject.h"

// Counts and logs its updates and lets a test choose their outcome, the driving parent and the
// kind name through public fields. Several probes can write to one log, whose names then show the
// order of updates across them.
class ProbeObject : public KynObject {
public:
    explicit ProbeObject(std::vector<wxString>* log = nullptr, int type = KYN_OTHER)
        : m_log(log), m_type(type) {}

    int GetType() const override { return m_type; }
    void Update() override {
        ++updates;
        if (m_log)
            m_log->push_back(GetName());
        // Set last, so a failing update is still counted and logged.
        SetDefined(!failUpdate, false);
    }
    void Realize() override {
        m_sceneNode = OwnGroup();
        AddToObjectTree();
    }
    bool IsDrivingParent(KynObject* object) override { return object == driver; }
    wxString GetKindName() override {
        return kindName.empty() ? KynObject::GetKindName() : kindName;
    }

    int updates = 0;
    bool failUpdate = false;
    KynObject* driver = nullptr;
    wxString kindName;

private:
    // Owned by the caller, and has to outlive the probe's updates; null turns logging off.
    std::vector<wxString>* m_log;
    int m_type;
};

inline std::unique_ptr<ProbeObject> MakeProbe(std::vector<wxString>* log = nullptr,
                                              int type = KYN_OTHER) {
    return std::make_unique<ProbeObject>(log, type);
}
