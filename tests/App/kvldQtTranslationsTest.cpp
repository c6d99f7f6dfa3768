/*
 * Installs the Qt translations on the shared application, builds a message box and a button box,
 * and compares their button captions with the Chinese texts.
 */
#include "App/kvldQtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Qt's standard buttons, as its own dialogs and the program's questions show them.
TEST(QtTranslations, QtsOwnButtonsSpeakChinese)
{
    ASSERT_TRUE(kvld::InstallQtTranslations(*qApp)) << "the setup installs Qt's translations";
    QMessageBox box(QMessageBox::Question, "询问", "保存吗？", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), "是(&Y)");
    EXPECT_EQ(box.button(QMessageBox::No)->text().toStdString(), "否(&N)");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "取消");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().toStdString(), "确定");
    // The application outlives this test, so its translators are taken out again. findChildren
    // returns a list of its own, which deleting the children does not change.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
