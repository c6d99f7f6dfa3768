#pragma once
// A tool window a recognition command shows beside the drawing board, made
// when first needed as a child of the given parent (the main window) and
// made again when a former parent took it with it.
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace kvld {

template <class TForm> class TLazyToolForm {
public:
    TLazyToolForm(std::function<QWidget*()> Parent, std::function<void(TForm&)> Bind)
        : FParent(std::move(Parent)), FBind(std::move(Bind))
    {
    }
    ~TLazyToolForm()
    {
        // Commands may outlive the application at the program's end.
        if (QCoreApplication::instance())
            delete FForm.data();
    }
    TLazyToolForm(const TLazyToolForm&) = delete;
    TLazyToolForm& operator=(const TLazyToolForm&) = delete;

    TForm& Get() const
    {
        if (!FForm) {
            auto* made = new TForm(FParent ? FParent() : nullptr);
            if (FBind)
                FBind(*made);
            FForm = made;
        }
        return *FForm;
    }
    // The form without making it; nullptr before.
    TForm* Existing() const { return FForm.data(); }
    void Show() const
    {
        TForm& form = Get();
        form.show();
        form.raise();
    }
    void Hide() const
    {
        if (FForm)
            FForm->hide();
    }
    bool IsShown() const { return FForm && FForm->isVisible(); }

private:
    std::function<QWidget*()> FParent;
    std::function<void(TForm&)> FBind;
    mutable QPointer<TForm> FForm;
};

} // namespace kvld
