#pragma once
// The three frames of the page "钢筋基础数据": the seismic grades
// (`TTFrmAntiEearthquakeGradeFrame`), the anchorage table (`TFrmAnchoringFrame`)
// and the concrete cover (`TfmProtectiveThickSetting`), each a grid over its
// own copy of the project's table with "恢复默认" below it.
#include "Forms/Settings/kvldSteelBaseFrames.h"
#include "Library/DataView/unPlainDataView.h"

#include <QWidget>

#include <filesystem>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TThunderDataProvider;
class TThunderGrid;

// A grid frame over one steel table.
class TSteelTableFrame : public QWidget {
    Q_OBJECT

public:
    // MakeGrid makes the frame's grid with the frame as its parent; a plain
    // grid without it.
    explicit TSteelTableFrame(QWidget* Parent, TThunderGrid* (*MakeGrid)(QWidget*) = nullptr);
    ~TSteelTableFrame() override;

    TThunderGrid& Grid() const { return *FGrid; }
    QPushButton& btnRestore() const { return *FRestore; }
    void RefreshGrid();
    void CloseEditor();

protected:
    // The grid shows Owner's rows.
    void BindRows(TObject* Owner);

    TPlainDataView FView;
    std::unique_ptr<TThunderDataProvider> FProvider;
    TThunderGrid* FGrid;
    QPushButton* FRestore;
};

class TTFrmAntiEearthquakeGradeFrame : public TSteelTableFrame {
    Q_OBJECT

public:
    TTFrmAntiEearthquakeGradeFrame(kvld::TAntiEarthquakeGradeFrame& Logic, QWidget* Parent = nullptr);
    kvld::TAntiEarthquakeGradeFrame& Logic() { return FLogic; }
    // The rows of the frame's copy shown.
    void ShowRows();

private:
    kvld::TAntiEarthquakeGradeFrame& FLogic;
};

class TFrmAnchoringFrame : public TSteelTableFrame {
    Q_OBJECT

public:
    TFrmAnchoringFrame(kvld::TAnchoringFrame& Logic, QWidget* Parent = nullptr);
    kvld::TAnchoringFrame& Logic() { return FLogic; }
    // The rows of the frame's copy shown.
    void ShowRows();

private:
    kvld::TAnchoringFrame& FLogic;
};

class TfmProtectiveThickSetting : public TSteelTableFrame {
    Q_OBJECT

public:
    TfmProtectiveThickSetting(kvld::TProtectiveThickSetting& Logic, QWidget* Parent = nullptr);
    kvld::TProtectiveThickSetting& Logic() { return FLogic; }
    // The copy loaded from the project and shown with its three settings.
    // The rows of the frame's copy shown.
    void ShowRows();
    void RefreshControls();

    QComboBox* cbbLevel;
    QComboBox* cbbET;
    QLineEdit* edtLength;

private:
    kvld::TProtectiveThickSetting& FLogic;
};

// The shipped default of a steel table: 系统数据\钢筋数据\ + its file name.
std::filesystem::path SteelDefaultFile(const char* FileName);
