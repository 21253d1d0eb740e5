#pragma once

#include "corvu/gui/supertext/super_text_guts.h"
#include "platform/color.h"
#include "platform/cstring.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <mutex>

class QTextEdit;

namespace CorvuIO {
class TStringSpacer;
class TStringWriter;
} // namespace CorvuIO

namespace CorvuPrivate {
class TRichSink;
}

namespace CorvuGui {

class CImageCv;
class TDrawContext;

/// Characters with styles and colours, laid out in columns, lines and paragraphs, under a heading that
/// repeats on every page. A derived class gives colour indexes and special characters their meaning.
///
/// The layout is made once per device resolution and kept until the text changes. Several threads may
/// measure and draw a text at once, but none may change it meanwhile.
class TSuperText
{
    using TGuts = CorvuPrivate::TSuperTextGuts;

public:
    class TDrawCache;
    class TFontFamily;
    struct TExtraTab;
    class TBoldManipulator;
    class TItalicManipulator;
    using TPage = TGuts::TPage;

    /// Regular, bold, italic and bold italic.
    static constexpr int nFonts = 4;
    static constexpr int MaxColorIndex = 255;
    static constexpr int MaxTabIndex = 254;
    static constexpr int DefaultLineSkipCount = TGuts::DefaultLineSkipCount;
    static constexpr int MaxLineSkipCount = TGuts::MaxLineSkipCount;
    static constexpr double DefaultPadding = TGuts::DefaultPadding;
    static constexpr TSuperAttribute BadAttribute = TGuts::BadAttribute;
    /// The most memory that CreateImage, or the picture of a run of special characters in a rich edit or
    /// RTF, gives an image: more than eight 4K screens of 32-bit pixels, far more than a text shown whole
    /// can need, and little enough to take on any machine.
    static constexpr std::uint64_t MaxImageBytes = std::uint64_t{256} << 20;
    /// This very object, passed as a position, asks only for the width.
    static const QPoint m_ptSizeOnly;

    /// The descriptor is not owned; null stands for the application's font.
    explicit TSuperText(const TFontDescriptor* font = nullptr);
    TSuperText(const TSuperText& other);
    TSuperText& operator=(const TSuperText& other);
    virtual ~TSuperText();

    /// Resets all but the font and the grow step.
    virtual void Clear();
    bool IsEmpty() const { return m_guts.units.empty(); }

    /// TAB goes to the next tab stop, LF breaks the line and FF the paragraph; CR and 0 add nothing, and
    /// other control characters are special. A single byte becomes the character of that number.
    void Add(char ch) { Add(char16_t{static_cast<unsigned char>(ch)}); }
    void Add(char16_t ch);
    void Add(const char* text);
    void Add(const char16_t* text);
    /// The other's first line goes on in the current column, and the current colours fill in where it has
    /// none. Its current attribute becomes ours.
    void Add(const TSuperText& other);
    /// Adds a character that DrawSpecial draws.
    virtual void AddSpecial(char16_t ch);

    /// Moves to the column, unless the line has reached it already.
    void SetTab(int column);
    /// In line heights.
    void SetMinTabWidth(int column, double width);
    double GetMinTabWidth(int column) const;

    void SetBold(bool on) { m_guts.attribute.SetBold(on); }
    void SetItalic(bool on) { m_guts.attribute.SetItalic(on); }
    void SetUnderline(bool on) { m_guts.attribute.SetUnderline(on); }
    bool GetBold() const { return m_guts.attribute.IsBold(); }
    bool GetItalic() const { return m_guts.attribute.IsItalic(); }
    bool GetUnderline() const { return m_guts.attribute.IsUnderline(); }

    /// Colour indexes up to MaxColorIndex; 0 is the default text colour, and no background.
    void SetCIText(int index) { m_guts.attribute.SetCIText(index); }
    void SetCIBack(int index) { m_guts.attribute.SetCIBack(index); }
    int GetCIText() const { return m_guts.attribute.GetCIText(); }
    int GetCIBack() const { return m_guts.attribute.GetCIBack(); }

    /// The lines that a paragraph break advances; from 0 to MaxLineSkipCount.
    void SetLineSkipCount(int count);
    int GetLineSkipCount() const { return m_guts.lineSkipCount; }
    /// The gap after a cell, in line heights.
    void SetPadding(double padding);
    double GetPadding() const { return m_guts.padding; }
    /// The least number of units by which the storage grows.
    void SetGrowBy(int growBy);
    void SetFontDescriptor(const TFontDescriptor* font);

    /// Makes the complete lines added so far the heading.
    void MarkHeader();

    CStringW ToUnicode() const;
    CString ToRtf() const;
    /// Offers the text on the clipboard, formatted and plain.
    void Copy() const;

    /// Both pass a cancellation point before each token. A Load that throws leaves the text as it was.
    virtual void Save(CorvuIO::TStringWriter& writer) const;
    virtual void Load(CorvuIO::TStringSpacer& spacer);

    /// Gives the size of the whole text, and returns the line height.
    int GetExtent(TDrawContext& dc, QSize& extent) const;
    void Draw(TDrawContext& dc, QPoint topLeft) const;
    void DrawSegment(TDrawContext& dc, QPoint topLeft, TPage start, int end) const;
    /// Draws the heading and a page, counted from 0, whose end is known; any other throws.
    void DrawPage(TDrawContext& dc, QPoint topLeft, int page) const;

    void StartPaging(TDrawContext& dc) const;
    /// Finds the next page break, and tells whether text remains after it. A paragraph that the break would
    /// cut moves to the next page, unless it does not fit there either.
    bool ProcessNextPage(TDrawContext& dc, int pageHeight) const;
    /// 0 until paging has finished.
    int GetPageCount(TDrawContext& dc) const;
    bool IsPaged(TDrawContext& dc) const { return GetPageCount(dc) > 0; }

    /// Appends the text to the control's.
    void UploadRich(QTextEdit& edit) const;
    /// Replaces the control's text, leaving out the breaks at the end.
    void UploadClearRich(QTextEdit& edit, bool selectStart) const;
    /// Draws the text into the image; a null image first gets the text's size and the button face colour.
    /// A null image stays null when it cannot be made, or when it would take more than MaxImageBytes.
    void CreateImage(CImageCv& image) const;

    virtual void ClearCache();

protected:
    /// Draws the character unless the position is m_ptSizeOnly, and returns its width.
    /// The base leaves a gap of one line height.
    virtual int DrawSpecial(TDrawContext& dc, TDrawCache& cache, char16_t ch, const QPoint& position,
                            bool bold, bool italic) const;
    /// The place to add the families that DrawSpecial needs.
    virtual void InitFontFamilies(TDrawCache& cache) const;
    virtual CStringW SpecialToUnicode(char16_t ch) const;
    /// kAutoColor, which the base gives for every index, means the default colour or no background.
    virtual COLORREF GetRealColor(const TDrawContext& dc, int index) const;

    /// Stores any character but 0 as it is.
    void AddChar(char16_t ch);
    void AddBrk(TBrk kind);
    /// The layout for the context's resolution, valid until the text changes.
    TDrawCache& Compute(TDrawContext& dc) const;

private:
    TSuperAttribute TranslateAttribute(TSuperAttribute attribute) const;
    void AppendTokens(const TGuts& other);
    TDrawCache* FindCache(const TDrawContext& dc) const;
    void Upload(QTextEdit& edit, int end) const;
    /// Leaves out the picture of a run of special characters that cannot be made.
    void Export(CorvuPrivate::TRichSink& sink, TDrawContext& dc, COLORREF ground, int end) const;
    /// CImageCv::CreateScreen, which also fails where the image would take more than MaxImageBytes.
    static bool CreateScreenImage(CImageCv& image, QSize size);

    TGuts m_guts;
    mutable std::mutex m_cacheSync;
    mutable std::vector<std::unique_ptr<TDrawCache>> m_caches;
};

/// Sets a text's bold style for a scope.
class TSuperText::TBoldManipulator
{
public:
    TBoldManipulator(TSuperText& text, bool bold) : m_text(text), m_previous(text.GetBold())
    {
        text.SetBold(bold);
    }
    ~TBoldManipulator() { m_text.SetBold(m_previous); }
    TBoldManipulator(const TBoldManipulator&) = delete;
    TBoldManipulator& operator=(const TBoldManipulator&) = delete;

private:
    TSuperText& m_text;
    bool m_previous;
};

/// Sets a text's italic style for a scope.
class TSuperText::TItalicManipulator
{
public:
    TItalicManipulator(TSuperText& text, bool italic) : m_text(text), m_previous(text.GetItalic())
    {
        text.SetItalic(italic);
    }
    ~TItalicManipulator() { m_text.SetItalic(m_previous); }
    TItalicManipulator(const TItalicManipulator&) = delete;
    TItalicManipulator& operator=(const TItalicManipulator&) = delete;

private:
    TSuperText& m_text;
    bool m_previous;
};

} // namespace CorvuGui
