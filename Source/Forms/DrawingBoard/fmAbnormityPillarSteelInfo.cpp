/*
 * Shows eight text boxes for a pillar's name, section and steel and passes what the user does on
 * to FLogic. Texts are copied between boxes and logic as a whole, by ShowTexts and ReadTexts, so
 * the logic sees typed text only after ReadTexts. Confirming reads the boxes, lets the logic
 * decide and then acts on its outcome. Key presses go through an event filter first, which lets
 * the logic drop or replace characters.
 */
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfo.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using TLogic = kvld::TAbnormityPillarSteelInfo;

} // namespace

TfrmAbnormityPillarSteelInfo::TfrmAbnormityPillarSteelInfo(QWidget* Parent) : QWidget(Parent, Qt::Dialog)
{
    setObjectName("frmAbnormityPillarSteelInfo");
    setWindowTitle("识别柱");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("柱属性", this);
    auto* form = new QFormLayout(group);
    // The position in this table is the index into FEdits and into the logic's Texts, so the order
    // must follow TField. Two swapped entries would put a text under the wrong caption.
    static constexpr std::array<std::pair<const char*, const char*>, TLogic::fdCount> kBoxes{{
        {"edName", "名称："},
        {"edSize", "截面："},
        {"edAllLongSteel", "全部纵筋："},
        {"edCorSteel", "角筋："},
        {"edBSizeSteel", "B边中部筋："},
        {"edHSizeSteel", "H边中部筋："},
        {"edHoopSteel", "箍筋："},
        {"edSteelLimbs", "箍筋肢数："},
    }};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(kBoxes[i].first);
        edit->installEventFilter(this);
        form->addRow(kBoxes[i].second, edit);
        FEdits[i] = edit;
    }
    edName = FEdits[TLogic::fdName];
    edSize = FEdits[TLogic::fdSize];
    edAllLongSteel = FEdits[TLogic::fdAllLongSteel];
    edCorSteel = FEdits[TLogic::fdCorSteel];
    edBSizeSteel = FEdits[TLogic::fdBSizeSteel];
    edHSizeSteel = FEdits[TLogic::fdHSizeSteel];
    edHoopSteel = FEdits[TLogic::fdHoopSteel];
    edSteelLimbs = FEdits[TLogic::fdSteelLimbs];
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton("确定", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // setText raises textChanged again, so the handler runs a second time with the cleaned text.
    // It comes to rest only because cleaning an already cleaned text has to give the same text.
    connect(edAllLongSteel, &QLineEdit::textChanged, this, [this](const QString& Text) {
        const QString cleaned = QString::fromStdString(TLogic::AllLongSteelText(Text.toStdString()));
        if (cleaned != Text)
            edAllLongSteel->setText(cleaned);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmAbnormityPillarSteelInfo::ShowTexts()
{
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        FEdits[i]->setText(QString::fromStdString(FLogic.Texts[i]));
}

void TfrmAbnormityPillarSteelInfo::ReadTexts()
{
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        FLogic.Texts[i] = FEdits[i]->text().toStdString();
}

void TfrmAbnormityPillarSteelInfo::btnOKClick()
{
    ReadTexts();
    TField focus = TLogic::fdName;
    // Hidden before the command looks the name up and creates the pillar.
    const TLogic::TConfirm outcome = FLogic.Confirm(focus, [this] {
        // closeEvent reads this flag, so a close event arriving during hide() does not cancel the
        // command that is just being confirmed.
        FConfirming = true;
        hide();
        FConfirming = false;
    });
    switch (outcome) {
    case TLogic::TConfirm::Refused:
        // Confirm has put the refused field into focus. Its text is selected, so that typing
        // replaces it.
        FEdits[focus]->setFocus();
        FEdits[focus]->selectAll();
        break;
    case TLogic::TConfirm::NotFound:
        // The logic's texts may have changed during the confirm, so the boxes take them before the
        // form appears again.
        ShowTexts();
        show();
        break;
    case TLogic::TConfirm::Hidden:
        break;
    }
}

void TfrmAbnormityPillarSteelInfo::btnCancelClick() { FLogic.Cancel(); }

void TfrmAbnormityPillarSteelInfo::closeEvent(QCloseEvent* Event)
{
    // Closing the window counts as pressing "取消", and the event is accepted in either case.
    if (!FConfirming)
        FLogic.Cancel();
    Event->accept();
}

bool TfrmAbnormityPillarSteelInfo::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        // For an object that is none of the boxes, find gives the end, so field becomes fdCount
        // and the test below lets the event pass.
        const auto field = static_cast<TField>(std::find(FEdits.begin(), FEdits.end(), Watched) - FEdits.begin());
        auto* key = static_cast<QKeyEvent*>(Event);
        const QString typed = key->text();
        // Keys without text, such as the arrows, and combinations with Ctrl skip the logic, so
        // moving and copying work as usual.
        if (field < TLogic::fdCount && typed.size() == 1 && !(key->modifiers() & Qt::ControlModifier)) {
            // No value means the key is swallowed. A different character is inserted in place of
            // the typed one, and an equal one falls through to the box's normal handling.
            const std::optional<char32_t> given = TLogic::TypedKey(field, typed.at(0).unicode());
            if (!given)
                return true;
            if (*given != typed.at(0).unicode()) {
                FEdits[field]->insert(QString(QChar(static_cast<char16_t>(*given))));
                return true;
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
