#include "help/ui/spellhighlighter.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCharFormat>

#include <hunspell.h>

#include "core/sharedlibrary.h"

#include <optional>

namespace {
// Hunspell, loaded when the help is first shown: most runs never show it.
// Null when it cannot be loaded; nothing is underlined then.
struct Hunspell {
    decltype(&::Hunspell_create) create;
    decltype(&::Hunspell_destroy) destroy;
    decltype(&::Hunspell_get_dic_encoding) get_dic_encoding;
    decltype(&::Hunspell_add) add;
    decltype(&::Hunspell_spell) spell;

    static const Hunspell* get()
    {
        static const std::optional<Hunspell> loaded = []() -> std::optional<Hunspell> {
            core::SharedLibrary library(TARNWELL_HUNSPELL_SONAME);
            Hunspell h{};
            library.resolve(h.create, "Hunspell_create");
            library.resolve(h.destroy, "Hunspell_destroy");
            library.resolve(h.get_dic_encoding, "Hunspell_get_dic_encoding");
            library.resolve(h.add, "Hunspell_add");
            library.resolve(h.spell, "Hunspell_spell");
            if (!library.complete())
                return std::nullopt;
            return h;
        }();
        return loaded ? &*loaded : nullptr;
    }
};
} // namespace

struct SpellHighlighter::Dictionary {
    const Hunspell* hunspell = nullptr;
    Hunhandle* handle = nullptr;
    QStringEncoder encoder;
    ~Dictionary()
    {
        if (handle)
            hunspell->destroy(handle);
    }
};

namespace {
// Where Debian's hunspell and myspell dictionary packages put theirs.
const char* const dictionaryFolders[] = {"/usr/share/hunspell", "/usr/share/myspell/dicts",
                                         "/usr/share/myspell"};
} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // The dictionary of the language the help is shown in: each translation
    // names its own. Without it nothing is underlined, rather than every
    // word of another language.
    //: The name of this language's hunspell dictionary, as its files are
    //: named without .aff or .dic (de_DE, fr_FR...).
    const QString name = tr("en_US");
    if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.'))
        return;
    const Hunspell* hunspell = nullptr;
    for (const char* folder : dictionaryFolders) {
        const QString base = QString::fromLatin1(folder) + u'/' + name;
        if (!QFileInfo::exists(base + QStringLiteral(".aff")) ||
            !QFileInfo::exists(base + QStringLiteral(".dic")))
            continue;
        if (!hunspell && !(hunspell = Hunspell::get()))
            return;
        auto dictionary = std::make_unique<Dictionary>();
        dictionary->hunspell = hunspell;
        dictionary->handle = hunspell->create(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                              QFile::encodeName(base + QStringLiteral(".dic")).constData());
        if (!dictionary->handle)
            continue;
        const char* encoding = hunspell->get_dic_encoding(dictionary->handle);
        dictionary->encoder = QStringEncoder(encoding ? encoding : "UTF-8");
        if (!dictionary->encoder.isValid())
            dictionary->encoder = QStringEncoder(QStringEncoder::Utf8);
        hunspell->add(dictionary->handle, "Tarnwell");
        m_dictionary = std::move(dictionary);
        break;
    }
}

SpellHighlighter::~SpellHighlighter() = default;

bool SpellHighlighter::hasDictionary() const
{
    return m_dictionary != nullptr;
}

bool SpellHighlighter::isKnown(const QString& word) const
{
    if (!m_dictionary)
        return true;
    const QByteArray encoded = m_dictionary->encoder.encode(word);
    return m_dictionary->hunspell->spell(m_dictionary->handle, encoded.constData()) != 0;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    if (!m_dictionary)
        return;
    // Words with their digits: "50th" is one word, and a word with a digit
    // (a number, an ordinal, a height) is never checked.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:'[\\p{L}\\p{N}]+)*"));
    QTextCharFormat misspelled;
    misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelled.setUnderlineColor(Qt::red);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured();
        if (std::any_of(w.begin(), w.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        if (!isKnown(w))
            setFormat(int(m.capturedStart()), int(m.capturedLength()), misspelled);
    }
}
