#pragma once
// What a component store tool offers its host: a shared library in the folder
// "CompStoreTool" beside the program, loaded by QPluginLoader, whose instance
// implements this interface. It is handed the system store's list once, right
// after loading, and offers commands that the host shows as buttons. Its
// metadata names it ("Name"), its author ("Author") and what it does
// ("Description").
#include <QPixmap>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <vector>

class IList;

struct TCompStoreToolCommand {
    QString Caption;
    QString Hint;
    QPixmap Bitmap;
    std::function<void()> OnClick;
};

class ICompStoreTool {
public:
    virtual ~ICompStoreTool() = default;
    // The system store's sets, through the store's list.
    virtual void SetComponentStore(IList* Store) = 0;
    virtual std::vector<TCompStoreToolCommand> Commands() = 0;
};

#define KVLD_COMPSTORETOOL_IID "{BBC08399-5D39-499E-8ECA-C16C9A2774A0}"
Q_DECLARE_INTERFACE(ICompStoreTool, KVLD_COMPSTORETOOL_IID)
