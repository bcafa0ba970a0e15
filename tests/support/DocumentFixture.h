// A construction document with an object tree, and objects linked into it the way the creation
// commands link them: named, child of each parent, realized, appended.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "document/Konstruktion.h"
#include "support/FakeGui.h"
#include "support/ProbeObject.h"

struct DocumentTest : ::testing::Test {
    FakeObjectTree tree;
    Konstruktion document;

    // Every object's text under its name.
    using Texts = std::map<std::string, std::string>;
    Texts Snapshot() {
        Texts texts;
        for (KynObject* object : document.GetObjects())
            texts[object->GetName().utf8_string()] = object->Save().utf8_string();
        return texts;
    }

    // Appends the object, defined beforehand, under the name.
    template <typename T> T* Add(std::unique_ptr<T> object, const wxString& name) {
        T* raw = object.release();
        raw->SetName(name);
        for (KynObject* parent : raw->GetParents())
            parent->AddChild(raw);
        raw->Realize();
        document.AddObject(raw);
        return raw;
    }

    ProbeObject* AddProbe(const wxString& name, const KynObjectList& parents = {},
                          int type = KYN_OTHER) {
        auto probe = MakeProbe(nullptr, type);
        probe->SetParents(parents);
        return Add(std::move(probe), name);
    }
};
