#pragma once
// What the work-region dialog decides, without its widgets: the texts,
// selection and switches of its name and floor fields, whether it shows, the
// checks of a region's name and floor range, and its four buttons, which
// confirm, frame again, complete or abandon the run of the bound work-region
// command.
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"

class TCaBuildingFloorList;

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kvld {

// The last floor number of the storey that sorts last (the foundation first,
// then by each storey's first floor); false without storeys.
bool LastStoreyNumber(const TCaBuildingFloorList& Storeys, std::int32_t& Number);

class TWorkspaceParam : public ICaWorkspaceParamDialog {
public:
    // ICaWorkspaceParamDialog, as the command drives the dialog.
    void SetCommand(TCaWorkspaceCommand* Value) override { FCommand = Value; }
    bool IsShowing() const override { return FShowing; }
    void ShowDialog() override;
    void CloseDialog() override { Hide(); }
    std::string GetNameText() const override { return FName; }
    int GetNameSelStart() const override { return FSelStart; }
    std::string GetNameSelText() const override;
    void SetNameText(std::string_view Text) override;
    void SelectName(int Start, int Length) override;
    void SetFieldsEnabled(bool Enabled) override;
    void FocusName() override { Focus("name"); }

    TCaWorkspaceCommand* GetCommand() const { return FCommand; }

    // The fields as the widgets show them; the widgets write what the user types.
    const std::string& GetFloorText() const { return FFloor; }
    void SetFloorText(std::string_view Text) { FFloor = Text; }
    int GetNameSelLength() const { return FSelLength; }
    bool GetNameEnabled() const { return FNameEnabled; }
    bool GetFloorEnabled() const { return FFloorEnabled; }
    bool GetPickEnabled() const { return FPickEnabled; }
    // "name" or "floor": the field that was given the focus last.
    const std::string& GetFocusedField() const { return FFocused; }

    // Both fields emptied and disabled; the pick button keeps its state.
    void ClearFields();
    // The checks in their order; the first failure gives its message and the
    // field to correct ("name" or "floor"). Without an open project: false
    // and no message.
    bool ValidateInput(std::string& Message, std::string& Field) const;
    // No sheet of the project and no region confirmed in this run has the
    // name, in any letter case; false without an open project.
    bool IsNameUnique(std::string_view Name) const;

    void btnPickWSNameClick();
    void btnContinueClick();
    void btnDelCurSelectClick();
    void btnOKClick();
    void btnCancelClick();
    // Enter anywhere acts as "完成".
    void FormKeyPress(char32_t Key);
    // Letters typed into the floor field become upper case.
    static char32_t edtRelationFloorKeyPress(char32_t Key);

    // Told after every change the widgets must show.
    std::function<void()> OnChanged;
    // Handles one pending window message before the sheets are made.
    std::function<void()> ProcessMessage;

private:
    void Hide();
    void Focus(std::string_view Field);
    void Changed();
    bool HasTwoPoints() const;
    // The current region takes the trimmed name and floor and is confirmed.
    void ConfirmRegion();
    void ExecuteCommand();

    TCaWorkspaceCommand* FCommand = nullptr;
    bool FShowing = false;
    std::string FName;
    int FSelStart = 0;
    int FSelLength = 0;
    std::string FFloor;
    bool FNameEnabled = false;
    bool FFloorEnabled = false;
    bool FPickEnabled = false;
    std::string FFocused;
};

} // namespace kvld
