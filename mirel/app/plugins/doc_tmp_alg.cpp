#include "mirel/app/plugins/doc_tmp_alg.h"

#include "mirel/app/plugins/tree_plug.h"

bool CDocTmpAlg::OpenDocumentFile(const CString& path)
{
    CTreePlug tree;
    tree.Fill(true);
    return tree.ImportPack(path) && tree.SaveToRegistry();
}
