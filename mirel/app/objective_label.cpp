#include "mirel/app/objective_label.h"

#include "corvu/gui/drawing/text_drawing.h"
#include "mirel/model/objective.h"

#include <array>
#include <vector>

using namespace CorvuGui;

namespace {

constexpr char kFace[] = "Times New Roman";
constexpr double kMainShare = 0.8;
constexpr double kSubscriptShare = 0.5;
constexpr std::array<const char*, kObjectiveCount> kMainTexts = {"Time", "C", "T", "U", "C", "T", "C", "T"};

struct TPiece
{
    const char* text;
    QFont font;
    bool subscript = false;
};

std::vector<TPiece> ComposeLabel(int objective, int height, bool bold)
{
    const QFont main = CreateAbsoluteFont(kFace, int(height * kMainShare), bold, true);
    const QFont small = CreateAbsoluteFont(kFace, int(height * kSubscriptShare), bold, true);

    std::vector<TPiece> pieces;
    if (IsSumObjective(objective))
        pieces.push_back({"\u03A3", CreateAbsoluteFont(kFace, height, bold)});
    if (IsWeightedObjective(objective)) {
        pieces.push_back({"w", main});
        pieces.push_back({"j", small, true});
    }
    pieces.push_back({kMainTexts.at(objective), main});
    if (objective != kRunningTime)
        pieces.push_back({IsMaxObjective(objective) ? "max" : "j", small, true});
    return pieces;
}

/// Sets the pieces side by side from the rectangle's left edge, or only measures them. Returns their width.
int DrawObjectiveLabelPass(TDrawContext& dc, const QRect& rect, const std::vector<TPiece>& pieces, bool draw)
{
    const TDCStateSaver saver(dc);
    int x = rect.left();
    for (const TPiece& piece : pieces) {
        dc.SetFont(piece.font);
        const QSize size = dc.GetTextExtent(piece.text);
        const int spare = rect.height() - size.height();
        if (draw)
            dc.TextOut(x, rect.top() + (piece.subscript ? spare : spare / 2), piece.text);
        x += size.width();
    }
    return x - rect.left();
}

} // namespace

int DrawObjectiveLabel(TDrawContext& dc, const QRect& rect, int objective, bool bold)
{
    const std::vector<TPiece> pieces = ComposeLabel(objective, rect.height(), bold);
    const int spare = rect.width() - DrawObjectiveLabelPass(dc, rect, pieces, false);
    const TTextAlign align = dc.GetTextAlign();
    const int indent = align == TTextAlign::Center ? spare / 2 : align == TTextAlign::Right ? spare : 0;
    return DrawObjectiveLabelPass(dc, rect.translated(indent, 0), pieces, true);
}
