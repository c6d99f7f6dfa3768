#pragma once
// Divides the CAD backdrop of the current sheet into workspaces: the user
// clicks drawing frames and right-clicks, every frame of those kinds becomes
// a workspace named from its title text, the workspace list form lets the
// user draw further ones, pick names and bind floors, and on its
// confirmation every selected workspace becomes a sheet of its own that shows
// only its rectangle of the shared drawing. Sheet creation is not undoable
// and empties the undo history.
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"
#include "BusiModel/CadRecognition/unCaWorkspaceDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include <functional>
#include <memory>
#include <string>

class TCaBluePrint;

class TCaWorkspaceDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaWorkspaceDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintPickName = "请在当前工作区域内拾取名称";
    static constexpr const char* kHintDrawRect = "请框选工作区域范围/右键显示工作区域列表";
    static constexpr const char* kHintFirstFrame = "请选择CAD图纸上的图框";
    static constexpr const char* kHintMoreFrames = "左键继续选择CAD图纸上的图框/右键生成工作区域";
    static constexpr const char* kPickFrame = "请选择正确的图框！";
    static constexpr const char* kChooseWorkspace = "请选择要修改名称的工作区域！";
    static constexpr const char* kOutsideWorkspace = "拾取位置不在该区域内,确定提取名称?";
    static constexpr const char* kPickText = "请选择正确的CAD文字！";

    TCaWorkspaceDistinguishCommand();
    ~TCaWorkspaceDistinguishCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    // Recognition: every frame of the picked kinds becomes a workspace.
    bool DoExecute() override;
    void DoPointAdded() override;
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override
    {
        TCaDistinguishBaseCommand::AddPoint(Shift, X, Y, ImagePoint);
    }
    // Any loaded CAD sheet: workspaces are divided before floors and axis nets exist.
    bool CanStart() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void SetProxy(TCaImageProxy* Proxy) override;

    // Every selected workspace becomes a sheet; then the list is emptied, the
    // events fire and the undo history is emptied. Without a project nothing
    // happens; without a current sheet the box "请加载图纸。" is shown and the
    // list and the history stay.
    void CreateSheets();
    // Frees a workspace whose first corner only exists; the points are emptied.
    void DiscardDrawnWorkspace();
    // The drawn workspace joins the list; the points are emptied.
    void AddDrawnWorkspace();

    // ---- Set by the list form ----
    void SetListForm(IWorkspaceListForm* Form) { FListForm = Form; }
    void SetRenameTarget(TWorkspaceObject* Workspace) { FRenameTarget = Workspace; }
    bool Picking = false;
    bool NameMode = false;
    bool RectangleMode = false;

    TCaWorkspceObjectList* GetWorkspaces() const { return FWorkspaces.get(); }
    TCaWorkspaceDistinguish* GetEngine() const { return FEngine.get(); }
    TCaBluePrint* GetFirstNewSheet() const { return FFirstNewSheet; }
    bool GetSheetsMade() const { return FSheetsMade; }

    std::function<void()> OnWorkspacesFound;
    std::function<void(int)> OnSheetsCreated;
    std::function<void()> OnSheetListChanged;

private:
    void PickFrame(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    void PickName(TCaImagePoint ImagePoint);
    void BuildWorkspaces(TCaWorkspaceDataList& Records);
    std::string NameOf(const TCaWorkspaceData& Record) const;
    void ShowList();
    void Prompt(const std::string& Text) const;
    void Repaint() const;

    std::unique_ptr<TCaWorkspaceDistinguish> FEngine;
    std::unique_ptr<TCaWorkspceObjectList> FWorkspaces;
    std::unique_ptr<TWorkspaceObject> FDrawn;
    IWorkspaceListForm* FListForm = nullptr;
    TWorkspaceObject* FRenameTarget = nullptr;
    TCaBluePrint* FFirstNewSheet = nullptr;
    bool FSheetsMade = false;
    TCaImagePoint FMousePoint;
};
