#pragma once
// What the floor settings window does around its embedded floor settings
// frame, without widgets: preparing it for a project, applying the frame's
// changes (recalculating and saving the project once the frame applied them),
// the close question, and the refresh that waits while it is hidden.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <functional>
#include <string>

class TCaBluePrint;
class TCaProject;

namespace kvld {

// The floor settings frame as the window uses it.
class IFloorSettingFrame {
public:
    virtual ~IFloorSettingFrame() = default;
    virtual void LoadProject(TCaProject* Project, const std::string& DrawingFolder) = 0;
    // False refuses the input (the frame tells why).
    virtual bool Validate() = 0;
    virtual bool HaveModify() const = 0;
    virtual void SetHaveModify(bool Value) = 0;
    // The frame itself is showing a sheet on the board.
    virtual bool IsLoadingSheet() const = 0;
    virtual void SortFloorList() = 0;
    // Refuses without floors and asks about floors missing from the project.
    virtual bool CheckBeforeApply() = 0;
    // False when the frame refused (it tells why): nothing reached the project.
    virtual bool ApplyToProject(TCaProject& Project) = 0;
    // The applied project was saved.
    virtual void ProjectSaved() = 0;
    virtual void Refresh() = 0;
    virtual void SelectSheet(TCaBluePrint* Sheet) = 0;
    virtual void EndGridEditing() = 0;
    // Sheets marked for deletion stay; the project's observers are told.
    virtual void DiscardPendingDeletions() = 0;
};

class TPrjBluePrintSetting : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TPrjBluePrintSetting, TObject)

public:
    TPrjBluePrintSetting(IFloorSettingFrame& Frame, ISheetPanelHost* Host) : FFrame(Frame), FHost(Host) {}

    // False without a project; else the frame loads it with the folder.
    bool Prepare(TCaProject* Project, const std::string& DrawingFolder);
    // The project closed: forgotten; true when the window was showing (it
    // closes then).
    bool ProjectClosed();
    // A sheet panel showed the sheet.
    void SetCurrentSheet(TCaBluePrint* Sheet);
    bool IsLoadImageFromBPSettingForm() const { return FFrame.IsLoadingSheet(); }
    // "应用" is enabled exactly while the frame has changes.
    bool ApplyEnabled() const { return FFrame.HaveModify(); }

    void SetVisible(bool Value) { FVisible = Value; }
    // Only the project the frame was prepared with refreshes it: a document
    // closed behind the window's back leaves nothing for the frame to read.
    void ProjectChanged(TCaProject* Project) override
    {
        if (Project == FProject)
            RefreshView();
    }
    void RefreshView();
    bool GetRefreshPending() const { return FRefreshPending; }

    // "应用".
    void Apply();
    // "确定": apply, true when the window closes.
    bool ApplyAndQuit();
    // Asked before closing; true lets the window close.
    bool CloseQuery();
    // "取消".
    bool Cancel();
    int GetModalResult() const { return FModalResult; }

    TAskYesNoCancel Ask;
    // The axis-net group's sheet list built again.
    std::function<void()> OnRefreshAxisNetPages;

private:
    void ApplyChanges(TCaProject& Project);
    // Recalculates, tells the observers and saves; false when saving failed.
    bool Recalculate(TCaProject& Project);
    void RefreshAxisNetPages();

    IFloorSettingFrame& FFrame;
    ISheetPanelHost* FHost;
    TCaProject* FProject = nullptr;
    bool FVisible = false;
    bool FRefreshPending = false;
    int FModalResult = 0;
};

} // namespace kvld
