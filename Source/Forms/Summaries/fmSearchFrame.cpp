#include "Forms/Summaries/fmSearchFrame.h"

#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "Forms/Summaries/kvldSearchFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TframSearch::TframSearch(kvld::TSearchFrame& Logic, std::vector<std::pair<std::string, std::string>> Columns,
                         QWidget* Parent)
    : QWidget(Parent), FLogic(Logic), FColumns(std::move(Columns))
{
    setObjectName("framSearch");
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    ptvSearch = new QTreeWidget(splitter);
    ptvSearch->setObjectName("ptvSearch");
    ptvSearch->setHeaderHidden(true);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    auto* line = new QHBoxLayout;
    cmbField = new QComboBox(right);
    cmbField->setObjectName("cmbField");
    edtSearch = new QLineEdit(right);
    edtSearch->setObjectName("edtSearch");
    btnSearch = new QPushButton("搜索", right);
    btnSearch->setObjectName("btnSearch");
    line->addWidget(cmbField);
    line->addWidget(edtSearch, 1);
    line->addWidget(btnSearch);
    rightLayout->addLayout(line);
    QStringList titles;
    for (const auto& [column, caption] : FColumns)
        titles << QString::fromStdString(caption);
    dbgResults = TfrmFarCompSelQDDE::MakeList(right, "dbgResults", titles);
    rightLayout->addWidget(dbgResults, 1);
    splitter->addWidget(ptvSearch);
    splitter->addWidget(right);

    connect(btnSearch, &QPushButton::clicked, this, &TframSearch::btnSearchClick);
    connect(cmbField, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.SetFieldIndex(Index); });
    connect(ptvSearch, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item, QTreeWidgetItem*) {
        if (Item && FLogic.SelectTypeNode(Item->data(0, Qt::UserRole).toString().toStdString()))
            ShowResults();
    });
    connect(dbgResults, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (OnResultDoubleClick)
            OnResultDoubleClick(Row);
    });
}

void TframSearch::ShowFrame()
{
    {
        const QSignalBlocker treeBlocker(ptvSearch);
        const QSignalBlocker fieldBlocker(cmbField);
        ptvSearch->clear();
        for (const kvld::TSearchFrame::TTypeNode& node : FLogic.TypeNodes()) {
            auto* item = new QTreeWidgetItem(ptvSearch, {QString::fromStdString(node.FName)});
            item->setData(0, Qt::UserRole, QString::fromStdString(node.FCode));
        }
        cmbField->clear();
        for (const kvld::TSearchFrame::TField& field : FLogic.Fields())
            cmbField->addItem(QString::fromStdString(field.FCaption));
        cmbField->setCurrentIndex(FLogic.GetFieldIndex());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{ptvSearch, cmbField, edtSearch, btnSearch, dbgResults})
        control->setEnabled(FLogic.GetEnabled());
    ShowResults();
}

void TframSearch::ShowResults(int CurrentRow)
{
    // The list is filled whole with its updates held, as a located record is.
    dbgResults->setUpdatesEnabled(false);
    dbgResults->setRowCount(FLogic.ResultCount());
    for (int row = 0; row < FLogic.ResultCount(); ++row)
        for (int col = 0; col < static_cast<int>(FColumns.size()); ++col)
            dbgResults->setItem(row, col,
                                new QTableWidgetItem(QString::fromStdString(FLogic.ResultText(row, FColumns[col].first))));
    if (CurrentRow >= 0 && CurrentRow < FLogic.ResultCount())
        dbgResults->setCurrentCell(CurrentRow, 0);
    dbgResults->setUpdatesEnabled(true);
}

void TframSearch::btnSearchClick()
{
    FLogic.Search(edtSearch->text().trimmed().toStdString());
    ShowResults();
}
