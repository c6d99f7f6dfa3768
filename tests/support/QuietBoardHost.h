#pragma once
// The board's window as its logic needs it, answering only its size: the base
// of the test hosts that record nothing or only a little.
#include "Forms/DrawingBoard/kvldImageBoard.h"

namespace kvld::test {

class TQuietBoardHost : public kvld::IImageBoardHost {
public:
    TQuietBoardHost(int Width = 400, int Height = 300) : ViewWidth(Width), ViewHeight(Height) {}

    void InvalidateView() override {}
    bool IsViewVisible() override { return true; }
    void FocusView() override {}
    void SetScreenCursor(int) override {}
    void GetScreenOffset(int& Left, int& Top) override { Left = Top = 0; }
    void GetViewSize(int& Width, int& Height) override
    {
        Width = ViewWidth;
        Height = ViewHeight;
    }
    void PostBoardMessage(int) override {}
    void RefreshOverview(bool) override {}
    void BoardRefreshed(bool) override {}

    int ViewWidth;
    int ViewHeight;
};

} // namespace kvld::test
