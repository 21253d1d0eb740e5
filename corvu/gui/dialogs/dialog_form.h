#pragma once

class QWidget;

namespace CorvuGui {

/// A dialog template: a recipe that fills a dialog or page with controls. Made by Form().
class TDialogForm
{
public:
    using TBuilder = void (*)(QWidget& host);

    /// The empty form, for a dialog that creates its controls itself.
    constexpr TDialogForm() = default;
    constexpr explicit TDialogForm(TBuilder builder) : m_builder(builder) {}

    void Build(QWidget& host) const
    {
        if (m_builder)
            m_builder(host);
    }

private:
    TBuilder m_builder = nullptr;
};

} // namespace CorvuGui

namespace CorvuPrivate {

template <class TUi, class THost>
void SetUpForm(void (TUi::*setUp)(THost*), QWidget& host)
{
    TUi ui;
    (ui.*setUp)(&dynamic_cast<THost&>(host));
}

} // namespace CorvuPrivate

namespace CorvuGui {

/// The template that uic compiled from a .ui file, as in Form<Ui::JobForm>().
///
/// Code finds a control by its number, which the form gives in the dynamic property "id". Our own
/// controls are promoted widgets. The standard buttons of a QDialogButtonBox are numbered unasked.
template <class TUi>
constexpr TDialogForm Form()
{
    return TDialogForm([](QWidget& host) { CorvuPrivate::SetUpForm(&TUi::setupUi, host); });
}

} // namespace CorvuGui
