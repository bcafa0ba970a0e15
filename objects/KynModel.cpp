// KynModel: reading the model file into its transform, turning and placing it, its object text
// and its protocol sentence.
#include "objects/KynModel.h"

#include <osg/NodeVisitor>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <wx/intl.h>

#include "objects/ObjectFiles.h"
#include "objects/ShapeNodes.h"
#include "objects/TaggedText.h"

namespace {

const osg::Vec3f ZAxis(0.0f, 0.0f, 1.0f);

// A file name saved with Windows separators is opened with '/', and one beside the construction
// from there; it is stored as it was.
std::string OpenableName(const wxString& name) {
    wxString openable = name;
    openable.Replace("\\", "/");
    return ReadableFilePath(openable).utf8_string();
}

} // namespace

KynModel::KynModel() { m_modelFlag = true; }

void KynModel::Rotate(int step) {
    m_zAngle = static_cast<float>(m_zAngle - step / 50.0);
    m_attitude.makeRotate(m_zAngle, ZAxis);
}

void KynModel::SetUniformScale(float scale) {
    m_scale.set(scale, scale, scale);
    m_state->changed = true;
}

void KynModel::SetZAngle(float angle) {
    m_zAngle = angle;
    m_attitude.makeRotate(m_zAngle, ZAxis);
    m_state->changed = true;
}

// The model draws no marker and no label: its own group holds only the transform with the model.
void KynModel::Realize() {
    TakeFirstPosition();
    PrepareRenderState();
    m_transform = new osg::PositionAttitudeTransform;
    // The scale changes the normals' lengths, which lighting needs as unit vectors.
    OwnStateSet()->setMode(GL_NORMALIZE, osg::StateAttribute::ON);
    m_transform->setStateSet(OwnStateSet());
    osg::ref_ptr<osg::Node> model =
        osgDB::readRefNodeFile(OpenableName(m_fileName), osgDB::Registry::instance()->getOptions());
    if (model.valid())
        m_transform->addChild(model.get());
    else if (!MissingFilesReport::Note(m_fileName))
        ShowUserMessage(wxGetTranslation("Modell konnte nicht geladen werden!"));
    m_shadowReceiverNode = m_transform;
    PlaceTransform();
    OwnGroup()->removeChildren(0, OwnGroup()->getNumChildren());
    OwnGroup()->addChild(m_transform.get());
    m_exportPoints = {m_state->position};
    FinishRealize(WithoutLabel);
}

void KynModel::Update() {
    KynPoint::Update();
    SetRenderBinByAlpha(*OwnStateSet(), m_color);
    PlaceTransform();
}

void KynModel::PlaceTransform() {
    if (!m_transform.valid())
        return;
    m_transform->setPosition(m_state->position);
    m_transform->setScale(m_scale);
    m_transform->setAttitude(m_attitude);
}

void KynModel::ComputeLocalToWorldMatrix(osg::Matrixd& matrix) const {
    if (!m_transform.valid())
        return;
    osg::NodeVisitor visitor(osg::NodeVisitor::TRAVERSE_NONE);
    m_transform->computeLocalToWorldMatrix(matrix, &visitor);
}

void KynModel::ReleaseSceneGraph() {
    KynPoint::ReleaseSceneGraph();
    m_transform = nullptr;
}

wxString KynModel::Save() {
    wxString text = KynPoint::Save();
    text += WriteTag(ModelFileKey, m_fileName);
    text += WriteTag("ModellScaleX", DoubleToText(m_scale.x()));
    text += WriteTag("ModellScaleY", DoubleToText(m_scale.y()));
    text += WriteTag("ModellScaleZ", DoubleToText(m_scale.z()));
    text += WriteTag("ModellPositionX", DoubleToText(m_state->position.x()));
    text += WriteTag("ModellPositionY", DoubleToText(m_state->position.y()));
    text += WriteTag("ModellPositionZ", DoubleToText(m_state->position.z()));
    text += WriteTag("ModellZRot", DoubleToText(m_zAngle));
    return text;
}

// A missing scale reads as 1 and a missing position keeps the point's, so that a text cut short
// does not flatten the model or throw it to the origin.
bool KynModel::Load(const TagText& text) {
    KynPoint::Load(text);
    m_fileName = GetTagValue(ModelFileKey, text);
    auto read = [&text](const char* key, float missing) {
        return HasTag(key, text) ? TextToFloat(GetTagValue(key, text)) : missing;
    };
    m_scale.set(read("ModellScaleX", 1.0f), read("ModellScaleY", 1.0f), read("ModellScaleZ", 1.0f));
    m_state->position.set(read("ModellPositionX", m_state->position.x()),
                          read("ModellPositionY", m_state->position.y()),
                          read("ModellPositionZ", m_state->position.z()));
    m_zAngle = read("ModellZRot", 0.0f);
    m_attitude.makeRotate(m_zAngle, ZAxis);
    m_state->changed = true;
    return true;
}

wxString KynModel::Describe() {
    return m_name + " ist" + wxGetTranslation(" ein 3D-Modell, das durch die Datei ") + m_fileName +
           " beschrieben wird.\n ";
}
