#pragma once
// What the sheet floor dialog decides, without its widgets: the sheet it edits
// (by ID, so that a sheet deleted meanwhile is noticed), the checks of a floor
// text against the project's floors, and the change of the sheet's floor with
// the redistribution of its components and the project's calculation.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <functional>
#include <string>
#include <string_view>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class ISheetPanelHost;

class TModPageFloor : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TModPageFloor, TObject)

public:
    void SetHost(ISheetPanelHost* Host) { FHost = Host; }
    // The sheet's ID kept, its name and floor text shown.
    void SetSheet(TCaBluePrint* Sheet);
    // "图纸名称" and an empty floor text.
    void Clear();
    // The kept sheet looked up again; the empty state when it is gone.
    void ProjectChanged(TCaProject*) override { RefreshView(); }
    void RefreshView();

    const std::string& GetPageName() const { return FPageName; }
    const std::string& GetFloorText() const { return FFloorText; }
    void SetFloorText(std::string_view Text) { FFloorText = Text; }
    // A lower-case Latin letter typed into the floor edit becomes upper case.
    static char FloorKey(char Key) { return Key >= 'a' && Key <= 'z' ? static_cast<char>(Key - 'a' + 'A') : Key; }

    // Each refusal is told; false then.
    static bool ValidateFloorText(TCaProject* Project, std::string_view Text);
    // "确定": true when the window closes. A refused text leaves it open with
    // the focus on the floor edit.
    bool OK();
    bool FocusFloorEdit() const { return FFocusFloorEdit; }
    int GetModalResult() const { return FModalResult; }
    // Set by the floor settings frame, to refresh itself after a change.
    std::function<void()> OnFloorChanged;

private:
    TCaBluePrint* FindSheet(TCaProject& Project) const;
    void Apply(TCaProject& Project, TCaBluePrint& Sheet);

    ISheetPanelHost* FHost = nullptr;
    std::string FSheetID;
    std::string FPageName = "图纸名称";
    std::string FFloorText;
    bool FFocusFloorEdit = false;
    int FModalResult = 0;
};

} // namespace kvld
