#pragma once
// What the dialog "构件属性" decides: it loads one placed component of the
// current floor into the property frame's working copy, lists the whole
// component, its segments or spans and its combined-parameter groups, loads a
// clicked row into the frame, and on 确定 writes the copy back to the drawn
// component (its own floor or every floor of the sheet), cuts changed
// segments into components of their own and recalculates the project; a
// cancel drops everything. The widget (TfrmEstProperties) shows it.
#include "Forms/Properties/kvldCompProperties.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaComponent;
class TCaPrjCombineCompView;
class TCaProject;
class TObject;

namespace kvld {

class TEstProperties {
public:
    static constexpr int kSingleWidth = 545;
    static constexpr int kListWidth = 700;
    static constexpr int kSegmentMapWidth = 950;

    TEstProperties();
    ~TEstProperties();
    TEstProperties(const TEstProperties&) = delete;
    TEstProperties& operator=(const TEstProperties&) = delete;

    TCompPropertiesFrame& Frame() { return FFrame; }
    TThunderDataProvider& ListProvider() { return FListProvider; }

    // The index text is a span's or sub-polygon's position; a text that is no
    // decimal number counts as "0". Always true.
    bool LoadComponent(TCaComponent& Component, std::string_view IndexText);
    bool IsListMode() const { return FListMode; }
    bool HasSegments() const { return FHasSegments; }
    bool ShowsAllFloorsBox() const { return FShowAllFloors; }
    int ClientWidth() const { return FClientWidth; }
    // The selected grid row of the list (the title row is row 0).
    int SelectedRow() const { return FSelectedRow; }
    int ListRowCount();
    std::string ListText(int DataRow, const std::string& FieldName);
    // A click on a grid row: the row's component or group is loaded.
    void RowClicked(int GridRow);

    // 确定: true when the dialog may close with OK.
    bool Confirm(TObject* Sender);
    // Every close but 确定: the frame's cancel, whose failure is swallowed,
    // then its data released.
    void Closed(bool Accepted);

    // Set by the host.
    std::function<void()> OnClearQuantityPanels;
    // Reported to the frame's "构件名称" check.
    bool ProjectChanged() const { return FProjectChanged; }

private:
    void HookProject(bool On);
    bool SegmentDiffersFromWall(TCaComponent& Wall);
    void UpdateSegments();

    TCompPropertiesFrame FFrame;
    std::unique_ptr<TCaPrjCombineCompView> FView;
    TThunderDataProvider FListProvider;
    std::unique_ptr<TCaComponent> FPreEdit;
    TCaProject* FHookedProject = nullptr;
    int FSelectedRow = 0;
    int FClientWidth = kSingleWidth;
    bool FListMode = false;
    bool FHasSegments = false;
    bool FShowAllFloors = false;
    bool FProjectChanged = false;
};

} // namespace kvld
