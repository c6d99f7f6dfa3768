/*
 * Shows a list of drawing parameters as a grouped name and value table and edits it in place.
 * FView supplies the rows, either from the panel's own FDefaults or from a list handed to
 * ShowParamList, and tree items carry their row index in it. Typed values, picked values and
 * chosen colours all meet in SetValueText, which converts, checks and stores the value, rebuilds
 * the table and then tells FObserver. Row indexes are valid only until the next UpdateView.
 */
#include "Forms/SteelFigures/fmSteelDrawingProperty.h"

#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowRole = Qt::UserRole + 1;

// Windows colour values hold red in the lowest byte: 255 is pure red and 16711680 pure blue.
QColor FromBgr(std::uint32_t Value) { return kvld::WinColorToQColor(static_cast<kvld::TColor>(Value)); }
std::uint32_t ToBgr(const QColor& Colour) { return static_cast<std::uint32_t>(kvld::QColorToWinColor(Colour)); }

// Edits the value column: a pick list where the row has one, else a line.
class TValueDelegate : public QStyledItemDelegate {
public:
    explicit TValueDelegate(TFrmSteelDrawingProperty* Panel) : QStyledItemDelegate(Panel), FPanel(Panel) {}

    // An empty pick list means free text and leaves the choice of editor to Qt; setEditorData and
    // setModelData tell the two cases apart by the editor's type.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const std::vector<std::string> picks = FPanel->PickList(Index.data(kRowRole).toInt());
        if (picks.empty())
            return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* box = new QComboBox(Parent);
        box->addItems(kvld::ToQStringList(picks));
        return box;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(Editor))
            box->setCurrentText(Index.data().toString());
        else
            QStyledItemDelegate::setEditorData(Editor, Index);
    }
    // Writes through the panel and leaves the model alone, because SetValueText refills the tree
    // from the parameters. That clears the items, so Index must not be used after the call; row
    // and text are read before it.
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const override
    {
        auto* box = qobject_cast<QComboBox*>(Editor);
        const QString text = box ? box->currentText() : Editor->property("text").toString();
        FPanel->SetValueText(Index.data(kRowRole).toInt(), kvld::FromQString(text));
    }

private:
    TFrmSteelDrawingProperty* FPanel;
};

} // namespace

TFrmSteelDrawingProperty::TFrmSteelDrawingProperty(QWidget* Parent)
    : QWidget(Parent), FDefaults(kvld::MakeObject<TCaSteelPropertyParamList>())
{
    setWindowTitle("图元属性");
    FDefaults->InitDefaults();
    thgDrawingProperty = new QTreeWidget(this);
    thgDrawingProperty->setColumnCount(2);
    thgDrawingProperty->setHeaderLabels({"名称", "值"});
    thgDrawingProperty->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A view does not take ownership of its delegate; the panel, as its parent, deletes it.
    thgDrawingProperty->setItemDelegateForColumn(1, new TValueDelegate(this));
    thgDrawingProperty->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(thgDrawingProperty);
    // The group is read when the filter runs, so a changed FParamGroup takes effect without
    // setting the filter again.
    FView.SetFilter([this](const TCaSteelPropertyParam& Param) {
        return FParamGroup == kAllPropertyGroups || Param.GetGroup() == FParamGroup;
    });
    // Serves the colour rows, which have no inline editor; EditButtonClick ignores other rows.
    connect(thgDrawingProperty, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item, int Column) {
        if (Column == 1)
            EditButtonClick(Item->data(1, kRowRole).toInt());
    });
    ShowDefaults();
}

TFrmSteelDrawingProperty::~TFrmSteelDrawingProperty() = default;

// Assigns the contents to FDefaults, so later edits change the defaults and not the view's link to
// List. A null List keeps the defaults as they are but still switches the table to them.
void TFrmSteelDrawingProperty::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    if (List)
        FDefaults->Assign(List);
    ShowDefaults();
}

// Keeps the pointer and edits that list directly, so List must stay alive until another list or
// the defaults are shown. Null leaves the current table in place.
void TFrmSteelDrawingProperty::ShowParamList(TCaSteelPropertyParamList* List)
{
    if (!List)
        return;
    FCurShapeParamList = List;
    FView.SetList(List);
    UpdateView();
}

void TFrmSteelDrawingProperty::ShowDefaults()
{
    FCurShapeParamList = nullptr;
    FView.SetList(FDefaults.get());
    UpdateView();
}

// The rows must be renewed before the items, since Rebuild stores positions in FView.Rows().
void TFrmSteelDrawingProperty::UpdateView()
{
    FView.DataBind();
    Rebuild();
}

// Relies on the row order: a row without Param opens a group, and the parameter rows after it
// become its children until the next such row.
void TFrmSteelDrawingProperty::Rebuild()
{
    thgDrawingProperty->clear();
    QTreeWidgetItem* group = nullptr;
    const auto& rows = FView.Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TCaSteelPropertyParamView::TRow& row = rows[r];
        if (!row.Param) {
            group = new QTreeWidgetItem(thgDrawingProperty, {kvld::ToQString(row.Group)});
            group->setFirstColumnSpanned(true);
            continue;
        }
        const std::string code = row.Param->GetCode();
        auto* item = new QTreeWidgetItem(group, {kvld::ToQString(code),
                                                 kvld::ToQString(kvld::SteelParamShownText(code, row.Param->GetValue()))});
        item->setData(1, kRowRole, static_cast<int>(r));
        // A colour is stored as a number in text form and shown as the cell's background, so "255"
        // gives a red cell without text. The item is left without the editable flag, so a double
        // click opens the colour dialog instead of a line editor.
        if (kvld::IsSteelColourParam(code)) {
            double value = 0;
            kvld::TryStrToFloat(row.Param->GetValue(), value);
            item->setBackground(1, FromBgr(static_cast<std::uint32_t>(value)));
            item->setText(1, {});
        } else {
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    thgDrawingProperty->expandAll();
}

std::vector<std::string> TFrmSteelDrawingProperty::RowTexts() const
{
    std::vector<std::string> texts;
    for (const TCaSteelPropertyParamView::TRow& row : FView.Rows())
        texts.push_back(row.Param ? row.Param->GetCode() + "=" +
                                        kvld::SteelParamShownText(row.Param->GetCode(), row.Param->GetValue())
                                  : row.Group);
    return texts;
}

// Text is in the shown form and is converted to the stored form before the check, whose empty
// answer means accepted. On refusal the parameter keeps its old value and Rebuild brings the old
// text back. Rows out of range and group rows return false without a message. The negative test
// comes first because the cast to size_t would turn -1 into a huge index.
bool TFrmSteelDrawingProperty::SetValueText(int Row, std::string_view Text)
{
    const auto& rows = FView.Rows();
    if (Row < 0 || static_cast<std::size_t>(Row) >= rows.size() || !rows[static_cast<std::size_t>(Row)].Param)
        return false;
    TCaSteelPropertyParam& param = *rows[static_cast<std::size_t>(Row)].Param;
    std::string value = kvld::SteelParamStoredText(param.GetCode(), Text);
    if (const std::string refusal = kvld::CheckSteelParamValue(param.GetCode(), value); !refusal.empty()) {
        kvld::ShowInformation(refusal);
        Rebuild();
        return false;
    }
    param.SetValue(value);
    UpdateView();
    // Told last, when the value is stored and the table is current; a refused value never gets
    // here.
    if (FObserver)
        FObserver->UpdateView();
    return true;
}

// Gives end type names or fonts for the parameters that have a fixed choice; an empty result, also
// for group rows and bad indexes, makes the delegate offer a text line.
std::vector<std::string> TFrmSteelDrawingProperty::PickList(int Row) const
{
    const auto& rows = FView.Rows();
    if (Row < 0 || static_cast<std::size_t>(Row) >= rows.size() || !rows[static_cast<std::size_t>(Row)].Param)
        return {};
    const std::string code = rows[static_cast<std::size_t>(Row)].Param->GetCode();
    if (kvld::IsSteelEndTypeParam(code))
        return {kvld::kSteelEndTypeNames.begin(), kvld::kSteelEndTypeNames.end()};
    if (code == "字体") {
        std::vector<std::string> fonts;
        for (const QString& family : QFontDatabase::families())
            fonts.push_back(kvld::FromQString(family));
        return kvld::SteelParamFonts(fonts);
    }
    return {};
}

void TFrmSteelDrawingProperty::EditButtonClick(int Row)
{
    const auto& rows = FView.Rows();
    if (Row < 0 || static_cast<std::size_t>(Row) >= rows.size() || !rows[static_cast<std::size_t>(Row)].Param ||
        !kvld::IsSteelColourParam(rows[static_cast<std::size_t>(Row)].Param->GetCode()))
        return;
    TCaSteelPropertyParam& param = *rows[static_cast<std::size_t>(Row)].Param;
    double current = 0;
    kvld::TryStrToFloat(param.GetValue(), current);
    auto colour = static_cast<std::uint32_t>(current);
    bool chosen = false;
    // The replacement gets the current colour and leaves its choice in the same variable,
    // answering whether to apply it.
    if (RunColorDialog) {
        chosen = RunColorDialog(colour);
    } else {
        const QColor picked = QColorDialog::getColor(FromBgr(colour), this);
        // A cancelled dialog returns an invalid colour; the value converted from it is then not
        // used.
        chosen = picked.isValid();
        colour = ToBgr(picked);
    }
    // Stored as decimal text through the same check as typed values: picking pure blue passes
    // "16711680".
    if (chosen)
        SetValueText(Row, std::to_string(colour));
}
