#pragma once
// The dialog "标准答案设置与导出": the examiner scores and ticks the gradable
// items of the open project on five tabs, keeps them in the project's scoring
// file and exports the standard answer. The main window owns one instance.
#include "Forms/Project/kvldAnswerSetAndExport.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class TCaProject;

namespace kvld {
class IExamProject;
class TProjectExamSource;
} // namespace kvld

class TfrmAnswerSetAndExport : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAnswerSetAndExport(QWidget* Parent = nullptr);
    ~TfrmAnswerSetAndExport() override;

    kvld::TAnswerSetAndExport& Logic() { return FLogic; }
    // Rebuilds the dialog from the project (the current document's when
    // nullptr) and its scoring file; false without a project.
    bool FormShow(TCaProject* Project = nullptr);
    // The same over any exam source and folder (the source lives while the
    // dialog shows).
    void FormShow(const kvld::IExamProject& Project, const std::filesystem::path& ProjectFolder);
    // FormShow, then modal; the dialog's result.
    int ShowModalFor(TCaProject* Project = nullptr);

    QTabBar* RzTabControl1;
    QTreeWidget* RzCTFloorSetting;
    QTreeWidget* RzCTWorkArea;
    QTreeWidget* RzCTAxisDefine;
    QTreeWidget* RzCTCompSum;
    QTreeWidget* RzCTFarSum;
    QLineEdit* RzNumericEdit1;
    QLabel* Label4;
    QLabel* lbCurTabPoint;
    QLineEdit* lbledtDegree;
    QLineEdit* Edit1;
    QPushButton* btnExport;
    QPushButton* btnOK;
    QPushButton* btnCancle;

    QTreeWidget* Tree(int Section) const { return FTrees.at(static_cast<std::size_t>(Section)); }
    // The widget item of a logic node.
    QTreeWidgetItem* Item(int Section, int Node) const;

protected:
    void done(int Result) override;

private:
    void RzTabControl1Change();
    void RzNumericEdit1KeyPress();
    void btnExportClick();
    void btnOKClick();
    void StateChanged(int Section, QTreeWidgetItem* Item);
    void Selected(int Section, QTreeWidgetItem* Item);
    void FillTrees();
    // The trees' texts and ticks and the totals from the logic.
    void SyncFromLogic();
    void TakeEditTexts();

    kvld::TAnswerSetAndExport FLogic;
    std::array<QTreeWidget*, kvld::TAnswerSetAndExport::kSectionCount> FTrees{};
    std::array<std::vector<QTreeWidgetItem*>, kvld::TAnswerSetAndExport::kSectionCount> FItems;
    std::unique_ptr<kvld::TProjectExamSource> FSource;
    bool FSyncing = false;
};
