#pragma once
// The search frame over a bill or quota table: the type tree, the field to
// search and its text, and the result list with the columns the page shows.
// What it reads lives in kvld::TSearchFrame, which the page owns.
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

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
    // "搜索": the chosen field's search for the text.
    void btnSearchClick();

    QTreeWidget* ptvSearch;
    QComboBox* cmbField;
    QLineEdit* edtSearch;
    QPushButton* btnSearch;
    QTableWidget* dbgResults;
    // A double click on a result record (from 0).
    std::function<void(int)> OnResultDoubleClick;

private:
    kvld::TSearchFrame& FLogic;
    std::vector<std::pair<std::string, std::string>> FColumns;
};
