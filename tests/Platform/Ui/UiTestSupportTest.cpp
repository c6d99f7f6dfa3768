// A modal step whose assertion fails closes the dialogs it leaves open, so the
// test fails at once instead of waiting in their loops.
#include "Platform/Ui/UiTestSupport.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Should the step leave the dialog open, this ends its loop late with Accepted.
int RunWithLateAccept(QDialog& Dialog)
{
    QTimer::singleShot(3000, &Dialog, &QDialog::accept);
    return Dialog.exec();
}

TEST(OnNextModal, AFailingStepClosesTheDialogItLeftOpen)
{
    EXPECT_FATAL_FAILURE(
        {
            QDialog dialog;
            OnNextModal([](QWidget*) { FAIL() << "the step failed"; });
            if (RunWithLateAccept(dialog) != QDialog::Rejected)
                ADD_FAILURE() << "the dialog stayed open";
        },
        "the step failed");
}

TEST(OnNextModal, AFailingInnerStepClosesTheOuterDialogToo)
{
    EXPECT_FATAL_FAILURE(
        {
            QDialog outer;
            OnNextModal([](QWidget* Modal) {
                QDialog inner(Modal);
                OnNextModal([](QWidget*) { FAIL() << "the inner step failed"; });
                if (RunWithLateAccept(inner) != QDialog::Rejected)
                    ADD_FAILURE() << "the inner dialog stayed open";
            });
            if (RunWithLateAccept(outer) != QDialog::Rejected)
                ADD_FAILURE() << "the outer dialog stayed open";
        },
        "the inner step failed");
}

TEST(OnNextModal, APassingStepLeavesTheDialogToIt)
{
    QDialog dialog;
    OnNextModal([](QWidget* Modal) { static_cast<QDialog*>(Modal)->accept(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
