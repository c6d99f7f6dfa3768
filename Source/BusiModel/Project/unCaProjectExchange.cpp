// The project's exports of the bill exchange files: a tree of its bill items
// is built for each write and freed with it, also when the write fails.
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaQXGCXXJHWJ.h"
#include "BusiModel/Project/unCaSZGCQDWJ.h"

void TCaProject::ExportSZ08(kvld::TStream* Stream)
{
    const auto root = kvld::MakeObject<TCaSZPrjocet>();
    root->SetProject(this);
    root->WriteSZ08(Stream);
}

void TCaProject::ExportSZ06(kvld::TStream* Stream)
{
    const auto root = kvld::MakeObject<TCaSZPrjocet>();
    root->SetProject(this);
    root->WriteSZ06(Stream);
}

void TCaProject::ExportQueltoDoc(kvld::TStream* Stream)
{
    const auto root = kvld::MakeObject<TCaQXProject>();
    root->SetProject(this);
    root->WriteQueltoDoc(Stream);
}
