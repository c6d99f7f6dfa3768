#include "Platform/Ui/unCaMessageShowEx.h"

#include "Platform/Core/kvldErrors.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kvld;
using enum TMsgDlgBtn;

TEST(MessageFormEx, BuildsTheControlsOfThePlan)
{
    QWidget owner;
    auto form = CreateMessageFormEx("工程已修改，是否保存？", TMsgDlgType::mtConfirmation, {mbYes, mbNo, mbCancel},
                                    &owner, mbYes);
    EXPECT_EQ(form->OwnerWindow(), &owner);
    EXPECT_EQ(form->windowTitle(), "Confirm");
    EXPECT_EQ(form->MessageLabel()->text(), QString::fromUtf8("工程已修改，是否保存？"));
    EXPECT_NE(form->findChild<QLabel*>("Image"), nullptr);
    EXPECT_EQ(form->size(), QSize(form->Plan().FClientWidth, form->Plan().FClientHeight));
    for (const auto& b : form->Plan().FButtons) {
        QPushButton* button = form->Button(b.FKind);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(MsgDlgButtonInfo(b.FKind).FCaption));
        EXPECT_EQ(button->geometry(), QRect(b.FRect.FLeft, b.FRect.FTop, b.FRect.FWidth, b.FRect.FHeight));
        EXPECT_EQ(button->isDefault(), b.FKind == mbYes);
    }
    EXPECT_EQ(form->Button(mbOK), nullptr);

    auto noDefault = CreateMessageFormEx("?", TMsgDlgType::mtCustom, {mbYes, mbNo}, nullptr, mbOK);
    EXPECT_FALSE(noDefault->Button(mbYes)->isDefault());
    EXPECT_FALSE(noDefault->Button(mbNo)->isDefault());
    EXPECT_EQ(noDefault->findChild<QLabel*>("Image"), nullptr);
}

TEST(MessageFormEx, EscapeAnswersTheCancelButton)
{
    const struct {
        TMsgDlgButtons FButtons;
        int FResult;
    } cases[] = {
        {{mbYes, mbNo, mbCancel}, mrCancel},
        {{mbYes, mbNo}, mrNo},
        {{mbOK}, mrOk},
    };
    for (const auto& c : cases) {
        auto form = CreateMessageFormEx("确定吗？", TMsgDlgType::mtConfirmation, c.FButtons, nullptr, mbYes);
        OnNextModal([](QWidget* Modal) { QTest::keyClick(FocusOf(Modal), Qt::Key_Escape); });
        EXPECT_EQ(form->ShowModal(), c.FResult);
    }

    // Without such a button Escape does nothing; the dialog waits for a button.
    auto form = CreateMessageFormEx("出错了", TMsgDlgType::mtError, {mbAbort, mbRetry, mbIgnore}, nullptr, mbRetry);
    OnNextModal([&](QWidget* Modal) {
        QTest::keyClick(FocusOf(Modal), Qt::Key_Escape);
        EXPECT_TRUE(Modal->isVisible());
        form->Button(mbIgnore)->click();
    });
    EXPECT_EQ(form->ShowModal(), mrIgnore);
}

TEST(MessageFormEx, ButtonsAnswerTheirResultsAndHelpStays)
{
    auto form = CreateMessageFormEx("?", TMsgDlgType::mtInformation, {mbRetry, mbHelp}, nullptr, mbRetry);
    OnNextModal([&](QWidget* Modal) {
        form->Button(mbHelp)->click();
        EXPECT_TRUE(Modal->isVisible());
        QTest::keyClick(FocusOf(Modal), Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(form->ShowModal(), mrRetry);

    // Closed by the window's close box: Cancel.
    auto closed = CreateMessageFormEx("?", TMsgDlgType::mtInformation, {mbOK}, nullptr, mbOK);
    OnNextModal([](QWidget* Modal) { Modal->close(); });
    EXPECT_EQ(closed->ShowModal(), mrCancel);
}

TEST(MessageFormEx, OnlyAHiddenEnabledFormRunsModally)
{
    auto form = CreateMessageFormEx("?", TMsgDlgType::mtInformation, {mbOK}, nullptr, mbOK);
    form->show();
    EXPECT_THROW(form->ShowModal(), Exception);
    form->hide();
    form->setEnabled(false);
    EXPECT_THROW(form->ShowModal(), Exception);
}

TEST(MessageFormEx, OwnerIsActivatedAgain)
{
    QWidget owner, other;
    owner.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    auto form = CreateMessageFormEx("?", TMsgDlgType::mtInformation, {mbOK}, &owner, mbOK);
    OnNextModal([](QWidget* Modal) {
        Modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Modal));
        QTest::keyClick(FocusOf(Modal), Qt::Key_Return);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
}

TEST(MessageFormEx, CtrlCCopiesTheDialogText)
{
    auto form = CreateMessageFormEx("保存失败", TMsgDlgType::mtError, {mbOK, mbCancel}, nullptr, mbOK);
    form->show();
    QTest::keyClick(FocusOf(form.get()), Qt::Key_C, Qt::ControlModifier);
    const std::string dashes(27, '-');
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              dashes + "\nError\n" + dashes + "\n保存失败\n" + dashes + "\nOK   Cancel   \n" + dashes + "\n");
    EXPECT_TRUE(form->isVisible());
}
