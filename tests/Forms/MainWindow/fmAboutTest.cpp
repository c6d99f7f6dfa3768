// The about box and the update notice: their captions and texts, any click
// closes the about box, the link is opened first.
#include "Forms/MainWindow/fmAbout.h"
#include "Forms/MainWindow/fmUpgradeInf.h"

#include "Platform/Core/kvldProgramVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(AboutForm, ShowsTheVersionAndAClickCloses)
{
    std::vector<std::string> opened;
    TfrmAbout form(nullptr, [&](const std::string& Address) {
        opened.push_back(Address);
        return true;
    });
    EXPECT_EQ(form.windowTitle().toStdString(), "关于...");
    EXPECT_EQ(form.lblVersion->text().toStdString(), kvld::ProgramVersionText());
    QTest::mouseClick(form.lblVersion, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(opened.empty());
    // No address is set by default: the link opens nothing.
    form.setResult(0);
    QTest::mouseClick(form.lblWebsite, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
    form.lblWebsite->setText("https://example.org/");
    form.setResult(0);
    QTest::mouseClick(form.lblWebsite, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(opened, std::vector<std::string>{form.lblWebsite->text().toStdString()});
}

TEST(UpgradeInfForm, WithoutTheLibraryNothingHappens)
{
    TfrmUpgradeInf form(nullptr, kvld::MakeNewsUpdateService("/no/such/folder"));
    EXPECT_EQ(form.windowTitle().toStdString(), "信息提示");
    EXPECT_EQ(form.size(), QSize(404, 125));
    EXPECT_EQ(form.Status(), -1);
    EXPECT_EQ(form.btnUpdate->text().toStdString(), "马上更新(&U)");
    form.btnUpdate->click();
    EXPECT_EQ(form.result(), 0);
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
