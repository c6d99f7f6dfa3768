// The background crop: two proper corners, by clicks or a drag, cut the
// picture once; a failure is told with the file name.
#include "BusiModel/Commands/ShapeEditor/unCaCropCustomBackgroundImageCommand.h"

#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Core/kvldErrors.h"
#include "BusiModel/Commands/StubPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A picture that remembers its cuts, or refuses them.
class TCutPicture : public kvld::test::TStubPicture {
public:
    // Rectangles in the order in which the cuts arrived. A refused cut is not recorded, as the
    // exception leaves Crop first.
    std::vector<kvld::TRect> Cuts;
    bool Refuse = false;
    double GetWidth() override { return 400; }
    double GetHeight() override { return 300; }
    // Nothing is written to the path. The throw stands for a picture that cannot be cut, and the
    // command is expected to catch it.
    void Crop(const kvld::TRect& Rect, const std::filesystem::path&, int, int) override
    {
        if (Refuse)
            throw kvld::Exception("too large");
        Cuts.push_back(Rect);
    }
};

// The view's cursors in order.
class TCursorView : public TRecordingImageForm {
public:
    std::vector<int> Cursors;
    void SetScreenCursor(int Cursor) override { Cursors.push_back(Cursor); }
};

// Fixture with a started crop command on a 400 by 300 picture. Press and Release send the corners
// directly in picture coordinates, the picture records the resulting cuts, and the view records
// cursors and messages.
class CropCustomBackgroundImage : public ::testing::Test {
protected:
    CropCustomBackgroundImage()
    {
        auto picture = std::make_unique<TCutPicture>();
        // The raw pointer is taken before ownership moves to the proxy. It stays usable while the
        // proxy keeps this picture.
        FPicture = picture.get();
        FProxy.SetImage(std::move(picture));
        FProxy.TakeLoadedSize();
        FCommand.SetImageForm(FView);
        FCommand.SetImageProxy(&FProxy);
        FCommand.SetFileName("背景.png");
        FCommand.Start();
    }
    void Press(double X, double Y) { FCommand.MouseDown(TCaMouseButton::Left, 0, 0, 0, {X, Y}); }
    void Release(double X, double Y) { FCommand.MouseUp(TCaMouseButton::Left, 0, 0, 0, {X, Y}); }

    // Declared before the command, so it is destroyed after it, and the command's pointer to the
    // proxy stays valid for the command's whole life.
    TCaBaseImageProxy FProxy;
    TCutPicture* FPicture = nullptr;
    std::shared_ptr<TCursorView> FView = std::make_shared<TCursorView>();
    TCaCropCustomBackgroundImageCommand FCommand;
};

TEST_F(CropCustomBackgroundImage, TwoClicksCutTheOrderedRectangleOnceAndFinish)
{
    Press(150, 100);
    // Releasing where the button went down gives no second corner, so a plain click leaves the
    // command waiting.
    Release(150, 100);
    EXPECT_TRUE(FPicture->Cuts.empty());
    // The second corner is above and to the left of the first. The cut still arrives with Left
    // below Right and Top below Bottom.
    Press(50, 20);
    ASSERT_EQ(FPicture->Cuts.size(), 1u);
    EXPECT_EQ(FPicture->Cuts[0].Left, 50);
    EXPECT_EQ(FPicture->Cuts[0].Top, 20);
    EXPECT_EQ(FPicture->Cuts[0].Right, 150);
    EXPECT_EQ(FPicture->Cuts[0].Bottom, 100);
    EXPECT_EQ(FCommand.GetState(), 3);
    // The hourglass while cutting.
    EXPECT_EQ(FView->Cursors, (std::vector<int>{-11, 0}));
}

TEST_F(CropCustomBackgroundImage, ACornerInLineWithTheFirstIsIgnoredUntilAProperOneComes)
{
    Press(10, 10);
    // The same X would give a rectangle without width, and the release after it, at the same Y,
    // one without height. Neither replaces the first corner.
    Press(10, 80);
    Release(60, 10);
    EXPECT_TRUE(FPicture->Cuts.empty());
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 1);
    // A drag gives the second corner on release.
    Release(60, 80);
    ASSERT_EQ(FPicture->Cuts.size(), 1u);
    EXPECT_EQ(FPicture->Cuts[0].Right, 60);
}

TEST_F(CropCustomBackgroundImage, AFailedCutIsToldWithTheFileNameAndStillEndsTheCommand)
{
    FPicture->Refuse = true;
    Press(10, 10);
    Press(60, 80);
    ASSERT_FALSE(FView->Calls.empty());
    // The exception's own text is not shown. The user gets a fixed message with the file name on a
    // second line.
    EXPECT_EQ(FView->Calls.back(), "ShowInfo 图纸文件太大，目前版本无法操作!\n背景.png");
    EXPECT_EQ(FCommand.GetState(), 3);
}

TEST_F(CropCustomBackgroundImage, TheCutIsClampedToThePictureAndRefusedBelowOnePixel)
{
    // Both X values round to 50, which leaves a width of zero. The call returns false, and the
    // single recorded cut below shows that the picture was not touched.
    EXPECT_FALSE(FProxy.CropImageToFile("a.png", 50.4, 10, 50, 90));
    // The corners are rounded, ordered and clamped: 350.6 becomes Left 351, 500 is cut to the
    // width 400, -20 becomes 0 and 10.4 becomes 10.
    EXPECT_TRUE(FProxy.CropImageToFile("a.png", 500, -20, 350.6, 10.4));
    ASSERT_EQ(FPicture->Cuts.size(), 1u);
    EXPECT_EQ(FPicture->Cuts[0].Left, 351);
    EXPECT_EQ(FPicture->Cuts[0].Top, 0);
    EXPECT_EQ(FPicture->Cuts[0].Right, 400);
    EXPECT_EQ(FPicture->Cuts[0].Bottom, 10);
}

} // namespace
