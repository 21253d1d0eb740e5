// The foundation's clipboard on the desktop's. It installs itself when a QApplication starts.

#include "corvu/foundation/text/clipboard.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <memory>

namespace CorvuGui {

namespace {

using Corvu::TClipFormat;
using Corvu::TMemoryBlock;

constexpr const char* kRichTextType = "text/rtf";

/// The block's text, up to a terminating zero if it has one.
template <class Char>
CStringT<Char> GetText(const TMemoryBlock& block)
{
    std::basic_string<Char> text(block.size() / sizeof(Char), Char());
    if (!text.empty())
        std::memcpy(text.data(), block.data(), text.size() * sizeof(Char));
    return text.c_str();
}

class TDesktopClipboard : public Corvu::TClipboard
{
public:
    void Write(const TMemoryBlock& block, bool empty, TClipFormat format) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        auto contents = std::make_unique<QMimeData>();
        if (const QMimeData* present = empty ? nullptr : clipboard->mimeData()) {
            for (const QString& type : present->formats())
                contents->setData(type, present->data(type));
        }

        if (format == TClipFormat::RichText)
            contents->setData(kRichTextType, GetText<char>(block).GetString());
        else if (format == TClipFormat::UnicodeText)
            contents->setText(ToQString(GetText<char16_t>(block)));
        else
            contents->setText(ToQString(GetText<char>(block)));
        clipboard->setMimeData(contents.release());
    }

    TMemoryBlock Read(TClipFormat format) override
    {
        const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
        if (!contents)
            return {};
        if (format == TClipFormat::RichText) {
            const QByteArray bytes = contents->data(kRichTextType);
            return {bytes.begin(), bytes.end()};
        }
        if (!contents->hasText())
            return {};
        return Corvu::AllocString(ToCStringW(contents->text()).GetString(),
                                  format == TClipFormat::UnicodeText);
    }
};

void InstallClipboard()
{
    // A console program that links the library has no clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    static TDesktopClipboard clipboard;
    Corvu::SetClipboard(&clipboard);
    qAddPostRoutine([] { Corvu::SetClipboard(nullptr); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallClipboard)

} // namespace CorvuGui
