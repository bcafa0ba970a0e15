// The view's picture drawn larger than the window in tiles, and copied to the clipboard.
#include <gtest/gtest.h>

#include <utility>

#include <osg/Image>
#include <osgDB/ReadFile>
#include <wx/clipbrd.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "support/FakeGui.h"
#include "support/ScratchFiles.h"
#include "support/gui/ViewWindowFixture.h"
#include "view/TiledPicture.h"

namespace {

// The cast is unchecked, so the tests calling this need Prompter to point at a FakePrompter while
// they run.
FakePrompter& Recorded() { return *static_cast<FakePrompter*>(Prompter); }

// The picture's pixel as the view reads it: top row first.
Colour PictureAt(const osg::Image& picture, int x, int y) {
    // osg::Image counts rows from the bottom, so row y from the top is t() - 1 - y: in a picture
    // 240 high, y = 0 reads row 239.
    const unsigned char* pixel = picture.data(x, picture.t() - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace

TEST_F(ViewWindowTest, TiledPictureIsTheViewDrawnLarger) {
    ScratchFolder temp;
    KynPoint* point = AddPoint("P", {3, 0, 2});
    point->SetColor(1, 0, 0, 1);
    point->SetSize(0.4f);
    // A frame is drawn with the point in the scene before the matrices and the pixel are read, as
    // these are the reference for the comparisons below.
    canvas->Render();
    const int width = canvas->Interaction().GetWidth(), height = canvas->Interaction().GetHeight();
    const osg::Matrixd projection = canvas->GetSceneView()->getProjectionMatrix();
    const osg::Matrixd hud = document.GetHudCamera()->getProjectionMatrix();
    const wxPoint p = PixelOf({3, 0, 2});

    // Twice the window each way: four tiles; two and a half across: the last column half wide.
    const struct {
        double scale;
        int tiles;
    } cases[] = {{2.0, 4}, {2.5, 9}};
    for (const auto& c : cases) {
        const int pictureWidth = static_cast<int>(width * c.scale);
        const int pictureHeight = static_cast<int>(height * c.scale);
        // The scale is part of the name (picture2.png, picture2.5.png), so the second round cannot
        // read back the first round's file.
        const wxString path = temp.Path() + wxString::Format("/picture%g.png", c.scale);
        ASSERT_TRUE(canvas->RenderTiledPicture(path, pictureWidth, pictureHeight));
        const osg::ref_ptr<osg::Image> picture = osgDB::readImageFile(path.ToStdString());
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture->s(), pictureWidth);
        EXPECT_EQ(picture->t(), pictureHeight);
        // The point lands where the view shows it, scaled; the corners keep the background.
        const Colour c0 =
            PictureAt(*picture, static_cast<int>(p.x * c.scale), static_cast<int>(p.y * c.scale));
        // A clear excess of red is asked for, not the exact colour, which drawing may shade.
        EXPECT_GT(c0.r, c0.g + 60) << c.scale;
        // Each corner lies in a different tile, so a corner tile left undrawn or put in the wrong
        // place can show here.
        for (const wxPoint corner : {wxPoint(2, 2), wxPoint(pictureWidth - 3, pictureHeight - 3),
                                     wxPoint(pictureWidth - 3, 2), wxPoint(2, pictureHeight - 3)})
            EXPECT_TRUE(Near(PictureAt(*picture, corner.x, corner.y), background, 2))
                << c.scale << " " << corner.x << "," << corner.y;
        // A scale of 2.5 needs three columns and three rows, the last of each cut short, which
        // makes 9.
        EXPECT_EQ(PlanTiles(pictureWidth, pictureHeight, width, height).size(),
                  static_cast<size_t>(c.tiles));
    }
    // The view goes on with its own projections.
    // The depth range is fitted to the scene each frame; the opening and its centre must be the
    // view's again.
    const osg::Matrixd after = canvas->GetSceneView()->getProjectionMatrix();
    // In OSG's layout a perspective matrix holds the opening in (0,0) and (1,1) and its centre in
    // (2,0) and (2,1). The depth terms are left out.
    for (const auto& [row, column] : {std::pair{0, 0}, {1, 1}, {2, 0}, {2, 1}})
        EXPECT_NEAR(after(row, column), projection(row, column), 1e-9) << row << column;
    // Nothing refits this matrix to the scene here, so it is compared whole and exactly.
    EXPECT_EQ(document.GetHudCamera()->getProjectionMatrix(), hud);
}

TEST_F(ViewWindowTest, TiledPictureThatCannotBeWrittenIsReported) {
    ScratchFolder temp;
    const wxString blocker = temp.Path() + "/file";
    // An ordinary file stands where the path below needs a folder, so the picture cannot be
    // created there. The temporary wxFFile closes at the end of the statement.
    wxFFile(blocker, "w").Write("x");
    // Counting from here keeps earlier messages out of the check and shows that the failure is
    // reported exactly once.
    const size_t before = Recorded().messages.size();
    const wxString path = blocker + "/picture.png";
    EXPECT_FALSE(canvas->RenderTiledPicture(path, 500, 400));
    ASSERT_EQ(Recorded().messages.size(), before + 1);
    EXPECT_TRUE(Recorded().messages.back().Contains(path));
    // The failed attempt must leave the view drawing into its window as before.
    EXPECT_TRUE(Near(At(canvas->ReadView(), 3, 3), background, 2));
}

TEST_F(ViewWindowTest, CopyPutsTheViewOnTheClipboard) {
    AddPoint("P", {0, 0, 0})->SetColor(1, 0, 0, 1);
    ASSERT_TRUE(canvas->CopyViewToClipboard());
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject data;
    // The result is kept until the clipboard is closed: a failing ASSERT returns from the test at
    // once and would leave it open.
    const bool read = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(read);
    const wxImage image = data.GetBitmap().ConvertToImage();
    EXPECT_EQ(image.GetWidth(), canvas->Interaction().GetWidth());
    EXPECT_TRUE(Near(At(image, 3, 3), background, 2));
}

TEST_F(ViewWindowTest, SavedPictureTakesTheAskedWidthInTheWindowsAspect) {
    ScratchFolder temp;
    const int width = canvas->Interaction().GetWidth(), height = canvas->Interaction().GetHeight();
    const wxString path = temp.Path() + "/saved.png";
    // The two SavePicture calls use up these answers in turn: -1 makes the first one give up
    // without a file, 600 is the width for the second.
    Recorded().numberAnswers = {-1, 600};
    EXPECT_FALSE(canvas->SavePicture(path));
    EXPECT_FALSE(wxFileExists(path));
    ASSERT_TRUE(canvas->SavePicture(path));
    const osg::ref_ptr<osg::Image> picture = osgDB::readImageFile(path.ToStdString());
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture->s(), 600);
    // The height is cut to whole pixels, not rounded: a window of 300 by 240 has the aspect 1.25
    // and would give 480.
    EXPECT_EQ(picture->t(), static_cast<int>(600 / (static_cast<double>(width) / height)));
}

TEST_F(ViewWindowTest, TheSmallGifLandsInTheUsersOwnFolderAndStaysSmall) {
    ScratchFolder home;
    const wxString oldHome = wxGetenv("HOME");
    wxSetEnv("HOME", home.Path());
    AddPoint("P", {0, 0, 0})->SetColor(1, 0, 0, 1);
    // Asked only after HOME has changed, so that the path leads into the scratch folder and not
    // into the real one.
    const wxString gif = SmallGifPath();
    EXPECT_TRUE(gif.StartsWith(home.Path())) << gif;
    ASSERT_TRUE(canvas->SaveSmallGif());
    ASSERT_TRUE(wxFileExists(gif));
    // Repeats the value of SmallGifLimit, which a GIF may reach but not pass; raising that limit
    // means raising this one too.
    EXPECT_LE(wxFileName::GetSize(gif), 48000u);
    wxSetEnv("HOME", oldHome);
}
