#pragma once
// The guidance dialog "清单指引" of a component library: its summaries on the
// left, the bill library's search in the middle, the current summary's
// guidance on the right. What it decides lives in kvld::TSysStoreQDDEGuid;
// the search in kvld::TSearchFrame.
#include "Forms/ComponentSet/kvldSysStoreQDDEGuid.h"
#include "Forms/Summaries/kvldSearchFrame.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TCaComponentStore;
class TCaGuidItem;
class TCaSysComponent;
class TCaSysCompSummary;
class TframSearch;

class TfrmSysStoreQDDEGuid : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSysStoreQDDEGuid(QWidget* Parent = nullptr);

    // Binds the library's summaries, offers its bill libraries and positions
    // on the summary of Component (the first row without one).
    void Setup(TCaComponentStore& Store, TCaSysComponent* Component);
    TCaSysCompSummary* CurSummary() const { return FLogic.CurSummary(); }
    void AddGuidance(const std::string& Number, const std::string& Library);
    kvld::TSysStoreQDDEGuid& Logic() { return FLogic; }
    kvld::TSearchFrame& Search() { return FSearch; }

    QTableWidget* thgSysCompSummary;
    QRadioButton* rbAll;
    QRadioButton* rbUnguided;
    QMenu* popSummary;
    QComboBox* cmbSpec;
    TframSearch* framSearch;
    QTreeWidget* thgGuidItem;
    QMenu* popGuidItem;
    QLineEdit* edtSearch;
    QPushButton* btnExit;

    // Menu commands, also for tests.
    void Unselect();
    void ClearGuidance();
    void Refresh();
    void DeleteGuidance();

private:
    void ChooseLibrary(const std::string& Name);
    void PrepareSearch();
    void RebuildSummaries();
    void SelectSummary(TCaSysCompSummary* Summary);
    void ShowGuidance();
    void BillDoubleClick(int Row);
    TCaGuidItem* GuidItemOf(const QTreeWidgetItem* Item) const;

    kvld::TSysStoreQDDEGuid FLogic;
    kvld::TSearchFrame FSearch;
    std::filesystem::path FDatabase;
    bool FFilling = false;
};
