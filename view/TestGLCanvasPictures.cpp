// TestGLCanvas: the view's picture on the clipboard and drawn larger than the window in tiles.
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

#include "document/Konstruktion.h"
#include "document/ProgramLauncher.h"
#include "objects/GuiServices.h"
#include "view/PictureTool.h"
#include "view/TestGLCanvas.h"
#include "view/TiledPicture.h"

bool TestGLCanvas::CopyViewToClipboard() {
    const wxImage image = ReadView();
    if (!image.IsOk()) {
        ShowUserMessage(wxGetTranslation("Invalid image file..."));
        return false;
    }
    if (!wxTheClipboard->Open()) {
        ShowUserMessage(wxGetTranslation("Can't open clipboard."));
        return false;
    }
    const bool copied = wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
    wxTheClipboard->Close();
    if (!copied)
        ShowUserMessage(wxGetTranslation("Can't copy image to the clipboard."));
    return copied;
}

bool TestGLCanvas::RenderTiledPicture(const wxString& path, int width, int height) {
    // The first frame leaves the view's matrices and viewport in the scene view.
    if (width < 1 || height < 1 || !Draw()) {
        ReportPictureNotSaved(path);
        return false;
    }
    const wxSize tileSize = PixelSize();
    const ViewOpening picture = PictureOpening(
        ViewOpening::FromProjection(m_interaction.ProjectionMatrix()), width, height);
    osg::Camera* hud = m_document.GetHudCamera().get();
    const osg::Matrixd keptHud = hud ? hud->getProjectionMatrix() : osg::Matrixd();
    // The heads-up texts keep their place on the whole picture, not on each tile.
    const ViewOpening hudPicture = ViewOpening::FromProjection(keptHud);

    const std::vector<PictureTile> tiles = PlanTiles(width, height, tileSize.x, tileSize.y);
    std::vector<osg::ref_ptr<osg::Image>> pictures;
    for (const PictureTile& tile : tiles) {
        m_sceneView->setProjectionMatrix(
            TileOpening(picture, tile, width, height, tileSize.x, tileSize.y).Projection());
        if (hud)
            hud->setProjectionMatrix(
                TileOpening(hudPicture, tile, width, height, tileSize.x, tileSize.y).Projection());
        m_sceneView->update();
        m_sceneView->cull();
        m_sceneView->draw();
        osg::ref_ptr<osg::Image> part = new osg::Image;
        part->readPixels(0, 0, tile.width, tile.height, GL_RGBA, GL_UNSIGNED_BYTE);
        pictures.push_back(part);
    }
    if (hud)
        hud->setProjectionMatrix(keptHud);
    Render();
    return WritePictureFile(*JoinTiles(width, height, tiles, pictures), path);
}

bool TestGLCanvas::SavePicture(const wxString& path) {
    const wxSize window = PixelSize();
    if (!Prompter || window.x < 1 || window.y < 1)
        return false;
    const long width = Prompter->AskNumber(
        wxGetTranslation("Geben Sie die Breite des Bildes in Pixeln an: "),
        wxGetTranslation("Aufloesung:"), wxGetTranslation("Aufloesung"), window.x, 300, 5000);
    if (width < 0)
        return false;
    const int height = static_cast<int>(width / (static_cast<double>(window.x) / window.y));
    RenderTiledPicture(path, static_cast<int>(width), height);
    return true;
}

wxString SmallGifPath() {
    // The GIF stays where its user finds it again: the user's own data folder, open to them
    // alone, since the picture tool reads the file back.
    const wxString folder = wxStandardPaths::Get().GetUserDataDir();
    if (!wxDirExists(folder))
        wxMkdir(folder, wxS_DIR_DEFAULT & 0700);
    return wxFileName(folder, "test2.gif").GetFullPath();
}

bool TestGLCanvas::SaveSmallGif() {
    // The picture is read back by the picture tool: no other user may swap it.
    const wxString picture = wxFileName(PrivateTempFolder(), "test.png").GetFullPath();
    const wxImage image = ReadView();
    if (!image.IsOk() || !image.SaveFile(picture, wxBITMAP_TYPE_PNG)) {
        ReportPictureNotSaved(picture);
        return false;
    }
    return MakeSmallGif(picture, SmallGifPath(), RunConvert);
}

bool TestGLCanvas::FinishAnimationRecording(const wxString& target) {
    return FinishAnimation(m_recorder, target, RunConvert);
}
