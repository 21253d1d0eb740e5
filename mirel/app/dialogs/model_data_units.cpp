#include "mirel/app/dialogs/model_data_units.h"

#include "corvu/foundation/text/conversions.h"
#include "corvu/foundation/text/exc_message.h"
#include "mirel/model/name_rules.h"
#include "mirel/res/model_texts.h"

using namespace CorvuGui;

TIDDataUnit::TIDDataUnit(const char* name, int id, CString& value, const char* init, EKind kind)
    : TStrDataUnit(name, id, value, init, "", 1, kMaxIDLength), m_kind(kind)
{}

void TIDDataUnit::Load(const char* section) const
{
    TStrDataUnit::Load(section);
    NextUniqueName(Value(), true);
}

void TIDDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Text(dx, GetIdc(), Value());
    dx.LimitDlgItemText(GetIdc(), m_maxLength);
    Check(dx, multiSel);
}

void TIDDataUnit::Check(const CDataExchange& dx, bool multiSel) const
{
    if (dx.IsSaving() && !(multiSel && IsUndefined()))
        CheckID(Value(), m_kind);
}

void TCbsIDDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_CBString(dx, GetIdc(), Value());
    Check(dx, multiSel);
}

TCountDataUnit::TCountDataUnit(const char* name, int editId, int spinId, int& value, EKind kind, int init)
    : TSpnDataUnit(name, editId, spinId, value, init, 0, 1, kMaxCount, GetKindWordId(kind))
{}

void TCountDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    // The undefined integer of a text that is no number is negative, too.
    if (dx.IsSaving() && Corvu::StrToInt(dx.GetDlgItemText(GetIdc())) < m_min)
        Corvu::ThrowMessage(IDS_ENTER_POSITIVE);
    TSpnDataUnit::DDX(dx, multiSel);
}

TStatusDataUnit::TStatusDataUnit(const char* name, int id, CString& value)
    : TSDataUnit(name, id, value, CString(kDefaultStatus), CString(kDefaultStatus))
{}

void TStatusDataUnit::DDX(CDataExchange& dx, bool multiSel) const
{
    DDX_Text(dx, GetIdc(), Value());
    if (dx.IsSaving() && !(multiSel && IsUndefined()))
        Value() = CString(CheckStatus(Value()));
}

void DDX_FailDuplicateID(CDataExchange& dx, int id, EKind kind)
{
    try {
        ThrowDuplicateID(dx.GetDlgItemText(id), kind);
    } catch (const Corvu::CExcMessage& duplicate) {
        duplicate.ReportError();
    }
    dx.PrepareCtrl(id);
    dx.Fail();
}
