#include "Forms/Common/fmSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(SearchForm, TheTextIsTrimmedAndTheChoicesReadBackAsSet)
{
    TfrmSearch form;
    form.Setup("查找构件", "名称", "  框架梁 ");
    EXPECT_EQ(form.windowTitle().toStdString(), "查找构件");
    EXPECT_EQ(form.lblPrompt->text().toStdString(), "名称");
    EXPECT_EQ(form.SearchText(), "框架梁");
    form.edtText->setText("   ");
    EXPECT_EQ(form.SearchText(), "");

    EXPECT_FALSE(form.SearchUp() || form.SearchAll() || form.IncludeFolded());
    for (bool value : {true, false}) {
        form.SetSearchUp(value);
        form.SetSearchAll(!value);
        form.SetIncludeFolded(value);
        form.show();
        EXPECT_EQ(form.SearchUp(), value);
        EXPECT_EQ(form.SearchAll(), !value);
        EXPECT_EQ(form.IncludeFolded(), value);
        form.hide();
    }
}
