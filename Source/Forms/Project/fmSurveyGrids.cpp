#include "Forms/Project/fmSurveyGrids.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/kvldNewProject.h"
#include "Library/Text/kvldTextFunc.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QTableWidget>

#include <string>
#include <string_view>

namespace kvld {

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The survey's date text ("yyyy-mm-dd", a time of day after a blank) and back.
constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

QDateTime DateOf(const QString& Text)
{
    const QDateTime withTime = QDateTime::fromString(Text, kDateTimeFormat);
    return withTime.isValid() ? withTime : QDateTime(QDate::fromString(Text, kDateFormat), QTime(0, 0));
}

QString DateText(const QDateTime& Value)
{
    return Value.toString(Value.time() == QTime(0, 0) ? kDateFormat : kDateTimeFormat);
}

QTableWidget* NewGrid(QWidget* Parent)
{
    auto* table = new QTableWidget(0, 3, Parent);
    table->setHorizontalHeaderLabels({"序号", "名称", "内容"});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

TSurveyGrids::TSurveyGrids(QWidget* Parent, TNewProjectWizard& Logic)
    : FSurvey(NewGrid(Parent)), FSteel(NewGrid(Parent)), FLogic(Logic)
{
    FSurvey->setColumnHidden(0, true);
    QObject::connect(FSurvey, &QTableWidget::cellChanged, FSurvey, [this](int Row, int Column) {
        if (Column == 2)
            CellChanged(FSurvey, TPrjSurveyPage::SurveyRows(), Row);
    });
}

void TSurveyGrids::Fill()
{
    FLogic.EnterSurvey();
    FPage.Fill(FLogic.GetDocument() ? FLogic.GetDocument()->GetProject() : nullptr);
    FillGrid(FSurvey, TPrjSurveyPage::SurveyRows());
    FillGrid(FSteel, TPrjSurveyPage::SteelRows());
}

void TSurveyGrids::FillGrid(QTableWidget* Grid, const std::vector<TRow>& Rows)
{
    FFilling = true;
    Grid->setRowCount(static_cast<int>(Rows.size()));
    for (int i = 0; i < static_cast<int>(Rows.size()); ++i) {
        const TRow& row = Rows[i];
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        auto* caption = new QTableWidgetItem(row.FCaption);
        for (QTableWidgetItem* item : {number, caption})
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        Grid->setItem(i, 0, number);
        Grid->setItem(i, 1, caption);
        const QString value = Q(FPage.GetValueText(row));
        Grid->removeCellWidget(i, 2);
        if (row.FKind == TPrjSurveyPage::TCellKind::PickList) {
            auto* box = new QComboBox(Grid);
            for (const std::string& choice : FPage.GetPickList(row))
                box->addItem(Q(choice));
            box->setEditable(row.FEditable && Grid == FSurvey);
            box->setCurrentText(value);
            QObject::connect(box, &QComboBox::currentTextChanged, box, [this, Grid, Rows, i](const QString& Text) {
                if (Grid->item(i, 2))
                    Grid->item(i, 2)->setText(Text);
                CellChanged(Grid, Rows, i);
            });
            Grid->setCellWidget(i, 2, box);
        } else if (row.FKind == TPrjSurveyPage::TCellKind::DateTime && Grid == FSurvey) {
            // The date cell's button: a date editor with its calendar.
            auto* edit = new QDateTimeEdit(DateOf(value), Grid);
            edit->setDisplayFormat(kDateFormat);
            edit->setCalendarPopup(true);
            QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, edit, [Grid, i](const QDateTime& Value) {
                if (Grid->item(i, 2))
                    Grid->item(i, 2)->setText(DateText(Value));
            });
            Grid->setCellWidget(i, 2, edit);
        }
        auto* cell = new QTableWidgetItem(value);
        if (row.FKind == TPrjSurveyPage::TCellKind::ReadOnly || Grid == FSteel)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        Grid->setItem(i, 2, cell);
    }
    FFilling = false;
}

void TSurveyGrids::CellChanged(QTableWidget* Grid, const std::vector<TRow>& Rows, int Row)
{
    TCaDocument* document = FLogic.GetDocument();
    if (FFilling || !document || Row < 0 || Row >= static_cast<int>(Rows.size()))
        return;
    const TRow& row = Rows[Row];
    auto* box = qobject_cast<QComboBox*>(Grid->cellWidget(Row, 2));
    const std::string text = box ? box->currentText().toStdString() : Grid->item(Row, 2)->text().toStdString();
    // The seismic grade reaches the grade table when the project is made.
    if (std::string_view(row.FPropName) == "KzGrade") {
        document->GetProject()->GetPrjSurvey()->SetKzGrade(TrimText(text));
    } else if (!FPage.SetValue(row, text)) {
        FFilling = true;
        Grid->item(Row, 2)->setText(Q(FPage.GetValueText(row)));
        FFilling = false;
    }
}

} // namespace kvld
