#pragma once
// The grid of the other-hoop settings: one row per "其它箍筋" item with its
// figure number (chosen with "..."), its notation and the figure drawn; the
// buttons add, delete and copy rows. What it decides lives in
// kvld::THoopSteelSetting.
#include "Forms/Common/kvldHoopSteelSetting.h"
#include "Forms/Common/unCaHoopSteelSettingView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <QWidget>

#include <functional>
#include <string>

class QAction;
class QPushButton;
class TFrmStoreSteelParamEdit;
class TThunderGrid;

class TFrmHoopSteelSettingFrame : public QWidget {
public:
    explicit TFrmHoopSteelSettingFrame(QWidget* Parent = nullptr, TCaSteelStore* Store = nullptr);
    ~TFrmHoopSteelSettingFrame() override;

    void SetSteelList(TCaBaseSteelList* Source);
    std::string SelectedSteelIndex() const { return FLogic.SelectedSteelIndex(); }
    TCaBaseSteelList* BaseSteelList() const { return FLogic.BaseSteelList(); }
    void SetCompCategory(std::string_view Value) { FCategory = Value; }
    void SetCompSubClass(std::string_view Value) { FSubClass = Value; }
    const kvld::THoopSteelSetting& Logic() const { return FLogic; }
    void Refresh();
    // The data row of the grid's current row; -1 on none.
    int CurrentRow() const;
    // The figure variable form the "图形" cells show; the hosting dialog
    // makes it at its creation and frees it at its end.
    void CreateParamEditForm();
    void FreeParamEditForm();
    TFrmStoreSteelParamEdit* StoreSteelParamEditForm = nullptr;

    // "删除" asks through this; a test answers in its place.
    std::function<bool(const QString& Question)> AskDelete;
    // "..." of "箍筋图号" picks a figure through this: name and formula,
    // false when cancelled.
    std::function<bool(std::string& Name, std::string& Formula)> ChooseFigure;

    TThunderGrid* thgHoopSteelSetting;
    QAction* actNew;
    QAction* actDelete;
    QAction* actCopy;
    QAction* actOK;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnCopy;

private:
    void SetCurrentRow(int Row);
    // A "图形" cell shows its row's variables, any other cell hides them.
    void SelectCell(int Col, int Row);
    // The variable form lets go of the row it shows before rows are freed.
    void ForgetShownRow();
    void DrawFigure(int Col, int Row, const QRect& Rect);

    kvld::THoopSteelSetting FLogic;
    TCaSteelStore& FStore;
    TCaHoopSteelSettingView FView;
    TThunderDataProvider tdpHoopSteelSetting;
    std::string FCategory;
    std::string FSubClass;
};
