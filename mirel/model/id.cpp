#include "mirel/model/id.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include "corvu/foundation/math/random.h"
#include "corvu/foundation/text/messages.h"
#include "corvu/foundation/text/string_helpers.h"
#include "corvu/foundation/text/string_tokenizer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kMinBrightness = 48;
constexpr int kMinJobBrightness = 150;
constexpr int kMaxBrightness = 239;
constexpr int kColorCandidates = 7;

template <class TList>
std::vector<COLORREF> ColorsOf(const TList& list)
{
    std::vector<COLORREF> colors;
    for (const TID* element : list)
        colors.push_back(element->m_color);
    return colors;
}

std::vector<COLORREF> ColorsInUse(EKind kind)
{
    switch (kind) {
    case EKind::Job:
        return ColorsOf(Jobs());
    case EKind::Workcenter:
        return ColorsOf(Workcenters());
    case EKind::Schedule:
        return ColorsOf(Schedules());
    default:
        return {};
    }
}

COLORREF DrawSuitableColor(EKind kind)
{
    const int darkest = kind == EKind::Job ? kMinJobBrightness : kMinBrightness;
    const int lightest = kind == EKind::Workcenter ? kMaxDarkBrightness : kMaxBrightness;
    CorvuMath::TRandom& random = CorvuMath::TRandom::Get();
    for (;;) {
        const int red = random.Uniform(256);
        const int green = random.Uniform(256);
        const COLORREF color = RGB(red, green, random.Uniform(256));
        const int brightness = GetColorBrightness(color);
        if (brightness >= darkest && brightness <= lightest)
            return color;
    }
}

int DistanceToNearest(COLORREF color, const std::vector<COLORREF>& others)
{
    int nearest = INT_MAX;
    for (const COLORREF other : others)
        nearest = std::min(nearest, GetColorDistance(color, other));
    return nearest;
}

std::string FormatColor(COLORREF color)
{
    return std::to_string(GetRValue(color)) + ';' + std::to_string(GetGValue(color)) + ';' +
           std::to_string(GetBValue(color));
}

COLORREF ParseColor(const char* text)
{
    CorvuIO::TStringTokenizer fields(text, ';');
    const int red = fields.ReadInt();
    const int green = fields.ReadInt();
    return RGB(red, green, fields.ReadInt());
}

/// The comment as a file can hold it: on one line, without blanks or control codes at its ends.
std::string StorableComment(std::string comment)
{
    std::ranges::replace_if(
        comment, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    while (!comment.empty() && static_cast<unsigned char>(comment.back()) <= ' ')
        comment.pop_back();
    return comment.erase(0, comment.find_first_not_of(" \t"));
}

} // namespace

TID::TID(EKind kind, const char* name, COLORREF color) : m_kind(kind), m_name(name), m_color(color) {}

CString TID::GetKindNameOf(EKind kind)
{
    CString word = Corvu::AfxString(GetKindWordId(kind));
    Corvu::Capitalize(word);
    return word;
}

void TID::SetRandomColor()
{
    const std::vector<COLORREF> others = ColorsInUse(m_kind);
    // The more colours are taken, the less distance can be hoped for.
    const int farEnough = others.empty() ? 0 : int(300 / std::pow(double(others.size()), 0.33));

    int bestDistance = 0;
    for (int candidate = 0; candidate < kColorCandidates && bestDistance <= farEnough; ++candidate) {
        const COLORREF color = DrawSuitableColor(m_kind);
        if (const int distance = DistanceToNearest(color, others); distance > bestDistance) {
            m_color = color;
            bestDistance = distance;
        }
    }
}

void TID::Write(CArchive& archive) const
{
    const bool isMachine = m_kind == EKind::Machine;
    if (GetSimplifiedNames()) {
        WriteRecordLine(archive, isMachine ? kFieldIndent : 0, GetKindName(), m_genericName);
        return;
    }

    WriteRecordLine(archive, 0, GetKindName(), m_name);
    if (const std::string comment = StorableComment(m_comment.GetString()); !comment.empty())
        WriteRecordLine(archive, isMachine ? kInnerIndent : kFieldIndent, kKeyComment, comment.c_str());
    if (!isMachine)
        WriteRecordLine(archive, kFieldIndent, kKeyColor, FormatColor(m_color).c_str());
}

void TID::Read(const TTokenSet& record)
{
    m_name = record.GetValue(GetKindName());
    CheckID(m_name, m_kind);
    m_comment = record.GetValue(kKeyComment);
    if (m_kind == EKind::Machine)
        return;

    if (const CString color = record.GetValue(kKeyColor); color.IsEmpty())
        SetRandomColor();
    else
        m_color = ParseColor(color);
}
