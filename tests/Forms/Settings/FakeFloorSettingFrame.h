#pragma once
// A floor settings frame that records what the window asks of it.
#include "Forms/Settings/kvldPrjBluePrintSetting.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kvld::test {

struct TFakeFloorSettingFrame : IFloorSettingFrame {
    void LoadProject(TCaProject* Project, const std::string& Folder) override
    {
        Loaded = Project;
        LoadedFolder = Folder;
    }
    bool Validate() override { return Valid; }
    bool HaveModify() const override { return Modified; }
    void SetHaveModify(bool Value) override { Modified = Value; }
    bool IsLoadingSheet() const override { return Loading; }
    void SortFloorList() override { Calls.push_back("sort"); }
    bool CheckBeforeApply() override { return Checked; }
    bool ApplyToProject(TCaProject&) override
    {
        Calls.push_back("apply");
        if (Fails)
            throw std::runtime_error("frame");
        return Applies;
    }
    void ProjectSaved() override { Calls.push_back("saved"); }
    void Refresh() override { Calls.push_back("refresh"); }
    void SelectSheet(TCaBluePrint* Sheet) override { Selected = Sheet; }
    void EndGridEditing() override { Calls.push_back("end editing"); }
    void DiscardPendingDeletions() override { Calls.push_back("discard"); }

    TCaProject* Loaded = nullptr;
    std::string LoadedFolder;
    TCaBluePrint* Selected = nullptr;
    std::vector<std::string> Calls;
    bool Valid = true;
    bool Modified = false;
    bool Loading = false;
    bool Checked = true;
    bool Fails = false;
    bool Applies = true;
};

} // namespace kvld::test
