// The rules box of the same-name girder labels: its texts, and only "确定" accepts.
#include "Forms/Girders/fmApplySameNameGirder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ApplySameNameGirderForm, ShowsTheRulesAndOnlyOkAccepts)
{
    TfrmApplySameNameGirder ok;
    EXPECT_EQ(ok.windowTitle().toStdString(), "应用同名梁");
    EXPECT_EQ(ok.GroupBox1->title().toStdString(), "规则");
    const std::string rules = ok.Label1->text().toStdString();
    EXPECT_TRUE(rules.starts_with("1、原位标注中除次梁宽度（不包含附加箍筋、吊筋、吊筋锚固)\n")) << rules;
    EXPECT_TRUE(rules.ends_with("3、当跨数不同时，从第一跨往后依次取用，多出的跨原位标注信\n      息不变。\n")) << rules;
    // The two checks above see only the head and the tail of the text; this search covers the
    // middle too, so a CR LF break anywhere in it fails.
    EXPECT_EQ(rules.find('\r'), std::string::npos);
    EXPECT_EQ(ok.btnOK->text().toStdString(), "确定");
    EXPECT_EQ(ok.btnCancel->text().toStdString(), "取消");
    ok.show();
    ok.btnOK->click();
    EXPECT_EQ(ok.result(), QDialog::Accepted);

    // A dialog keeps the result it was closed with, so the refusal is tried on a fresh form
    // instead of the accepted one.
    TfrmApplySameNameGirder cancel;
    cancel.show();
    cancel.btnCancel->click();
    EXPECT_EQ(cancel.result(), QDialog::Rejected);
}

} // namespace
