/*
 * Builds work sheets by hand and checks how columns are numbered, how rows look up their cells,
 * and what removing or selecting columns does to the rows. Columns come first: AddRow makes one
 * cell for each existing column and links it to that column, whose property name is then the key
 * for reading, writing and selecting the cell. Row 0 carries the captions, and these decide which
 * column stands for the name or the model of a row's new definition.
 */
#include "BusiModel/CadTables/unCaWorkSheet.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include <gtest/gtest.h>

namespace {

// Rows with one cell per column; row 0 holds the captions.
void AddRow(TCaWorkRowList& Rows, const TCaWorkColList& Cols, const std::vector<std::string>& Texts)
{
    auto* row = kvld::NewObject<TCaWorkRow>();
    row->SetOwner(&Rows);
    for (int c = 0; c < Cols.GetCount(); ++c) {
        TCaWorkCell* cell = row->Cells().AddCell(-1);
        cell->SetCol(Cols.ColAt(c));
        // The texts must cover every column, as at() raises std::out_of_range when one is lacking.
        // Surplus texts are ignored.
        cell->SetText(Texts.at(c));
    }
    Rows.Add(row);
}

TEST(WorkSheet, ColumnsCountTheirNumbersOnAndNeverBack)
{
    TCaWorkColList cols;
    EXPECT_EQ(cols.GetNextNumber(), 2);
    cols.CreateColumns(3);
    ASSERT_EQ(cols.GetCount(), 3);
    EXPECT_EQ(cols.ColAt(0)->GetFieldName(), "Prop2");
    EXPECT_EQ(cols.ColAt(2)->GetPropName(), "Prop4");
    // The name follows the running number and not the position: the column at index 1 becomes
    // Prop5.
    TCaWorkCol* inserted = cols.InsertColumn(1);
    EXPECT_EQ(inserted->GetFieldName(), "Prop5");
    EXPECT_EQ(cols.IndexOf(inserted), 1);
    // Both -1 and the current count append at the end.
    EXPECT_EQ(cols.IndexOf(cols.InsertColumn(-1)), 4);
    EXPECT_EQ(cols.IndexOf(cols.InsertColumn(cols.GetCount())), 5);
    // Six columns have used up the numbers 2 to 7. Clear does not set the counter back, so the
    // next one is Prop8 and an old name cannot come to mean a new column.
    cols.Clear();
    cols.CreateColumns(1);
    EXPECT_EQ(cols.ColAt(0)->GetFieldName(), "Prop8");
}

TEST(WorkSheet, RowsAnswerPublishedPropertiesBeforeCells)
{
    TCaWorkColList cols;
    cols.CreateColumns(3);
    cols.ColAt(1)->SetPropName("SubClass");
    // Both names also belong to the row itself. GetProp answers SubClass from the row and fails
    // for Index, although a cell of that name exists; ReadProp does reach that cell.
    cols.ColAt(2)->SetPropName("Index");
    TCaWorkRowList rows;
    AddRow(rows, cols, {"KZ1", "cell", "7"});
    TCaWorkRow* row = rows.RowAt(0);
    row->SetSubClass("published");
    kvld::TVariant value;
    ASSERT_EQ(row->GetProp("Prop2", value), 0);
    EXPECT_EQ(value.AsString(), "KZ1");
    ASSERT_EQ(row->GetProp("SubClass", value), 0);
    EXPECT_EQ(value.AsString(), "published");
    EXPECT_NE(row->GetProp("Index", value), 0);
    ASSERT_EQ(row->ReadProp("Index", value), 0);
    EXPECT_EQ(value.AsString(), "7");
    // Names are matched with their case.
    EXPECT_NE(row->GetProp("prop2", value), 0);
    ASSERT_EQ(row->SetProp("Prop2", kvld::TVariant("KZ2")), 0);
    EXPECT_EQ(row->GetCellText("Prop2"), "KZ2");
    EXPECT_NE(row->SetProp("Prop9", kvld::TVariant("x")), 0);
}

TEST(WorkSheet, BlankCellsAreNotEmptyAndLookupsAnswerNothing)
{
    TCaWorkColList cols;
    cols.CreateColumns(2);
    TCaWorkRowList rows;
    // A single space is content: texts are not trimmed before the test for emptiness, nor when a
    // column is looked up by its text.
    AddRow(rows, cols, {" ", ""});
    AddRow(rows, cols, {"", ""});
    EXPECT_FALSE(rows.RowAt(0)->IsEmpty());
    EXPECT_TRUE(rows.RowAt(1)->IsEmpty());
    TCaWorkRow bare;
    EXPECT_TRUE(bare.IsEmpty());
    EXPECT_EQ(bare.FindCell("Prop2"), nullptr);
    EXPECT_EQ(bare.SelectCell("Prop2", true), -1);
    EXPECT_EQ(bare.Cells().GetCellText(-1), "");
    EXPECT_EQ(rows.RowAt(0)->GetPropNameOfText(" "), "Prop2");
    EXPECT_EQ(rows.RowAt(0)->GetPropNameOfText("none"), "");
}

TEST(WorkSheet, RemovingTheNameColumnClearsTheNewDefinitionsNames)
{
    TCaWorkColList cols;
    cols.CreateColumns(3);
    TCaWorkRowList rows;
    AddRow(rows, cols, {"构件名称", "空", "规格型号"});
    AddRow(rows, cols, {"KL1", "x", "M1"});
    for (int i = 0; i < 2; ++i) {
        rows.RowAt(i)->GetNewCompSet()->SetName("old");
        rows.RowAt(i)->GetNewCompSet()->SetCompModel("model");
    }
    // Prop3 is neither the name nor the model column, so its removal costs a cell and leaves both
    // values.
    rows.RemoveColumns({"Prop3"});
    EXPECT_EQ(rows.RowAt(1)->GetNewCompSet()->GetName(), "old");
    EXPECT_EQ(rows.RowAt(1)->Cells().GetCount(), 2);
    // The rows go before the columns, because each cell was given a pointer to its column. The
    // names are cleared in the caption row too, while the models stay until Prop4 is removed.
    rows.RemoveColumns({"Prop2"});
    cols.RemoveColumns({"Prop2", "Prop3"});
    EXPECT_EQ(cols.GetCount(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows.RowAt(i)->GetNewCompSet()->GetName(), "");
        EXPECT_EQ(rows.RowAt(i)->GetNewCompSet()->GetCompModel(), "model");
        EXPECT_EQ(rows.RowAt(i)->Cells().GetCount(), 1);
    }
    std::vector<std::string> names{"Prop4"};
    EXPECT_TRUE(rows.HasModelColumn(&names));
    rows.RemoveColumns(names);
    EXPECT_EQ(rows.RowAt(1)->GetNewCompSet()->GetCompModel(), "");
}

TEST(WorkSheet, SelectedCaptionCellsGiveTheSelectedColumns)
{
    TCaWorkColList cols;
    cols.CreateColumns(3);
    TCaWorkRowList rows;
    std::vector<std::string> selected;
    EXPECT_EQ(rows.GetSelectedColumns(&selected), -1);
    AddRow(rows, cols, {"柱号", "空", "空"});
    // Prop4 is selected first, yet the answer lists Prop2 first: the order is that of the columns.
    rows.RowAt(0)->SelectCell("Prop4", true);
    rows.RowAt(0)->SelectCell("Prop2", true);
    ASSERT_EQ(rows.GetSelectedColumns(&selected), 0);
    EXPECT_EQ(selected, (std::vector<std::string>{"Prop2", "Prop4"}));
    rows.RowAt(0)->ClearCellSelection();
    EXPECT_FALSE(rows.RowAt(0)->IsCellSelected("Prop2"));
    EXPECT_EQ(rows.GetSelectedColumns(nullptr), -1);
}

} // namespace
