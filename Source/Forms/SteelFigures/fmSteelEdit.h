#pragma once
// The bar figure editor: one figure of the standard steel store drawn and
// changed on its drawing board, with the element property panel beside it.
// Closing drops what was not saved with "保存图形".
#include "Forms/SteelFigures/fmSteelImage.h"

#include <QDialog>

#include <functional>
#include <string>

class QAction;
class QDockWidget;
class QMainWindow;
class QToolBar;
class TCaSteelStore;
class TCaSysStoreSteel;
class TFrmSteelDrawingProperty;
class TfrmInputBox;

class TFrmSteelEdit : public QDialog, public ISteelEditForm {
    Q_OBJECT

public:
    explicit TFrmSteelEdit(QWidget* Parent = nullptr);
    ~TFrmSteelEdit() override;

    void Setup(TCaSysStoreSteel* Figure, TCaSteelStore* Store);
    TCaSysStoreSteel* GetFigure() const { return FFigure; }
    TCaSteelStore* GetStore() const { return FStore; }
    const std::string& GetRotateText() const { return FRotateText; }

    TFrmSteelImage* GetSteelImage() const { return FSteelImage; }
    TFrmSteelDrawingProperty* GetPropertyForm() const { return FPropertyForm; }
    void ResetToolButtons() override;

    void actRevolveExecute();
    void actAddFormulaExecute();
    void actShowAllExecute();
    void actDrawingPropertyExecute();
    void actSaveExecute();

    // Runs the input box in place of its modal run (tests); answers the result.
    std::function<int(TfrmInputBox&)> RunInputBox;

    QMainWindow* mwDocks;
    QToolBar* rbnDraw;
    // The seven tools, in the order of TFrmSteelImage::TTool.
    QAction* actNewPoint;
    QAction* actNewLine;
    QAction* actAddCurve;
    QAction* actAddRound;
    QAction* actAddWord;
    QAction* actAddVariable;
    QAction* actAddSizeMark;
    QAction* actRevolve;
    QAction* actAddFormula;
    QAction* actShowAll;
    QAction* actDrawingProperty;
    QDockWidget* dpProperty;
    QDockWidget* dpSteelImage;
    QAction* actSave;
    QAction* actSetting;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    int Ask(TfrmInputBox& Box);
    // The edit copy takes the figure and the store is written: "保存成功！",
    // or "保存失败！" when the write fails.
    void SaveFigure();
    // The figure takes its last saved state.
    void DropUnsaved();

    QAction* Tool(TFrmSteelImage::TTool Tool) const;

    TFrmSteelImage* FSteelImage;
    TFrmSteelDrawingProperty* FPropertyForm;
    TCaSteelStore* FStore = nullptr;
    TCaSysStoreSteel* FFigure = nullptr;
    std::string FRotateText;
    bool FRestored = false;
};
