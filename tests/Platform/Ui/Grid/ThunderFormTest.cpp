#include "Platform/Ui/Grid/ThunderForm.h"

#include "GridTestProvider.h"

#include <QApplication>
#include <QFocusEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void LeaveControl(QWidget* Control)
{
    QFocusEvent event(QEvent::FocusOut);
    QApplication::sendEvent(Control, &event);
}

} // namespace

TEST(ThunderForm, ControlsShowAndWriteBackTheirFieldOfRowZero)
{
    TGridTestProvider provider;
    provider.FRows = {{{"Name", "梁"}, {"Note", "一\r\n二"}}};
    TThunderForm form;
    auto* inner = new QFrame(&form);
    auto* nested = new QFrame(inner);
    auto* name = new TThdProviderEdit(nested);
    name->FieldName = "Name";
    auto* note = new TThdProviderMemo(&form);
    note->FieldName = "Note";
    auto* missing = new TThdProviderEdit(&form);
    missing->FieldName = "Missing";
    missing->setText("旧");

    form.SetDataProvider(&provider);
    provider.SetComponentView(&form);
    form.RefreshView();
    EXPECT_EQ(name->text().toStdString(), "梁");
    EXPECT_EQ(note->toPlainText().toStdString(), "一\n二");
    EXPECT_EQ(missing->text().toStdString(), "");

    // Unchanged texts are not written; a field without text never writes back.
    LeaveControl(name);
    LeaveControl(note);
    missing->setText("x");
    LeaveControl(missing);
    EXPECT_EQ(provider.FWrites, 0);
    name->setText("柱");
    LeaveControl(name);
    EXPECT_EQ(provider.FWrites, 1);
    EXPECT_EQ(provider.FRows[0]["Name"], "柱");
}

TEST(ThunderForm, AControlOutsideAnyFormPanelHasNoProvider)
{
    TThdProviderEdit edit;
    edit.FieldName = "Name";
    edit.setText("留");
    EXPECT_EQ(edit.GetDataProvider(), nullptr);
    EXPECT_EQ(edit.ReloadFromProvider(), -1);
    EXPECT_EQ(edit.text().toStdString(), "留");
}

TEST(ThunderForm, AFreedPanelIsForgottenByItsProvider)
{
    TGridTestProvider provider;
    {
        TThunderForm form;
        form.SetDataProvider(&provider);
        provider.SetComponentView(&form);
    }
    EXPECT_EQ(provider.FView, nullptr);
}
