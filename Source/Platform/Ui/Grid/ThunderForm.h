#pragma once
// A panel that plays the grid's part towards a data provider for a single record:
// the edit boxes and memos placed anywhere inside it each show one field of the
// provider's row 0, read as text and written back as text when they lose the focus.
#include "Platform/Grid/unThunderProviderIntf.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

class TThunderForm : public QFrame, public IThunderComponentView {
public:
    explicit TThunderForm(QWidget* Parent = nullptr) : QFrame(Parent) {}
    // Tells the provider to forget the panel.
    ~TThunderForm() override;

    IThunderDataProvider* DataProvider() const { return FDataProvider; }

    // IThunderComponentView: both notifications reload every bound control inside.
    int SetDataProvider(IThunderDataProvider* AProvider) override;
    int GetDataProvider(IThunderDataProvider*& AProvider) override;
    int DataChanged() override;
    int RefreshView() override;
    // Reloads the bound controls, breadth first through nested containers.
    void RefreshControls();

private:
    IThunderDataProvider* FDataProvider = nullptr;
};

// What the two bound controls share: their field and the provider of the
// nearest enclosing form panel.
class IThdProviderControl {
public:
    virtual IThunderDataProvider* GetDataProvider() = 0;
    // -1 without a provider (the control unchanged) or when the field has no
    // text (the control emptied); 0 when loaded.
    virtual int ReloadFromProvider() = 0;

protected:
    ~IThdProviderControl() = default;
};

class TThdProviderEdit : public QLineEdit, public IThdProviderControl {
public:
    explicit TThdProviderEdit(QWidget* Parent = nullptr) : QLineEdit(Parent) {}
    std::string FieldName;
    IThunderDataProvider* GetDataProvider() override;
    int ReloadFromProvider() override;

protected:
    void focusOutEvent(QFocusEvent* Event) override;
};

class TThdProviderMemo : public QPlainTextEdit, public IThdProviderControl {
public:
    explicit TThdProviderMemo(QWidget* Parent = nullptr) : QPlainTextEdit(Parent) {}
    std::string FieldName;
    IThunderDataProvider* GetDataProvider() override;
    int ReloadFromProvider() override;

protected:
    void focusOutEvent(QFocusEvent* Event) override;
};
