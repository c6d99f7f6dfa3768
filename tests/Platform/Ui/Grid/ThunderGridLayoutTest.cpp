#include "DataGridFixture.h"

TEST_F(DataGrid, LayoutTextLoadsIntoAnotherGridOfTheClass)
{
    FGrid.Columns().GetColumn(1)->SetWidth(150);
    FGrid.Columns().GetColumn(2)->Title().SetCaption("完成'否");
    FGrid.SetTitleRows(2);
    FGrid.SetDefaultRowHeight(24);
    const std::string text = FGrid.GetLayoutText();
    ASSERT_TRUE(text.starts_with("object grdList: TThunderGrid\r\n  Version = '1.0.1'\r\n  TitleRows = 2\r\n"));
    EXPECT_TRUE(text.ends_with("\r\nend\r\n"));
    EXPECT_EQ(text.find("DefaultRowHeight"), std::string::npos);
    // Chinese captions as character codes, a quote doubled.
    EXPECT_NE(text.find("Title.Caption = #23436#25104''''#21542"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n  FixedCols = 1\r\n"), std::string::npos);
    // Columns come twice: in the property list and as the grid's own entry.
    EXPECT_NE(text.find("Columns = <"), text.rfind("Columns = <"));

    TThunderGrid other;
    other.setObjectName("grdOther");
    EXPECT_EQ(other.DefaultRowHeight(), 18);
    ASSERT_EQ(other.LoadLayoutFromText(text), 0);
    EXPECT_EQ(other.objectName().toStdString(), "grdOther");
    ASSERT_EQ(other.Columns().Count(), 3);
    EXPECT_EQ(other.Columns().GetColumn(1)->Width(), 150);
    EXPECT_EQ(other.Columns().GetColumn(1)->FieldName(), "Name");
    EXPECT_EQ(other.Columns().GetColumn(2)->Title().Caption(), "完成'否");
    EXPECT_EQ(other.Columns().GetColumn(2)->ButtonStyle(), tgbsCheckBox);
    EXPECT_EQ(other.TitleRows(), 2);
    EXPECT_EQ(other.FixedCols(), 1);
    // 24 is not written, so the fresh grid keeps its 18.
    EXPECT_EQ(other.DefaultRowHeight(), 18);
    // Written again (at 24 too), the loaded grid gives the same text under its own name.
    other.SetDefaultRowHeight(24);
    std::string again = other.GetLayoutText();
    again.replace(0, std::string("object grdOther").size(), "object grdList");
    EXPECT_EQ(again, text);
}

TEST_F(DataGrid, LayoutTextsOfOtherClassesOrMalformedAreRefused)
{
    struct Case {
        std::string FText;
        int FAnswer;
    };
    const Case cases[] = {
        {"", -1},
        {"object grdList: TThunderGrid", -1},                   // no line end
        {"objects grdList: TThunderGrid\r\nend\r\n", -1},
        {"object grdList TThunderGrid\r\nend\r\n", -1},
        {"object grdList: TEnhancedThunderGrid\r\nend\r\n", -2},
        {"object grdList: tthundergrid\r\n  TitleRows = 3\r\nend\r\n", 0},
        {"object grdList: TThunderGrid\r\n  TitleRows = 'x'\r\nend\r\n", -1},
        {"object grdList: TThunderGrid\r\n  TitleRows = 2\r\n", -1}, // no end
        // Properties of the control the grid does not keep are passed over.
        {"object grdList: TThunderGrid\r\n  Left = 8\r\n  Font.Name = 'Tahoma'\r\nend\r\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FGrid.LoadLayoutFromText(c.FText), c.FAnswer) << c.FText;
    EXPECT_EQ(FGrid.TitleRows(), 3);
}
