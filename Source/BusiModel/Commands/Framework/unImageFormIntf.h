#pragma once
// The view that hosts a drawing command, as the command sees it: the only way
// a command talks back to the board (or to the shape editor and the axis-net
// frame, which answer the checks as always passing and have no form).
#include <string>

class TCaBaseItem;
class TObject;

class IImageForm {
public:
    virtual ~IImageForm() = default;

    virtual void RefreshAll() = 0;
    // Nonzero when the sheet carrying the component became the current one.
    virtual int LocateComponent(TCaBaseItem* Component) = 0;
    virtual void ShowInfo(const std::string& Text) = 0;
    // The dialog result; 6 means Yes.
    virtual int Confirm(const std::string& Text) = 0;
    virtual void SetScreenCursor(int Cursor) = 0;
    virtual void RepaintView() = 0;
    // Model coordinates of the centre of the visible area; false without a sheet.
    virtual bool GetViewCentre(double& X, double& Y) = 0;
    virtual bool LocateObject(TObject* Object) = 0;
    virtual void FocusView() = 0;
    virtual bool CheckCanDrawComponent() = 0;
    virtual bool CheckCadSheet() = 0;
    virtual bool CheckCadSheetScale() = 0;
    virtual bool CheckCadSheetFloor() = 0;
    virtual bool CheckCadSheetFloorAxisNet() = 0;
    virtual bool CheckCadSheetLoaded() = 0;
    virtual bool CheckCanDisposeAxisNet() = 0;
    // The hosting form; nullptr in the hosts that are no form.
    virtual TObject* GetForm() = 0;
    virtual void GetScreenOffset(int& Left, int& Top) = 0;
    virtual void StartDragShapePoint() = 0;
    // The text replaces the clipboard's content; hosts without one ignore it.
    virtual void CopyTextToClipboard(const std::string& /*Text*/) {}
};
