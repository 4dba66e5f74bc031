/*
 * Collects the texts of the main window and its dialogs and looks up their characters in three
 * font files. initTestCase must come first, as it loads the files both as application fonts, for
 * the widgets to draw with, and as raw fonts in FSubsets, for the lookup. The texts come from
 * rendering a widget onto a paint device that records strings, from reading widget properties, and
 * from the sheet's own data. The test functions join these strings and pass them to
 * VerifyInSubsets, which names the characters that a font lacks.
 */
#include "ClassSetDialog.h"
#include "DrillSettingsDialog.h"
#include "KindTable.h"
#include "ProblemSettingsDialog.h"
#include "SheetNumberDialog.h"
#include "SheetTexts.h"
#include "ShownWorksheet.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QRawFont>
#include <QtTest>

// The web page draws with subsets of IPAGothic, IPAPGothic and Ume P Gothic, made of the characters
// the sources, the translations and Qt's translations write. Every text the window draws, for every
// kind with its key and without, and every text of its dialogs, must be in every subset: a
// character that is only computed (a number drawn as ①) would be a box in the browser. The test
// runs where the system's Japanese faces are hidden, with the subsets as the application's faces,
// as in the browser.
class tst_SubsetFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindWithAndWithoutItsKey_data();
    void everyKindWithAndWithoutItsKey();
    void everyDialog_data();
    void everyDialog();

private:
    void VerifyInSubsets(const QString& texts);
    // Filled once by initTestCase. With an empty list VerifyInSubsets would pass any text, which
    // is why the number of files is checked there.
    std::vector<QRawFont> FSubsets;
};

namespace {

// A paint device that keeps the texts drawn on it and draws nothing else.
class TTextCatcher : public QPaintDevice
{
public:
    explicit TTextCatcher(QSize size)
        : FSize(size)
    { }
    QPaintEngine* paintEngine() const override { return &FEngine; }
    QString Texts() const { return FEngine.Texts; }

protected:
    // QPainter and the font code ask these values before drawing. 96 dpi and a pixel ratio of 1
    // describe a plain screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its fixed scale factor, so the factor alone
            // means a ratio of 1.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class TEngine : public QPaintEngine
    {
    public:
        // Claiming all features keeps QPainter from emulating some of them itself, so text arrives
        // at drawTextItem as characters.
        TEngine()
            : QPaintEngine(AllFeatures)
        { }
        // QPainter does not start on an engine whose begin() returns false, and nothing would be
        // recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        // Text that a widget has first painted into a pixmap arrives here as a picture and is not
        // recorded.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        // Pieces are joined in drawing order without a separator, which is enough for a check made
        // character by character.
        void drawTextItem(const QPointF&, const QTextItem& item) override { Texts += item.text(); }
        // Qt's two polygon calls fall back on each other; one of them must end it.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        Type type() const override { return User; }
        QString Texts;
    };
    QSize FSize;
    // Mutable because paintEngine() is const but has to hand out a pointer through which the
    // engine is changed.
    mutable TEngine FEngine;
};

// What `widget` and its children draw as text.
QString DrawnTexts(QWidget* widget)
{
    TTextCatcher catcher(widget->size());
    // render() paints at once, even for a widget that is not on screen, so the texts are complete
    // when it returns.
    widget->render(&catcher);
    return catcher.Texts();
}

// Every text `root` and its children show: labels, buttons, group titles, boxes, combo items,
// menus and their commands, window titles.
QString ShownTexts(const QWidget* root)
{
    QString texts = root->windowTitle();
    QList<const QWidget*> widgets { root };
    // The search goes down through all levels and takes in hidden children, whose texts rendering
    // would miss.
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts += label->text();
        // The & that marks a shortcut letter stays in the text, so it is looked up in the fonts
        // too.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts += button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts += group->title();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts += line->text() + line->placeholderText();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // Drawing a closed box shows its current item alone, so the whole list is read here.
            for (int i = 0; i < combo->count(); ++i)
                texts += combo->itemText(i);
        }
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts += menu->title();
        for (const QAction* action : widget->actions())
            texts += action->text() + action->shortcut().toString(QKeySequence::NativeText);
        texts += widget->toolTip();
    }
    return texts;
}

// Gathers the texts a sheet holds as data, answers included, whether or not they are drawn at the
// moment. The question comes first because everyKindWithAndWithoutItsKey looks for the first four
// characters in the drawing.
QString WrittenTexts(const TSheet& sheet)
{
    const TSheetTexts written = SheetTextsOf(sheet);
    QString texts = written.Question + written.Summary + written.Number;
    for (const TProblem& problem : written.Problems)
        texts += problem.Text + problem.AnswerParts.join(QString())
            + problem.BlankUnits.join(QString()) + problem.Expression + problem.Answer;
    return texts;
}

QAction* AnswerKeyCommand(TShownWorksheet& sheet)
{
    return sheet.MenuCommand(QStringLiteral("答えを表示(&A)"));
}

} // namespace

void tst_SubsetFaces::initTestCase()
{
    // Asked before the subsets are added, because they bring in families of these same names.
    const QStringList system = QFontDatabase::families();
    QVERIFY2(!system.contains(QStringLiteral("IPAGothic"))
            && !system.contains(QStringLiteral("IPAPGothic"))
            && !system.contains(QStringLiteral("Ume P Gothic")),
        "the fontconfig file of this run did not hide the system's Japanese faces");
    const QDir folder(QStringLiteral(ZALVINO_SUBSET_FACES));
    const QStringList files = folder.entryList({ QStringLiteral("*.ttf") }, QDir::Files);
    QCOMPARE(files.size(), 3);
    for (const QString& file : files) {
        QVERIFY(QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0);
        // A raw font reads this one file, so supportsCharacter answers for it without falling back
        // on another face. The size of 24 has no bearing on which characters it holds.
        FSubsets.emplace_back(folder.filePath(file), 24);
        QVERIFY(FSubsets.back().isValid());
    }
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains(QStringLiteral("IPAGothic")));
    QVERIFY(families.contains(QStringLiteral("IPAPGothic")));
    QVERIFY(families.contains(QStringLiteral("Ume P Gothic")));
    // The subsets are subsets: a character the program never writes is not in them.
    QVERIFY(!FSubsets.front().supportsCharacter(QChar(0x9B31))); // 鬱
}

void tst_SubsetFaces::VerifyInSubsets(const QString& texts)
{
    QString missing;
    // Taken as UCS-4 so that a character stored as a surrogate pair is looked up as one character,
    // not as two halves.
    for (const char32_t character : texts.toUcs4()) {
        if (QChar::isSpace(character) || !QChar::isPrint(character))
            continue;
        for (const QRawFont& subset : FSubsets) {
            // A character has to be in all the fonts, whichever of them draws it, and is reported
            // once even if several lack it.
            if (!subset.supportsCharacter(character)
                && !missing.contains(QString::fromUcs4(&character, 1)))
                missing += QString::fromUcs4(&character, 1);
        }
    }
    // On failure this returns from the helper alone: the calling test function runs on, with the
    // failure recorded.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the subsets: ") + missing));
}

void tst_SubsetFaces::everyKindWithAndWithoutItsKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("key");
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        // Two cases per kind, so ten kinds would give twenty.
        for (bool key : { false, true })
            QTest::addRow("%s%s", KindRows[i].Name, key ? ", key" : "") << int(i) << key;
    }
}

void tst_SubsetFaces::everyKindWithAndWithoutItsKey()
{
    QFETCH(int, row);
    QFETCH(bool, key);
    // A new window for each case starts with the key off, so a single trigger of the command turns
    // it on.
    TShownWorksheet sheet;
    sheet.Form->ChooseProblemKind(KindRows[std::size_t(row)].Kind);
    if (key)
        AnswerKeyCommand(sheet)->trigger();
    QCOMPARE(sheet.Form->AnswerKey(), key);
    const QString drawn = DrawnTexts(sheet.Form.get());
    // Proves that the rendering reached the recorder; without it, an empty drawing would go
    // unnoticed.
    QVERIFY(drawn.contains(WrittenTexts(sheet.Form->CurrentSheet()).left(4)));
    VerifyInSubsets(
        drawn + WrittenTexts(sheet.Form->CurrentSheet()) + ShownTexts(sheet.Form.get()));
}

void tst_SubsetFaces::everyDialog_data()
{
    QTest::addColumn<int>("row");
    // Row -1 stands for the dialogs that do not depend on a kind; the other values are indexes
    // into KindRows.
    QTest::addRow("sheet number, class set") << -1;
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        if (KindRows[i].Layout != TPageLayout::MeasuringCups)
            QTest::addRow("問題の設定 of %s", KindRows[i].Name) << int(i);
    }
}

void tst_SubsetFaces::everyDialog()
{
    QFETCH(int, row);
    // Declared before the dialogs, which have the form as parent: they are destroyed first, so the
    // form does not delete them a second time.
    TShownWorksheet sheet;
    if (row < 0) {
        TSheetNumberDialog number(sheet.Form.get());
        // show() returns at once, where exec() would wait for someone to close the dialog.
        number.show();
        VerifyInSubsets(DrawnTexts(&number) + ShownTexts(&number));
        for (bool canDraw : { true, false }) {
            TClassSetDialog classSet(
                canDraw, sheet.Form->CurrentSheet().Settings, sheet.Form.get());
            classSet.show();
            VerifyInSubsets(DrawnTexts(&classSet) + ShownTexts(&classSet));
        }
        return;
    }
    const TKindRow& kind = KindRows[std::size_t(row)];
    sheet.Form->ChooseProblemKind(kind.Kind);
    // Read after the kind is chosen, so that the dialog opens with the settings of that kind's
    // sheet.
    const TSheetSettings& settings = sheet.Form->CurrentSheet().Settings;
    // A kind with a School entry gets the dialog built from that entry; one with a null pointer
    // gets the drill dialog, built from the whole row.
    if (kind.School) {
        TProblemSettingsDialog dialog(*kind.School, settings, sheet.Form.get());
        dialog.show();
        VerifyInSubsets(DrawnTexts(&dialog) + ShownTexts(&dialog));
    } else {
        TDrillSettingsDialog dialog(kind, settings, sheet.Form.get());
        dialog.show();
        VerifyInSubsets(DrawnTexts(&dialog) + ShownTexts(&dialog));
    }
}

// Creates the application object that widgets and the font database need.
QTEST_MAIN(tst_SubsetFaces)
#include "tst_subsetfaces.moc"
