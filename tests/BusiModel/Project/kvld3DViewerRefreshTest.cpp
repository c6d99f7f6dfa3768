#include "BusiModel/Project/kvld3DViewerRefresh.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A render manager that counts its redraws; during the first one it can pass
// on change notices or raise.
struct TCountingManager : kvld::I3DRenderManager {
    kvld::T3DViewerRefresh* FViewer = nullptr;
    int FDraws = 0;
    int FNoticesDuringFirst = 0;
    bool FRaise = false;

    void ShowProject(TCaProject* Project, std::uint8_t) override
    {
        if (++FDraws == 1) {
            for (int i = 0; i < FNoticesDuringFirst; ++i)
                FViewer->ProjectChanged(Project);
            if (FRaise)
                throw std::runtime_error("绘制失败");
        }
    }
    std::uint8_t GetDisplayScope() const override { return 1; }
};

struct T3DViewer : ::testing::Test {
    TCountingManager FManager;
    bool FShowing = true;
    kvld::T3DViewerRefresh FViewer{FManager, [this] { return FShowing; }};
    T3DViewer() { FManager.FViewer = &FViewer; }
};

} // namespace

TEST_F(T3DViewer, AHiddenViewerOnlyNotesTheRedrawItOwes)
{
    FShowing = false;
    FViewer.ProjectChanged(nullptr);
    EXPECT_EQ(FManager.FDraws, 0);
    EXPECT_TRUE(FViewer.IsStale());
    FShowing = true;
    FViewer.ProjectChanged(nullptr);
    EXPECT_EQ(FManager.FDraws, 1);
    EXPECT_FALSE(FViewer.IsStale());
}

TEST_F(T3DViewer, NoticesDuringARedrawGiveOneExtraRedraw)
{
    const int cases[][2] = {{0, 1}, {1, 2}, {3, 2}};
    for (const auto& [notices, draws] : cases) {
        FManager.FDraws = 0;
        FManager.FNoticesDuringFirst = notices;
        FViewer.ProjectChanged(nullptr);
        EXPECT_EQ(FManager.FDraws, draws) << notices;
        EXPECT_EQ(FViewer.GetRequestCount(), 0);
        EXPECT_FALSE(FViewer.IsBusy());
    }
}

TEST_F(T3DViewer, ARedrawThatRaisesLeavesTheViewerIdle)
{
    FManager.FNoticesDuringFirst = 3;
    FManager.FRaise = true;
    EXPECT_THROW(FViewer.ProjectChanged(nullptr), std::runtime_error);
    EXPECT_FALSE(FViewer.IsBusy());
    EXPECT_EQ(FViewer.GetRequestCount(), 0);
    FManager.FRaise = false;
    FManager.FNoticesDuringFirst = 0;
    FManager.FDraws = 0;
    FViewer.ProjectChanged(nullptr);
    EXPECT_EQ(FManager.FDraws, 1);
}
