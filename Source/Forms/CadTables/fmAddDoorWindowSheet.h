#pragma once
// "添加门窗": the type of a new door or window, its section shape from the
// shape library with the shape's parameters set on a working copy, and its
// name. The dialog only chooses; the caller makes the definition.
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCaBaseParameterizeShape;
class TCaListParameterizeShape;
class TCaProject;
class TCaSysComponentSet;
class TThunderGrid;
class TframSketchMap;
class TCaBaseParameterizeShapeList;

namespace kvld {
// The shapes of a shape list (not owned) as rows.
class TShapeListView : public TBaseDataView {
public:
    TCaBaseParameterizeShapeList* List = nullptr;
    // -1 (no rows) without a list.
    int DataBind() override;
};
} // namespace kvld

class TfrmAddDoorWindowSheet : public QDialog {
public:
    explicit TfrmAddDoorWindowSheet(QWidget* Parent = nullptr);
    ~TfrmAddDoorWindowSheet() override;

    // Fills the type list from the library and chooses the first type: true.
    bool Init(TCaProject* Project);
    // The shape list of the type at Index, its first shape chosen.
    void ChooseType(int Index);
    // A working copy of the shape of that data row.
    void ChooseShape(int DataRow);

    // The library's definition of the chosen type (sub-class in any ASCII case).
    TCaSysComponentSet* GetSelectedLibraryEntry() const;
    std::string GetTrimmedName() const;
    TCaListParameterizeShape* GetWorkingShape() const;
    // Hands the working copy over; none is left.
    std::unique_ptr<TCaBaseParameterizeShape> TakeWorkingShape();

    QComboBox* cbbType;
    TThunderGrid* thgShapeList;
    TThunderGrid* thgParamList;
    TframSketchMap* framSketchMap;
    QLabel* lblListTitle;
    QLabel* lblPictureTitle;
    QLabel* lblName;
    QLineEdit* edtName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void BuildControls();
    void BindShapeGrid();
    void BindParamGrid();
    void OkClicked();
    void ShowShape();
    void RefreshParams();
    bool ParamCellLocked(int GridRow, const std::string& FieldName);

    TCaProject* FProject = nullptr;
    std::vector<std::string> FTypes;
    std::unique_ptr<TCaBaseParameterizeShape> FShape;
    kvld::TShapeListView FShapeView;
    TThunderDataProvider tdpShapeList;
    TPlainDataView FParamView;
    TThunderDataProvider tdpParamList;
};
