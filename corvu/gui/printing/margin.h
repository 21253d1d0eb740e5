#pragma once

#include "platform/cstring.h"

#include <QRect>

#include <memory>

namespace CorvuGui {

class TDrawContext;
struct TPageSettings;

/// The margins and the orientation of one kind of printout, kept in the user's settings.
/// A derived class with fields of its own overrides Clone, Copy, LoadReg and SaveReg.
class TMargin
{
public:
    /// Margins count in thousandths of an inch, from the edges of what the printer can print on.
    static constexpr int kUnitsPerInch = 1000;

    /// With an empty section the margins are not stored.
    explicit TMargin(CString section = {}) : m_section(std::move(section)) {}
    virtual ~TMargin() = default;

    /// A copy of the same class.
    virtual std::unique_ptr<TMargin> Clone() const;
    virtual void Copy(const TMargin& other) { *this = other; }

    const CString& GetSection() const { return m_section; }

    /// A value that the settings lack stays as it is.
    virtual void LoadReg();
    virtual void SaveReg() const;

    virtual void Load(const TPageSettings& page);
    virtual void Save(TPageSettings& page) const;

    /// The part of the device's page within the margins; inverted, and so empty, when they leave none.
    virtual QRect ComputeRect(const TDrawContext& dc) const;

    int m_left = kUnitsPerInch;
    int m_right = kUnitsPerInch;
    int m_top = kUnitsPerInch;
    int m_bottom = kUnitsPerInch;
    bool m_landscape = false;
    /// Only the view's selection is to be printed. Not stored.
    bool m_selection = false;

protected:
    TMargin(const TMargin&) = default;
    TMargin& operator=(const TMargin&) = default;

private:
    CString m_section;
};

} // namespace CorvuGui
