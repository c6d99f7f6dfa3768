#pragma once
// The search frame over a bill or quota table: the pages "目录" (the catalogue
// tree), "索引" (the pinyin index) and "搜索" (a condition on a chosen column),
// beside the result list with the columns the embedding page shows. What it
// reads lives in kvld::TSearchFrame, which the page owns.
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvld {
class TSearchFrame;
}

class TframSearch : public QWidget {
    Q_OBJECT

public:
    // Columns: (column of the results, caption).
    TframSearch(kvld::TSearchFrame& Logic, std::vector<std::pair<std::string, std::string>> Columns,
                QWidget* Parent = nullptr);

    // Shows the logic's tree, fields and results.
    void ShowFrame();
    void ShowResults(int CurrentRow = 0);
    // "搜索(&S)": the condition of the search page; the embedding pages call it too.
    void btnSearchClick();

    QTabWidget* pgcQuota;
    QTreeWidget* ptvSearch;
    QLineEdit* edtIdx;
    QListWidget* lbIdx;
    QComboBox* cmbField;
    QLabel* lblFilter;
    QLineEdit* edtFilter;
    QGroupBox* rgText;
    QGroupBox* rgNumber;
    QGroupBox* rgBool;
    QCheckBox* chkInLast;
    QPushButton* btnSearch;
    QLabel* lblResult;
    QTableWidget* dbgResults;
    // A double click on a result record (from 0).
    std::function<void(int)> OnResultDoubleClick;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* MakeIndexPage();
    QWidget* MakeSearchPage();
    QGroupBox* MakeGroup(QWidget* Parent, const char* Name, std::initializer_list<const char*> Captions,
                         QButtonGroup*& Buttons);
    void AddChildItems(QTreeWidgetItem* Item, int Node);
    void cmbFieldChange();
    void edtIdxChange();
    void ShowInLast();

    kvld::TSearchFrame& FLogic;
    std::vector<std::pair<std::string, std::string>> FColumns;
    QButtonGroup* FTextButtons = nullptr;
    QButtonGroup* FNumberButtons = nullptr;
    QButtonGroup* FBoolButtons = nullptr;
    int FLastPage = 0;
};
