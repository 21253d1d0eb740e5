#include "mirel/model/setup_matrix.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/string_tokenizer.h"
#include "mirel/res/model_texts.h"
#include "platform/exception.h"

#include <algorithm>
#include <string>

TSetupMatrix::TSetupMatrix(int dimension) : m_dimension(dimension)
{
    if (dimension < 0 || dimension > kStatusCount)
        throw CInvalidArgException();
    m_times.resize(std::size_t(dimension * dimension));
}

void TSetupMatrix::SetDimension(int dimension)
{
    TSetupMatrix resized(dimension);
    for (int row = 0; row < dimension; ++row) {
        for (int column = 0; column < dimension; ++column)
            resized.SetAt(row, column, GetAt(row, column));
    }
    *this = std::move(resized);
}

void TSetupMatrix::SetAt(int row, int column, int time)
{
    if (!Contains(row, column))
        throw CInvalidArgException();
    m_times[row * m_dimension + column] = time;
}

void TSetupMatrix::SetAtGrow(int row, int column, int time)
{
    if (const int needed = std::max(row, column) + 1; needed > m_dimension)
        SetDimension(needed);
    SetAt(row, column, time);
}

void TSetupMatrix::Write(CArchive& archive) const
{
    std::string entries;
    for (int row = 0; row < m_dimension; ++row) {
        for (int column = 0; column < m_dimension; ++column) {
            if (GetAt(row, column) == 0)
                continue;
            if (!entries.empty())
                entries += ' ';
            entries += {StatusLetter(row), ';', StatusLetter(column), ';'};
            entries += std::to_string(GetAt(row, column));
        }
    }
    // Plug-ins that read the simplified format count on the line.
    if (!entries.empty() || GetSimplifiedNames())
        WriteRecordLine(archive, kFieldIndent, kKeySetup, entries.c_str());
}

void TSetupMatrix::Read(const TTokenSet& record)
{
    const CString entries = record.GetValue(kKeySetup);
    CorvuIO::TStringTokenizerAlt fields(entries, "; ");
    for (CString from = fields.ReadStr(); !from.IsEmpty(); from = fields.ReadStr()) {
        const int row = StatusIndex(CheckStatus(from));
        const int column = StatusIndex(CheckStatus(fields.ReadStr()));
        const int time = fields.ReadInt();
        if (time < 0)
            Corvu::ThrowMessage(IDS_BAD_SETUP_TIME);
        SetAtGrow(row, column, time);
    }
}
