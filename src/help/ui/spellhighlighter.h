#pragma once

#include <QSyntaxHighlighter>
#include <memory>

// Underlines the words the dictionary of the help's language does not know,
// as the user types. Without that dictionary nothing is underlined.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellHighlighter(QTextDocument* document);
    ~SpellHighlighter() override;

    bool hasDictionary() const;
    bool isKnown(const QString& word) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Dictionary;
    std::unique_ptr<Dictionary> m_dictionary;
};
