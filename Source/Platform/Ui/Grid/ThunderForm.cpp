#include "Platform/Ui/Grid/ThunderForm.h"

#include <QQueue>

namespace {

IThunderDataProvider* EnclosingProvider(QWidget* Control)
{
    for (QWidget* w = Control->parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TThunderForm*>(w))
            return form->DataProvider();
    return nullptr;
}

// Hands a changed text to the provider; nothing when the field has no text or
// the text is unchanged.
void WriteBack(IThunderDataProvider* Provider, const std::string& FieldName, const std::string& Text)
{
    std::string current;
    if (Provider && Provider->GetText(0, FieldName, current) == 0 && current != Text)
        Provider->SetEditText(0, FieldName, Text);
}

// Puts the field's text of row 0 into a control, or empties it when there is none.
template <class F> int Reload(IThunderDataProvider* Provider, const std::string& FieldName, F&& Put)
{
    if (!Provider)
        return -1;
    std::string text;
    const bool found = Provider->GetText(0, FieldName, text) == 0;
    Put(found ? QString::fromStdString(text) : QString());
    return found ? 0 : -1;
}

} // namespace

TThunderForm::~TThunderForm()
{
    if (FDataProvider)
        FDataProvider->SetComponentView(nullptr);
}

int TThunderForm::SetDataProvider(IThunderDataProvider* AProvider)
{
    FDataProvider = AProvider;
    return 0;
}

int TThunderForm::GetDataProvider(IThunderDataProvider*& AProvider)
{
    AProvider = FDataProvider;
    return 0;
}

int TThunderForm::DataChanged()
{
    RefreshControls();
    return 0;
}

int TThunderForm::RefreshView()
{
    RefreshControls();
    return 0;
}

void TThunderForm::RefreshControls()
{
    QQueue<QWidget*> queue;
    auto enqueueChildren = [&queue](QWidget* Parent) {
        for (QObject* child : Parent->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                queue.enqueue(w);
    };
    enqueueChildren(this);
    while (!queue.isEmpty()) {
        QWidget* w = queue.dequeue();
        if (auto* control = dynamic_cast<IThdProviderControl*>(w))
            control->ReloadFromProvider();
        else
            enqueueChildren(w);
    }
}

IThunderDataProvider* TThdProviderEdit::GetDataProvider() { return EnclosingProvider(this); }

int TThdProviderEdit::ReloadFromProvider()
{
    return Reload(GetDataProvider(), FieldName, [this](const QString& Text) { setText(Text); });
}

void TThdProviderEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    WriteBack(GetDataProvider(), FieldName, text().toStdString());
}

IThunderDataProvider* TThdProviderMemo::GetDataProvider() { return EnclosingProvider(this); }

int TThdProviderMemo::ReloadFromProvider()
{
    return Reload(GetDataProvider(), FieldName, [this](QString Text) {
        setPlainText(Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
}

void TThdProviderMemo::focusOutEvent(QFocusEvent* Event)
{
    QPlainTextEdit::focusOutEvent(Event);
    WriteBack(GetDataProvider(), FieldName, toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString());
}
