#pragma once
// What the placement-parameter frame decides: the parameters of a project
// component, or of the template a definition places, typed in while drawing
// (input type "dispose") as rows of Index, Code and ParamExpr,
// which cells can be edited, and the paired eccentricities of a rectangular
// section, which follow each other: setting the right one sets the left one to
// the rest of the section width. The widget (TfrmCompInputParam) shows it.
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaCompParam;
class TCaNonUndoableScope;

namespace kvld {

class TCompInputParamFrame {
public:
    // The view is bound to the provider and filters the placement parameters.
    TCompInputParamFrame();
    ~TCompInputParamFrame();
    TCompInputParamFrame(const TCompInputParamFrame&) = delete;
    TCompInputParamFrame& operator=(const TCompInputParamFrame&) = delete;

    TThunderDataProvider& Provider() { return FProvider; }
    TPlainDataView& View() { return FView; }
    // Whether the grid has its editor open: the value cell then shows the
    // expression, else the result. Set by the widget.
    std::function<bool()> IsGridEditing;
    // Called first by every refresh (the widget applies its editing option
    // and closes the editor).
    std::function<void()> OnBeforeRefresh;

    // A project or template component is bound (a project component
    // calculated first when it is not) and the grid refreshed when it has a
    // placement parameter: true.
    // Without one: false, the grid keeps its rows. Anything else unbinds and
    // refreshes: false.
    bool SetComponent(TObject* Component);
    TCaBaseComponent* GetComponent() const { return FComponent; }
    bool GetHasDisposeParams() const { return FHasDisposeParams; }
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // The view's owner becomes the component's parameter list (or nothing) and
    // the provider binds.
    void Refresh();

    // A component parameter typed in while drawing; the four eccentricities
    // only for a rectangular section.
    bool IsParamRow(TObject* Row) const;
    TCaCompParam* ParamAt(int Row) const;
    // "Index": 1-based row; "Code": code and "(units)"; "ParamExpr": the result
    // while the grid is not editing. False for other fields.
    bool ProviderText(int Row, const std::string& FieldName, std::string& Value) const;
    static bool CanEditCell(const std::string& FieldName) { return FieldName == "ParamExpr"; }
    bool IsCellReadOnly(int Row, const std::string& FieldName) const;
    // The codes of the option the parameter's drop-down names, for a value
    // cell of an editable or read-only item; empty otherwise.
    std::vector<std::string> PickList(int Row, const std::string& FieldName) const;
    // After a value was stored: the partner eccentricity becomes the section
    // size less the typed value, the component is calculated, the rows are
    // refreshed and the project tells its observers.
    void AfterEdit(int Row, const std::string& FieldName, const std::string& Typed);

private:
    TThunderDataProvider FProvider;
    TPlainDataView FView;
    TCaBaseComponent* FComponent = nullptr;
    // Open from the check before a typed value is stored until after it: the
    // value is written outside the history, which is emptied then.
    std::unique_ptr<TCaNonUndoableScope> FNonUndoable;
    bool FReadOnly = false;
    bool FHasDisposeParams = false;
};

} // namespace kvld
