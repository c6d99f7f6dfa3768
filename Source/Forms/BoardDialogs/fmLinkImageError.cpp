/*
 * Reports a drawing that failed to load and offers a link to the help document. ShowError lays the
 * dialog out anew around the message, and lblLinkClick opens the document or names the path where
 * it was expected. The two path functions at the end build that location from the program data
 * folder.
 */
#include "Forms/BoardDialogs/fmLinkImageError.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldShell.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <cmath>

TFrmLinkImageError::TFrmLinkImageError(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("错误！");
    Label1 = new QLabel("图纸加载失败！", this);
    lblLink = new QLabel("<a href=\"#\">解决方法</a>", this);
    btnOk = new QPushButton("确定", this);
    Label1->setGeometry(60, 24, 120, 20);
    lblLink->setGeometry(183, 24, 60, 20);
    btnOk->setGeometry(0, 64, 75, 25);
    resize(283, 100);
    connect(lblLink, &QLabel::linkActivated, this, [this] { lblLinkClick(); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmLinkImageError::ShowError(std::string_view Message)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const QString text = QString::fromUtf8(Message.data(), static_cast<int>(Message.size()));
    Label1->setText(text);
    Label1->resize(QFontMetrics(Label1->font()).horizontalAdvance(text), Label1->height());
    // right() is the last pixel inside the label, hence the + 1. A message 200 pixels wide ends at
    // 259, the 60-pixel link starts at 263, the dialog becomes 360 wide and the 75-pixel button
    // sits at 180 - 38 = 142.
    lblLink->move(Label1->geometry().right() + 1 + 3, lblLink->y());
    resize(Label1->geometry().right() + 1 + lblLink->width() + 40, height());
    btnOk->move(static_cast<int>(std::lround(width() / 2.0)) - static_cast<int>(std::lround(btnOk->width() / 2.0)),
                btnOk->y());
}

void TFrmLinkImageError::lblLinkClick()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    const std::filesystem::path document = kvld::DrawingHelpDocument();
    std::error_code error;
    // The error_code overload does not throw; a check that fails counts as a missing document and
    // leads to the message.
    if (std::filesystem::exists(document, error)) {
        kvld::OpenWithDefaultProgram(document);
        return;
    }
    std::string folder = kvld::HelpDocumentFolder().string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    kvld::ShowInformation("找不到文件" + folder + "图纸处理方法.doc" + "，请确认安装正确或没有误删除！");
}

std::filesystem::path kvld::HelpDocumentFolder() { return ProgramDataFolder() / "帮助文档"; }

std::filesystem::path kvld::DrawingHelpDocument() { return HelpDocumentFolder() / "图纸处理方法.doc"; }
