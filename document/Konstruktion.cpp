// Konstruktion: members, life cycle, New, the heads-up camera and texts, and the coordinate
// system's place in the scene.
#include "document/Konstruktion.h"

#include <algorithm>
#include <ctime>

#include <osgDB/Registry>
#include <wx/datetime.h>

#include "document/CoordinateAxes.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "objects/LabelBatch.h"
#include "objects/MarkerBatch.h"
#include "terms/KynTerm.h"

namespace {

const osg::Vec3f PromptPixel(5.0f, 1000.0f, 0.0f);
const int HudTextFontSize = 20;

// Model files, images and the label font named by a relative path are also sought there.
void AddStartDirectoryToDataPath() {
    if (StartDirectory.empty())
        return;
    osgDB::FilePathList& paths = osgDB::Registry::instance()->getDataFilePathList();
    const std::string folder = StartDirectory.utf8_string();
    if (std::find(paths.begin(), paths.end(), folder) == paths.end())
        paths.push_back(folder);
}

// The time of day as the protocol shows it, formatted once a second: a drag records every mouse
// move, and formatting reads the time zone each time.
wxString TimeOfDayOncePerSecond() {
    static std::time_t shown = -1;
    static wxString text;
    const std::time_t now = std::time(nullptr);
    if (now != shown) {
        shown = now;
        text = wxDateTime(now).Format("%X");
    }
    return text;
}

} // namespace

Konstruktion::Konstruktion()
    : m_rootGroup(new osg::Group), m_sceneGroup(new osg::Group),
      m_timeOfDay(TimeOfDayOncePerSecond) {
    m_sceneGroup->setName("TheGroup");
    m_rootGroup->setName("RootGroup");
    m_axesGeode = BuildInitialAxes();
    m_axesGeode->setName("Ksys Geode");
    m_sceneGroup->addChild(m_axesGeode.get());
    m_hudCamera = CreateHudCamera();
    m_hudCamera->setName("HUD");
    m_sceneGroup->addChild(m_hudCamera.get());
    // The batches come first: the cull of each opens the list the labels or markers in view add
    // to.
    m_rootGroup->addChild(new LabelBatch);
    m_rootGroup->addChild(new MarkerBatch);
    m_rootGroup->addChild(m_sceneGroup.get());
    m_sceneStateSet = m_rootGroup->getOrCreateStateSet();

    m_hoverTerm = CreateHudText();
    m_hudCamera->addChild(m_hoverTerm->GetHudNode().get());
    m_promptTerm = CreateHudText(PromptPixel);
    m_hudCamera->addChild(m_promptTerm->GetHudNode().get());

    ConstructionObjects = &m_objects;
    AddStartDirectoryToDataPath();
}

Konstruktion::~Konstruktion() {
    DeleteAllObjects();
    m_promptTerm.reset();
    m_hoverTerm.reset();
    if (ConstructionObjects == &m_objects)
        ConstructionObjects = nullptr;
}

void Konstruktion::Clear() {
    ReplaceObjectsAndScene();
    m_counters = ConstructionCounters();
    NextShadowTextureUnit = 2;
    m_undoStack.clear();
    m_redoStack.clear();
    m_protocol.clear();
    m_macroSignature = 0;
}

void Konstruktion::TellObjectsGoing(const KynObjectList& objects) {
    for (KynObject* object : objects)
        object->CloseDialogs();
    if (m_canvas)
        m_canvas->ForgetObjects(objects);
    for (const ForgetListener& listener : m_forgetListeners)
        listener(objects);
}

void Konstruktion::ReplaceObjectsAndScene() {
    TellObjectsGoing(m_objects);
    DeleteAllObjects();
    m_handedOutNames.clear();
    m_firstFreeNumber.clear();
    m_recursions.clear();
    // The work plane was one of the objects just deleted.
    m_workPlane = nullptr;
    // A sequence left open would silence the new construction's protocol.
    m_sequenceOpen = false;

    m_rootGroup->removeChild(m_sceneGroup.get());
    m_sceneGroup = new osg::Group;
    m_sceneGroup->addChild(m_axesGeode.get());
    m_hudCamera = CreateHudCamera();
    m_sceneGroup->addChild(m_hudCamera.get());
    // The new construction starts without the old one's lights. Its state lies on the root, above
    // the batches as well as the scene, so that a marker or label drawn by a batch is drawn in it.
    m_sceneStateSet = new osg::StateSet;
    m_rootGroup->setStateSet(m_sceneStateSet.get());
    if (m_canvas)
        m_canvas->SetSceneStateSet(m_sceneStateSet.get());
    m_rootGroup->addChild(m_sceneGroup.get());

    m_hoverTerm = CreateHudText();
    m_hudCamera->addChild(m_hoverTerm->GetHudNode().get());
    m_hudCamera->addChild(m_promptTerm->GetHudNode().get());
}

osg::ref_ptr<osg::Camera> Konstruktion::CreateHudCamera() {
    osg::ref_ptr<osg::Camera> camera = new osg::Camera;
    camera->setProjectionMatrix(osg::Matrix::ortho2D(0, 1280, 0, 1024));
    camera->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    camera->setViewMatrix(osg::Matrix::identity());
    // Only the depth is cleared, so the texts are drawn over the scene.
    camera->setClearMask(GL_DEPTH_BUFFER_BIT);
    camera->setRenderOrder(osg::Camera::POST_RENDER, 0);
    camera->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF |
                                                            osg::StateAttribute::OVERRIDE);
    camera->addChild(new osg::Geode);
    return camera;
}

// An empty plain text on the heads-up screen, realized, kept outside the object list.
std::unique_ptr<KynTerm> Konstruktion::CreateHudText(std::optional<osg::Vec3f> pixel) {
    auto term = std::make_unique<KynTerm>();
    term->SetTermKind(TermKind::TEXT_DISPLAY);
    term->SetTermString("");
    term->SetFontSize(HudTextFontSize);
    if (pixel)
        term->SetPosition(*pixel);
    term->Realize();
    return term;
}

void Konstruktion::DeleteAllObjects() {
    for (KynObject* object : m_objects)
        delete object;
    m_objects.clear();
    m_index.Rebuild(m_objects);
    m_nodeOwners.Clear();
    NoteGraphChanged();
}

void Konstruktion::RebuildCoordinateSystem(int xmin, int xmax, int ymin, int ymax, int zmin,
                                           int zmax) {
    m_sceneGroup->removeChild(m_axesGeode.get());
    const AxesBox box{{double(xmin), double(ymin), double(zmin)},
                      {double(xmax), double(ymax), double(zmax)}};
    m_axesGeode = BuildAxes(box, GlobalSettings().DoubleValues["step"]);
    m_sceneGroup->addChild(m_axesGeode.get());
}

void Konstruktion::ShowAxes(bool show) { m_axesGeode->setNodeMask(show ? ~0u : 0u); }
