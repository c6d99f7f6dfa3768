#include "Forms/Summaries/fmFilterCond.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloorIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

bool kvld::SetOnTickedFloors(TCaComponentSet& Set, const std::vector<std::string>& TickedFloors)
{
    if (TickedFloors.empty() || Set.IsDoorOrWindow())
        return true;
    auto* map = dynamic_cast<ICaBluePrintMapToFloor*>(Set.GetFloor());
    for (int i = 0; map && i < map->GetMappedFloorCount(); ++i)
        if (TCaBaseFloor* floor = map->GetMappedFloor(i);
            floor && std::find(TickedFloors.begin(), TickedFloors.end(), floor->GetName()) != TickedFloors.end())
            return true;
    return false;
}

TFrmFilterCond::TFrmFilterCond(QWidget* Parent)
    : QDialog(Parent), FResult(kvld::MakeObject<TFilterCondList>()), FNoObjects(kvld::MakeObject<TCaDefaultBaseItemList>())
{
    setWindowTitle("过滤条件");
    auto* layout = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout();
    frmFloorFilter1 = new TfrmFloorFilter(this);
    frmCompSetFilter1 = new TfrmCompSetFilter(this);
    frames->addWidget(frmFloorFilter1);
    frames->addWidget(frmCompSetFilter1);
    layout->addLayout(frames);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("确定", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton("取消", QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(frmFloorFilter1, &TfrmFloorFilter::StateChange, this, [this] { FloorStateChange(); });
}

TFrmFilterCond::~TFrmFilterCond() = default;

void TFrmFilterCond::Init(TCaProject* Project, const TFilterCondList* Conditions)
{
    if (!Project)
        return;
    FProject = Project;
    const TFilterCond* sets = Conditions ? Conditions->FindByType(ctCompSet) : nullptr;
    frmCompSetFilter1->Init(Project->GetComponentSetList(), FNoObjects.get(), sets);
    const TFilterCond* floors = Conditions ? Conditions->FindByType(ctFloor) : nullptr;
    frmFloorFilter1->Init(Project->GetFloorList(), floors);
}

void TFrmFilterCond::FloorStateChange()
{
    FTickedFloors.clear();
    kvld::TFloorFilter& floors = frmFloorFilter1->Logic();
    for (int i = 0; i < floors.NodeCount(); ++i)
        if (TTreeViewItem* node = floors.Node(i); node && node->GetTicked())
            FTickedFloors.push_back(node->GetName());
    frmCompSetFilter1->Logic().OnSetFilter = [this](TCaComponentSet* Set, bool& Accept) {
        Accept = kvld::SetOnTickedFloors(*Set, FTickedFloors);
    };
    if (FProject)
        frmCompSetFilter1->Init(FProject->GetComponentSetList(), FNoObjects.get(), nullptr);
}

void TFrmFilterCond::actOKExecute()
{
    for (TFilterCond* source : {&frmCompSetFilter1->FilterCond(), &frmFloorFilter1->FilterCond()}) {
        auto copy = kvld::MakeObject<TFilterCond>();
        copy->SetOwner(FResult.get());
        copy->Assign(source);
        FResult->Add(copy.release());
    }
    accept();
}

void RunSummaryFilter(QWidget* Parent, TCaProject* Project, const TFilterCondList& Current, bool Active,
                      const std::function<void(const TFilterCondList*)>& Apply)
{
    if (!Project)
        return;
    TFrmFilterCond dialog(Parent);
    dialog.Init(Project, &Current);
    if (dialog.exec() == QDialog::Accepted)
        Apply(&dialog.Result());
    else
        Apply(Active ? &Current : nullptr);
}
