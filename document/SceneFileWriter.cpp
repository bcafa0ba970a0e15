// Writing a scene file and noting what its format could not take.
#include "document/SceneFileWriter.h"

#include <osgDB/FileNameUtils>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "document/CompactSceneCopy.h"
#include "document/UnwrittenSceneParts.h"

// Hands the scene, or for "ive" in either case a rearranged copy, to osgDB and reports how the
// write went.
SceneFileReport WriteSceneFile(osg::Node& scene, const wxString& path) {
    const std::string file = path.utf8_string();
    osg::ref_ptr<osg::Node> written = &scene;
    if (osgDB::getLowerCaseFileExtension(file) == "ive")
        written = CopyWithDrawablesInGeodes(scene);
    SceneFileReport report;
    // Created before the write and asked after it, to note what the writer tells in between.
    UnwrittenSceneParts unwritten;
    report.written =
        osgDB::writeNodeFile(*written, file, osgDB::Registry::instance()->getOptions());
    report.leftOut = unwritten.Kinds();
    // A missing file counts as empty too, but a failed write never does.
    report.empty =
        report.written && (!wxFileExists(path) || wxFileName::GetSize(path) == wxULongLong(0));
    return report;
}
