#pragma once
// The dialogs and the floating elevation box of the sloped-slab commands, as
// the commands ask them. The view that hosts a command answers them when it
// offers this interface (reached from the command's view by dynamic_cast);
// without it no dialog opens and the command's step is cancelled.
#include "BusiModel/Commands/SlopedSlabs/unCaEditSlopeBoardInfoIntf.h"

#include <memory>
#include <string>

// The texts of "抬起点参数设置".
struct TUpliftPointTexts {
    // "基准边顶标高(m)："
    std::string BaseTopElevation;
    // "抬起点高度(mm)：", whole mm.
    std::string LiftHeight;
    // "抬起点顶标高(m):"
    std::string LiftedTopElevation;
    // rb1 (lift height) selected, else rb2 (lifted top elevation).
    bool LiftHeightMode = true;
};

class ICaSlopeBoardDialogs {
public:
    // "抬起点参数设置" shown modally with the texts; true on OK, the texts then
    // as checked by the dialog.
    virtual bool AskUpliftPoint(TUpliftPointTexts& Texts) = 0;
    // "输入基准边标高和坡度系数" shown modally; true on OK with the elevation
    // text (m) and the coefficient rewritten as a plain number.
    virtual bool AskElevationAndCoefficient(std::string& Elevation, std::string& Coefficient) = 0;

    // The floating elevation box: moved to the screen point, shown with the
    // text all selected.
    virtual void ShowElevationBox(int X, int Y, const std::string& Text) = 0;
    virtual void MoveElevationBox(int X, int Y) = 0;
    virtual void HideElevationBox() = 0;
    virtual bool IsElevationBoxVisible() = 0;
    virtual std::string GetElevationBoxText() = 0;
    // A character typed into the box as the user typed it (backspace 8).
    virtual void TypeIntoElevationBox(char32_t Key) = 0;

    // The roof command's edge table, made hidden for one command; nullptr
    // where the view has none.
    virtual std::unique_ptr<ICaEditSlopeBoardInfo> CreateEdgeTable() { return nullptr; }

protected:
    ~ICaSlopeBoardDialogs() = default;
};
