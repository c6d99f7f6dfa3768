// Two stand-in store tools: with KVLD_TOOL_WITH_INTERFACE one that offers the
// commands "计数", "改名" and "清空" and counts the sets it was handed, else a
// plug-in that implements nothing of the contract.
#include "Forms/ComponentSet/kvldCompStoreTool.h"
#include "Library/BaseItem/unListIntf.h"

#include <QObject>

#ifdef KVLD_TOOL_WITH_INTERFACE
class TCountingTool : public QObject, public ICompStoreTool {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KVLD_COMPSTORETOOL_IID FILE "CompStoreToolCounting.json")
    Q_INTERFACES(ICompStoreTool)

public:
    void SetComponentStore(IList* Store) override { FStore = Store; }
    std::vector<TCompStoreToolCommand> Commands() override
    {
        std::vector<TCompStoreToolCommand> commands;
        for (const char* caption : {"计数", "改名", "清空"})
            commands.push_back({QString::fromUtf8(caption), QString::fromUtf8(caption), {}, [this] {
                                    setProperty("count", FStore ? FStore->GetCount() : -1);
                                }});
        return commands;
    }

private:
    IList* FStore = nullptr;
};
#else
class TPlainTool : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "kvld.test.PlainTool" FILE "CompStoreToolPlain.json")
};
#endif

#include "CompStoreToolPlugin.moc"
