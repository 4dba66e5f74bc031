#pragma once

#include <QObject>
#include <QString>

class QPageSize;
class QWidget;

// The words the print server hands to Qt's print dialogs, which no translation of Qt's reaches:
// the names of the papers and of a printer's options. Each has the program's own Japanese in the
// context "PrintServerWords" of its translations; a word without one stays as the server gives it.
class TPrintServerWords : public QObject
{
    Q_OBJECT

public:
    explicit TPrintServerWords(QObject* parent = nullptr);

    // `word` in Japanese, or `word` itself.
    static QString Japanese(const QString& word);
    // The name of `paper` in Japanese, as a paper list shows it.
    static QString PaperName(const QPageSize& paper);
    // Every text that `root` and its children show, the items of their lists and the titles of
    // their tabs, in Japanese where the words are known.
    static void Translate(QWidget* root);

protected:
    // Translates each dialog as it is shown: Qt's print dialogs fill in the server's words when
    // they are made or when another printer is chosen, before they show.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
