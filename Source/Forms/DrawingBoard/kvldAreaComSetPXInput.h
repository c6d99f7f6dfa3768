#pragma once
// What the eccentric-distance panel ("偏心距设置") decides without its widgets:
// the distances from the insert point of the current definition's section to
// the four edges of the section's bounding rectangle, and the section's angle.
// An accepted distance moves the section's insert point at once.
#include "Forms/DrawingBoard/kvldAutoHidePanelIntf.h"

#include <array>
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaListParameterizeShape;
class TCaProject;

namespace kvld {

class TAreaComSetPXInput : public IAutoHidePanel {
public:
    // The four distance edits, by the side of the section they measure.
    enum TSide { sdUp, sdDown, sdLeft, sdRight };
    // The four places of the form the edits are arranged into.
    enum TSlot { slUpper, slLower, slLeft, slRight };

    // False without a definition or outlined section; else by category and
    // sub-class (pillars but construct pillars, isolated/equipment foundations
    // and pile caps, end and hidden wall pillars, canopies).
    static bool IsEccentricKind(TCaComponentSet* Definition);

    // The project edits apply to; edits are ignored without one.
    void SetProject(TCaProject* Project) { FProject = Project; }
    // The sender the project's observers are told of (the panel's form).
    void SetSender(TObject* Sender) { FSender = Sender; }

    // ---- IAutoHidePanel ----
    void ShowPanel() override { FVisible = true; }
    void HidePanel() override { FVisible = false; }
    void ResetAndHide() override;
    void ClearClosed() override { FClosed = false; }
    bool EditDefinition(TObject* Definition) override;
    bool IsClosed() const override { return FClosed; }
    bool IsApplicable() const override { return IsEccentricKind(FDefinition); }
    void MoveTo(int Left, int Top) override;
    bool QueryState() const override { return false; }

    bool IsVisible() const { return FVisible; }
    int GetLeft() const { return FLeft; }
    int GetTop() const { return FTop; }
    // The close button: closes the panel and sets the closed flag.
    void Close();
    TCaComponentSet* GetDefinition() const { return FDefinition; }
    bool IsLoading() const { return FLoading; }
    const std::string& GetCaption() const { return FCaption; }

    const std::string& GetEditText(TSide Side) const { return FTexts[Side]; }
    const std::string& GetAngleText() const { return FAngleText; }
    // The side whose edit the slot holds.
    TSide SlotSide(TSlot Slot) const { return FSlots[Slot]; }
    bool IsEditsEnabled() const { return FEnabled; }
    bool IsWithWallWidth() const { return FWithWallWidth; }
    bool IsWithWallWidthVisible() const { return FWithWallWidthVisible; }
    void SetWithWallWidth(bool Value) { FWithWallWidth = Value; }

    // A distance edit's text changed (typed, or set by a button).
    void EditChanged(TSide Side, std::string_view Text);
    // The angle edit's text changed.
    void AngleChanged(std::string_view Text);
    // "左右对分", "左右对换", "上下对分", "上下偏心距对换".
    void SplitLeftRight();
    void SwapLeftRight();
    void SplitUpDown();
    void SwapUpDown();
    // "确定": applies the left and upper edits; raises the conversion error
    // for a text that is no number and changes nothing then.
    void btnOKClick();
    // "重置": the section's distances again, not rounded.
    void btnResetClick();

    // The collapse state, one for the whole program.
    static bool IsPanelCollapsed();
    static void SetPanelCollapsed(bool Value);
    void ToggleCollapsed();

private:
    struct TBounds {
        double Left = 0;
        double Top = 0;
        double Right = 0;
        double Bottom = 0;
    };

    TCaListParameterizeShape* Section() const;
    bool SectionBounds(TBounds& Bounds) const;
    void ShowDistances(bool Rounded);
    void ArrangeByAngle(double Angle);
    void UpdateEnabled();
    bool IsWallFollowingPillar() const;
    void ApplyEccentricity(double LeftValue, double UpValue);
    void ApplyFromEdits();

    TCaProject* FProject = nullptr;
    TObject* FSender = nullptr;
    TCaComponentSet* FDefinition = nullptr;
    bool FLoading = false;
    bool FClosed = false;
    bool FVisible = false;
    int FLeft = 0;
    int FTop = 0;
    std::string FCaption = "偏心距设置";
    std::array<std::string, 4> FTexts;
    std::string FAngleText = "0";
    std::array<TSide, 4> FSlots{sdUp, sdDown, sdLeft, sdRight};
    bool FEnabled = true;
    bool FWithWallWidth = true;
    bool FWithWallWidthVisible = true;
};

} // namespace kvld
