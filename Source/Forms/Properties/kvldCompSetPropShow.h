#pragma once
// What the docked panel "构件参数" decides: it keeps the parameter grid bound
// to the selected components of the current floor, or to the current
// definition when nothing is selected; it hears of every project change and,
// while hidden, only notes that a refresh is pending. A stored value is a
// change that undo does not record, and the undo history is emptied after it.
// The widget (TfrmCompSetPropShow) shows it.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Properties/kvldPropEditor.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TCaComponent;

namespace kvld {

class TCompSetPropPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TCompSetPropPanel, TObject)

public:
    // Editor: the embedded grid frame the panel keeps bound.
    explicit TCompSetPropPanel(TPropEditorFrame& Editor);
    ~TCompSetPropPanel() override;

    TPropEditorFrame& Editor() { return FEditor; }

    // Set by the widget: whether the panel and the docks holding it show; the
    // width of a text in the caption's font; the caption panel's width, the
    // label's left and the toggle's width; the caption shown.
    std::function<bool()> IsShown;
    std::function<int(const std::string&)> TextWidth;
    std::function<int()> AvailableWidth;
    std::function<void(const std::string&)> ShowCaption;
    // Set by the main window: the dock's caption follows the bound object; the
    // board's current command ends.
    std::function<void(TObject* Shown)> OnDockCaption;
    std::function<void()> OnStopCommand;

    // ICaProjectObserver
    void ProjectChanged(TCaProject*) override { Update(); }
    bool IsStale() const override { return FRefreshPending; }

    void Update();
    void Clear() { FEditor.Clear(); }
    bool HasSelection() const;
    std::string GetCaption() const { return FCaption; }
    // "已选中:" and the sorted names, cut with "..." to the available width;
    // empty for an empty list or components of different kinds.
    std::string GetSelectionCaption(const std::vector<TCaComponent*>& List) const;
    static bool SameKindForCaption(std::string_view A, std::string_view B);
    // The caption again, by the number of selected components on all floors.
    void Resized();
    const std::vector<std::string>& GetNameList() const { return FNameList; }
    // "构件名称" drops down the names of the definitions the component fits.
    bool HasNamePickList(int Row);
    bool IsNameRow(int Row);

    // The panel's steps around the frame's store: an accepted value opens a
    // change that undo does not record; after the store the model is brought
    // up to date and the change is closed with the history emptied.
    void BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue);
    void AfterStore(int Row, const std::string& FieldName, const TVariant& Value);
    void AfterEdit();
    void StopCommandAndRecalc();
    // Inside the step of a size typed into the picture, before it is stored:
    // what the size and AfterEdit write outside the pages (the bound
    // definition's templates, the sections and components of its instances,
    // or the selected components with their sections) is kept for undo.
    void KeepPictureEditForUndo();

private:
    void SetCaption(std::string Caption);

    TPropEditorFrame& FEditor;
    bool FRefreshPending = false;
    std::string FCaption;
    std::vector<std::string> FNameList;
    std::optional<TCaNonUndoableScope> FNonUndoable;
};

} // namespace kvld
