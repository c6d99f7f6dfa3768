/*
 * Builds the three dialogs around the bookmark commands and the two helpers for writing JPEG
 * files. The dialogs change no bookmark themselves: the caller runs one, and after acceptance
 * reads the name, the snapshot choice or the chosen index from it. The name check and the search
 * are left to TBookmarkPane, so the dialogs only show its answers. The snapshot dialog must have
 * loaded its picture before it is run, and it writes a copy through WithJpgExtension and SaveJpeg.
 */
#include "Forms/Bookmarks/fmBookmarkDialogs.h"

#include "Forms/Bookmarks/kvldBookmarkPane.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

#include <system_error>

namespace {

QString Qt8(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<int>(Text.size())); }

// The stretch comes first and pushes the buttons to the right edge in the order given. The row has
// no parent until addLayout takes it over.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : Buttons)
        row->addWidget(button);
    return row;
}

QPushButton* Button(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* button = new QPushButton(QString::fromUtf8(Caption), Parent);
    button->setObjectName(Name);
    return button;
}

} // namespace

namespace kvld {

// The steps run in order and stop at the first failure. Without commit, QSaveFile discards its
// temporary file when it goes out of scope, and an existing target stays as it was.
bool SaveJpeg(const QImage& Picture, const std::filesystem::path& File)
{
    QSaveFile out(QString::fromStdString(File.string()));
    return out.open(QIODevice::WriteOnly) && Picture.save(&out, "JPG") && out.commit();
}

// The test is case-sensitive and looks at the first match only: "a.jpg" stays, "a" becomes
// "a.jpg", "a.JPG" becomes "a.JPG.jpg", and "a.jpg.bak" becomes "a.jpg.bak.jpg".
std::string WithJpgExtension(std::string Name)
{
    const std::size_t at = Name.find(".jpg");
    if (at == std::string::npos || at + 4 != Name.size())
        Name += ".jpg";
    return Name;
}

} // namespace kvld

// ---- "新建书签" ----

TfrmBookmarkNew::TfrmBookmarkNew(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmBookmarkNew");
    setWindowTitle(QString::fromUtf8("新建书签"));
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    chkSnapshot = new QCheckBox(QString::fromUtf8("创建快照"), this);
    chkSnapshot->setObjectName("chkSnapshot");
    chkSnapshot->setChecked(true);
    btnOK = Button(this, "btnOK", "确定");
    // As the default button it is also pressed by Enter in the name field, so that path runs the
    // same check.
    btnOK->setDefault(true);
    btnCancel = Button(this, "btnCancel", "取消");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("书签名称："), this));
    layout->addWidget(edtName);
    layout->addWidget(chkSnapshot);
    layout->addLayout(ButtonRow({btnOK, btnCancel}));
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Trimmed like the text in CheckNewName, so the name handed over is the one that was checked.
std::string TfrmBookmarkNew::Name() const { return std::string(TrimText(edtName->text().toStdString())); }

bool TfrmBookmarkNew::CreateSnapshot() const { return chkSnapshot->isChecked(); }

void TfrmBookmarkNew::OKClicked()
{
    // An empty refusal means the name is acceptable. Otherwise the dialog stays open with the text
    // kept and the focus back in the field.
    if (const std::string refusal = kvld::TBookmarkPane::CheckNewName(FLines, edtName->text().toStdString());
        !refusal.empty()) {
        kvld::ShowInformation(refusal);
        edtName->setFocus();
        return;
    }
    accept();
}

// ---- "查找书签" ----

TfrmBookmarkFind::TfrmBookmarkFind(const kvld::TBookmarkPane& Pane, QWidget* Parent) : QDialog(Parent), FPane(Pane)
{
    setObjectName("frmBookmarkFind");
    setWindowTitle(QString::fromUtf8("查找书签"));
    edtBookMarkName = new QLineEdit(this);
    edtBookMarkName->setObjectName("edtBookMarkName");
    lbBookmark = new QListWidget(this);
    lbBookmark->setObjectName("lbBookmark");
    btnOK = Button(this, "btnOK", "确定");
    btnCancel = Button(this, "btnCancel", "取消");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtBookMarkName);
    layout->addWidget(lbBookmark);
    layout->addLayout(ButtonRow({btnOK, btnCancel}));
    // The list follows the text with each change, so there is no separate search step.
    connect(edtBookMarkName, &QLineEdit::textChanged, this, [this] { FillList(); });
    connect(edtBookMarkName, &QLineEdit::returnPressed, this, [this] { OKClicked(); });
    connect(lbBookmark, &QListWidget::itemDoubleClicked, this, [this] { OKClicked(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The field is still empty here and an empty text matches each name, so the dialog opens with
    // all the bookmarks listed.
    FillList();
}

// FShown keeps the pane index of each row. With the lines "A1", "B", "A2" and the text "A" it
// becomes {0, 2}, so row 1 stands for bookmark 2. It must be refilled together with the widget, or
// Chosen would point at the wrong bookmark.
void TfrmBookmarkFind::FillList()
{
    FShown = FPane.Find(edtBookMarkName->text().toStdString());
    lbBookmark->clear();
    for (int index : FShown)
        lbBookmark->addItem(Qt8(FPane.Lines()[static_cast<std::size_t>(index)]));
    // Preselecting the first match lets Enter accept it at once.
    if (!FShown.empty())
        lbBookmark->setCurrentRow(0);
}

// Translates the widget's row into the pane index. The range test covers row -1, when nothing
// matches or nothing is selected.
int TfrmBookmarkFind::Chosen() const
{
    const int row = lbBookmark->currentRow();
    return row >= 0 && row < static_cast<int>(FShown.size()) ? FShown[static_cast<std::size_t>(row)] : -1;
}

void TfrmBookmarkFind::OKClicked()
{
    if (Chosen() < 0) {
        kvld::ShowInformation("请选择书签！");
        return;
    }
    accept();
}

// ---- "书签快照" ----

TfrmBookmarkCapture::TfrmBookmarkCapture(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmBookmarkCapture");
    setWindowTitle(QString::fromUtf8("书签快照"));
    imgPicture = new QLabel(this);
    imgPicture->setObjectName("imgPicture");
    scrPicture = new QScrollArea(this);
    // The scroll area takes ownership of the label, which LoadPicture later sizes itself.
    scrPicture->setWidget(imgPicture);
    btnOK = Button(this, "btnOK", "确定");
    btnSaveAs = Button(this, "btnSaveAs", "图片另存为");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrPicture);
    layout->addLayout(ButtonRow({btnSaveAs, btnOK}));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSaveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
}

// On failure the dialog is left untouched and the caller should not run it. The label is resized
// by hand because a scroll area keeps its widget's size by default. A picture of 640 by 480 gives
// the area a minimum of 642 by 482, and adjustSize then fits the dialog around it.
bool TfrmBookmarkCapture::LoadPicture(const std::filesystem::path& File)
{
    QPixmap picture;
    if (!picture.load(QString::fromStdString(File.string())))
        return false;
    imgPicture->setPixmap(picture);
    imgPicture->resize(picture.size());
    scrPicture->setMinimumSize(picture.size() + QSize(2, 2));
    adjustSize();
    return true;
}

void TfrmBookmarkCapture::SaveAs()
{
    std::string name = AskFileName ? AskFileName()
                                   : QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                                                  QStringLiteral("JPEG Image File (*.jpg)"))
                                         .toStdString();
    if (name.empty())
        return;
    // The extension is added before the existence test, so the question about overwriting concerns
    // the file that is really written.
    const std::filesystem::path file = kvld::WithJpgExtension(std::move(name));
    std::error_code error;
    // The error_code overload doesn't throw; if the test itself fails the file counts as absent
    // and the save below reports the outcome.
    if (std::filesystem::exists(file, error)
        && !kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "文件" + file.string() + "已存在，是否覆盖？",
                                         "提示"))
        return;
    // The picture comes from the label and is encoded anew, so the bookmark's own file isn't read
    // again.
    const QPixmap picture = imgPicture->pixmap();
    kvld::ShowInformation(!picture.isNull() && kvld::SaveJpeg(picture.toImage(), file) ? "保存成功！" : "保存失败！");
}
